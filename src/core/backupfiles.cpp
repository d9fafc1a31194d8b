/*
 * Copies the database file safely and runs the backup, automatic backup and restore operations on
 * top of that copy. replaceWithCopy writes to a temporary file beside the target, flushes it, lets
 * a caller check it and renames it into place, then flushes the folder. autoBackup, backupTo and
 * restoreFrom each close the connection, copy the file and open the connection again. Their errors
 * build up as lines joined by newlines. All disk flushes go through the swappable fileSync
 * pointer, which setFileSync replaces.
 */
#include "backupfiles.h"

#include "connection.h"
#include "schema.h"
#include "sizestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Backup {

namespace {

// This pointer serves both the flush of the copied file and the flush of the folder after the
// rename.
int (*fileSync)(int) = ::fsync;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void addError(QString& errors, const QString& error)
{
    if (!errors.isEmpty())
        errors += QLatin1Char('\n');
    errors += error;
}

// A copy that failed, and why the connection is still closed when it could not be opened again.
QString notCopied(const QString& what, const QString& why, const Status& reopened)
{
    // The what text carries a %1 that receives why; the reopen error is added on its own line only
    // when reopening failed.
    QString error = what.arg(why);
    if (!reopened)
        addError(error, reopened.error());
    return error;
}

} // namespace

bool isSameFile(const QString& a, const QString& b)
{
    struct stat sa, sb;
    // When either path cannot be stat'ed, for instance a target that does not exist yet, the two
    // paths are reported as different files. Otherwise they match only when both device and inode
    // are equal.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

Status syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || fileSync(fd) != 0) {
        // errno is read before close so that closing the descriptor cannot overwrite it. A failed
        // open and a failed flush give the same message.
        const QString why = systemError();
        if (fd >= 0)
            ::close(fd);
        return Status::failure(QStringLiteral("the folder \"%1\" could not be written to the disk: %2.").arg(shown(folder), why));
    }
    ::close(fd);
    return {};
}

void setFileSync(int (*sync)(int))
{
    // Passing null restores ::fsync.
    fileSync = sync ? sync : ::fsync;
}

Result<Replaced> replaceWithCopy(const QString& from, const QString& to,
                                 const std::function<Status(const QString& temp)>& beforeRename)
{
    using R = Result<Replaced>;
    // This check runs before any file is opened, so a refused copy writes nothing.
    if (isSameFile(from, to))
        return R::failure(QStringLiteral("\"%1\" is the database file itself: a file cannot be copied onto "
                                              "itself. Choose another folder.")
                                   .arg(shown(to)));
    auto unreadable = [&](const QString& why) {
        return QStringLiteral("\"%1\" could not be read: %2.").arg(shown(from), why);
    };
    auto unwritable = [&](const QString& why) {
        return QStringLiteral("\"%1\" could not be written: %2.").arg(shown(to), why);
    };
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return R::failure(unreadable(in.errorString()));
    // The temporary file sits in the target's folder, so the final rename stays within one folder
    // and one filesystem.
    const QString temp = to + TempSuffix;
    QFile out(temp);
    // Unbuffered, so that a short write (disk full, file too large) shows at once.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return R::failure(unwritable(out.errorString()));
    // Every failure after this point goes through abandon, which removes the temporary file and
    // leaves the target untouched.
    auto abandon = [&](const QString& why) {
        out.close();
        QFile::remove(temp);
        return R::failure(why);
    };
    qint64 copied = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFile::NoError)
            return abandon(unreadable(in.errorString()));
        if (out.write(chunk) != chunk.size())
            return abandon(unwritable(QStringLiteral("the disk is full or the file is too large")));
        copied += chunk.size();
    }
    // A byte count that differs from the source's size, whether it grew or shrank during the loop,
    // is treated as a source that changed mid-copy.
    if (copied != in.size())
        return abandon(unreadable(QStringLiteral("it changed while it was copied")));
    // The disk's own error on the flush is the last chance to learn that the copy is not whole.
    if (fileSync(out.handle()) != 0)
        return abandon(unwritable(systemError()));
    out.close();
    if (out.error() != QFile::NoError)
        return abandon(unwritable(out.errorString()));
    // beforeRename receives the closed, flushed temporary file, and a refusal from it abandons the
    // copy like any other failure.
    if (beforeRename) {
        if (auto s = beforeRename(temp); !s)
            return abandon(s.error());
    }
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(to).constData()) != 0)
        return abandon(unwritable(systemError()));
    // From here on the target holds the copy, whatever the disk says next.
    Replaced done;
    // A failed folder flush does not undo the copy; it is reported only through notDurable.
    if (auto s = syncFolder(QFileInfo(to).absolutePath()); !s)
        done.notDurable = s.error();
    return done;
}

Status copyReplacing(const QString& from, const QString& to)
{
    const auto replaced = replaceWithCopy(from, to);
    if (!replaced)
        return Status::failure(replaced.error());
    if (!replaced->notDurable.isEmpty())
        return Status::failure(replaced->notDurable);
    return {};
}

QString copyPath(const QString& folder)
{
    return Connection::locateFile(folder, CopyName);
}

void removeLeftovers(const QString& databasePath)
{
    const QDir folder = QFileInfo(databasePath).dir();
    // QFile::remove on a file that is not there simply fails, and its result is ignored, so
    // calling this with no leftovers is harmless.
    QFile::remove(databasePath + TempSuffix);
    QFile::remove(folder.filePath(AutoFolder + QLatin1Char('/') + AutoCopyName + TempSuffix));
}

Status autoBackup(Connection& connection)
{
    QString errors;
    const QString live = connection.filePath();
    // A damaged file must not replace the last good copy.
    Status checked = connection.open();
    if (checked)
        checked = Schema::quickCheck(connection.db());
    connection.close();

    const QDir folder = QFileInfo(live).dir();
    std::optional<qint64> size;
    if (!checked) {
        addError(errors, QStringLiteral("The database file \"%1\" failed its check, so the previous automatic backup "
                                        "copy was kept: %2")
                             .arg(shown(live), checked.error()));
    } else if (!QFileInfo::exists(live)) {
        addError(errors, QStringLiteral("The database file \"%1\" was not found.").arg(shown(live)));
    } else {
        // The size is noted also when no copy could be made.
        if (!folder.mkpath(AutoFolder))
            addError(errors, QStringLiteral("The folder \"%1\" could not be created.").arg(shown(folder.filePath(AutoFolder))));
        else if (auto s = copyReplacing(live, folder.filePath(AutoFolder + QLatin1Char('/') + AutoCopyName)); !s)
            addError(errors, s.error());
        // The size is noted after a failed folder creation or copy as well, but not when the check
        // failed or the file was missing.
        size = QFileInfo(live).size();
    }

    // Reopening is always tried, and the size is stored only when the connection came back.
    if (auto s = connection.open(); !s) {
        addError(errors, s.error());
    } else if (size) {
        if (auto w = SizeStore(connection.db()).replace(*size); !w)
            addError(errors, QStringLiteral("The size of the database file could not be noted: %1.").arg(w.error()));
    }
    if (!errors.isEmpty())
        return Status::failure(errors);
    return {};
}

Status backupTo(Connection& connection, const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return Status::failure(QStringLiteral("The folder \"%1\" does not exist.").arg(shown(folder)));
    const QString live = connection.filePath();
    // The connection is reopened even after a failed copy. When the copy succeeded, the result is
    // simply whether reopening worked.
    connection.close();
    const Status copied = copyReplacing(live, copyPath(folder));
    const Status opened = connection.open();
    if (!copied)
        return Status::failure(notCopied(QStringLiteral("The backup was not made. %1"), copied.error(), opened));
    return opened;
}

Result<Restored> restoreFrom(Connection& connection, const QString& folder)
{
    using R = Result<Restored>;
    const QString copy = copyPath(folder);
    if (!QFileInfo::exists(copy))
        return R::failure(QStringLiteral("The backup copy \"%1\" was not found.").arg(shown(copy)));
    const QString live = connection.filePath();
    connection.close();
    // What is checked is the very copy that then takes the database's place.
    const auto replaced = replaceWithCopy(copy, live, [&](const QString& temp) {
        const Status checked = connection.verifyOutsideFile(temp, Connection::Check::Whole);
        // The check's message names the temporary file, so that name is replaced with the backup
        // copy's path, the file the user knows.
        return checked ? checked : Status::failure(QString(checked.error()).replace(shown(temp), shown(copy)));
    });
    Restored done;
    // Reopening is tried whether or not the replacement worked, and its status travels with the
    // result or with the error.
    done.reopened = connection.open();
    if (!replaced)
        return R::failure(notCopied(QStringLiteral("Nothing was restored. %1"), replaced.error(), done.reopened));
    done.notDurable = replaced->notDurable;
    // The change signals go out only when the restored file could be opened again.
    if (done.reopened) {
        // Every bank and cheque may differ now: the windows still open read them again.
        Q_EMIT connection.changes().banksChanged();
        Q_EMIT connection.changes().chequesChanged();
    }
    return done;
}

} // namespace Backup
