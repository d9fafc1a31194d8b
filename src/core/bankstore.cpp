/*
 * Reads and writes the ChequeSetup table, building its SQL from the item table of layoutItemInfo
 * so that column lists, bind numbers and read indexes keep one order: the seven fixed columns,
 * then a Left and Top column per item. readLayout and bindLayout convert between that order and
 * ChequeLayout, and insert and update both bind through bindLayout. Renaming moves the bank's
 * cheques and font row with it, because those rows refer to the bank by name. The list functions
 * read banks a page at a time, filtered by a name prefix in one query or by a code prefix split
 * into numeric ranges through TextSearch.
 */
#include "bankstore.h"

#include "chequestore.h"
#include "database.h"
#include "fontstore.h"
#include "textsearch.h"

#include <QByteArray>

namespace {

// Column order of a full row: fixed columns, then each item's Left and Top.
const char* const FixedColumns =
    "Bank_Code, Bank_Name, Company_Name, Sign_By, ShowCompanyName, Chq_start, Chq_end";
// Must equal the number of names in FixedColumns: the position columns' read indexes and bind
// numbers start after it, so item 0's Left is read at index 7 and bound as ?8.
constexpr int FixedColumnCount = 7;

// Each pair starts with ", " so the text appends directly after FixedColumns, in item order 0 to
// 8.
QByteArray positionColumns(const char* suffix = "")
{
    QByteArray columns;
    for (int i = 0; i < LayoutItemCount; ++i) {
        const LayoutItemInfo& info = layoutItemInfo(i);
        columns += QByteArray(", ") + info.leftColumn + suffix + ", " + info.topColumn + suffix;
    }
    return columns;
}

const QByteArray& selectSql()
{
    // Built once; the trailing space lets callers append a WHERE clause.
    static const QByteArray sql = QByteArray("SELECT ") + FixedColumns + positionColumns() + " FROM ChequeSetup ";
    return sql;
}

ChequeLayout readLayout(const Statement& st)
{
    ChequeLayout layout;
    layout.code = st.integer(0);
    layout.name = st.text(1);
    // A NULL column leaves the QString null, which ChequeLayout reads as without value.
    if (!st.isNull(2))
        layout.companyName = st.text(2);
    if (!st.isNull(3))
        layout.signBy = st.text(3);
    layout.showCompanyName = st.integer(4) != 0;
    layout.chequeStart = st.optInteger(5);
    layout.chequeEnd = st.optInteger(6);
    for (int i = 0; i < LayoutItemCount; ++i) {
        // Statement indexes are zero-based here: item 2 reads Left at 11 and Top at 12.
        layout.positions[i].left = st.optReal(FixedColumnCount + 2 * i);
        layout.positions[i].top = st.optReal(FixedColumnCount + 2 * i + 1);
    }
    return layout;
}

// Binds every column of a row in the order of FixedColumns and positionColumns().
void bindLayout(Statement& st, const ChequeLayout& layout)
{
    // Bind numbers are one-based and match placeholders(): item i's Left is ?(8 + 2i) and Top ?(9
    // + 2i), so item 8 ends at ?25, the 7 + 2 × 9 columns of a row.
    st.bind(1, layout.code)
        .bind(2, layout.name)
        .bind(3, layout.companyName)
        .bind(4, layout.signBy)
        .bind(5, layout.showCompanyName)
        .bind(6, layout.chequeStart)
        .bind(7, layout.chequeEnd);
    for (int i = 0; i < LayoutItemCount; ++i) {
        st.bind(FixedColumnCount + 2 * i + 1, layout.positions[i].left);
        st.bind(FixedColumnCount + 2 * i + 2, layout.positions[i].top);
    }
}

QByteArray placeholders(int count)
{
    QByteArray text;
    // Numbered placeholders, so placeholders(3) is "?1, ?2, ?3", the same numbering update spells
    // out.
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? ", ?" : "?") + QByteArray::number(i);
    return text;
}

BankStore::Row readRow(const Statement& st)
{
    return {st.integer(0), st.text(1)};
}

} // namespace

// Collects characters up to the first one that is neither a blank, a digit nor a sign at the very
// start. Blanks are skipped even between digits, so "1 2x" gives 12, and a second sign ends the
// number. An empty or sign-only result gives 0 rather than none. A failed conversion of the
// collected text, as for a number beyond qint64, gives none.
std::optional<qint64> bankCodeFromText(const QString& text)
{
    QString digits;
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        const bool sign = digits.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            break;
        digits += c;
    }
    if (digits.isEmpty() || digits == QLatin1String("-") || digits == QLatin1String("+"))
        return qint64(0);
    bool ok = false;
    const qint64 code = digits.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return code;
}

Result<QStringList> BankStore::names()
{
    return db_.prepare("SELECT Bank_Name FROM ChequeSetup ORDER BY Bank_Name").texts();
}

Result<std::optional<ChequeLayout>> BankStore::findByCode(qint64 code)
{
    static const QByteArray sql = selectSql() + "WHERE Bank_Code = ?1";
    return db_.prepare(sql.constData(), code).first(readLayout);
}

Result<std::optional<ChequeLayout>> BankStore::findByName(const QString& name)
{
    static const QByteArray sql = selectSql() + "WHERE Bank_Name = ?1";
    return db_.prepare(sql.constData(), name.isNull() ? QStringLiteral("") : name).first(readLayout);
}

Result<std::optional<qint64>> BankStore::maxCode()
{
    // max() over no rows yields NULL, hence the optional.
    return db_.integer("SELECT max(Bank_Code) FROM ChequeSetup");
}

Result<bool> BankStore::nameTaken(const QString& name, std::optional<qint64> exceptCode)
{
    // ?2 IS NULL makes the exclusion optional: with no exceptCode every bank of that name counts,
    // and with one the bank of that code is left out.
    return db_.count("SELECT count(*) FROM ChequeSetup WHERE Bank_Name = ?1 AND (?2 IS NULL OR Bank_Code <> ?2)", name,
                     exceptCode)
        .map([](qint64 n) { return n > 0; });
}

Result<bool> BankStore::codeTaken(qint64 code)
{
    return db_.count("SELECT count(*) FROM ChequeSetup WHERE Bank_Code = ?1", code).map([](qint64 n) { return n > 0; });
}

Status BankStore::insert(const ChequeLayout& layout)
{
    // Built once with the column list of selectSql and 25 numbered placeholders, bound by
    // bindLayout in the same order.
    static const QByteArray sql = QByteArray("INSERT INTO ChequeSetup (") + FixedColumns + positionColumns()
        + ") VALUES (" + placeholders(FixedColumnCount + 2 * LayoutItemCount) + ")";
    Statement st = db_.prepare(sql.constData());
    bindLayout(st, layout);
    return st.run();
}

Status BankStore::update(const ChequeLayout& layout)
{
    // Sets every column but Bank_Code and Bank_Name, with the parameter numbers bindLayout
    // assigns: ?1 finds the row, and the bound name ?2 is not written.
    static const QByteArray sql = [] {
        QByteArray text = "UPDATE ChequeSetup SET Company_Name = ?3, Sign_By = ?4, ShowCompanyName = ?5, "
                          "Chq_start = ?6, Chq_end = ?7";
        for (int i = 0; i < LayoutItemCount; ++i) {
            const LayoutItemInfo& info = layoutItemInfo(i);
            text += QByteArray(", ") + info.leftColumn + " = ?" + QByteArray::number(FixedColumnCount + 2 * i + 1)
                + ", " + info.topColumn + " = ?" + QByteArray::number(FixedColumnCount + 2 * i + 2);
        }
        return text + " WHERE Bank_Code = ?1";
    }();
    Statement st = db_.prepare(sql.constData());
    bindLayout(st, layout);
    return st.run();
}

Status BankStore::rename(qint64 code, const QString& newName)
{
    Transaction tx(db_);
    if (!tx.began())
        return Status::failure(db_.lastError());
    // The old name is read before the update because the cheque and font rows are found by it.
    auto bank = findByCode(code);
    if (!bank)
        return Status::failure(bank.error());
    if (!bank.value())
        return Status::failure(QStringLiteral("The bank no longer exists."));
    const QString oldName = bank.value()->name;

    // The three renames run in order inside the transaction; any failure returns before the
    // commit.
    if (auto s = db_.run("UPDATE ChequeSetup SET Bank_Name = ?2 WHERE Bank_Code = ?1", code, newName); !s)
        return s;
    if (auto s = ChequeStore(db_).renameBank(oldName, newName); !s)
        return s;
    if (auto s = FontStore(db_).renameBank(oldName, newName); !s)
        return s;
    return tx.commit();
}

Status BankStore::remove(qint64 code)
{
    // No cheque check here; BankService::deleteBank counts the bank's cheques before calling this.
    return db_.run("DELETE FROM ChequeSetup WHERE Bank_Code = ?1", code);
}

// ---- the bank list, read a page at a time ----

namespace {

Result<qint64> countCodes(Database& db, const TextSearch::NumberRange& r)
{
    // BETWEEN includes both ends of the range.
    return db.count("SELECT count(*) FROM ChequeSetup WHERE Bank_Code BETWEEN ?1 AND ?2", r.low, r.high);
}

} // namespace

Result<qint64> BankStore::listCount(Order order, const QString& prefix)
{
    // Without a condition SQLite counts the smallest index's entries without reading rows.
    if (prefix.isEmpty())
        return db_.count("SELECT count(*) FROM ChequeSetup");
    // A code prefix matches codes by their decimal text, which TextSearch turns into numeric
    // ranges, each counted by countCodes.
    if (order == Order::ByCode)
        return TextSearch::countAcrossRanges(TextSearch::numberPrefixRanges(prefix),
                                             [this](const TextSearch::NumberRange& r) { return countCodes(db_, r); });
    // Built once; the prefix is bound as ?1.
    static const QByteArray byName =
        "SELECT count(*) FROM ChequeSetup WHERE " + TextSearch::prefixCondition("Bank_Name", 1);
    return db_.count(byName.constData(), prefix);
}

Result<std::vector<BankStore::Row>> BankStore::listRows(Order order, const QString& prefix, qint64 offset, qint64 limit)
{
    using R = Result<std::vector<Row>>;
    // The prefix condition is optional, so limit and offset keep the fixed numbers ?2 and ?3, and
    // ?1 is bound only when it appears.
    if (order == Order::ByName) {
        QByteArray sql = "SELECT Bank_Code, Bank_Name FROM ChequeSetup";
        if (!prefix.isEmpty())
            sql += " WHERE " + TextSearch::prefixCondition("Bank_Name", 1);
        sql += " ORDER BY Bank_Name LIMIT ?2 OFFSET ?3";
        Statement st = db_.prepare(sql.constData());
        if (!prefix.isEmpty())
            st.bind(1, prefix);
        st.bind(2, limit).bind(3, offset);
        return st.all(readRow);
    }
    std::vector<Row> rows;
    // By code, TextSearch gets each range's count to find where offset falls, and the reader
    // appends each range's rows, in code order, into rows.
    const Status read = TextSearch::readAcrossRanges(
        TextSearch::numberPrefixRanges(prefix), offset, limit,
        [this](const TextSearch::NumberRange& r) { return countCodes(db_, r); },
        [this, &rows](const TextSearch::NumberRange& r, qint64 from, qint64 most) {
            return db_.prepare("SELECT Bank_Code, Bank_Name FROM ChequeSetup WHERE Bank_Code BETWEEN ?1 AND ?2 "
                               "ORDER BY Bank_Code LIMIT ?3 OFFSET ?4",
                               r.low, r.high, most, from)
                .appendAll(readRow, rows);
        });
    // On failure the rows read so far are discarded.
    if (!read)
        return R::failure(read.error());
    return rows;
}
