#pragma once
#include "result.h"

#include <QString>

#include <functional>

class Connection;

// Copies of the database file: the automatic one made when the main window closes and the
// user's own backup and restore. The connection is closed around every copy so that the file
// is whole and not in use, and opened again afterwards.
namespace Backup {

// The name of the copy that a backup writes and a restore reads back.
inline const QString CopyName = QStringLiteral("Cheque.orv");
inline const QString AutoFolder = QStringLiteral("AutoBackup");
inline const QString AutoCopyName = QStringLiteral("cheque.Orv");
// A copy is written under its name with this ending first, then renamed into place.
inline const QString TempSuffix = QStringLiteral(".copying");

// A copy that has taken its target's place.
struct Replaced {
    // The disk's error when the folder could not be flushed after the rename: the target holds
    // the copy, but a power loss may still undo the rename. Empty when the copy is durable.
    QString notDurable;
};

// Copies from over to through the temporary file to + TempSuffix, flushed to the disk, checked
// by beforeRename when given, then renamed into place and the folder synced: to is left either
// as it was (a failure) or as a whole copy. A copy whose source and target are one file is refused.
Result<Replaced> replaceWithCopy(const QString& from, const QString& to,
                                 const std::function<Status(const QString& temp)>& beforeRename = {});
// The same, where a copy that is not durable counts as not made.
Status copyReplacing(const QString& from, const QString& to);

// Are the two paths one file (also through links or another letter case)?
bool isSameFile(const QString& a, const QString& b);

// Flushes a folder's entries (a rename or link in it) to the disk.
Status syncFolder(const QString& folder);

// Test seam: the call that flushes a written file or a folder to the disk (fsync unless set).
void setFileSync(int (*sync)(int fd));

// The backup copy in the folder, its name matched without regard to case.
QString copyPath(const QString& folder);

// Removes the temporary copy files that a kill during a copy left beside the database file
// and in its AutoBackup folder.
void removeLeftovers(const QString& databasePath);

// Closes the connection, copies the database file into AutoBackup beside it (replacing the
// previous copy), opens the connection again and notes the file's size in SizeTbl. A database
// that fails PRAGMA quick_check is not copied, so the previous copy stays. Every step runs even
// when an earlier one failed; the error names each step that failed.
Status autoBackup(Connection& connection);

// Copies the database file to Cheque.orv in the folder.
Status backupTo(Connection& connection, const QString& folder);

// What a restore did once the copy had taken the database's place.
struct Restored {
    QString notDurable;  // as in Replaced
    Status reopened;     // the connection on the restored file
};

// Copies Cheque.orv of the folder over the database file once the copy has proved whole and
// ours (checked in the helper process with the connection's key); otherwise nothing is touched
// and the failure says so. Once the copy is in place the open windows are told that banks and
// cheques changed.
Result<Restored> restoreFrom(Connection& connection, const QString& folder);

} // namespace Backup
