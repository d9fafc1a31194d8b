#pragma once
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class Database;
struct StatementCache;

// One prepared statement. Values are always bound, never spliced into the SQL text.
class Statement {
public:
    Statement() = default;
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool isValid() const { return stmt_ != nullptr; }

    // Resets the statement and clears its bindings, ready for a new run.
    Statement& reset();
    // A null QString binds NULL; an empty one binds "".
    Statement& bind(int index, const QString& text);
    Statement& bind(int index, const char* text) { return bind(index, QString::fromUtf8(text)); }
    Statement& bind(int index, qint64 value);
    Statement& bind(int index, int value) { return bind(index, qint64(value)); }
    Statement& bind(int index, bool value) { return bind(index, qint64(value ? 1 : 0)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const std::optional<double>& value);
    Statement& bind(int index, const std::optional<qint64>& value);
    Statement& bindNull(int index);

    // Steps once: true while a row is available. A failure sets error().
    bool next();
    // Runs the statement to its end; false (with error()) on failure.
    bool exec();
    // Runs the statement to its end.
    Status run() { return exec() ? Status() : Status::failure(error_); }

    // The first row read by read(statement), none when there is no row.
    template <class Read>
    auto first(Read read) -> Result<std::optional<std::decay_t<decltype(read(*this))>>>
    {
        using R = Result<std::optional<std::decay_t<decltype(read(*this))>>>;
        if (next())
            return R(read(*this));
        if (failed())
            return R::failure(error_);
        return R(std::nullopt);
    }
    // Every row read by read(statement), in the query's order.
    template <class Read>
    auto all(Read read) -> Result<std::vector<std::decay_t<decltype(read(*this))>>>
    {
        std::vector<std::decay_t<decltype(read(*this))>> rows;
        if (const Result<qint64> n = appendAll(read, rows); !n)
            return Result<decltype(rows)>::failure(n.error());
        return rows;
    }
    // Appends every row read by read(statement) to rows (a page of a longer list); gives how
    // many it read.
    template <class Read, class Row>
    Result<qint64> appendAll(Read read, std::vector<Row>& rows)
    {
        const size_t before = rows.size();
        while (next())
            rows.push_back(read(*this));
        if (failed())
            return Result<qint64>::failure(error_);
        return qint64(rows.size() - before);
    }

    // Every row's first column as text, in the query's order.
    Result<QStringList> texts();

    int columnCount() const;
    bool isNull(int column) const;
    QString text(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    std::optional<qint64> optInteger(int column) const;
    std::optional<double> optReal(int column) const;
    QVariant value(int column) const;

    const QString& error() const { return error_; }
    bool failed() const { return !error_.isEmpty(); }

private:
    friend class Database;
    Statement(sqlite3_stmt* stmt, std::weak_ptr<StatementCache> cache) : stmt_(stmt), cache_(std::move(cache)) {}
    // Hands the statement back to its database's cache, or finalizes it once the database is gone.
    void release();
    sqlite3_stmt* stmt_ = nullptr;
    std::weak_ptr<StatementCache> cache_;
    QString error_;
};

// The one open SQLCipher file of a session; closed when destroyed.
class Database {
public:
    enum class OpenFailure { None, Missing, NotDatabase, Other };

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing keyed database file and proves the key by reading it.
    static Result<std::unique_ptr<Database>> open(const QString& path, const QByteArray& key,
                                                   OpenFailure* why = nullptr);
    // Creates a new keyed database file (the file must not exist).
    static Result<std::unique_ptr<Database>> create(const QString& path, const QByteArray& key);
    // Stands in for a connection that is not open: every statement on it fails with a message.
    static Database& closed();

    const QString& path() const { return path_; }

    // A statement for the SQL text, taken from the cache of this database's statements when
    // one is idle there; it goes back to the cache when destroyed.
    Statement prepare(const char* sql);
    // The same with values bound to ?1, ?2, ... in order.
    template <class... Values>
    Statement prepare(const char* sql, const Values&... values)
    {
        Statement st = prepare(sql);
        int index = 0;
        (st.bind(++index, values), ...);
        return st;
    }
    // Runs one statement with values bound to ?1, ?2, ... in order, to its end.
    template <class... Values>
    Status run(const char* sql, const Values&... values)
    {
        return prepare(sql, values...).run();
    }
    // The first column of the first row as a whole number; none when there is no row or the
    // value is NULL (count(*), max(...)).
    template <class... Values>
    Result<std::optional<qint64>> integer(const char* sql, const Values&... values)
    {
        Statement st = prepare(sql, values...);
        if (st.next())
            return st.optInteger(0);
        if (st.failed())
            return Result<std::optional<qint64>>::failure(st.error());
        return std::optional<qint64>();
    }
    // The answer of a count(*) query with values bound to ?1, ?2, ... in order.
    template <class... Values>
    Result<qint64> count(const char* sql, const Values&... values)
    {
        return integer(sql, values...).map([](std::optional<qint64> n) { return n.value_or(0); });
    }
    // Runs SQL text without values, as one or more statements (not cached).
    Status exec(const char* sql);

    bool inTransaction() const { return transactionDepth_ > 0; }
    QString lastError() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;

private:
    friend class Transaction;
    friend class Statement;
    Database(sqlite3* handle, QString path);
    static Result<std::unique_ptr<Database>> openHandle(const QString& path, const QByteArray& key,
                                                        int flags, OpenFailure* why);
    sqlite3* handle_ = nullptr;
    QString path_;
    int transactionDepth_ = 0;
    // Statements that live on are finalized by themselves once this goes with the database.
    std::shared_ptr<StatementCache> cache_;
};

// A write that happens whole or not at all: rolled back unless commit() succeeds.
// Nested transactions join the outermost one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool began() const { return began_; }
    Status commit();

private:
    Database& db_;
    bool began_ = false;
    bool outer_ = false;
    bool done_ = false;
};
