#pragma once
#include "widgets/childwindow.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

// The backup and restore window (FrmBackup): copies the database file to Cheque.orv in a folder
// of the user's choice, or copies that copy back over the database file. The machine's mounted
// volumes stand for the drives.
class BackupWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit BackupWindow(Workspace& workspace);

    enum class Mode { Backup, Restore };
    // The mode of the next loading; a window already open keeps the mode it shows.
    void setMode(Mode mode) { nextRestore_ = mode == Mode::Restore; }

    // The folder the copy goes to or comes from: the folder list's current folder.
    QString folder() const;
    // Shows the folder, and the volume that holds it, as the current choice.
    void chooseFolder(const QString& path);

protected:
    void onLoad() override;

private:
    void fillDrives();
    void driveChosen(int index);
    void revealFolder();
    void ok();

    QLabel* label1_;
    QComboBox* drive1_;
    QTreeView* dir1_;
    QFileSystemModel* folders_;
    QPushButton* command1_;
    QPushButton* command2_;
    bool nextRestore_ = false;
    // The mode shown since loading.
    bool restore_ = false;
};
