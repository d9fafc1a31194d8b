// What a print reads and writes: the pick list, the lists of cheques to print, the cheques of a
// print and the printed marks.
#include "core/chequeprinting.h"
#include "core/connection.h"
#include "core/fontstore.h"
#include "support/printfixture.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QSignalSpy>

namespace {

// Each test builds its own Fixture, so a database is created in the workspace and connected before
// any cheque is added.
struct Fixture {
    Fixture()
    {
        ws.createDatabase();
        ws.connect();
    }
    Database& db() { return ws.connection->db(); }
    TestWorkspace ws;
};

// Gives "bank number" per row in row order, so comparisons check order as well as content.
QStringList numbersOf(const std::vector<ChequeStore::ListRow>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << QStringLiteral("%1 %2").arg(r.bankName).arg(r.number);
    return out;
}

} // namespace

class TestChequePrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cheques added in pickList sort by number, then by bank, and 12 comes after 9, so numbers
    // sort as numbers.
    void pickList_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("every cheque, by number then bank") << QString()
            << QStringList{"Axis 5", "HDFC 5", "HDFC 7", "Axis 9", "Axis 12"};
        // "ram" matches both "Ram" and "RAMESH" as a prefix of the payee.
        QTest::newRow("prefix without regard to case") << QStringLiteral("ram")
            << QStringList{"Axis 5", "HDFC 7"};
        // Only the payee "%off" begins with "%".
        QTest::newRow("percent is a plain character") << QStringLiteral("%")
            << QStringList{"Axis 12"};
        // "R_" matches nothing; as a wildcard it would have matched "Ram".
        QTest::newRow("underscore is a plain character") << QStringLiteral("R_")
            << QStringList{};
        QTest::newRow("no payee begins so") << QStringLiteral("Zed") << QStringList{};
    }
    void pickList()
    {
        QFETCH(QString, prefix);
        QFETCH(QStringList, expected);
        Fixture f;
        addCheque(f.db(), {"Axis", 9, "Sita"});
        addCheque(f.db(), {"HDFC", 7, "RAMESH"});
        addCheque(f.db(), {"Axis", 5, "Ram"});
        addCheque(f.db(), {"HDFC", 5, "Sohan"});
        addCheque(f.db(), {"Axis", 12, "%off"});
        const auto rows = ChequeStore(f.db()).pickList(prefix);
        QVERIFY2(rows.ok(), qPrintable(rows.error()));
        QCOMPARE(numbersOf(*rows), expected);
    }

    void pickListRowColumns()
    {
        Fixture f;
        // Only bank, number, payee, the two flags and the amount are given, yet the date reads
        // back as 5 March 2024.
        addCheque(f.db(), {"Axis", 9, "Sita", false, false, 123450});
        const auto rows = ChequeStore(f.db()).pickList({});
        QVERIFY(rows.ok());
        QCOMPARE(rows->size(), size_t(1));
        const ChequeStore::ListRow& r = rows->front();
        QCOMPARE(r.date, QDate(2024, 3, 5));
        QCOMPARE(r.payTo, QStringLiteral("Sita"));
        QCOMPARE(r.amountPaise, std::optional<qint64>(123450));
        QVERIFY(!r.toPrint);
    }

    void printList_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        // By the cheques added in printList, the fourth addCheque field decides the unprinted list
        // and the fifth the queued one; rows come back by ascending number.
        QTest::newRow("unprinted") << int(ChequeStore::PrintListKind::Unprinted) << QStringList{"Axis 1", "Axis 3"};
        QTest::newRow("all") << int(ChequeStore::PrintListKind::All) << QStringList{"Axis 1", "Axis 2", "Axis 3", "Axis 4"};
        QTest::newRow("queued") << int(ChequeStore::PrintListKind::Queued) << QStringList{"Axis 1", "Axis 4"};
    }
    void printList()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        Fixture f;
        addCheque(f.db(), {"Axis", 4, "D", true, true});
        addCheque(f.db(), {"Axis", 3, "C", false, false});
        addCheque(f.db(), {"Axis", 2, "B", true, false});
        addCheque(f.db(), {"Axis", 1, "A", false, true});
        // "Axis Bank" is left out: the bank name is matched whole, not as a prefix.
        addCheque(f.db(), {"Axis Bank", 5, "E", false, true});  // another bank, not a pattern
        // The bank is found without regard to case, and "_" is no wildcard.
        const auto rows = ChequeStore(f.db()).printList(QStringLiteral("AXIS"), ChequeStore::PrintListKind(kind));
        QVERIFY2(rows.ok(), qPrintable(rows.error()));
        QCOMPARE(numbersOf(*rows), expected);
        // "Axi_" finds nothing, since "_" is taken literally.
        const auto none = ChequeStore(f.db()).printList(QStringLiteral("Axi_"), ChequeStore::PrintListKind::All);
        QVERIFY(none.ok() && none->empty());
    }

    // A print reads exactly the cheques it asks for, of its bank, in the order asked.
    void loadPrint()
    {
        Fixture f;
        addBank(f.db(), 1, QStringLiteral("Axis"), QStringLiteral("Orvantis Exports"));
        addBank(f.db(), 2, QStringLiteral("HDFC"));
        addCheque(f.db(), {"Axis", 7});
        addCheque(f.db(), {"Axis", 3});
        addCheque(f.db(), {"HDFC", 5});
        addCheque(f.db(), {"Nowhere", 5});  // a bank without layout row
        ChequeFonts fonts;
        fonts.bankName = QStringLiteral("Axis");
        fonts.fonts[ItemPayTo] = QStringLiteral("Courier New,13");
        QVERIFY(FontStore(f.db()).save(fonts));

        // 5 belongs to HDFC and is dropped; the rest come back in the order asked, 7 before 3.
        auto print = loadChequePrint(f.db(), QStringLiteral("Axis"), {7, 5, 3});
        QVERIFY2(print.ok(), qPrintable(print.error()));
        QCOMPARE(print->keys(), (std::vector<ChequeKey>{{"Axis", 7}, {"Axis", 3}}));
        QCOMPARE(print->rows[0].companyName, QStringLiteral("Orvantis Exports"));
        QCOMPARE(print->rows[0].signBy, QStringLiteral("Director"));
        QCOMPARE(print->fonts.fonts[ItemPayTo], QStringLiteral("Courier New,13"));

        // HDFC has no font row saved, so its font columns stay null.
        auto noFonts = loadChequePrint(f.db(), QStringLiteral("HDFC"), {5});
        QVERIFY(noFonts.ok());
        QCOMPARE(noFonts->rows.size(), size_t(1));
        QVERIFY(noFonts->fonts.fonts[ItemPayTo].isNull());

        // Both a bank without a layout row and a null name give an empty print that still
        // succeeds.
        auto noBank = loadChequePrint(f.db(), QStringLiteral("Nowhere"), {5});
        QVERIFY(noBank.ok());
        QVERIFY(noBank->rows.empty());
        auto noName = loadChequePrint(f.db(), QString(), {5});
        QVERIFY(noName.ok() && noName->rows.empty());
    }

    void companyNameWidth()
    {
        ChequeLayout layout = defaultChequeLayout(1, QStringLiteral("Axis"));
        QCOMPARE(companyNameWidthByLength(layout), std::optional<double>());
        layout.companyName = QStringLiteral("Orvantis Exports Ltd");  // 20 characters
        // 20 characters give 2800, i.e. 140 per character; no company name gives no width.
        QCOMPARE(companyNameWidthByLength(layout), std::optional<double>(2800));
    }

    // Exactly the printed cheques are marked; other queued cheques, of this bank or another,
    // stay queued and unprinted.
    void markExactlyThePrinted()
    {
        Fixture f;
        addCheque(f.db(), {"Axis", 1});
        addCheque(f.db(), {"Axis", 2});
        addCheque(f.db(), {"HDFC", 1});
        addCheque(f.db(), {"Axis", 3, "Payee", false, false});
        QSignalSpy changed(&f.ws.connection->changes(), &Changes::chequesChanged);
        // Axis 99 does not exist, yet the call still succeeds, and the change signal fires once
        // for the whole mark.
        QVERIFY(markChequesPrinted(*f.ws.connection, {{"Axis", 1}, {"Axis", 3}, {"Axis", 99}}));
        QCOMPARE(changed.count(), 1);
        // Reading from the reopened file shows the marks were stored, not just held by the
        // connection.
        auto file = f.ws.reopen();
        // Marked cheques read printed and no longer queued; the others stay unprinted and queued.
        QCOMPARE(chequeFlags(*file, "Axis", 1), (ChequeFlags{true, false}));
        QCOMPARE(chequeFlags(*file, "Axis", 3), (ChequeFlags{true, false}));
        QCOMPARE(chequeFlags(*file, "Axis", 2), (ChequeFlags{false, true}));
        QCOMPARE(chequeFlags(*file, "HDFC", 1), (ChequeFlags{false, true}));
    }

    // A mark that fails half-way leaves every cheque as it was and tells no window.
    void failedMarkChangesNothing()
    {
        Fixture f;
        addCheque(f.db(), {"Axis", 1});
        addCheque(f.db(), {"Axis", 2});
        // The trigger aborts any update of cheque 2 with "refused", so the mark fails on its
        // second cheque.
        QVERIFY(f.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON Cheque WHEN old.Chq_No = 2 "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QSignalSpy changed(&f.ws.connection->changes(), &Changes::chequesChanged);
        const Status s = markChequesPrinted(*f.ws.connection, {{"Axis", 1}, {"Axis", 2}});
        QVERIFY(!s.ok());
        QVERIFY(s.error().contains(QStringLiteral("refused")));
        QCOMPARE(changed.count(), 0);
        auto file = f.ws.reopen();
        // Cheque 1, updated before the failure, is back as it was after reopening.
        QCOMPARE(chequeFlags(*file, "Axis", 1), (ChequeFlags{false, true}));
    }
};

TELQUOR_TEST_MAIN(TestChequePrinting)
#include "tst_chequeprinting.moc"
