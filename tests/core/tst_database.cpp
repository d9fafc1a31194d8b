// The database file, the program connection and the table stores on real temporary files.
#include "core/bankstore.h"
#include "core/chequestore.h"
#include "core/fontstring.h"
#include "core/fontstore.h"
#include "core/sizestore.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QFile>

#include <limits>

namespace {

// Builds a layout with only the code, the name and an optional first and last cheque number of the
// book. Every other field keeps its default.
ChequeLayout bank(qint64 code, const QString& name, std::optional<qint64> start = {}, std::optional<qint64> end = {})
{
    ChequeLayout layout;
    layout.code = code;
    layout.name = name;
    layout.chequeStart = start;
    layout.chequeEnd = end;
    return layout;
}

// Builds a cheque with a fixed date, type and payee, and an amount of 25050 paise, which is
// 250.50. The amount in words is left at its default.
Cheque cheque(const QString& bankName, qint64 number, const QString& payee = QStringLiteral("Anand Traders"))
{
    Cheque c;
    c.bankName = bankName;
    c.number = number;
    c.date = QDate(2026, 12, 14);
    c.type = QStringLiteral("A/c Payee Only");
    c.payTo = payee;
    c.amountPaise = 25050;
    return c;
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensWithTheRightPassword()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Connection& conn = ws.connect();
        QVERIFY(conn.isOpen());
        // Opening again closes first and opens again.
        QVERIFY(conn.open().ok());
        QVERIFY(conn.isOpen());
        QVERIFY(BankStore(conn.db()).names().ok());
    }

    void refusesAWrongPassword()
    {
        TestWorkspace ws;
        ws.createDatabase();
        // Changes the stored password after the file was created with the right one, so the open
        // must fail and leave the connection closed.
        ws.settings->setValue(Settings::DatabasePassword, QStringLiteral("not the password"));
        const Status s = ws.connection->open();
        QVERIFY(!s.ok());
        QVERIFY2(s.error().contains(QLatin1String("password is wrong")), qPrintable(s.error()));
        QVERIFY(!ws.connection->isOpen());
    }

    void reportsAMissingFile()
    {
        TestWorkspace ws;
        // Without createDatabase there is no file to open.
        const Status s = ws.connection->open();
        QVERIFY(!s.ok());
        QVERIFY2(s.error().contains(QLatin1String("was not found")), qPrintable(s.error()));
    }

    void refusesAFileThatIsNotADatabase()
    {
        TestWorkspace ws;
        QFile f(ws.databasePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Writes 4096 bytes of 'x', so the file exists but holds no database.
        f.write(QByteArray(4096, 'x'));
        f.close();
        const Status s = ws.connection->open();
        QVERIFY(!s.ok());
        QVERIFY2(s.error().contains(QLatin1String("not a cheque database")), qPrintable(s.error()));
    }

    void refusesAKeyedDatabaseWithoutTheTables()
    {
        TestWorkspace ws;
        // Creates a keyed file with no tables. It is refused with the same message as an
        // unreadable file.
        QVERIFY(Database::create(ws.databasePath(), ws.settings->databasePassword()).ok());
        const Status s = ws.connection->open();
        QVERIFY(!s.ok());
        QVERIFY2(s.error().contains(QLatin1String("not a cheque database")), qPrintable(s.error()));
    }

    void findsTheFileWhateverItsLetterCase()
    {
        TestWorkspace ws;
        ws.createDatabase();
        // filePath must resolve to the renamed file whatever the letter case of its name.
        QVERIFY(QFile::rename(ws.databasePath(), ws.path(QStringLiteral("CHEQUE.ORV"))));
        QCOMPARE(ws.connection->filePath(), ws.path(QStringLiteral("CHEQUE.ORV")));
        QVERIFY(ws.connection->open().ok());
    }

    void keepsNoPayeeInTheClear()
    {
        TestWorkspace ws;
        ws.createDatabase();
        {
            Connection& conn = ws.connect();
            QVERIFY(BankStore(conn.db()).insert(bank(1, QStringLiteral("State Bank"))).ok());
            QVERIFY(ChequeStore(conn.db()).insert(cheque(QStringLiteral("State Bank"), 1, QStringLiteral("Zanzibar Plastics"))).ok());
            // The connection is closed before the raw bytes are read, so the file is what the
            // program leaves at rest.
            conn.close();
        }
        QFile f(ws.databasePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Neither the payee text nor the plain SQLite header appears anywhere in the bytes of the
        // file.
        QVERIFY(!bytes.contains("Zanzibar"));
        QVERIFY(!bytes.contains("SQLite format"));
        // One file at rest: no journal or log beside it.
        QVERIFY(!QFile::exists(ws.databasePath() + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(ws.databasePath() + QStringLiteral("-journal")));
    }

    void bankNamesAreUniqueWithoutRegardToCase()
    {
        TestWorkspace ws;
        ws.createDatabase();
        BankStore banks(ws.connect().db());
        QVERIFY(banks.insert(bank(1, QStringLiteral("State Bank"))).ok());
        // The name differs only in letter case, so the insert is refused.
        QVERIFY(!banks.insert(bank(2, QStringLiteral("STATE bank"))).ok());
        QVERIFY(!banks.insert(bank(1, QStringLiteral("Other Bank"))).ok());  // code taken
        // The second argument leaves bank code 1 out of the check, so a bank's own name does not
        // count as taken.
        QCOMPARE(*banks.nameTaken(QStringLiteral("state BANK")), true);
        QCOMPARE(*banks.nameTaken(QStringLiteral("state BANK"), 1), false);
        QCOMPARE(banks.names().value(), QStringList{QStringLiteral("State Bank")});
    }

    void chequeNumbersAreUniqueWithinABank()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Database& db = ws.connect().db();
        ChequeStore cheques(db);
        QVERIFY(cheques.insert(cheque(QStringLiteral("State Bank"), 1001)).ok());
        // For this check the bank names compare without regard to letter case, so this is the same
        // bank and number.
        QVERIFY(!cheques.insert(cheque(QStringLiteral("state bank"), 1001)).ok());
        // The same number is accepted again under another bank.
        QVERIFY(cheques.insert(cheque(QStringLiteral("Canara Bank"), 1001)).ok());

        // A new cheque takes the column defaults; every column comes back as stored.
        const auto stored = cheques.find(QStringLiteral("State Bank"), 1001);
        QVERIFY(stored.ok() && stored.value().has_value());
        Cheque expected = cheque(QStringLiteral("State Bank"), 1001);
        // The expected cheque is the helper's values with an empty amount in words.
        expected.amountWords = QString();
        QCOMPARE(**stored, expected);
        // The stored defaults are: not printed, marked to print, and no print number.
        QVERIFY(!(*stored)->printed && (*stored)->toPrint && !(*stored)->printNo);
    }

    void nextChequeNo_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QList<qint64>>("used");
        QTest::addColumn<QList<qint64>>("usedInOtherBank");
        QTest::addColumn<qint64>("expected");
        // An unused book proposes its first number.
        QTest::newRow("empty book") << qint64(1001) << qint64(1050) << QList<qint64>{} << QList<qint64>{} << qint64(1001);
        // The proposal is one past the highest number used in this bank's book. The other bank's
        // 1011, 1012 and 1040 are ignored.
        QTest::newRow("ten used") << qint64(1001) << qint64(1050)
                                  << QList<qint64>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}
                                  << QList<qint64>{1011, 1012, 1040} << qint64(1011);
        // Numbers outside the book's range are not counted.
        QTest::newRow("outside the book") << qint64(1001) << qint64(1050) << QList<qint64>{5000, 999}
                                          << QList<qint64>{} << qint64(1001);
        // With 1001 and 1003 used, the next is 1004, and the gap at 1002 is not filled.
        QTest::newRow("gaps stay") << qint64(1001) << qint64(1050) << QList<qint64>{1001, 1003}
                                   << QList<qint64>{} << qint64(1004);
        // With 1050 used, the proposal goes one past the book's end, to 1051.
        QTest::newRow("book full") << qint64(1001) << qint64(1050) << QList<qint64>{1049, 1050}
                                   << QList<qint64>{} << qint64(1051);
        // When start is above end, no used number can lie in the book, so the start is proposed.
        QTest::newRow("start above end") << qint64(2000) << qint64(1000) << QList<qint64>{1500}
                                         << QList<qint64>{} << qint64(2000);
    }
    void nextChequeNo()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QList<qint64>, used);
        QFETCH(QList<qint64>, usedInOtherBank);
        QFETCH(qint64, expected);
        TestWorkspace ws;
        ws.createDatabase();
        Database& db = ws.connect().db();
        QVERIFY(BankStore(db).insert(bank(1, QStringLiteral("State Bank"), start, end)).ok());
        QVERIFY(BankStore(db).insert(bank(2, QStringLiteral("Canara Bank"), start, end)).ok());
        ChequeStore cheques(db);
        for (qint64 n : used)
            QVERIFY(cheques.insert(cheque(QStringLiteral("State Bank"), n)).ok());
        for (qint64 n : usedInOtherBank)
            QVERIFY(cheques.insert(cheque(QStringLiteral("Canara Bank"), n)).ok());
        QCOMPARE(cheques.nextChequeNo(QStringLiteral("State Bank")).value(), std::optional<qint64>(expected));
        // The bank name is matched without regard to letter case.
        QCOMPARE(cheques.nextChequeNo(QStringLiteral("state bank")).value(), std::optional<qint64>(expected));  // twice, same answer
    }

    // Without a bank or a book range there is no number to propose; a read that fails is a
    // failure, not a missing number.
    void nextChequeNoWithoutBankOrRange()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Database& db = ws.connect().db();
        // This bank has a first number but no last one, so its book range is incomplete.
        QVERIFY(BankStore(db).insert(bank(1, QStringLiteral("No Book"), 100, std::nullopt)).ok());
        ChequeStore cheques(db);
        for (const QString& name : {QString(), QStringLiteral("Missing Bank"), QStringLiteral("No Book")}) {
            const auto next = cheques.nextChequeNo(name);
            // Each name reads without error but proposes no number.
            QVERIFY2(next.ok() && !next.value(), qPrintable(name));
        }
        // A read on a closed database returns a failure, not an empty answer.
        QVERIFY(!ChequeStore(Database::closed()).nextChequeNo(QStringLiteral("No Book")).ok());
    }

    void layoutAndFontsRoundTrip()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Database& db = ws.connect().db();
        ChequeLayout layout = bank(3, QStringLiteral("Bank of Baroda"), 1, 50);
        // A company name of a single space must come back unchanged.
        layout.companyName = QStringLiteral(" ");
        layout.signBy = QStringLiteral("Authorised Signatory");
        layout.showCompanyName = true;
        for (int i = 0; i < LayoutItemCount; ++i)
            layout.positions[i] = {i * 100.5, i == ItemChequeNo ? std::nullopt : std::optional<double>(1497.6)};
        QVERIFY(BankStore(db).insert(layout).ok());
        // The update changes one position after the insert, and the reread must match the updated
        // layout.
        layout.positions[ItemAmount].left = 17.28;
        QVERIFY(BankStore(db).update(layout).ok());

        // Reading through a fresh connection shows the layout was written to the file.
        auto reread = BankStore(*ws.reopen()).findByCode(3);
        QVERIFY(reread.ok() && reread.value().has_value());
        QCOMPARE(**reread, layout);

        ChequeFonts fonts;
        fonts.bankName = layout.name;
        fonts.fonts.fill(QString::fromLatin1(FontSpec::DefaultString));
        // The first save creates the font row, and the second rewrites the same row rather than
        // adding another.
        QVERIFY(FontStore(db).save(fonts).ok());  // creates the row
        fonts.fonts[ItemPayTo] = QStringLiteral("Arial,10,True,False,False,True,255");
        QVERIFY(FontStore(db).save(fonts).ok());  // rewrites it
        // The lookup uses the name in capitals, so font rows are found without regard to letter
        // case.
        QCOMPARE(FontStore(*ws.reopen()).find(QStringLiteral("BANK OF BARODA")).value(), std::optional(fonts));
    }

    // A rename carries the bank's cheques and font row along, whole or not at all.
    void renameCarriesChequesAndFonts()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Database& db = ws.connect().db();
        QVERIFY(BankStore(db).insert(bank(1, QStringLiteral("Old Name"))).ok());
        QVERIFY(BankStore(db).insert(bank(2, QStringLiteral("Taken"))).ok());
        QVERIFY(ChequeStore(db).insert(cheque(QStringLiteral("Old Name"), 7)).ok());
        ChequeFonts fonts;
        fonts.bankName = QStringLiteral("Old Name");
        QVERIFY(FontStore(db).save(fonts).ok());

        // The new name matches another bank's name apart from letter case. The rename is refused
        // and the cheque stays under the old name.
        QVERIFY(!BankStore(db).rename(1, QStringLiteral("TAKEN")).ok());
        QCOMPARE(*ChequeStore(db).countForBank(QStringLiteral("Old Name")), qint64(1));

        // A successful rename moves both the cheque and the font row to the new name.
        QVERIFY(BankStore(db).rename(1, QStringLiteral("New Name")).ok());
        QCOMPARE(*ChequeStore(db).countForBank(QStringLiteral("Old Name")), qint64(0));
        QCOMPARE(*ChequeStore(db).countForBank(QStringLiteral("New Name")), qint64(1));
        QVERIFY(FontStore(db).find(QStringLiteral("New Name")).value().has_value());
        QVERIFY(!FontStore(db).find(QStringLiteral("Old Name")).value().has_value());
    }

    // Prefix searches take "%" and "_" as plain characters and ignore letter case.
    void prefixSearchIsLiteral()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Database& db = ws.connect().db();
        int code = 0;
        // The names contain "%" and "_", along with lookalikes, to show that these characters are
        // not taken as patterns.
        for (const char* name : {"100% Bank", "1000 Bank", "A_B Bank", "AXB Bank", "axe bank"})
            QVERIFY(BankStore(db).insert(bank(++code, QString::fromLatin1(name))).ok());
        auto namesFor = [&](const char* prefix) {
            QStringList result;
            const auto rows = BankStore(db).listRows(BankStore::Order::ByName, QString::fromLatin1(prefix), 0,
                                                     std::numeric_limits<qint64>::max());
            for (const auto& row : rows.value())
                result << row.name;
            return result;
        };
        QCOMPARE(namesFor("100%"), QStringList{"100% Bank"});
        // "A_" matches only A_B Bank, not AXB Bank.
        QCOMPARE(namesFor("A_"), QStringList{"A_B Bank"});
        QCOMPARE(namesFor("ax"), (QStringList{"AXB Bank", "axe bank"}));
        QCOMPARE(namesFor("Z"), QStringList{});

        QVERIFY(ChequeStore(db).insert(cheque(QStringLiteral("AXB Bank"), 1, QStringLiteral("O'Brien & Co"))).ok());
        // A quote in the prefix is matched as a plain character, and letter case is ignored.
        QCOMPARE(ChequeStore(db).firstStartingWith(ChequeTextColumn::PayTo, QStringLiteral("o'b")).value(),
                 std::optional<QString>(QStringLiteral("O'Brien & Co")));
        // "O%" would match O'Brien if the "%" were a pattern, but it finds nothing.
        QCOMPARE(ChequeStore(db).firstStartingWith(ChequeTextColumn::PayTo, QStringLiteral("O%")).value(), std::nullopt);
    }

    // A connection that could not be opened (or was closed around a copy) fails every read and
    // write with a message instead of taking the program down.
    void closedConnectionFailsEveryCall()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Connection& conn = ws.connect();
        conn.close();
        QVERIFY(!conn.isOpen());
        // db() still returns a Database after close, and every store built on it must fail.
        Database& db = conn.db();
        QVERIFY(!BankStore(db).names().ok());
        QVERIFY(!BankStore(db).insert(bank(1, QStringLiteral("AXB Bank"))).ok());
        QVERIFY(!BankStore(db).rename(1, QStringLiteral("New Bank")).ok());
        QVERIFY(!ChequeStore(db).insert(cheque(QStringLiteral("AXB Bank"), 1)).ok());
        QVERIFY(!ChequeStore(db).nextChequeNo(QStringLiteral("AXB Bank")).ok());
        QVERIFY(!FontStore(db).save(ChequeFonts{QStringLiteral("AXB Bank"), {}}).ok());
        const Status s = SizeStore(db).replace(4096);
        QVERIFY(!s.ok());
        QVERIFY2(s.error().contains(QLatin1String("not open")), qPrintable(s.error()));
        QVERIFY(db.exec("SELECT 1").error().contains(QLatin1String("not open")));
        // After only failed calls, changes() reports zero.
        QCOMPARE(db.changes(), 0);
        // The same connection can be opened again after a close.
        QVERIFY(conn.open().ok());
        QVERIFY(BankStore(conn.db()).names().ok());
    }

    // Statements come back from the database's cache: without the last run's values, without
    // holding the file's read lock, apart when the same text is in use twice, and harmless
    // when they outlive their database.
    void reusedStatementsStartClean()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Database& db = ws.connect().db();
        for (int code : {1, 2, 3})
            QVERIFY(BankStore(db).insert(bank(code, QStringLiteral("Bank %1").arg(code))).ok());

        const char* echo = "SELECT ?1, ?2";
        {
            // The values given to prepare are bound to ?1 and ?2.
            Statement st = db.prepare(echo, qint64(5), QStringLiteral("five"));
            QVERIFY(st.next());
            QCOMPARE(st.integer(0), qint64(5));
        }
        {
            // The same SQL prepared again without values must have its parameters unbound, so they
            // read as null rather than 5 and "five".
            Statement st = db.prepare(echo);
            QVERIFY(st.next());
            QVERIFY(st.isNull(0) && st.isNull(1));
        }

        const char* codes = "SELECT Bank_Code FROM ChequeSetup ORDER BY Bank_Code";
        QList<qint64> pairs;
        // Both loops use the same SQL text. The inner statement must be a separate statement that
        // leaves the outer one's position alone. Each pair is outer times 10 plus inner, for
        // example 2 and 3 give 23.
        Statement outer = db.prepare(codes);
        while (outer.next()) {
            Statement inner = db.prepare(codes);
            while (inner.next())
                pairs << outer.integer(0) * 10 + inner.integer(0);
        }
        QVERIFY(!outer.failed());
        QCOMPARE(pairs, (QList<qint64>{11, 12, 13, 21, 22, 23, 31, 32, 33}));

        // A read given up after its first row: another connection can still write at once.
        {
            // The statement is dropped after its first row, with rows still unread.
            Statement st = db.prepare(codes);
            QVERIFY(st.next());
        }
        auto other = ws.reopen();
        // With a busy timeout of 0, the other connection fails at once if a lock is still held,
        // instead of waiting for it.
        QVERIFY(other->exec("PRAGMA busy_timeout=0").ok());
        const Status written = BankStore(*other).insert(bank(4, QStringLiteral("Bank 4")));
        QVERIFY2(written.ok(), qPrintable(written.error()));

        // This statement is prepared on a database that is destroyed while the statement still
        // exists.
        Statement survivor;
        {
            auto gone = ws.reopen();
            survivor = gone->prepare(codes);
            QVERIFY(survivor.next());
        }
        survivor = Statement();  // finalized, not handed to a cache that is gone
    }

    void sizeTableHoldsOneRow()
    {
        TestWorkspace ws;
        ws.createDatabase();
        SizeStore sizes(ws.connect().db());
        // Each replace overwrites the previous value, so the table keeps one row holding the last
        // value.
        QVERIFY(sizes.replace(4096).ok());
        QVERIFY(sizes.replace(8192).ok());
        QCOMPARE(*sizes.rowCount(), qint64(1));
        QCOMPARE(sizes.value().value(), std::optional<qint64>(8192));
    }
};

TELQUOR_TEST_MAIN(TestDatabase)
#include "tst_database.moc"
