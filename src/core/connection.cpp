/*
 * Opens and checks the configured cheque database file, and turns each way an open can fail into a
 * sentence that names the file. filePath uses locateFile to find the file from the settings.
 * openFile opens a file with a key and confirms its schema. checkFile adds the exact-schema check
 * and, when asked, the integrity check, and verifyOutsideFile asks the helper process to run that
 * check. open and openVerified close any current database first and keep the new one only when
 * every step succeeded.
 */
#include "connection.h"

#include "schema.h"
#include "settings.h"

#include <QDir>
#include <QFileInfo>

Connection::Connection(const Settings& settings) : settings_(settings) {}

Connection::~Connection() = default;

QString Connection::locateFile(const QString& folder, const QString& fileName)
{
    // Hidden files are listed as well, so a hidden file with the configured name is still found;
    // the first case-insensitive match in listing order wins, so "Cheques.db" configured with
    // "cheques.DB" on disk gives folder/cheques.DB.
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : files) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    // With no match the configured name is still returned in that folder, so a later open reports
    // the file as missing under this path.
    return dir.filePath(fileName);
}

QString Connection::filePath() const
{
    return locateFile(settings_.databaseFolder(), settings_.value(Settings::DatabaseFileName));
}

Result<std::unique_ptr<Database>> Connection::openFile(const QString& path, const QByteArray& key)
{
    using R = Result<std::unique_ptr<Database>>;
    const QString shown = QDir::toNativeSeparators(path);
    Database::OpenFailure why = Database::OpenFailure::None;
    // why starts at None and is set by Database::open; only Missing and NotDatabase get their own
    // wording below.
    auto opened = Database::open(path, key, &why);
    if (!opened) {
        switch (why) {
        case Database::OpenFailure::Missing:
            return R::failure(QStringLiteral("The database file \"%1\" was not found.").arg(shown));
        case Database::OpenFailure::NotDatabase:
            return R::failure(QStringLiteral("The database file \"%1\" could not be opened: the database "
                                             "password is wrong or the file is not a cheque database.")
                                  .arg(shown));
        // Covers Other and anything else, with SQLite's own message after the colon.
        default:
            return R::failure(QStringLiteral("The database file \"%1\" could not be opened: %2.")
                                  .arg(shown, opened.error()));
        }
    }
    // A file that the key opens but that lacks the cheque schema is refused here; returning drops
    // the opened Database and closes its handle.
    if (auto s = Schema::verify(*opened.value()); !s)
        return R::failure(QStringLiteral("The file \"%1\" is not a cheque database.").arg(shown));
    return opened;
}

Status Connection::checkFile(const QString& path, const QByteArray& key, Check check)
{
    auto opened = openFile(path, key);
    if (!opened)
        return Status::failure(opened.error());
    // verifyExact runs only after openFile's looser verify has passed.
    if (auto s = Schema::verifyExact(*opened.value()); !s)
        return Status::failure(QStringLiteral("The file \"%1\" could not be used: %2.")
                                   .arg(QDir::toNativeSeparators(path), s.error()));
    // The integrity check reads the whole file, so it runs only for Whole and only after the
    // schema matched exactly.
    if (check == Check::Whole) {
        if (auto s = Schema::integrityCheck(*opened.value()); !s)
            return Status::failure(QStringLiteral("The file \"%1\" could not be used: %2.")
                                       .arg(QDir::toNativeSeparators(path), s.error()));
    }
    return {};
}

Result<HelperProcess::Reply> Connection::runHelper(const QStringList& arguments, int timeoutMs) const
{
    return HelperProcess::run(arguments, settings_.databasePassword(), timeoutMs);
}

Status Connection::verifyOutsideFile(const QString& path, Check check) const
{
    // Only the path travels as an argument; runHelper gives the key to the helper on its standard
    // input.
    QStringList arguments{QStringLiteral("--verify-database"), path};
    if (check == Check::Whole)
        arguments << QStringLiteral("--whole");
    auto reply = runHelper(arguments, HelperProcess::CheckMs);
    if (!reply)
        return Status::failure(QStringLiteral("The file \"%1\" could not be read: %2.")
                                   .arg(QDir::toNativeSeparators(path), reply.error()));
    // A helper that ran but did not report Done has its printed output, trimmed, used as the whole
    // message.
    if (reply->exitCode != HelperProcess::Done)
        return Status::failure(QString::fromUtf8(reply->output).trimmed());
    return {};
}

Status Connection::openVerified()
{
    // Closing first means that a failed check leaves the connection closed rather than still on
    // the previous file.
    close();
    if (auto s = verifyOutsideFile(filePath(), Check::Opens); !s)
        return s;
    return open();
}

Status Connection::checkOwnFile(const QString& path) const
{
    return checkFile(path, settings_.databasePassword(), Check::Opens);
}

Status Connection::open()
{
    close();
    auto opened = openFile(filePath(), settings_.databasePassword());
    if (!opened)
        return Status::failure(opened.error());
    // db_ is replaced only after openFile succeeded with both the key and the schema.
    db_ = std::move(opened.value());
    return {};
}

void Connection::close()
{
    db_.reset();
}
