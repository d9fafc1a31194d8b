#pragma once
#include <QWidget>

class Connection;
class QLineEdit;
class QPushButton;
class QTimer;
class Settings;

// The login window (frmLogin): checks the user's credentials against the settings and opens the
// program connection. It is a separate window; the main window does not exist yet.
class LoginWindow : public QWidget {
    Q_OBJECT

public:
    LoginWindow(Connection& connection, const Settings& settings, QWidget* parent = nullptr);

Q_SIGNALS:
    // Credentials right and the connection open: the splash window comes next.
    void loggedIn();
    // Cancel answered Yes, or the window was closed: the program ends at once.
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool validateLogin();
    void doLogin();
    void cancel();

    Connection& connection_;
    const Settings& settings_;
    QLineEdit* txtLoginId_;
    QLineEdit* txtPassword_;
    QPushButton* cmdLogin_;
    QPushButton* cmdCancel_;
    QTimer* tmrLogin_;
    bool done_ = false;
};
