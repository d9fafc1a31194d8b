#include "launcher/launcherwindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    LauncherWindow window;
    // The window is a tool window, which does not end the program when it closes.
    QObject::connect(&window, &LauncherWindow::finished, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
