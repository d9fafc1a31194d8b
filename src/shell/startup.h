#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Connection;
class LoginWindow;
class MainWindow;
class Settings;
class SplashWindow;

// The program's start (StartApplication): login window, then the splash window, then the main
// window. It owns the one connection and the three windows, and says when the program ends.
class Startup : public QObject {
    Q_OBJECT

public:
    struct Options {
        int splashTickMs = 1000;
        // Where the help program is looked for; the program's folder when empty.
        QString programFolder;
    };
    explicit Startup(Settings& settings, Options options);
    explicit Startup(Settings& settings) : Startup(settings, Options()) {}
    ~Startup() override;

    // Shows the login window and returns.
    void start();

    Connection& connection() const { return *connection_; }
    LoginWindow* loginWindow() const;
    SplashWindow* splashWindow() const;
    MainWindow* mainWindow() const;

Q_SIGNALS:
    // The program ends now; the caller leaves the event loop. Nothing more runs.
    void ended();

private:
    void showSplash();
    void showMainWindow();

    Settings& settings_;
    Options options_;
    std::unique_ptr<Connection> connection_;
    QPointer<LoginWindow> login_;
    QPointer<SplashWindow> splash_;
    QPointer<MainWindow> main_;
};
