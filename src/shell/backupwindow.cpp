/*
 * Lets the user pick the folder for a database backup or restore. It offers a combo of mounted
 * volumes and a folder tree over a file system model that lists only directories. chooseFolder
 * selects a volume and folder, and revealFolder expands the folder's ancestors. The model reads
 * folders in the background, so directoryLoaded repeats the reveal as the chosen folder's parents
 * arrive. setMode stores the next mode, which onLoad applies to the titles before it refreshes the
 * volumes and selects the current folder again. ok() passes folder() to Backup's backup or restore
 * calls and unloads only on success.
 */
#include "backupwindow.h"

#include "widgets/keypreview.h"
#include "widgets/messages.h"
#include "widgets/pictures.h"
#include "widgets/workspace.h"

#include "core/backupfiles.h"
#include "core/connection.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

namespace {
// The title given to every message box this window shows.
const QString Telquor = QStringLiteral("Telquor");
}

BackupWindow::BackupWindow(Workspace& workspace) : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("FrmBackup"));
    setWindowTitle(QStringLiteral("Telquor - Backup"));

    label1_ = new QLabel(QStringLiteral("Data Backup"));
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont title(QStringLiteral("Verdana"));
    title.setPointSizeF(20.25);
    title.setBold(true);
    label1_->setFont(title);
    label1_->setAlignment(Qt::AlignCenter);

    auto* label2 = new QLabel(QStringLiteral("Drive"));
    label2->setObjectName(QStringLiteral("Label2"));
    drive1_ = new QComboBox;
    drive1_->setObjectName(QStringLiteral("Drive1"));
    label2->setBuddy(drive1_);

    auto* label4 = new QLabel(QStringLiteral("Path"));
    label4->setObjectName(QStringLiteral("Label4"));
    folders_ = new QFileSystemModel(this);
    // Lists directories only, without the . and .. entries.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Watching from the file system root lets the model index any folder on the machine.
    folders_->setRootPath(QDir::rootPath());
    dir1_ = new QTreeView;
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setModel(folders_);
    // Only the name column stays in the tree.
    for (int column = 1; column < folders_->columnCount(); ++column)
        dir1_->hideColumn(column);
    dir1_->setHeaderHidden(true);
    label4->setBuddy(dir1_);

    command1_ = new QPushButton(Pictures::toolIcon(Pictures::Tool::Login), QStringLiteral("&Ok"));
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(Pictures::toolIcon(Pictures::Tool::Cancel), QStringLiteral("&Cancel"));
    command2_->setObjectName(QStringLiteral("Command2"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1_, 0, 0, 1, 2);
    layout->addWidget(label2, 1, 0);
    layout->addWidget(drive1_, 2, 0);
    layout->addWidget(label4, 3, 0);
    layout->addWidget(dir1_, 4, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    buttons->addStretch();
    layout->addLayout(buttons, 2, 1, 3, 1);
    setFixedSize(440, 400);

    setTabOrder(drive1_, dir1_);
    setTabOrder(dir1_, command1_);
    setTabOrder(command1_, command2_);

    // Folders are read in the background: show the chosen one again as its parents arrive.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        // A loaded path that starts the chosen folder's path opens more of the way to it. For
        // example, with /home/a/b chosen, loading /home reveals the folder again.
        if (folder().startsWith(loaded))
            revealFolder();
    });
    connect(drive1_, &QComboBox::activated, this, &BackupWindow::driveChosen);
    connect(command1_, &QPushButton::clicked, this, &BackupWindow::ok);
    connect(command2_, &QPushButton::clicked, this, &ChildWindow::unload);
    onEscape(this, [this] { unload(); });

    fillDrives();
    // The window starts at the process's current directory.
    chooseFolder(QDir::currentPath());
}

void BackupWindow::fillDrives()
{
    // The combo is cleared first, so loading again does not list a volume twice.
    drive1_->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are invalid or not ready are left out of the list.
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        const QString name = volume.displayName();
        // The text shows the root in native form, followed by the display name in brackets when it
        // differs. The item data holds the plain root, which findData and driveChosen use.
        drive1_->addItem(name == root ? QDir::toNativeSeparators(root)
                                      : QStringLiteral("%1  [%2]").arg(QDir::toNativeSeparators(root), name),
                         root);
    }
}

void BackupWindow::driveChosen(int index)
{
    const QString root = drive1_->itemData(index).toString();
    // A volume that cannot be read leaves the folder list where it was.
    if (!QFileInfo(root).isReadable())
        return;
    const QModelIndex at = folders_->index(root);
    dir1_->setCurrentIndex(at);
    dir1_->scrollTo(at);
}

void BackupWindow::chooseFolder(const QString& path)
{
    // The root of the volume that holds the path is matched against the item data. With no match
    // the combo keeps its choice.
    const QString root = QStorageInfo(path).rootPath();
    const int drive = drive1_->findData(root);
    if (drive >= 0)
        drive1_->setCurrentIndex(drive);
    // The model may not have loaded this folder yet; directoryLoaded then reveals it again as its
    // parents arrive.
    const QModelIndex at = folders_->index(QDir(path).absolutePath());
    dir1_->setCurrentIndex(at);
    revealFolder();
}

void BackupWindow::revealFolder()
{
    const QModelIndex at = dir1_->currentIndex();
    // Every ancestor, from the nearest parent up, is expanded so the folder is visible.
    for (QModelIndex up = at.parent(); up.isValid(); up = up.parent())
        dir1_->expand(up);
    dir1_->scrollTo(at, QAbstractItemView::PositionAtCenter);
}

QString BackupWindow::folder() const
{
    const QModelIndex at = dir1_->currentIndex();
    // With no folder selected, the chosen volume's root is returned; this is empty when the combo
    // has no items.
    return at.isValid() ? folders_->filePath(at) : drive1_->currentData().toString();
}

void BackupWindow::onLoad()
{
    // The mode is taken at each load, so a setMode call made while the window is open only takes
    // effect at the next load.
    restore_ = nextRestore_;
    setWindowTitle(restore_ ? QStringLiteral("Telquor - Restore") : QStringLiteral("Telquor - Backup"));
    // The enclosing sub-window is given the new title as well.
    subWindow()->setWindowTitle(windowTitle());
    label1_->setText(restore_ ? QStringLiteral("Data Restore") : QStringLiteral("Data Backup"));
    // A failed open is reported, but the window still loads.
    if (auto s = workspace().connection().open(); !s)
        Messages::warning(this, s.error());
    fillDrives();
    // The folder chosen before is selected again against the refreshed volume list.
    chooseFolder(folder());
    drive1_->setFocus();
}

void BackupWindow::ok()
{
    const QString target = folder();
    Connection& connection = workspace().connection();
    Status done;
    if (restore_) {
        // A restore needs the copy at Backup::copyPath of the folder to exist; otherwise nothing
        // is touched.
        if (!QFileInfo::exists(Backup::copyPath(target))) {
            Messages::information(this, QStringLiteral("File Not Found"), Telquor);
            return;
        }
        const auto restored = Backup::restoreFrom(connection, target);
        if (!restored) {
            Messages::warning(this, restored.error(), Telquor);
            return;
        }
        // A non-empty notDurable means the restore went through but the disk reported an error;
        // the user is warned and the result is still checked.
        if (!restored->notDurable.isEmpty())
            Messages::warning(this,
                              QStringLiteral("The backup copy was restored, but the disk reported an error while "
                                             "making the restore durable: %1 Check the disk: if the computer loses "
                                             "power before the disk has written it, the restore may be undone.")
                                  .arg(restored->notDurable),
                              Telquor);
        // The status of reopening the database decides success from here on.
        done = restored->reopened;
    } else {
        done = Backup::backupTo(connection, target);
    }
    if (!done) {
        Messages::warning(this, done.error(), Telquor);
        return;
    }
    // Every failure above returns with the window open; it unloads only after success.
    unload();
}
