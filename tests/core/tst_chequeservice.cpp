// The cheque save service, the cheque list's queries and the number prefix ranges, without
// windows, on a real temporary database.
#include "core/bankstore.h"
#include "core/chequeservice.h"
#include "core/chequestore.h"
#include "core/textsearch.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QSignalSpy>

#include <limits>

using TextSearch::NumberRange;

// Registers ChequeField with Qt's metatype system so that QTest::addColumn<ChequeField> and QFETCH
// can carry it in the data rows of checks.
Q_DECLARE_METATYPE(ChequeField)

namespace {

// Each test builds its own Fixture, which gives it a fresh database holding two banks with codes 1
// and 2. "State Bank" is the bank that validEntry uses.
struct Fixture {
    Fixture()
    {
        // The database must be created before connect, because opening fails when the file is not
        // there.
        ws.createDatabase();
        ws.connect();
        bank(1, QStringLiteral("State Bank"));
        bank(2, QStringLiteral("Canara Bank"));
    }
    Database& db() { return ws.connection->db(); }
    // Stops the whole test run with qFatal when the insert fails, so no test goes on against a
    // database without its banks.
    void bank(qint64 code, const QString& name)
    {
        if (!BankStore(db()).insert(defaultChequeLayout(code, name)))
            qFatal("cannot add bank");
    }
    // Writes through ChequeStore directly rather than through ChequeService. Only the bank, number
    // and payee are set, and every other field keeps the Cheque default.
    void cheque(const QString& bank, qint64 number, const QString& payee)
    {
        Cheque c;
        c.bankName = bank;
        c.number = number;
        c.payTo = payee;
        if (!ChequeStore(db()).insert(c))
            qFatal("cannot add cheque");
    }
    // Builds a new ChequeService on the shared connection at every call, so repeated calls in one
    // test all see the same database.
    ChequeService service() { return ChequeService(*ws.connection); }
    TestWorkspace ws;
};

// Every field here passes every check, as the "all good" row shows. Each row of checks_data
// changes exactly one field of this entry.
ChequeEntry validEntry()
{
    ChequeEntry e;
    e.bankName = QStringLiteral("State Bank");
    e.type = QStringLiteral("A/c Payee Only");
    e.date = QStringLiteral("25/01/2025");
    e.payTo = QStringLiteral("Ramesh");
    e.amount = QStringLiteral("1234.50");
    e.number = QStringLiteral("1001");
    e.remark = QStringLiteral("rent");
    return e;
}

// Turns each row into "number bankName", for example "10 Canara Bank", so one QStringList
// comparison checks both the order and the bank of every row.
QStringList numbersOf(const std::vector<ChequeListRow>& rows)
{
    QStringList texts;
    for (const ChequeListRow& row : rows)
        texts << QString::number(row.number) + QLatin1Char(' ') + row.bankName;
    return texts;
}

} // namespace

class TestChequeService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A failing value of ChequeField::None with an empty message means the entry must be saved.
    void checks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<ChequeField>("failing");
        QTest::addColumn<QString>("message");  // the start of the message

        // The classic messages, in their order: an empty bank wins over everything after it.
        QTest::newRow("no bank") << "bank" << "" << ChequeField::Bank << "Select Bank";
        QTest::newRow("no type") << "type" << "" << ChequeField::Type << "Select Type";
        QTest::newRow("no payee") << "payTo" << "" << ChequeField::PayTo << "Select Pay to";
        QTest::newRow("no amount") << "amount" << "" << ChequeField::Amount << "Enter Amount";
        QTest::newRow("no number") << "number" << "" << ChequeField::Number << "Enter Cheque No";
        // What the database would drop or misread is refused too, naming the field.
        QTest::newRow("blank payee") << "payTo" << "  " << ChequeField::PayTo << "The payee";
        QTest::newRow("blank amount") << "amount" << " " << ChequeField::Amount << "The amount is blank";
        QTest::newRow("two points") << "amount" << "12.5.3" << ChequeField::Amount << "The amount must be one number";
        QTest::newRow("three decimals") << "amount" << "1.234" << ChequeField::Amount << "The amount must be one number";
        QTest::newRow("lone point") << "amount" << "." << ChequeField::Amount << "The amount must be one number";
        QTest::newRow("zero") << "amount" << "0.00" << ChequeField::Amount << "The amount must be more than zero";
        // 1000000000 rupees is 100 crores, so the amount must stay below it.
        QTest::newRow("100 crores") << "amount" << "1000000000" << ChequeField::Amount << "The amount must be less";
        // An older file's amounts, shown as stored, are never saved as another amount.
        QTest::newRow("below zero") << "amount" << "-500" << ChequeField::Amount << "The amount -500 is below zero";
        // "12345678.75" has 8 digits, a point and 2 decimals, which makes 11 characters, two more
        // than the 9 allowed.
        QTest::newRow("longer than the box") << "amount" << "12345678.75" << ChequeField::Amount
                                             << "The amount 12345678.75 is longer than the 9 characters";
        QTest::newRow("blank number") << "number" << " " << ChequeField::Number << "The cheque number is blank";
        QTest::newRow("fraction number") << "number" << "12.5" << ChequeField::Number << "The cheque number must be";
        // Twenty digits is more than any qint64 can hold, since its largest value has 19 digits.
        QTest::newRow("huge number") << "number" << "99999999999999999999" << ChequeField::Number
                                     << "The cheque number must be";
        QTest::newRow("31 February") << "date" << "31/02/2025" << ChequeField::Date << "The date must be";
        // An underscore marks a place in the date mask that was never filled.
        QTest::newRow("unfilled places") << "date" << "1_/02/2025" << ChequeField::Date << "The date must be";
        QTest::newRow("empty date") << "date" << "__/__/____" << ChequeField::Date << "The date must be";
        // Emptying the remark leaves the entry valid, so this row expects a save.
        QTest::newRow("all good") << "remark" << "" << ChequeField::None << "";
    }
    void checks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(ChequeField, failing);
        QFETCH(QString, message);
        ChequeEntry e = validEntry();
        // Maps the column's field name to the member it edits. Any name not listed, which here is
        // only "remark", falls through to the remark.
        QString* target = field == "bank" ? &e.bankName : field == "type" ? &e.type : field == "payTo" ? &e.payTo
                        : field == "amount" ? &e.amount : field == "number" ? &e.number : field == "date" ? &e.date
                        : &e.remark;
        *target = value;
        // With both the bank and the type empty, the result must still name the bank, which shows
        // that the bank is checked before the type.
        if (field == "bank")
            e.type.clear();  // the bank comes first
        Fixture f;
        // Counts chequesChanged emissions, so the test can show the signal fires only for a real
        // save.
        QSignalSpy changed(&f.ws.connection->changes(), &Changes::chequesChanged);
        const ChequeSaveResult r = f.service().add(e);
        QCOMPARE(r.field, failing);
        QVERIFY2(message.isEmpty() ? r.message.isEmpty() : r.message.startsWith(message), qPrintable(r.message));
        QCOMPARE(r.ok(), message.isEmpty());
        // Reads through a fresh connection so the count reflects what reached the file: one cheque
        // after a save and none after a refusal.
        QCOMPARE(ChequeStore(*f.ws.reopen()).countForBank(QStringLiteral("State Bank")).value(), r.ok() ? 1 : 0);
        // One signal per successful save, and none when the entry is refused.
        QCOMPARE(changed.size(), r.ok() ? 1 : 0);
    }

    void addStoresWordsAndPrintLinesAsTyped()
    {
        Fixture f;
        ChequeEntry e = validEntry();
        // The leading and trailing spaces must survive as well.
        e.payTo = QStringLiteral(" O'Brien & Co ");  // stored as typed, quotes and all
        e.amount = QStringLiteral("123456");
        const ChequeSaveResult r = f.service().add(e);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.saved, (ChequeKey{QStringLiteral("State Bank"), 1001}));
        const Cheque c = ChequeStore(*f.ws.reopen()).find(QStringLiteral("State Bank"), 1001).value().value();
        QCOMPARE(c.payTo, e.payTo);
        // 123456 rupees times 100 gives 12345600 paise.
        QCOMPARE(c.amountPaise, std::optional<qint64>(12345600));
        QCOMPARE(c.date, QDate(2025, 1, 25));
        // The words are stored whole, and amt1 and amt2 split them after the thousands. "One Lacs
        // Twenty Three Thousand " followed by "Four Hundred Fifty Six Only " gives the full text.
        QCOMPARE(c.amountWords, QStringLiteral("One Lacs Twenty Three Thousand Four Hundred Fifty Six Only "));
        QCOMPARE(c.amt1, QStringLiteral("One Lacs Twenty Three Thousand "));
        QCOMPARE(c.amt2, QStringLiteral("Four Hundred Fifty Six Only "));
        QCOMPARE(c.remark, QStringLiteral("rent"));
        QVERIFY(c.toPrint);  // the column default
    }

    void duplicateInOneBankOnly()
    {
        Fixture f;
        QVERIFY(f.service().add(validEntry()).ok());
        const ChequeSaveResult again = f.service().add(validEntry());
        // A duplicate number in the same bank is refused without pointing at any one field.
        QCOMPARE(again.message, QStringLiteral("Cheque NO All Ready Exist"));
        QCOMPARE(again.field, ChequeField::None);
        ChequeEntry other = validEntry();
        other.bankName = QStringLiteral("Canara Bank");
        // The same number 1001 is accepted in another bank, so uniqueness holds per bank.
        QVERIFY(f.service().add(other).ok());
        QCOMPARE(ChequeStore(*f.ws.reopen()).listCount(ChequeListOrder::ByNumber, {}).value(), 2);
    }

    void modifyRewritesOnlyTheLoadedCheque()
    {
        Fixture f;
        f.cheque(QStringLiteral("State Bank"), 1001, QStringLiteral("Old"));
        f.cheque(QStringLiteral("Canara Bank"), 1001, QStringLiteral("Other"));
        ChequeEntry e = validEntry();
        e.number = QStringLiteral("2002");  // the number box is locked; the loaded key rules
        e.bankName = QStringLiteral("Canara Bank");
        // The key passed in decides which row is rewritten. The entry's own bank and number are
        // both left unused for choosing it.
        const ChequeSaveResult r = f.service().modify({QStringLiteral("State Bank"), 1001}, e);
        QVERIFY2(r.ok(), qPrintable(r.message));
        auto db = f.ws.reopen();
        // The State Bank row now holds the entry's payee.
        QCOMPARE(ChequeStore(*db).find(QStringLiteral("State Bank"), 1001).value()->payTo, QStringLiteral("Ramesh"));
        // The other bank's cheque with the same number keeps its old payee.
        QCOMPARE(ChequeStore(*db).find(QStringLiteral("Canara Bank"), 1001).value()->payTo, QStringLiteral("Other"));
        // No new row appears under the entry's bank and number.
        QVERIFY(!ChequeStore(*db).find(QStringLiteral("Canara Bank"), 2002).value());
    }

    void modifyOfAVanishedChequeWritesNothing()
    {
        Fixture f;
        QSignalSpy changed(&f.ws.connection->changes(), &Changes::chequesChanged);
        // Modifying a key with no matching row fails with a message, adds no row and sends no
        // signal.
        const ChequeSaveResult r = f.service().modify({QStringLiteral("State Bank"), 1001}, validEntry());
        QVERIFY(!r.ok());
        QVERIFY(r.message.contains(QStringLiteral("no longer in the register")));
        QCOMPARE(ChequeStore(*f.ws.reopen()).listCount(ChequeListOrder::ByNumber, {}).value(), 0);
        QCOMPARE(changed.size(), 0);
    }

    void bankGoneMeanwhileIsRefused()
    {
        Fixture f;
        ChequeEntry e = validEntry();
        // A bank name that is not in the bank table is refused and reported on the Bank field.
        e.bankName = QStringLiteral("Vanished Bank");
        const ChequeSaveResult r = f.service().add(e);
        QCOMPARE(r.field, ChequeField::Bank);
        QCOMPARE(ChequeStore(*f.ws.reopen()).listCount(ChequeListOrder::ByNumber, {}).value(), 0);
    }

    void removeTakesOneBanksChequeAndSaysWhenGone()
    {
        Fixture f;
        f.cheque(QStringLiteral("State Bank"), 7, QStringLiteral("A"));
        f.cheque(QStringLiteral("Canara Bank"), 7, QStringLiteral("B"));
        QSignalSpy changed(&f.ws.connection->changes(), &Changes::chequesChanged);
        // Only the State Bank cheque 7 is removed. The call returns true and emits one signal.
        QVERIFY(f.service().remove({QStringLiteral("State Bank"), 7}));
        QCOMPARE(changed.size(), 1);
        // A second remove of the same key finds nothing, returns false and emits no further
        // signal.
        QVERIFY(!f.service().remove({QStringLiteral("State Bank"), 7}));
        QCOMPARE(changed.size(), 1);
        auto rows = ChequeStore(*f.ws.reopen()).listRows(ChequeListOrder::ByNumber, {}, 0, 10);
        QCOMPARE(numbersOf(*rows), QStringList{"7 Canara Bank"});
    }

    void numberPrefixRanges_data()
    {
        constexpr qint64 Max = std::numeric_limits<qint64>::max();
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("firstLow");
        QTest::addColumn<qint64>("lastHigh");
        // An empty prefix gives a single range covering the whole of qint64.
        QTest::newRow("empty: everything") << "" << 1 << std::numeric_limits<qint64>::min() << Max;
        // The prefix "1" gives 1, then 10 to 19, and so on up to 1000000000000000000 to
        // 1999999999999999999. That is one range for each length from 1 to 19 digits, so 19
        // ranges.
        QTest::newRow("1: 1, 10-19, ...") << "1" << 19 << qint64(1) << qint64(1999999999999999999);
        // The prefix "12" gives one range for each length from 2 to 19 digits, which makes 18
        // ranges ending at 1299999999999999999.
        QTest::newRow("12") << "12" << 18 << qint64(12) << qint64(1299999999999999999);
        // The 19-digit range for "9" would run past the qint64 maximum, so it is cut off at Max.
        QTest::newRow("9 reaches the largest") << "9" << 19 << qint64(9) << Max;
        // No other decimal number starts with 0, so the prefix "0" gives only 0.
        QTest::newRow("zero alone") << "0" << 1 << qint64(0) << qint64(0);
        // In plain decimal form, no number starts with "01".
        QTest::newRow("leading zero") << "01" << 0 << qint64(0) << qint64(0);
        QTest::newRow("letter") << "1a" << 0 << qint64(0) << qint64(0);
        QTest::newRow("wildcards are plain") << "%" << 0 << qint64(0) << qint64(0);
        // The prefix "-5" gives -5, then -59 to -50, and so on. Sorted ascending, the longest
        // range comes first and starts at -5999999999999999999.
        QTest::newRow("negative") << "-5" << 19 << qint64(-5999999999999999999) << qint64(-5);
        // No value of this length fits in a qint64.
        QTest::newRow("too long") << "99999999999999999999" << 0 << qint64(0) << qint64(0);
    }
    void numberPrefixRanges()
    {
        QFETCH(QString, prefix);
        QFETCH(int, count);
        const std::vector<NumberRange> ranges = TextSearch::numberPrefixRanges(prefix);
        QCOMPARE(int(ranges.size()), count);
        // Rows that expect no ranges do not read firstLow or lastHigh.
        if (count == 0)
            return;
        QFETCH(qint64, firstLow);
        QFETCH(qint64, lastHigh);
        QCOMPARE(ranges.front().low, firstLow);
        QCOMPARE(ranges.back().high, lastHigh);
        for (size_t i = 1; i < ranges.size(); ++i)
            QVERIFY(ranges[i - 1].high < ranges[i].low);  // ascending, disjoint
    }

    // Pages across the ranges of a number prefix, in numeric order, meet without gap or overlap.
    void listPagesInNumericOrder()
    {
        Fixture f;
        // The numbers are inserted out of order. Of those starting with "1" there are 1, 10, 15,
        // 19, 100, 110 and 1000, and the Canara cheque 10 makes eight.
        for (qint64 n : {2, 10, 1, 100, 15, 1000, 19, 3, 110})
            f.cheque(QStringLiteral("State Bank"), n, QStringLiteral("P%1").arg(n));
        f.cheque(QStringLiteral("Canara Bank"), 10, QStringLiteral("Q"));
        ChequeStore store(f.db());
        QCOMPARE(store.listCount(ChequeListOrder::ByNumber, QStringLiteral("1")).value(), 8);
        QStringList all;  // equal numbers follow the payee: P10 before Q
        // Pages of 3 rows at offsets 0, 3 and 6 return 3, 3 and 2 rows, which must join into the
        // full list of 8.
        for (qint64 offset = 0; offset < 8; offset += 3)
            all += numbersOf(store.listRows(ChequeListOrder::ByNumber, QStringLiteral("1"), offset, 3).value());
        QCOMPARE(all, (QStringList{"1 State Bank", "10 State Bank", "10 Canara Bank", "15 State Bank",
                                   "19 State Bank", "100 State Bank", "110 State Bank", "1000 State Bank"}));
        // Without a search: 2 before 10.
        QCOMPARE(numbersOf(store.listRows(ChequeListOrder::ByNumber, {}, 0, 3).value()),
                 (QStringList{"1 State Bank", "2 State Bank", "3 State Bank"}));
        QCOMPARE(store.listCount(ChequeListOrder::ByNumber, QStringLiteral("01")).value(), 0);
        // Bank name prefixes ignore letter case, so "can" matches only Canara Bank.
        QCOMPARE(store.listCount(ChequeListOrder::ByBank, QStringLiteral("can")).value(), 1);
        // Seven payees start with "P1": P1, P10, P100, P1000, P110, P15 and P19. Q and the two
        // State Bank payees P2 and P3 do not match.
        QCOMPARE(store.listCount(ChequeListOrder::ByPayee, QStringLiteral("p1")).value(), 7);
        // The "_" is a plain character, so it matches no payee.
        QCOMPARE(store.listCount(ChequeListOrder::ByPayee, QStringLiteral("p_")).value(), 0);
        // In payee text order P1, P10, P100, P1000, P110, P15, P19, skipping 4 rows leaves 3 rows,
        // starting at P110.
        const auto payees = store.listRows(ChequeListOrder::ByPayee, QStringLiteral("p1"), 4, 10).value();
        QCOMPARE(payees.size(), size_t(3));  // P1, P10, P100, P1000 | P110, P15, P19
        QCOMPARE(payees[0].payTo, QStringLiteral("P110"));
        // The ten cheques carry ten payee names, and payees() returns all of them.
        QCOMPARE(store.payees().value().size(), 10);
    }

    void bankListPagesByCodePrefix()
    {
        Fixture f;
        // Together with the fixture's codes 1 and 2, there are seven banks.
        for (qint64 code : {3, 10, 11, 100, 21})
            f.bank(code, QStringLiteral("Bank %1").arg(code));
        BankStore banks(f.db());
        QCOMPARE(banks.listCount(BankStore::Order::ByCode, QStringLiteral("1")).value(), 4);  // 1, 10, 11, 100
        // Offset 1 skips code 1, and a page of 2 gives codes 10 and 11.
        const auto page = banks.listRows(BankStore::Order::ByCode, QStringLiteral("1"), 1, 2).value();
        QCOMPARE(page.size(), size_t(2));
        QCOMPARE(page[0].code, 10);
        QCOMPARE(page[1].code, 11);
        // Matching ignores case, so "bank 1" finds Bank 10, Bank 11 and Bank 100. State Bank and
        // Canara Bank do not start with it.
        QCOMPARE(banks.listCount(BankStore::Order::ByName, QStringLiteral("bank 1")).value(), 3);
        // A page large enough returns all seven banks.
        QCOMPARE(banks.listRows(BankStore::Order::ByName, {}, 0, 100).value().size(), size_t(7));
    }
};

TELQUOR_TEST_MAIN(TestChequeService)
#include "tst_chequeservice.moc"
