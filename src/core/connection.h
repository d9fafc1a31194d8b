#pragma once
#include "database.h"
#include "result.h"

#include <memory>

class Settings;

// The program's one database connection, opened at login and kept for the session.
class Connection {
public:
    explicit Connection(const Settings& settings);
    ~Connection();

    // The database file in the folder: the configured name, matched without regard to case.
    // When no file matches, the configured name in that folder.
    static QString locateFile(const QString& folder, const QString& fileName);
    QString filePath() const;

    // Closes the connection if open, then opens the configured file. The error says in plain
    // words why the file could not be opened (missing, wrong password, not a cheque database).
    // A Jet 4.0 file of the earlier program is first converted into our database.
    Status open();
    // What the user should be told after an open that converted an old database (rows that could
    // not be kept); empty when there is nothing to tell. Kept until taken.
    QString takeNotice();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // While closed, a stand-in on which every statement fails with a message.
    Database& db() { return db_ ? *db_ : Database::closed(); }

    // Opens a file as a cheque database with a key; used for the checks of copies too.
    static Result<std::unique_ptr<Database>> openFile(const QString& path, const QByteArray& key);

private:
    const Settings& settings_;
    std::unique_ptr<Database> db_;
    QString notice_;
};
