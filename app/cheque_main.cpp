/*
 * Builds the settings, takes the messages' default title from them, then runs the startup object
 * until its ended signal quits the event loop.
 */
#include "core/settings.h"
#include "widgets/messages.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Settings settings;
    settings.hashPlainLoginPassword();
    Messages::setDefaultTitle(settings.value(Settings::ApplicationTitle));
    Startup startup(settings);
    // Queued, so an ended emitted inside start() still quits once exec() is running.
    QObject::connect(&startup, &Startup::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    startup.start();
    return app.exec();
}
