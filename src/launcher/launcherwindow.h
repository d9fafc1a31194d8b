#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// The launcher's one window: a greeting, the maker's logo and "Start Install", which starts
// the setup program below the launcher's folder and ends the launcher.
class LauncherWindow : public QWidget {
    Q_OBJECT

public:
    // launcherFolder is where the "Install" folder is looked for; empty means the folder of
    // the running program.
    explicit LauncherWindow(const QString& launcherFolder = {}, QWidget* parent = nullptr);

    QString setupProgramPath() const;

Q_SIGNALS:
    // The launcher is done, whether the setup program started or not; the program ends.
    void finished();

private:
    void startInstall();

    QString m_folder;
};
