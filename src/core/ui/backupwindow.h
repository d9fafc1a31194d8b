#pragma once
#include "childwindow.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

// The backup and restore window (FrmBackup): copies the database file to Cheque.orv in a folder
// of the user's choice, or copies that copy back over the database file. handOver().backupMode
// says which. The machine's mounted volumes stand for the drives.
class BackupWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit BackupWindow(Workspace& workspace);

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
    // The mode shown since loading; the hand-over value may change while the window is open.
    bool restore_ = false;
};
