/*
 * Maps the Cheque table to the Cheque, ChequeListRow and ListRow types through prepared SQL. Full
 * rows are read by readCheque from SELECT_CHEQUE, whose column order must match readCheque's
 * indexes and the ?1 to ?10 of bindUserColumns. Inserter adds ?11 to ?13 for the flags. Dates are
 * stored as yyyy-MM-dd text and amounts as whole paise. The cheque list reads a page at a time:
 * with one LIMIT/OFFSET statement, or, when ordered by number, across the number ranges that
 * TextSearch derives from a typed prefix. Writes run inside whatever transaction the caller holds.
 */
#include "chequestore.h"

#include "database.h"
#include "textsearch.h"

namespace {

const char* const DateFormat = "yyyy-MM-dd";

// An invalid date binds a null QString, not a formatted text.
QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(DateFormat)) : QString();
}

// A whole row's columns, in the order readCheque and Inserter bind; the bank comes first, so that
// a select names it as Cheque.Bank_Name where the reports join ChequeSetup.
#define COLUMNS_AFTER_BANK                                                                       \
    "Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, Amount_Words, amt1, amt2, Remark, Printed, ToPrint, Printno"
// The trailing space lets callers append WHERE or INNER JOIN directly.
#define SELECT_CHEQUE "SELECT Cheque.Bank_Name, " COLUMNS_AFTER_BANK " FROM Cheque "

Cheque readCheque(const Statement& st)
{
    Cheque c;
    // Indexes follow SELECT_CHEQUE: 0 is the bank, 1 to 12 follow COLUMNS_AFTER_BANK in order.
    c.bankName = st.text(0);
    c.number = st.integer(1);
    c.date = QDate::fromString(st.text(2), QLatin1String(DateFormat));
    c.type = st.text(3);
    c.payTo = st.text(4);
    // optInteger keeps a NULL amount as nullopt rather than zero.
    c.amountPaise = st.optInteger(5);
    c.amountWords = st.text(6);
    c.amt1 = st.text(7);
    c.amt2 = st.text(8);
    c.remark = st.text(9);
    // Any nonzero value reads as true for the three flags.
    c.printed = st.integer(10) != 0;
    c.toPrint = st.integer(11) != 0;
    c.printNo = st.integer(12) != 0;
    return c;
}

// Binds the columns the user edits as ?1 to ?10.
void bindUserColumns(Statement& st, const Cheque& c)
{
    // Bank and number are bound as ?1 and ?2, so an update also rewrites the key columns from the
    // cheque given.
    st.bind(1, c.bankName)
        .bind(2, c.number)
        .bind(3, dateText(c.date))
        .bind(4, c.type)
        .bind(5, c.payTo)
        .bind(6, c.amountPaise)
        .bind(7, c.amountWords)
        .bind(8, c.amt1)
        .bind(9, c.amt2)
        .bind(10, c.remark);
}

} // namespace

// ---- one cheque ----

Result<std::optional<Cheque>> ChequeStore::find(const QString& bankName, qint64 number)
{
    // first gives an empty optional when no row matches.
    return db_.prepare(SELECT_CHEQUE "WHERE Bank_Name = ?1 AND Chq_No = ?2", bankName, number)
        .first(readCheque);
}

Result<bool> ChequeStore::exists(const QString& bankName, qint64 number)
{
    // The map turns the optional result into a bool: true when a row matched, false when none did.
    return db_.integer("SELECT 1 FROM Cheque WHERE Bank_Name = ?1 AND Chq_No = ?2", bankName, number)
        .map([](std::optional<qint64> found) { return found.has_value(); });
}

Result<qint64> ChequeStore::countForBank(const QString& bankName)
{
    return db_.count("SELECT count(*) FROM Cheque WHERE Bank_Name = ?1", bankName);
}

Status ChequeStore::insert(const Cheque& cheque)
{
    // Only the ten user columns are named, so the flags take their column defaults.
    Statement st = db_.prepare(
        "INSERT INTO Cheque (Bank_Name, Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, Amount_Words, "
        "amt1, amt2, Remark) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    bindUserColumns(st, cheque);
    return st.run();
}

Status ChequeStore::update(const QString& oldBank, qint64 oldNumber, const Cheque& cheque)
{
    Statement st = db_.prepare(
        "UPDATE Cheque SET Bank_Name = ?1, Chq_No = ?2, Chq_Date = ?3, Chq_Type = ?4, Pay_To = ?5, "
        "Amount = ?6, Amount_Words = ?7, amt1 = ?8, amt2 = ?9, Remark = ?10 "
        "WHERE Bank_Name = ?11 AND Chq_No = ?12");
    bindUserColumns(st, cheque);
    // The old key binds after the ten user columns, as ?11 and ?12.
    st.bind(11, oldBank).bind(12, oldNumber);
    return st.run();
}

Status ChequeStore::remove(const QString& bankName, qint64 number)
{
    return db_.run("DELETE FROM Cheque WHERE Bank_Name = ?1 AND Chq_No = ?2", bankName, number);
}

Status ChequeStore::renameBank(const QString& oldName, const QString& newName)
{
    return db_.run("UPDATE Cheque SET Bank_Name = ?2 WHERE Bank_Name = ?1", oldName, newName);
}

Status ChequeStore::markPrinted(const QString& bankName, qint64 number)
{
    // A key with no row updates nothing and still returns the status of the run.
    return db_.run("UPDATE Cheque SET Printed = 1, ToPrint = 0 WHERE Bank_Name = ?1 AND Chq_No = ?2", bankName,
                   number);
}

// Prepared once per Inserter and reused for each add. OR IGNORE makes a taken key skip the row
// rather than fail.
ChequeStore::Inserter::Inserter(Database& db)
    : db_(db),
      st_(db.prepare("INSERT OR IGNORE INTO Cheque (Bank_Name, " COLUMNS_AFTER_BANK ") "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"))
{
}

Result<bool> ChequeStore::Inserter::add(const Cheque& cheque)
{
    // Reset before rebinding, so the one statement can run again for each cheque.
    st_.reset();
    bindUserColumns(st_, cheque);
    st_.bind(11, cheque.printed).bind(12, cheque.toPrint).bind(13, cheque.printNo);
    if (Status s = st_.run(); !s)
        return Result<bool>::failure(s.error());
    // One changed row means inserted; zero means the key was taken and the row was ignored.
    return db_.changes() == 1;
}

Result<std::optional<qint64>> ChequeStore::nextChequeNo(const QString& bankName)
{
    using R = Result<std::optional<qint64>>;
    using Range = std::pair<std::optional<qint64>, std::optional<qint64>>;
    // Left open until the numbers are read, so that both reads share one read of the file.
    Statement book = db_.prepare("SELECT Chq_start, Chq_end FROM ChequeSetup WHERE Bank_Name = ?1", bankName);
    // Each end stays an optional, so a NULL Chq_start or Chq_end is told apart from a stored
    // number.
    const auto range = book.first([](const Statement& st) { return Range(st.optInteger(0), st.optInteger(1)); });
    if (!range)
        return R::failure(range.error());
    if (!range.value())
        return std::optional<qint64>();
    const auto [start, end] = *range.value();
    if (!start || !end)
        return std::optional<qint64>();

    // max() gives NULL when no number lies in the range, which yields start. Example: range 1001
    // to 1100 with 1010 the highest used gives 1011; with none used it gives 1001.
    return db_.integer("SELECT max(Chq_No) FROM Cheque WHERE Bank_Name = ?1 AND Chq_No >= ?2 AND Chq_No <= ?3",
                       bankName, *start, *end)
        .map([start = *start](std::optional<qint64> used) { return std::optional<qint64>(used ? *used + 1 : start); });
}

// ---- payees ----

Result<std::optional<QString>> ChequeStore::firstStartingWith(ChequeTextColumn column, const QString& prefix)
{
    Q_UNUSED(column);  // Pay_To is the one completion source so far
    // Static, so the SQL text is built once on the first call.
    static const QByteArray sql = "SELECT Pay_To FROM Cheque WHERE " + TextSearch::prefixCondition("Pay_To", 1)
        + " ORDER BY Pay_To LIMIT 1";
    return db_.prepare(sql.constData(), prefix).first([](const Statement& st) { return st.text(0); });
}

Result<QStringList> ChequeStore::payees()
{
    // DISTINCT gives each payee once; payeeOfEveryCheque below keeps one entry per cheque.
    return db_.prepare("SELECT DISTINCT Pay_To FROM Cheque WHERE Pay_To IS NOT NULL ORDER BY Pay_To").texts();
}

Result<QStringList> ChequeStore::payeeOfEveryCheque()
{
    return db_.prepare("SELECT Pay_To FROM Cheque WHERE Pay_To IS NOT NULL ORDER BY Pay_To").texts();
}

// ---- the cheque list, read a page at a time ----

namespace {

ChequeListRow readListRow(const Statement& st)
{
    // Column order matches the SELECT Chq_No, Pay_To, Bank_Name used by listRows.
    return {st.integer(0), st.text(1), st.text(2)};
}

// The list's condition and order for a text column; the number column has its own ranges.
struct TextOrder {
    const char* column;
    const char* orderBy;
};

TextOrder textOrder(ChequeListOrder order)
{
    if (order == ChequeListOrder::ByPayee)
        return {"Pay_To", " ORDER BY Pay_To, Chq_No, Bank_Name"};
    // Every order but ByPayee falls back to the bank column and order.
    return {"Bank_Name", " ORDER BY Bank_Name, Chq_No"};
}

} // namespace

Result<qint64> ChequeStore::countNumbers(qint64 low, qint64 high)
{
    // BETWEEN includes both ends.
    return db_.count("SELECT count(*) FROM Cheque WHERE Chq_No BETWEEN ?1 AND ?2", low, high);
}

Result<qint64> ChequeStore::listCount(ChequeListOrder order, const QString& prefix)
{
    // Without a condition SQLite counts the smallest index's entries without reading rows.
    if (prefix.isEmpty())
        return db_.count("SELECT count(*) FROM Cheque");
    // A number prefix becomes several number ranges, and the count is the sum over them.
    if (order == ChequeListOrder::ByNumber)
        return TextSearch::countAcrossRanges(TextSearch::numberPrefixRanges(prefix),
                                             [this](const TextSearch::NumberRange& r) { return countNumbers(r.low, r.high); });
    // The prefix is the only bound parameter, ?1.
    const QByteArray sql = "SELECT count(*) FROM Cheque WHERE " + TextSearch::prefixCondition(textOrder(order).column, 1);
    return db_.count(sql.constData(), prefix);
}

Result<std::vector<ChequeListRow>> ChequeStore::listRows(ChequeListOrder order, const QString& prefix,
                                                         qint64 offset, qint64 limit)
{
    using R = Result<std::vector<ChequeListRow>>;
    if (order == ChequeListOrder::ByNumber) {
        std::vector<ChequeListRow> rows;
        const Status read = TextSearch::readAcrossRanges(
            TextSearch::numberPrefixRanges(prefix), offset, limit,
            [this](const TextSearch::NumberRange& r) { return countNumbers(r.low, r.high); },
            [this, &rows](const TextSearch::NumberRange& r, qint64 from, qint64 most) {
                // Called per range with the rows still wanted from it: most is bound as the LIMIT
                // and from as the OFFSET, and rows are appended to the shared vector.
                return db_.prepare("SELECT Chq_No, Pay_To, Bank_Name FROM Cheque WHERE Chq_No BETWEEN ?1 AND ?2 "
                                   "ORDER BY Chq_No, Pay_To, Bank_Name LIMIT ?3 OFFSET ?4",
                                   r.low, r.high, most, from)
                    .appendAll(readListRow, rows);
            });
        if (!read)
            return R::failure(read.error());
        return rows;
    }
    const TextOrder text = textOrder(order);
    QByteArray sql = "SELECT Chq_No, Pay_To, Bank_Name FROM Cheque ";
    // With no prefix, ?1 appears nowhere and is left unbound, while LIMIT and OFFSET keep
    // positions ?2 and ?3.
    if (!prefix.isEmpty())
        sql += "WHERE " + TextSearch::prefixCondition(text.column, 1);
    sql += QByteArray(text.orderBy) + " LIMIT ?2 OFFSET ?3";
    Statement st = db_.prepare(sql.constData());
    if (!prefix.isEmpty())
        st.bind(1, prefix);
    st.bind(2, limit).bind(3, offset);
    return st.all(readListRow);
}

// ---- the print lists ----

namespace {

// The date comes as a day number, which is far cheaper to read than its text.
#define PRINT_LIST_COLUMNS "Chq_No, Pay_To, CAST(julianday(Chq_Date) + 0.5 AS INTEGER), Bank_Name, Amount, ToPrint "

ChequeStore::ListRow readPrintListRow(const Statement& st)
{
    ChequeStore::ListRow row;
    row.number = st.integer(0);
    row.payTo = st.text(1);
    // A NULL or unparsable stored date makes julianday NULL, so row.date stays invalid. Adding 0.5
    // turns julianday's noon-based value into QDate's day number: 2000-01-01 gives 2451544.5 + 0.5
    // = 2451545.
    if (const auto day = st.optInteger(2))
        row.date = QDate::fromJulianDay(*day);
    row.bankName = st.text(3);
    row.amountPaise = st.optInteger(4);
    row.toPrint = st.integer(5) != 0;
    return row;
}

} // namespace

Result<std::vector<ChequeStore::ListRow>> ChequeStore::pickList(const QString& payToPrefix)
{
    if (payToPrefix.isEmpty())
        return db_.prepare("SELECT " PRINT_LIST_COLUMNS "FROM Cheque ORDER BY Chq_No, Bank_Name").all(readPrintListRow);
    static const QByteArray sql = "SELECT " PRINT_LIST_COLUMNS "FROM Cheque WHERE "
        + TextSearch::prefixCondition("Pay_To", 1) + " ORDER BY Chq_No, Bank_Name";
    return db_.prepare(sql.constData(), payToPrefix).all(readPrintListRow);
}

Result<std::vector<ChequeStore::ListRow>> ChequeStore::printList(const QString& bankName, PrintListKind kind)
{
    const char* sql = nullptr;
    switch (kind) {
    case PrintListKind::Unprinted:
        // Unprinted tests Printed, while Queued below tests ToPrint; markPrinted changes both.
        sql = "SELECT " PRINT_LIST_COLUMNS "FROM Cheque WHERE Bank_Name = ?1 AND Printed = 0 ORDER BY Chq_No";
        break;
    case PrintListKind::All:
        sql = "SELECT " PRINT_LIST_COLUMNS "FROM Cheque WHERE Bank_Name = ?1 ORDER BY Chq_No";
        break;
    case PrintListKind::Queued:
        sql = "SELECT " PRINT_LIST_COLUMNS "FROM Cheque WHERE Bank_Name = ?1 AND ToPrint <> 0 ORDER BY Chq_No";
        break;
    }
    return db_.prepare(sql, bankName).all(readPrintListRow);
}

// ---- the register reports ----

// Only banks that are in ChequeSetup; the join's equality follows Bank_Name's NOCASE collation.
#define REPORT_OF_BANK                                                                           \
    SELECT_CHEQUE "INNER JOIN ChequeSetup ON Cheque.Bank_Name = ChequeSetup.Bank_Name WHERE Cheque.Bank_Name = ?1 "

Result<std::vector<Cheque>> ChequeStore::listByNumber(const QString& bankName, qint64 from, qint64 to)
{
    // REPORT_OF_BANK ends in a space, so the range conditions follow it directly.
    return db_.prepare(REPORT_OF_BANK "AND Chq_No >= ?2 AND Chq_No <= ?3 ORDER BY Chq_No", bankName, from, to)
        .all(readCheque);
}

Result<std::vector<Cheque>> ChequeStore::listByDate(const QString& bankName, const QDate& from, const QDate& to)
{
    // ISO dates compare as dates when compared as text.
    return db_
        .prepare(REPORT_OF_BANK "AND Chq_Date >= ?2 AND Chq_Date <= ?3 ORDER BY Chq_No", bankName, dateText(from),
                 dateText(to))
        .all(readCheque);
}

Result<std::vector<Cheque>> ChequeStore::listForPayee(const QString& payee, const QDate& from, const QDate& to)
{
    // Unlike the two reports above, there is no join with ChequeSetup, so cheques of unlisted
    // banks are included.
    return db_
        .prepare(SELECT_CHEQUE "WHERE Pay_To = ?1 AND Chq_Date >= ?2 AND Chq_Date <= ?3 "
                 "ORDER BY Chq_Date, Bank_Name, Chq_No",
                 payee, dateText(from), dateText(to))
        .all(readCheque);
}
