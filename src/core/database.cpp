/*
 * Wraps a keyed SQLite handle with a per-database cache of prepared statements and with nested
 * transactions. Database owns the handle and shares its StatementCache. prepare reuses an idle
 * statement with the same SQL text or compiles a new one. Each Statement keeps only a weak_ptr to
 * the cache: on release it resets, clears its bindings and goes back to the cache, or it finalizes
 * itself once the Database is gone. Transaction counts its depth on the Database, and only the
 * outermost one sends BEGIN IMMEDIATE, COMMIT or ROLLBACK. Errors are kept as text and come back
 * through Result or Status.
 */
#include "database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <unordered_map>

// Idle prepared statements of one database, by their SQL text.
struct StatementCache {
    // The transparent hash together with std::equal_to<> lets find() take a string_view, so a
    // lookup builds no std::string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Copies beyond this many of one text (statements nested in a loop) are finalized.
    static constexpr size_t MaxIdlePerText = 4;

    // Takes out one idle copy for the text, or returns nullptr so that prepare compiles a fresh
    // statement.
    sqlite3_stmt* take(std::string_view sql)
    {
        auto it = idle.find(sql);
        if (it == idle.end())
            return nullptr;
        sqlite3_stmt* stmt = it->second;
        idle.erase(it);
        return stmt;
    }
    void put(sqlite3_stmt* stmt)
    {
        // sqlite3_sql returns the text the statement was prepared from, so the key matches the
        // text that prepare later looks up.
        const std::string_view sql = sqlite3_sql(stmt);
        // With four copies of one text already idle, a fifth is finalized rather than kept.
        if (idle.count(sql) >= MaxIdlePerText) {
            sqlite3_finalize(stmt);
            return;
        }
        idle.emplace(std::string(sql), stmt);
    }
    void finalizeAll()
    {
        for (auto& [sql, stmt] : idle)
            sqlite3_finalize(stmt);
        idle.clear();
    }

    std::unordered_multimap<std::string, sqlite3_stmt*, Hash, std::equal_to<>> idle;
};

namespace {

QString notOpen()
{
    return QStringLiteral("the database is not open");
}

QString messageOf(sqlite3* handle)
{
    return handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("out of memory");
}

} // namespace

// ---- Statement ----

Statement::Statement(Statement&& other) noexcept
    : stmt_(other.stmt_), cache_(std::move(other.cache_)), error_(std::move(other.error_))
{
    // The moved-from object no longer owns the statement, so its destructor's release() does
    // nothing.
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The statement held now is handed back before the other's is taken over.
        release();
        stmt_ = other.stmt_;
        cache_ = std::move(other.cache_);
        error_ = std::move(other.error_);
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement()
{
    release();
}

void Statement::release()
{
    if (!stmt_)
        return;
    // lock() succeeds only while the owning Database is alive, since it alone holds the shared
    // cache.
    if (auto cache = cache_.lock()) {
        // Reset at once: a statement left mid-read would hold the file's read lock.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        cache->put(stmt_);
    } else {
        // With the Database gone, no cache is left to take the statement, so it is finalized here.
        sqlite3_finalize(stmt_);
    }
    stmt_ = nullptr;
}

Result<QStringList> Statement::texts()
{
    QStringList rows;
    while (next())
        rows << text(0);
    // The loop ends both at the last row and on an error; error_ tells the two apart.
    if (failed())
        return Result<QStringList>::failure(error_);
    return rows;
}

Statement& Statement::reset()
{
    // A statement that never prepared keeps the reason.
    if (stmt_) {
        // Clearing the old error makes failed() speak only of the coming run.
        error_.clear();
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    return *this;
}

Statement& Statement::bind(int index, const QString& text)
{
    // A null QString binds NULL, while an empty one goes on to bind "".
    if (text.isNull())
        return bindNull(index);
    const QByteArray utf8 = text.toUtf8();
    // On a statement that never prepared, binds do nothing and the prepare error stays for next()
    // to report.
    if (stmt_)
        sqlite3_bind_text(stmt_, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, qint64 value)
{
    if (stmt_)
        sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    if (stmt_)
        sqlite3_bind_double(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, const std::optional<double>& value)
{
    return value ? bind(index, *value) : bindNull(index);
}

Statement& Statement::bind(int index, const std::optional<qint64>& value)
{
    return value ? bind(index, *value) : bindNull(index);
}

Statement& Statement::bindNull(int index)
{
    if (stmt_)
        sqlite3_bind_null(stmt_, index);
    return *this;
}

bool Statement::next()
{
    if (!stmt_) {
        // Keeps the message from prepare when there is one and sets a generic message otherwise.
        if (error_.isEmpty())
            error_ = QStringLiteral("statement not prepared");
        return false;
    }
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    // SQLITE_DONE is the normal end; any other code records SQLite's message and ends the read.
    if (rc != SQLITE_DONE)
        error_ = messageOf(sqlite3_db_handle(stmt_));
    return false;
}

bool Statement::exec()
{
    // Rows are stepped through and dropped; the loop ends at the end or on an error.
    while (next()) {
    }
    const bool ok = !failed();
    // The reset lets the statement run again and stops it holding the read lock; error_ is kept
    // for the caller.
    if (stmt_)
        sqlite3_reset(stmt_);
    return ok;
}

int Statement::columnCount() const
{
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

bool Statement::isNull(int column) const
{
    // The column readers need a current row, that is, next() has just returned true.
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QString Statement::text(int column) const
{
    // sqlite3_column_text gives null for a NULL value, which becomes a null QString; the length
    // comes from sqlite3_column_bytes.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column)) : QString();
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

std::optional<qint64> Statement::optInteger(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return integer(column);
}

std::optional<double> Statement::optReal(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

QVariant Statement::value(int column) const
{
    // Picks the QVariant type from the storage class of this row's value; anything not listed is
    // read as a blob.
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return QVariant(integer(column));
    case SQLITE_FLOAT: return QVariant(real(column));
    case SQLITE_TEXT: return QVariant(text(column));
    case SQLITE_NULL: return QVariant();
    default:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                                   sqlite3_column_bytes(stmt_, column)));
    }
}

// ---- Database ----

Database::Database(sqlite3* handle, QString path)
    : handle_(handle), path_(std::move(path)), cache_(handle ? std::make_shared<StatementCache>() : nullptr)
{
}

Database::~Database()
{
    // Idle statements are finalized before the handle closes; Statements still alive finalize
    // themselves once cache_ is gone.
    if (cache_)
        cache_->finalizeAll();
    cache_.reset();
    if (handle_)
        sqlite3_close_v2(handle_);
}

Result<std::unique_ptr<Database>> Database::openHandle(const QString& path, const QByteArray& key,
                                                       int flags, OpenFailure* why)
{
    // Sets why when the caller asked for it and builds the failure.
    auto fail = [&](OpenFailure kind, const QString& message) {
        if (why)
            *why = kind;
        return Result<std::unique_ptr<Database>>::failure(message);
    };
    if (why)
        *why = OpenFailure::None;

    sqlite3* handle = nullptr;
    const QByteArray native = QFile::encodeName(QDir::toNativeSeparators(path));
    int rc = sqlite3_open_v2(native.constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = messageOf(handle);
        // A failed open can still give a handle, which has to be closed; closing null does
        // nothing.
        sqlite3_close_v2(handle);
        return fail(OpenFailure::Other, message);
    }
    // From here on the Database owns the handle, so each early return closes it through the
    // destructor.
    std::unique_ptr<Database> db(new Database(handle, path));
    // Waits up to 5000 ms on a locked file before a statement fails as busy.
    sqlite3_busy_timeout(handle, 5000);
    if (sqlite3_key(handle, key.constData(), key.size()) != SQLITE_OK)
        return fail(OpenFailure::Other, messageOf(handle));

    // A wrong key only shows at the first read of the file.
    rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // SQLITE_NOTADB at this first read is what a wrong key or a file that is not a database gives.
    if (rc == SQLITE_NOTADB)
        return fail(OpenFailure::NotDatabase, messageOf(handle));
    if (rc != SQLITE_OK)
        return fail(OpenFailure::Other, messageOf(handle));

    // One whole file at rest: no write-ahead log beside it, every commit on disk.
    if (auto s = db->exec("PRAGMA journal_mode=DELETE"); !s)
        return fail(OpenFailure::Other, s.error());
    if (auto s = db->exec("PRAGMA synchronous=FULL"); !s)
        return fail(OpenFailure::Other, s.error());
    // Room for the pages of a 100,000-cheque register and its indexes (64 MB, taken as used).
    if (auto s = db->exec("PRAGMA cache_size=-65536"); !s)
        return fail(OpenFailure::Other, s.error());
    return Result<std::unique_ptr<Database>>(std::move(db));
}

Result<std::unique_ptr<Database>> Database::open(const QString& path, const QByteArray& key,
                                                 OpenFailure* why)
{
    // Checking first means a missing file is reported as Missing, and READWRITE without CREATE
    // never makes a new file.
    if (!QFileInfo(path).isFile()) {
        if (why)
            *why = OpenFailure::Missing;
        return Result<std::unique_ptr<Database>>::failure(QStringLiteral("file not found"));
    }
    return openHandle(path, key, SQLITE_OPEN_READWRITE, why);
}

Result<std::unique_ptr<Database>> Database::create(const QString& path, const QByteArray& key)
{
    // create refuses any existing path; only then is CREATE added to the flags.
    if (QFileInfo::exists(path))
        return Result<std::unique_ptr<Database>>::failure(QStringLiteral("the file already exists"));
    return openHandle(path, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
}

Database& Database::closed()
{
    // Its handle is null, so cache_ is null too: prepare and exec fail with notOpen(), and
    // changes() gives 0.
    static Database none(nullptr, QString());
    return none;
}

Statement Database::prepare(const char* sql)
{
    Statement result;
    if (!handle_) {
        result.error_ = notOpen();
        return result;
    }
    // A taken statement was already reset and cleared by release(), so it is ready for new
    // bindings.
    if (sqlite3_stmt* idle = cache_->take(sql))
        return Statement(idle, cache_);
    sqlite3_stmt* stmt = nullptr;
    // A length of -1 makes SQLite read the text up to its terminating NUL.
    if (sqlite3_prepare_v2(handle_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        result.error_ = messageOf(handle_);
        return result;
    }
    return Statement(stmt, cache_);
}

Status Database::exec(const char* sql)
{
    if (!handle_)
        return Status::failure(notOpen());
    char* message = nullptr;
    // sqlite3_exec runs each statement in the text in turn; its message is allocated by SQLite,
    // hence sqlite3_free.
    if (sqlite3_exec(handle_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : messageOf(handle_);
        sqlite3_free(message);
        return Status::failure(text);
    }
    return {};
}

QString Database::lastError() const
{
    return handle_ ? messageOf(handle_) : notOpen();
}

int Database::changes() const
{
    return handle_ ? sqlite3_changes(handle_) : 0;
}

// ---- Transaction ----

Transaction::Transaction(Database& db) : db_(db)
{
    // Only the outermost Transaction sends SQL; nested ones begin at once and just count.
    outer_ = db_.transactionDepth_ == 0;
    if (outer_)
        began_ = db_.exec("BEGIN IMMEDIATE").ok();
    else
        began_ = true;
    // The depth counts only transactions that began, so a failed BEGIN leaves it at its old value.
    if (began_)
        ++db_.transactionDepth_;
}

Transaction::~Transaction()
{
    // An uncommitted nested Transaction only lowers the depth; the rollback happens when the
    // outermost one ends uncommitted.
    if (began_ && !done_) {
        --db_.transactionDepth_;
        // A rollback that fails has no one to tell here; SQLite then rolls back itself when
        // the connection closes, and the next BEGIN reports the stuck transaction.
        if (outer_)
            (void)db_.exec("ROLLBACK");
    }
}

Status Transaction::commit()
{
    // When BEGIN failed, the connection's last error explains why.
    if (!began_)
        return Status::failure(db_.lastError());
    // A second commit() does nothing and succeeds.
    if (done_)
        return {};
    done_ = true;
    --db_.transactionDepth_;
    // A nested commit only lowers the depth; the outer commit writes everything.
    if (!outer_)
        return {};
    // When COMMIT fails, a rollback undoes the transaction and the commit's error is what is
    // returned.
    if (auto s = db_.exec("COMMIT"); !s) {
        // The commit's failure is what the caller reports; a failed rollback adds nothing.
        (void)db_.exec("ROLLBACK");
        return s;
    }
    return {};
}
