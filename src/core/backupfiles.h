#pragma once
#include "result.h"

#include <QByteArray>
#include <QString>

class Connection;

// Copies of the database file: the automatic one made when the main window closes and the
// user's own backup and restore. The connection is closed around every copy so that the file
// is whole and not in use, and opened again afterwards.
namespace Backup {

// The name of the copy that a backup writes and a restore reads back.
inline const QString CopyName = QStringLiteral("Cheque.orv");
inline const QString AutoFolder = QStringLiteral("AutoBackup");
inline const QString AutoCopyName = QStringLiteral("cheque.Orv");

// Copies from over to through a temporary file beside to, renamed into place: to is left
// either as it was or as a whole copy. Copying a file onto itself leaves it as it is.
Status copyReplacing(const QString& from, const QString& to);

// The backup copy in the folder, its name matched without regard to case.
QString copyPath(const QString& folder);

// Closes the connection, copies the database file into AutoBackup beside it (replacing the
// previous copy), opens the connection again and notes the file's size in SizeTbl. Every step
// runs even when an earlier one failed; the error names each step that failed.
Status autoBackup(Connection& connection);

// Copies the database file to Cheque.orv in the folder.
Status backupTo(Connection& connection, const QString& folder);

// Copies Cheque.orv of the folder over the database file, once it has proved to open as a
// cheque database with the key; the database file is not touched when it does not.
Status restoreFrom(Connection& connection, const QString& folder, const QByteArray& key);

} // namespace Backup
