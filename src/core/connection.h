#pragma once
#include "changes.h"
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
    const Settings& settings() const { return settings_; }

    // Closes the connection if open, then opens the configured file. The error says in plain
    // words why the file could not be opened (missing, wrong password, not a cheque database).
    [[nodiscard]] Status open();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // While closed, a stand-in on which every statement fails with a message.
    Database& db() { return db_ ? *db_ : Database::closed(); }
    // Emits after each committed change of banks, layouts or cheques.
    Changes& changes() { return changes_; }

    // Opens a file as a cheque database with a key; used for the checks of copies too.
    static Result<std::unique_ptr<Database>> openFile(const QString& path, const QByteArray& key);

private:
    const Settings& settings_;
    std::unique_ptr<Database> db_;
    Changes changes_;
};
