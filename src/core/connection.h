#pragma once
#include "changes.h"
#include "database.h"
#include "helperprocess.h"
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

    // Opens a file as a cheque database with a key, in this process: only for files this
    // program wrote or the helper has checked.
    static Result<std::unique_ptr<Database>> openFile(const QString& path, const QByteArray& key);

    // How far a file is checked: Opens (the key opens it, the tables and indexes are ours, no
    // trigger or view) or Whole (also PRAGMA integrity_check, which reads every page).
    enum class Check { Opens, Whole };
    // The check itself, in this process; the helper runs it.
    static Status checkFile(const QString& path, const QByteArray& key, Check check);

    // Checks a file this program did not write, in the helper process, with this connection's
    // key. The error is a whole sentence naming the file.
    [[nodiscard]] Status verifyOutsideFile(const QString& path, Check check) const;
    // The login's opening: the configured file is checked in the helper first, since it may
    // have been put there by hand.
    [[nodiscard]] Status openVerified();
    // Checks a file this program has just written, in this process, with this connection's key.
    [[nodiscard]] Status checkOwnFile(const QString& path) const;
    // Runs the helper with this connection's key on its standard input; the key goes nowhere else.
    Result<HelperProcess::Reply> runHelper(const QStringList& arguments, int timeoutMs) const;

private:
    const Settings& settings_;
    std::unique_ptr<Database> db_;
    Changes changes_;
};
