// The register reports' queries on a small register: ranges with both bounds, a number in two
// banks, a cheque of no known bank, apostrophes, letter case.
#include "core/bankstore.h"
#include "core/chequestore.h"
#include "support/testsupport.h"

#include <QApplication>

namespace {

// These two values stand for no lower and no upper bound in the number-range rows.
const qint64 Lowest = std::numeric_limits<qint64>::min();
const qint64 Highest = std::numeric_limits<qint64>::max();

// Each test builds its own fresh database, so no test sees another's data. It holds three banks in
// the bank setup and eight cheques. Number 110 occurs under three banks, one of them absent from
// the setup. Two payees differ only in letter case. One payee with an apostrophe and an ampersand
// has four cheques.
struct Register {
    Register()
    {
        // The database must exist before the connection that db() returns is opened.
        ws.createDatabase();
        ws.connect();
        // The codes 1 to 3 and one bank name with an apostrophe go through the same insert path as
        // real setup rows.
        for (auto [code, name] : {std::pair{1, "State Bank"}, {2, "Baker's Bank"}, {3, "Canara"}})
            must(BankStore(db()).insert(defaultChequeLayout(code, QString::fromUtf8(name))));
        add("State Bank", 99, "2023-12-31", "Zed Stores");
        add("State Bank", 100, "2024-01-20", "O'Brien & Co");
        add("State Bank", 110, "2024-01-01", "anand");
        add("State Bank", 120, "2024-01-31", "Anand");
        add("State Bank", 121, "2024-02-01", "Bhatt");
        add("Canara", 110, "2024-01-10", "O'Brien & Co");
        add("Ghost Bank", 110, "2024-01-10", "O'Brien & Co");  // a bank that is not in ChequeSetup
        add("Baker's Bank", 5, "2024-01-05", "O'Brien & Co");
    }
    // Any failed insert stops the run with its error, since every later comparison would be
    // meaningless without the fixture's data.
    static void must(const Status& s)
    {
        if (!s)
            qFatal("%s", qPrintable(s.error()));
    }
    void add(const char* bank, qint64 number, const char* date, const char* payee)
    {
        Cheque c;
        c.bankName = QString::fromUtf8(bank);
        c.number = number;
        c.date = QDate::fromString(QLatin1String(date), Qt::ISODate);
        c.payTo = QString::fromUtf8(payee);
        // Each cheque's amount is its number times 100 paise, so every amount is distinct and
        // nonzero.
        c.amountPaise = number * 100;
        must(ChequeStore(db()).insert(c));
    }
    Database& db() { return ws.connection->db(); }
    TestWorkspace ws;
};

// Turns each cheque into "bank:number". A failed query becomes a single "failed: ..." entry, so it
// cannot pass as an expected empty list, and the error shows in the comparison.
QStringList keys(const Result<std::vector<Cheque>>& rows)
{
    if (!rows)
        return {QStringLiteral("failed: ") + rows.error()};
    QStringList out;
    for (const Cheque& c : *rows)
        out << c.bankName + QLatin1Char(':') + QString::number(c.number);
    return out;
}

} // namespace

class TestReportQueries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void byNumber_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QStringList>("expected");
        // Listed by cheque number: 99 comes first even though its date is the earliest.
        const QStringList all{"State Bank:99", "State Bank:100", "State Bank:110", "State Bank:120", "State Bank:121"};
        QTest::newRow("whole bank") << "State Bank" << Lowest << Highest << all;
        // Both bounds are inclusive: 100 and 120 are listed, 99 and 121 are not.
        QTest::newRow("100 to 120 inclusive") << "State Bank" << qint64(100) << qint64(120)
                                              << QStringList{"State Bank:100", "State Bank:110", "State Bank:120"};
        QTest::newRow("no upper bound") << "State Bank" << qint64(120) << Highest
                                        << QStringList{"State Bank:120", "State Bank:121"};
        // Reversed bounds give an empty list, not an error.
        QTest::newRow("from above to") << "State Bank" << qint64(120) << qint64(100) << QStringList{};
        // The bank name is matched without regard to letter case.
        QTest::newRow("letter case of the bank") << "STATE bank" << Lowest << Highest << all;
        // Number 110 also exists under two other banks, but only the asked bank's cheque comes
        // back.
        QTest::newRow("number in two banks") << "Canara" << qint64(110) << qint64(110) << QStringList{"Canara:110"};
        // Cheques whose bank is missing from the setup are left out here, unlike in the payee
        // query below.
        QTest::newRow("bank not in ChequeSetup") << "Ghost Bank" << Lowest << Highest << QStringList{};
        QTest::newRow("apostrophe") << "Baker's Bank" << Lowest << Highest << QStringList{"Baker's Bank:5"};
        QTest::newRow("no bank") << "" << Lowest << Highest << QStringList{};
    }
    void byNumber()
    {
        QFETCH(QString, bank);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QStringList, expected);
        // The register is built again for each data row.
        Register r;
        QCOMPARE(keys(ChequeStore(r.db()).listByNumber(bank, from, to)), expected);
    }

    void byDate_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        // Listed by cheque number, not by date.
        QTest::newRow("both bound days") << "State Bank" << QDate(2024, 1, 1) << QDate(2024, 1, 31)
                                         << QStringList{"State Bank:100", "State Bank:110", "State Bank:120"};
        // A range of one day includes that day.
        QTest::newRow("one day") << "State Bank" << QDate(2024, 1, 20) << QDate(2024, 1, 20)
                                 << QStringList{"State Bank:100"};
        QTest::newRow("from after to") << "State Bank" << QDate(2024, 1, 31) << QDate(2024, 1, 1) << QStringList{};
        // The range crosses a year end and still lists by number: 99, dated the day before, comes
        // first.
        QTest::newRow("across a year") << "State Bank" << QDate(2023, 12, 31) << QDate(2024, 1, 1)
                                       << QStringList{"State Bank:99", "State Bank:110"};
        QTest::newRow("bank not in ChequeSetup") << "Ghost Bank" << QDate(2000, 1, 1) << QDate(2100, 1, 1)
                                                 << QStringList{};
        // The lowercase name still finds the bank with the apostrophe.
        QTest::newRow("apostrophe") << "baker's bank" << QDate(2024, 1, 5) << QDate(2024, 1, 5)
                                    << QStringList{"Baker's Bank:5"};
    }
    void byDate()
    {
        QFETCH(QString, bank);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        Register r;
        QCOMPARE(keys(ChequeStore(r.db()).listByDate(bank, from, to)), expected);
    }

    void forPayee_data()
    {
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        // Every bank, the one of no known bank too (the payee query has no join), by date.
        QTest::newRow("every bank, by date")
            << "O'Brien & Co" << QDate(2024, 1, 5) << QDate(2024, 1, 20)
            << QStringList{"Baker's Bank:5", "Canara:110", "Ghost Bank:110", "State Bank:100"};
        // The payee is matched without regard to letter case.
        QTest::newRow("letter case") << "o'brien & CO" << QDate(2024, 1, 20) << QDate(2024, 1, 20)
                                     << QStringList{"State Bank:100"};
        QTest::newRow("from after to") << "O'Brien & Co" << QDate(2024, 1, 20) << QDate(2024, 1, 5) << QStringList{};
        // The payee's only cheque is dated the day after the range ends.
        QTest::newRow("no cheque in range") << "Bhatt" << QDate(2024, 1, 1) << QDate(2024, 1, 31) << QStringList{};
        // The "%" is matched as itself, so no payee matches, although one begins with "O'Brien ".
        QTest::newRow("a wildcard is a plain character") << "O'Brien %" << QDate(2000, 1, 1) << QDate(2100, 1, 1)
                                                         << QStringList{};
    }
    void forPayee()
    {
        QFETCH(QString, payee);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        Register r;
        QCOMPARE(keys(ChequeStore(r.db()).listForPayee(payee, from, to)), expected);
    }

    // Lists one payee per cheque, duplicates kept, sorted by payee.
    void payeeOfEveryCheque()
    {
        Register r;
        const auto payees = ChequeStore(r.db()).payeeOfEveryCheque();
        QVERIFY2(payees.ok(), qPrintable(payees.error()));
        // Eight cheques give eight entries, four of them the same payee.
        QCOMPARE(payees->size(), 8);
        QCOMPARE(payees->count(QStringLiteral("O'Brien & Co")), 4);
        // Sorted without regard to case: "anand" and "Anand" side by side, before "Bhatt".
        QCOMPARE(payees->mid(0, 3).join(QLatin1Char('|')).toLower(), QStringLiteral("anand|anand|bhatt"));
        QCOMPARE(payees->last(), QStringLiteral("Zed Stores"));
    }
};

TELQUOR_TEST_MAIN(TestReportQueries)
#include "tst_reportqueries.moc"
