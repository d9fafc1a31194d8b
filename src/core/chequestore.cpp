#include "chequestore.h"

#include "database.h"
#include "textsearch.h"

namespace {

const char* const DateFormat = "yyyy-MM-dd";

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(DateFormat)) : QString();
}

// Binds the columns the user edits as ?1 to ?10.
void bindUserColumns(Statement& st, const Cheque& c)
{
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

Result<std::optional<Cheque>> ChequeStore::find(const QString& bankName, qint64 number)
{
    Statement st = db_.prepare(
        "SELECT Bank_Name, Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, Amount_Words, amt1, amt2, "
        "Remark, Printed, ToPrint, Printno FROM Cheque WHERE Bank_Name = ?1 AND Chq_No = ?2");
    st.bind(1, bankName).bind(2, number);
    if (!st.next()) {
        if (st.failed())
            return Result<std::optional<Cheque>>::failure(st.error());
        return std::optional<Cheque>();
    }
    Cheque c;
    c.bankName = st.text(0);
    c.number = st.integer(1);
    c.date = QDate::fromString(st.text(2), QLatin1String(DateFormat));
    auto optText = [&](int col) { return st.isNull(col) ? QString() : st.text(col); };
    c.type = optText(3);
    c.payTo = optText(4);
    c.amountPaise = st.optInteger(5);
    c.amountWords = optText(6);
    c.amt1 = optText(7);
    c.amt2 = optText(8);
    c.remark = optText(9);
    c.printed = st.integer(10) != 0;
    c.toPrint = st.integer(11) != 0;
    c.printNo = st.integer(12) != 0;
    return std::optional<Cheque>(c);
}

Result<bool> ChequeStore::exists(const QString& bankName, qint64 number)
{
    Statement st = db_.prepare("SELECT 1 FROM Cheque WHERE Bank_Name = ?1 AND Chq_No = ?2");
    st.bind(1, bankName).bind(2, number);
    const bool found = st.next();
    if (st.failed())
        return Result<bool>::failure(st.error());
    return found;
}

Result<qint64> ChequeStore::countForBank(const QString& bankName)
{
    Statement st = db_.prepare("SELECT count(*) FROM Cheque WHERE Bank_Name = ?1");
    st.bind(1, bankName);
    if (!st.next())
        return Result<qint64>::failure(st.error());
    return st.integer(0);
}

Status ChequeStore::insert(const Cheque& cheque)
{
    Statement st = db_.prepare(
        "INSERT INTO Cheque (Bank_Name, Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, Amount_Words, "
        "amt1, amt2, Remark) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    bindUserColumns(st, cheque);
    if (!st.exec())
        return Status::failure(st.error());
    return {};
}

Status ChequeStore::insertWhole(const Cheque& cheque)
{
    Statement st = db_.prepare(
        "INSERT INTO Cheque (Bank_Name, Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, Amount_Words, "
        "amt1, amt2, Remark, Printed, ToPrint, Printno) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    bindUserColumns(st, cheque);
    st.bind(11, cheque.printed).bind(12, cheque.toPrint).bind(13, cheque.printNo);
    if (!st.exec())
        return Status::failure(st.error());
    return {};
}

Status ChequeStore::update(const QString& oldBank, qint64 oldNumber, const Cheque& cheque)
{
    Statement st = db_.prepare(
        "UPDATE Cheque SET Bank_Name = ?1, Chq_No = ?2, Chq_Date = ?3, Chq_Type = ?4, Pay_To = ?5, "
        "Amount = ?6, Amount_Words = ?7, amt1 = ?8, amt2 = ?9, Remark = ?10 "
        "WHERE Bank_Name = ?11 AND Chq_No = ?12");
    bindUserColumns(st, cheque);
    st.bind(11, oldBank).bind(12, oldNumber);
    if (!st.exec())
        return Status::failure(st.error());
    return {};
}

Status ChequeStore::remove(const QString& bankName, qint64 number)
{
    Statement st = db_.prepare("DELETE FROM Cheque WHERE Bank_Name = ?1 AND Chq_No = ?2");
    st.bind(1, bankName).bind(2, number);
    if (!st.exec())
        return Status::failure(st.error());
    return {};
}

Status ChequeStore::renameBank(const QString& oldName, const QString& newName)
{
    Statement st = db_.prepare("UPDATE Cheque SET Bank_Name = ?2 WHERE Bank_Name = ?1");
    st.bind(1, oldName).bind(2, newName);
    if (!st.exec())
        return Status::failure(st.error());
    return {};
}

Result<qint64> ChequeStore::nextChequeNo(const QString& bankName)
{
    Statement range = db_.prepare("SELECT Chq_start, Chq_end FROM ChequeSetup WHERE Bank_Name = ?1");
    range.bind(1, bankName);
    if (!range.next()) {
        if (range.failed())
            return Result<qint64>::failure(range.error());
        return Result<qint64>::failure(QStringLiteral("There is no bank \"%1\".").arg(bankName));
    }
    const auto start = range.optInteger(0);
    const auto end = range.optInteger(1);
    if (!start || !end)
        return Result<qint64>::failure(
            QStringLiteral("The cheque book range of bank \"%1\" is not set.").arg(bankName));

    Statement used = db_.prepare(
        "SELECT max(Chq_No) FROM Cheque WHERE Bank_Name = ?1 AND Chq_No >= ?2 AND Chq_No <= ?3");
    used.bind(1, bankName).bind(2, *start).bind(3, *end);
    if (!used.next())
        return Result<qint64>::failure(used.error());
    return used.isNull(0) ? *start : used.integer(0) + 1;
}

Result<std::optional<QString>> ChequeStore::firstStartingWith(ChequeTextColumn column, const QString& prefix)
{
    Q_UNUSED(column);  // Pay_To is the one completion source so far
    static const QByteArray sql = "SELECT Pay_To FROM Cheque WHERE " + TextSearch::prefixCondition("Pay_To", 1)
        + " ORDER BY Pay_To LIMIT 1";
    Statement st = db_.prepare(sql.constData());
    st.bind(1, prefix);
    if (st.next())
        return std::optional<QString>(st.text(0));
    if (st.failed())
        return Result<std::optional<QString>>::failure(st.error());
    return std::optional<QString>();
}

// ---- appended by safety: the conversion's bulk insert ----

ChequeStore::Inserter::Inserter(Database& db)
    : db_(db),
      st_(db.prepare("INSERT OR IGNORE INTO Cheque (Bank_Name, Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, "
                     "Amount_Words, amt1, amt2, Remark, Printed, ToPrint, Printno) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"))
{
}

Result<bool> ChequeStore::Inserter::add(const Cheque& cheque)
{
    st_.reset();
    bindUserColumns(st_, cheque);
    st_.bind(11, cheque.printed).bind(12, cheque.toPrint).bind(13, cheque.printNo);
    if (!st_.exec())
        return Result<bool>::failure(st_.error());
    return db_.changes() == 1;
}

// ---- end of the appended block ----

// ---- printing: the print lists and the printed marks ----

namespace {

// The list columns; the date comes as a day number, which is far cheaper to read than its text.
#define LIST_COLUMNS                                                                             \
    "Chq_No, Pay_To, CAST(julianday(Chq_Date) + 0.5 AS INTEGER), Bank_Name, Amount, ToPrint "

Result<std::vector<ChequeStore::ListRow>> readListRows(Statement& st)
{
    std::vector<ChequeStore::ListRow> rows;
    while (st.next()) {
        ChequeStore::ListRow& row = rows.emplace_back();
        row.number = st.integer(0);
        row.payTo = st.text(1);
        if (const auto day = st.optInteger(2))
            row.date = QDate::fromJulianDay(*day);
        row.bankName = st.text(3);
        row.amountPaise = st.optInteger(4);
        row.toPrint = st.integer(5) != 0;
    }
    if (st.failed())
        return Result<std::vector<ChequeStore::ListRow>>::failure(st.error());
    return rows;
}

} // namespace

Result<std::vector<ChequeStore::ListRow>> ChequeStore::pickList(const QString& payToPrefix)
{
    if (payToPrefix.isEmpty()) {
        Statement st = db_.prepare("SELECT " LIST_COLUMNS "FROM Cheque ORDER BY Chq_No, Bank_Name");
        return readListRows(st);
    }
    static const QByteArray sql = "SELECT " LIST_COLUMNS "FROM Cheque WHERE "
        + TextSearch::prefixCondition("Pay_To", 1) + " ORDER BY Chq_No, Bank_Name";
    Statement st = db_.prepare(sql.constData());
    st.bind(1, payToPrefix);
    return readListRows(st);
}

Result<std::vector<ChequeStore::ListRow>> ChequeStore::printList(const QString& bankName, PrintListKind kind)
{
    const char* sql = nullptr;
    switch (kind) {
    case PrintListKind::Unprinted:
        sql = "SELECT " LIST_COLUMNS "FROM Cheque WHERE Bank_Name = ?1 AND Printed = 0 ORDER BY Chq_No";
        break;
    case PrintListKind::All:
        sql = "SELECT " LIST_COLUMNS "FROM Cheque WHERE Bank_Name = ?1 ORDER BY Chq_No";
        break;
    case PrintListKind::Queued:
        sql = "SELECT " LIST_COLUMNS "FROM Cheque WHERE Bank_Name = ?1 AND ToPrint <> 0 ORDER BY Chq_No";
        break;
    }
    Statement st = db_.prepare(sql);
    st.bind(1, bankName);
    return readListRows(st);
}

#undef LIST_COLUMNS

Status ChequeStore::markPrinted(const QString& bankName, qint64 number)
{
    Statement st = db_.prepare("UPDATE Cheque SET Printed = 1, ToPrint = 0 WHERE Bank_Name = ?1 AND Chq_No = ?2");
    st.bind(1, bankName).bind(2, number);
    if (!st.exec())
        return Status::failure(st.error());
    return {};
}

// ---- printing: end ----

// ---- register reports (reports helper) ----

namespace {

const char* const ReportColumns =
    "SELECT Cheque.Bank_Name, Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, Amount_Words, amt1, amt2, "
    "Remark, Printed, ToPrint, Printno FROM Cheque ";

// Reads every row of a statement made on ReportColumns.
Result<std::vector<Cheque>> readCheques(Statement& st)
{
    std::vector<Cheque> rows;
    auto optText = [&](int col) { return st.isNull(col) ? QString() : st.text(col); };
    while (st.next()) {
        Cheque c;
        c.bankName = st.text(0);
        c.number = st.integer(1);
        c.date = QDate::fromString(optText(2), QLatin1String(DateFormat));
        c.type = optText(3);
        c.payTo = optText(4);
        c.amountPaise = st.optInteger(5);
        c.amountWords = optText(6);
        c.amt1 = optText(7);
        c.amt2 = optText(8);
        c.remark = optText(9);
        c.printed = st.integer(10) != 0;
        c.toPrint = st.integer(11) != 0;
        c.printNo = st.integer(12) != 0;
        rows.push_back(std::move(c));
    }
    if (st.failed())
        return Result<std::vector<Cheque>>::failure(st.error());
    return rows;
}

} // namespace

Result<std::vector<Cheque>> ChequeStore::listByNumber(const QString& bankName, qint64 from, qint64 to)
{
    static const QByteArray sql = QByteArray(ReportColumns)
        + "INNER JOIN ChequeSetup ON Cheque.Bank_Name = ChequeSetup.Bank_Name "
          "WHERE Cheque.Bank_Name = ?1 AND Chq_No >= ?2 AND Chq_No <= ?3 ORDER BY Chq_No";
    Statement st = db_.prepare(sql.constData());
    st.bind(1, bankName).bind(2, from).bind(3, to);
    return readCheques(st);
}

Result<std::vector<Cheque>> ChequeStore::listByDate(const QString& bankName, const QDate& from, const QDate& to)
{
    // ISO dates compare as dates when compared as text.
    static const QByteArray sql = QByteArray(ReportColumns)
        + "INNER JOIN ChequeSetup ON Cheque.Bank_Name = ChequeSetup.Bank_Name "
          "WHERE Cheque.Bank_Name = ?1 AND Chq_Date >= ?2 AND Chq_Date <= ?3 ORDER BY Chq_No";
    Statement st = db_.prepare(sql.constData());
    st.bind(1, bankName).bind(2, dateText(from)).bind(3, dateText(to));
    return readCheques(st);
}

Result<std::vector<Cheque>> ChequeStore::listForPayee(const QString& payee, const QDate& from, const QDate& to)
{
    static const QByteArray sql = QByteArray(ReportColumns)
        + "WHERE Pay_To = ?1 AND Chq_Date >= ?2 AND Chq_Date <= ?3 "
          "ORDER BY Chq_Date, Cheque.Bank_Name, Chq_No";
    Statement st = db_.prepare(sql.constData());
    st.bind(1, payee).bind(2, dateText(from)).bind(3, dateText(to));
    return readCheques(st);
}

Result<QStringList> ChequeStore::payeeOfEveryCheque()
{
    Statement st = db_.prepare("SELECT Pay_To FROM Cheque WHERE Pay_To IS NOT NULL ORDER BY Pay_To");
    QStringList payees;
    while (st.next())
        payees << st.text(0);
    if (st.failed())
        return Result<QStringList>::failure(st.error());
    return payees;
}

// ---- end register reports ----

namespace {

const char* const ListColumns = "SELECT Chq_No, Pay_To, Bank_Name FROM Cheque ";

Status readListRows(Statement& st, std::vector<ChequeListRow>& rows)
{
    while (st.next())
        rows.push_back({st.integer(0), st.isNull(1) ? QString() : st.text(1), st.text(2)});
    return st.failed() ? Status::failure(st.error()) : Status();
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
    return {"Bank_Name", " ORDER BY Bank_Name, Chq_No"};
}

} // namespace

Result<qint64> ChequeStore::countNumbers(qint64 low, qint64 high)
{
    Statement st = db_.prepare("SELECT count(*) FROM Cheque WHERE Chq_No BETWEEN ?1 AND ?2");
    st.bind(1, low).bind(2, high);
    if (!st.next())
        return Result<qint64>::failure(st.error());
    return st.integer(0);
}

Result<qint64> ChequeStore::listCount(ChequeListOrder order, const QString& prefix)
{
    if (prefix.isEmpty()) {
        // Without a condition SQLite counts the smallest index's entries without reading rows.
        Statement st = db_.prepare("SELECT count(*) FROM Cheque");
        if (!st.next())
            return Result<qint64>::failure(st.error());
        return st.integer(0);
    }
    if (order == ChequeListOrder::ByNumber)
        return TextSearch::countAcrossRanges(TextSearch::numberPrefixRanges(prefix),
                                             [this](const TextSearch::NumberRange& r) { return countNumbers(r.low, r.high); });
    const QByteArray sql = "SELECT count(*) FROM Cheque WHERE " + TextSearch::prefixCondition(textOrder(order).column, 1);
    Statement st = db_.prepare(sql.constData());
    st.bind(1, prefix);
    if (!st.next())
        return Result<qint64>::failure(st.error());
    return st.integer(0);
}

Result<std::vector<ChequeListRow>> ChequeStore::listRows(ChequeListOrder order, const QString& prefix,
                                                         qint64 offset, qint64 limit)
{
    using R = Result<std::vector<ChequeListRow>>;
    std::vector<ChequeListRow> rows;
    if (order == ChequeListOrder::ByNumber) {
        const Status read = TextSearch::readAcrossRanges(
            TextSearch::numberPrefixRanges(prefix), offset, limit,
            [this](const TextSearch::NumberRange& r) { return countNumbers(r.low, r.high); },
            [this, &rows](const TextSearch::NumberRange& r, qint64 from, qint64 most) -> Result<qint64> {
                Statement st = db_.prepare(
                    "SELECT Chq_No, Pay_To, Bank_Name FROM Cheque WHERE Chq_No BETWEEN ?1 AND ?2 "
                    "ORDER BY Chq_No, Pay_To, Bank_Name LIMIT ?3 OFFSET ?4");
                st.bind(1, r.low).bind(2, r.high).bind(3, most).bind(4, from);
                const size_t before = rows.size();
                if (Status s = readListRows(st, rows); !s)
                    return Result<qint64>::failure(s.error());
                return qint64(rows.size() - before);
            });
        if (!read)
            return R::failure(read.error());
        return rows;
    }
    const TextOrder text = textOrder(order);
    QByteArray sql = ListColumns;
    if (!prefix.isEmpty())
        sql += "WHERE " + TextSearch::prefixCondition(text.column, 1);
    sql += QByteArray(text.orderBy) + " LIMIT ?2 OFFSET ?3";
    Statement st = db_.prepare(sql.constData());
    if (!prefix.isEmpty())
        st.bind(1, prefix);
    st.bind(2, limit).bind(3, offset);
    if (Status s = readListRows(st, rows); !s)
        return R::failure(s.error());
    return rows;
}

Result<QStringList> ChequeStore::payees()
{
    Statement st = db_.prepare("SELECT DISTINCT Pay_To FROM Cheque WHERE Pay_To IS NOT NULL ORDER BY Pay_To");
    QStringList result;
    while (st.next())
        result << st.text(0);
    if (st.failed())
        return Result<QStringList>::failure(st.error());
    return result;
}
