/*
 * Runs the program's start as a chain of windows. start shows the login window, loggedIn creates
 * the splash window, and the splash's finished creates the main window. Every quit, escape, exit
 * or close signal goes to ended, the only way the program stops, because quitting on the last
 * closed window is turned off. The windows are held through QPointer, so one already removed by
 * deleteLater reads as null.
 */
#include "startup.h"

#include "loginwindow.h"
#include "mainwindow.h"
#include "widgets/pictures.h"
#include "splashwindow.h"

#include "core/backupfiles.h"
#include "core/connection.h"
#include "core/settings.h"

#include <QApplication>

Startup::Startup(Settings& settings, Options options)
    : settings_(settings), options_(std::move(options)), connection_(std::make_unique<Connection>(settings))
{
    // An empty program folder falls back to the executable's own directory.
    if (options_.programFolder.isEmpty())
        options_.programFolder = QCoreApplication::applicationDirPath();
}

Startup::~Startup()
{
    // Deleting runs no close handling: an ended program makes no backup.
    delete main_.data();
    // A QPointer whose window is already gone gives null, and deleting null does nothing.
    delete splash_.data();
    delete login_.data();
}

LoginWindow* Startup::loginWindow() const
{
    return login_;
}

SplashWindow* Startup::splashWindow() const
{
    return splash_;
}

MainWindow* Startup::mainWindow() const
{
    return main_;
}

void Startup::start()
{
    // The windows pass the program on to each other; only ended() stops it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(Pictures::programIcon());
    // Temporary copy files of a copy that a kill cut off.
    Backup::removeLeftovers(connection_->filePath());
    login_ = new LoginWindow(*connection_, settings_);
    connect(login_, &LoginWindow::loggedIn, this, &Startup::showSplash);
    connect(login_, &LoginWindow::quitRequested, this, &Startup::ended);
    login_->show();
}

void Startup::showSplash()
{
    splash_ = new SplashWindow(settings_.value(Settings::ProductTitle), options_.splashTickMs);
    connect(splash_, &SplashWindow::finished, this, &Startup::showMainWindow);
    connect(splash_, &SplashWindow::escaped, this, &Startup::ended);
    splash_->show();
    // The splash window is shown before the login window is hidden, so the screen never goes
    // without a window. The login window is deleted later because this slot runs inside its own
    // loggedIn signal.
    login_->hide();
    login_->deleteLater();
}

void Startup::showMainWindow()
{
    // Deleted later because this slot runs inside the splash window's finished signal.
    splash_->deleteLater();
    main_ = new MainWindow(*connection_, settings_, options_.programFolder);
    connect(main_, &MainWindow::exitRequested, this, &Startup::ended);
    connect(main_, &MainWindow::closed, this, &Startup::ended);
    main_->showMaximized();
}
