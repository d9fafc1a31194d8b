#include "backupfiles.h"

#include "connection.h"
#include "sizestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Backup {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void addError(QString& errors, const QString& error)
{
    if (!errors.isEmpty())
        errors += QLatin1Char('\n');
    errors += error;
}

} // namespace

Status copyReplacing(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (target.exists() && source.canonicalFilePath() == target.canonicalFilePath())
        return {};
    auto unreadable = [&](const QString& why) {
        return Status::failure(QStringLiteral("\"%1\" could not be read: %2.").arg(shown(from), why));
    };
    auto unwritable = [&](const QString& why) {
        return Status::failure(QStringLiteral("\"%1\" could not be written: %2.").arg(shown(to), why));
    };
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return unreadable(in.errorString());
    QSaveFile out(to);
    // Unbuffered, so that a short write (disk full, file too large) shows at once.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return unwritable(out.errorString());
    qint64 copied = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFile::NoError) {
            out.cancelWriting();
            return unreadable(in.errorString());
        }
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return unwritable(QStringLiteral("the disk is full or the file is too large"));
        }
        copied += chunk.size();
    }
    if (copied != in.size()) {
        out.cancelWriting();
        return unreadable(QStringLiteral("it changed while it was copied"));
    }
    if (!out.commit())
        return unwritable(out.errorString());
    return {};
}

QString copyPath(const QString& folder)
{
    return Connection::locateFile(folder, CopyName);
}

Status autoBackup(Connection& connection)
{
    QString errors;
    const QString live = connection.filePath();
    connection.close();

    const QDir folder = QFileInfo(live).dir();
    std::optional<qint64> size;
    if (!folder.mkpath(AutoFolder)) {
        addError(errors, QStringLiteral("The folder \"%1\" could not be created.").arg(shown(folder.filePath(AutoFolder))));
    } else if (!QFileInfo::exists(live)) {
        addError(errors, QStringLiteral("The database file \"%1\" was not found.").arg(shown(live)));
    } else {
        if (auto s = copyReplacing(live, folder.filePath(AutoFolder + QLatin1Char('/') + AutoCopyName)); !s)
            addError(errors, s.error());
        size = QFileInfo(live).size();
    }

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
    connection.close();
    const Status copied = copyReplacing(live, copyPath(folder));
    const Status opened = connection.open();
    if (!copied)
        return Status::failure(QStringLiteral("The backup was not made. %1").arg(copied.error()));
    return opened;
}

Status restoreFrom(Connection& connection, const QString& folder, const QByteArray& key)
{
    const QString copy = copyPath(folder);
    if (!QFileInfo::exists(copy))
        return Status::failure(QStringLiteral("The backup copy \"%1\" was not found.").arg(shown(copy)));
    if (auto checked = Connection::openFile(copy, key); !checked)
        return Status::failure(QStringLiteral("Nothing was restored. %1").arg(checked.error()));

    const QString live = connection.filePath();
    connection.close();
    const Status copied = copyReplacing(copy, live);
    const Status opened = connection.open();
    if (!copied)
        return Status::failure(QStringLiteral("Nothing was restored. %1").arg(copied.error()));
    return opened;
}

} // namespace Backup
