// The rules and writes of banks and their layouts, through the service alone, on real files.
#include "core/bankservice.h"
#include "core/bankstore.h"
#include "core/chequestore.h"
#include "core/fontstore.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QSignalSpy>

// Registered so BankField can be a QTest data column and be compared with QCOMPARE.
Q_DECLARE_METATYPE(BankField)

namespace {

// State Bank is stored as code 1 and Canara Bank as code 2 in every fixture.
const QString State = QStringLiteral("State Bank");
const QString Canara = QStringLiteral("Canara Bank");

// Two banks; State Bank has a cheque (stored under its name in other case), a font row and a
// cheque book from 100 to 149.
struct Fixture {
    // Each test gets a new database. Any failed setup write stops the run with qFatal, so the
    // tests never run on a partial fixture.
    Fixture()
    {
        ws.createDatabase();
        Connection& conn = ws.connect();
        ChequeLayout state = defaultChequeLayout(1, State);
        state.chequeStart = 100;
        state.chequeEnd = 149;
        if (!BankStore(db()).insert(state) || !BankStore(db()).insert(defaultChequeLayout(2, Canara)))
            qFatal("cannot add banks");
        Cheque cheque;
        // The rename test later finds this cheque under the new name, so cheques follow their bank
        // without regard to case.
        cheque.bankName = QStringLiteral("STATE BANK");
        cheque.number = 101;
        if (!ChequeStore(db()).insert(cheque))
            qFatal("cannot add cheque");
        ChequeFonts fonts{State, {}};
        fonts.fonts[ItemDate] = QStringLiteral("Arial,10,True,False,False,True,255");
        if (!FontStore(db()).save(fonts))
            qFatal("cannot add fonts");
        service = std::make_unique<BankService>(conn);
        // The spies are made after the setup writes, so they count only the change signals sent by
        // writes in the test body.
        banks = std::make_unique<QSignalSpy>(&conn.changes(), &Changes::banksChanged);
        layouts = std::make_unique<QSignalSpy>(&conn.changes(), &Changes::layoutChanged);
    }
    Database& db() { return ws.connection->db(); }

    // Every row of the three tables as a fresh look at the file sees them.
    QStringList snapshot() const
    {
        auto fresh = ws.reopen();
        QStringList rows;
        for (const char* table : {"ChequeSetup", "Cheque", "fontsetup"}) {
            Statement st = fresh->prepare((QByteArray("SELECT * FROM ") + table + " ORDER BY rowid").constData());
            while (st.next()) {
                QStringList values;
                for (int c = 0; c < st.columnCount(); ++c)
                    values << (st.isNull(c) ? QStringLiteral("NULL") : st.value(c).toString());
                rows << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
        }
        return rows;
    }
    QStringList bankNames() const { return bankNamesIn(*ws.reopen()); }
    ChequeLayout stored(qint64 code) const
    {
        auto fresh = ws.reopen();
        return *BankStore(*fresh).findByCode(code).value();
    }
    // A layout entry for a bank as the window shows it: nothing typed over the stored values.
    LayoutEntry entry(qint64 code, const QString& name) const
    {
        LayoutEntry e;
        e.bankCode = code;
        e.bankName = name;
        // The position and range boxes stay empty, and saveLayout treats an empty box as keeping
        // the stored value.
        e.fonts.fill(QStringLiteral("Verdana,8,False,False,False,False,0"));
        return e;
    }

    TestWorkspace ws;
    std::unique_ptr<BankService> service;
    std::unique_ptr<QSignalSpy> banks;
    std::unique_ptr<QSignalSpy> layouts;
};

} // namespace

class TestBankService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addRefusesBadValues_data()
    {
        QTest::addColumn<QString>("codeText");
        QTest::addColumn<QString>("name");
        QTest::addColumn<BankField>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "3" << "" << BankField::Name << "Please Enter Bank Name";
        QTest::newRow("blank name") << "3" << "  " << BankField::Name << "Please Enter Bank Name";
        QTest::newRow("no code") << " " << "Syndicate" << BankField::Code << "Please Enter Bank Code";
        // Once trimmed and compared without case, this name equals State Bank.
        QTest::newRow("name taken in other case") << "3" << " state BANK " << BankField::Name
                                                  << "Duplicate Bank Name. Enter Different Name.";
        // Only the leading digits count, so 2x is read as code 2, which Canara already holds.
        QTest::newRow("code taken") << "2x" << "Syndicate" << BankField::Code
                                    << "Bank Code 2 is used by another bank. Enter Different Code.";
        // Twenty digits are more than a qint64 holds, so this code is refused as too large.
        QTest::newRow("code too large") << "99999999999999999999" << "Syndicate" << BankField::Code
                                        << "The Bank Code is too large.";
    }
    void addRefusesBadValues()
    {
        QFETCH(QString, codeText);
        QFETCH(QString, name);
        QFETCH(BankField, field);
        QFETCH(QString, message);
        Fixture f;
        const QStringList before = f.snapshot();
        const BankWrite result = f.service->addBank(codeText, name);
        QVERIFY(!result.ok());
        QVERIFY(result.isRefusal());
        QCOMPARE(result.field(), field);
        QCOMPARE(result.message(), message);
        // A refusal writes no row and sends no banksChanged signal.
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(f.banks->count(), 0);
    }

    void addStoresTheDefaultLayout()
    {
        Fixture f;
        // The leading digits give code 12 and the name is trimmed; the new row equals the default
        // layout for that code and name.
        QVERIFY(f.service->addBank(QStringLiteral("12abc"), QStringLiteral("  Syndicate ")).ok());
        QCOMPARE(f.bankNames(), (QStringList{"1 State Bank", "2 Canara Bank", "12 Syndicate"}));
        QCOMPARE(f.stored(12), defaultChequeLayout(12, QStringLiteral("Syndicate")));
        QCOMPARE(f.banks->count(), 1);
    }

    void renameCarriesChequesAndFonts()
    {
        Fixture f;
        // A font row left under the new name by a deleted bank gives way.
        QVERIFY(FontStore(f.db()).save(ChequeFonts{QStringLiteral("SBI"), {}}).ok());

        // Bank 1 may not take Canara's name in any case, and nothing is signalled.
        const BankWrite taken = f.service->renameBank(1, QStringLiteral("CANARA bank"));
        QVERIFY(taken.isRefusal());
        QCOMPARE(taken.field(), BankField::Name);
        QCOMPARE(taken.message(), QStringLiteral("Duplicate Bank Name. Enter Different Name."));
        QCOMPARE(f.banks->count(), 0);

        QVERIFY(f.service->renameBank(1, QStringLiteral(" SBI ")).ok());
        QCOMPARE(f.banks->count(), 1);
        QCOMPARE(f.bankNames(), (QStringList{"1 SBI", "2 Canara Bank"}));
        auto fresh = f.ws.reopen();
        QCOMPARE(ChequeStore(*fresh).countForBank(QStringLiteral("SBI")).value(), qint64(1));
        QCOMPARE(ChequeStore(*fresh).countForBank(State).value(), qint64(0));
        // SBI now holds State Bank's Date font rather than the empty row saved earlier, so the old
        // row was replaced.
        const auto fonts = FontStore(*fresh).find(QStringLiteral("SBI")).value();
        QVERIFY(fonts.has_value());
        QCOMPARE(fonts->fonts[ItemDate], QStringLiteral("Arial,10,True,False,False,True,255"));
        QVERIFY(!FontStore(*fresh).find(State).value().has_value());

        QVERIFY(f.service->renameBank(2, QStringLiteral("CANARA BANK")).ok());  // its own name, other case
        // The stored name takes the case exactly as typed.
        QCOMPARE(f.bankNames(), (QStringList{"1 SBI", "2 CANARA BANK"}));

        // An unknown code is a failure, not a refusal; the message is the action's first line, a
        // newline, then the reason.
        const BankWrite gone = f.service->renameBank(9, QStringLiteral("Vijaya"));
        QVERIFY(!gone.ok() && !gone.isRefusal());
        QCOMPARE(gone.message(), QStringLiteral("The bank could not be renamed.\nThe bank no longer exists."));
    }

    void deleteOnlyWithoutCheques()
    {
        Fixture f;
        const QStringList before = f.snapshot();
        // State Bank still has cheque 101, so the delete is refused and every table stays as it
        // was.
        const BankWrite refused = f.service->deleteBank(1);
        QVERIFY(refused.isRefusal());
        QCOMPARE(refused.message(), QStringLiteral("Can't Delete. Related Entry Exist"));
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(f.banks->count(), 0);

        QVERIFY(f.service->deleteBank(2).ok());
        QCOMPARE(f.bankNames(), QStringList{"1 State Bank"});
        QCOMPARE(f.banks->count(), 1);
        QVERIFY(f.service->deleteBank(2).ok());  // already gone: nothing to do
        // Deleting a bank that is gone succeeds without a second signal, so the count stays at 1.
        QCOMPARE(f.banks->count(), 1);
    }

    // The layout window read the bank with code 2 as Canara Bank; since then the bank changed.
    void saveRefusesABankChangedMeanwhile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        // Renamed and replaced give the same reason, because in both cases code 2 no longer
        // carries the name the window read.
        QTest::newRow("renamed") << "rename" << "The bank \"Canara Bank\" was renamed or replaced";
        QTest::newRow("replaced") << "replace" << "The bank \"Canara Bank\" was renamed or replaced";
        QTest::newRow("deleted") << "delete" << "The bank no longer exists.";
    }
    void saveRefusesABankChangedMeanwhile()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        Fixture f;
        // Rename keeps code 2 under a new name, delete removes it, and replace deletes code 2 and
        // adds it again under a new name.
        if (change == QLatin1String("rename"))
            QVERIFY(f.service->renameBank(2, QStringLiteral("Vijaya Bank")).ok());
        if (change != QLatin1String("rename"))
            QVERIFY(f.service->deleteBank(2).ok());
        if (change == QLatin1String("replace"))
            QVERIFY(f.service->addBank(QStringLiteral("2"), QStringLiteral("Vijaya Bank")).ok());
        const QStringList before = f.snapshot();
        LayoutEntry e = f.entry(2, Canara);
        e.left[ItemChequeNo] = QStringLiteral("3");
        e.chequeStart = QStringLiteral("1");
        const BankWrite result = f.service->saveLayout(e);
        QVERIFY(!result.ok() && !result.isRefusal());
        // Only the start is compared, because the message may go on after the reason.
        QVERIFY2(result.message().startsWith(QStringLiteral("The cheque layout was not saved.\n") + reason),
                 qPrintable(result.message()));
        QCOMPARE(f.snapshot(), before);
        // A refused save sends no layoutChanged signal.
        QCOMPARE(f.layouts->count(), 0);
    }

    void saveChecksTheBookRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<BankField>("field");
        QTest::addColumn<QString>("message");
        // The stored book is 100 to 149 and an empty box keeps the stored value: a start of 150
        // exceeds the kept end of 149, and a kept start of 100 exceeds an end of 99; both are
        // reported on ChequeStart.
        QTest::newRow("reversed") << "1050" << "1001" << BankField::ChequeStart
                                  << "Starting Cheque No. must not be above Ending Cheque No.";
        QTest::newRow("start above the stored end") << "150" << "" << BankField::ChequeStart
                                                    << "Starting Cheque No. must not be above Ending Cheque No.";
        QTest::newRow("end below the stored start") << " " << "99" << BankField::ChequeStart
                                                    << "Starting Cheque No. must not be above Ending Cheque No.";
        // Unlike bank codes, cheque numbers with stray letters are refused, not cut to their
        // leading digits.
        QTest::newRow("start no number") << "1o0" << "149" << BankField::ChequeStart
                                         << "Starting Cheque No. must be a whole number.";
        QTest::newRow("end no number") << "100" << "14a" << BankField::ChequeEnd
                                       << "Ending Cheque No. must be a whole number.";
        // A start equal to the end is accepted, and blank boxes keep 100 to 149.
        QTest::newRow("one leaf") << "120" << "120" << BankField::None << "";
        QTest::newRow("both kept") << "" << " " << BankField::None << "";
    }
    void saveChecksTheBookRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(BankField, field);
        QFETCH(QString, message);
        Fixture f;
        const QStringList before = f.snapshot();
        LayoutEntry e = f.entry(1, State);
        e.chequeStart = start;
        e.chequeEnd = end;
        e.companyName = QStringLiteral("Acme");
        const BankWrite result = f.service->saveLayout(e);
        // Rows without a message expect the save to succeed, shown by the company name reaching
        // the stored layout.
        if (message.isEmpty()) {
            QVERIFY2(result.ok(), qPrintable(result.message()));
            QCOMPARE(f.stored(1).companyName, QStringLiteral("Acme"));
            return;
        }
        QVERIFY(result.isRefusal());
        QCOMPARE(result.field(), field);
        QCOMPARE(result.message(), message);
        QCOMPARE(f.snapshot(), before);
    }

    void saveWritesBothRows()
    {
        Fixture f;
        // The save finds bank 2 even under this lower-case name, and the signal and the font row
        // carry the stored spelling, Canara Bank.
        LayoutEntry e = f.entry(2, QStringLiteral("canara bank"));  // the name as the box shows it
        e.left[ItemChequeNo] = QStringLiteral("3");
        // Each typed place is multiplied by 576: 3 becomes 1728 and 0.5 becomes 288, as checked
        // below.
        e.top[ItemChequeNo] = QStringLiteral("0.5");
        e.left[ItemPayTo] = QString();  // an empty box keeps the stored place
        // Spaces around the range numbers are trimmed before parsing, giving 1001 and 1050.
        e.chequeStart = QStringLiteral(" 1001");
        e.chequeEnd = QStringLiteral("1050 ");
        // A signature made only of blanks is stored as a single space.
        e.signBy = QStringLiteral("  ");
        e.showCompanyName = true;
        e.fonts[ItemAmount] = QStringLiteral("Arial,12,True,False,False,False,0");
        QVERIFY(f.service->saveLayout(e).ok());
        QCOMPARE(f.layouts->count(), 1);
        QCOMPARE(f.layouts->at(0).at(0).toString(), Canara);

        const ChequeLayout layout = f.stored(2);
        QCOMPARE(layout.positions[ItemChequeNo].left, std::optional<double>(1728.0));
        QCOMPARE(layout.positions[ItemChequeNo].top, std::optional<double>(288.0));
        QCOMPARE(layout.positions[ItemPayTo].left, defaultChequeLayout(2, Canara).positions[ItemPayTo].left);
        QCOMPARE(layout.chequeStart, std::optional<qint64>(1001));
        QCOMPARE(layout.chequeEnd, std::optional<qint64>(1050));
        QCOMPARE(layout.signBy, QStringLiteral(" "));
        QVERIFY(layout.showCompanyName);
        auto fresh = f.ws.reopen();
        const auto fonts = FontStore(*fresh).find(Canara).value();
        QVERIFY(fonts.has_value());
        QCOMPARE(fonts->fonts, e.fonts);
    }

    // A write the database refuses part-way is reported as a failure, and every table stays
    // as it was: no half of a rename, a save or an insert.
    void failedWriteLeavesNothingHalfWritten_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("message");
        QTest::newRow("add") << "add" << "BEFORE INSERT ON ChequeSetup" << "The bank could not be saved.\nrefused";
        QTest::newRow("rename, fonts refused") << "rename" << "BEFORE UPDATE ON fontsetup"
                                               << "The bank could not be renamed.\nrefused";
        QTest::newRow("delete") << "delete" << "BEFORE DELETE ON ChequeSetup" << "The bank could not be deleted.\nrefused";
        QTest::newRow("save, fonts refused") << "save" << "BEFORE INSERT ON fontsetup"
                                             << "The cheque layout was not saved.\nrefused";
    }
    void failedWriteLeavesNothingHalfWritten()
    {
        QFETCH(QString, operation);
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        Fixture f;
        // The trigger aborts the chosen kind of statement with the text refused, which becomes the
        // reason line of the reported failure.
        const QString sql = QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(trigger);
        QVERIFY(f.db().exec(sql.toUtf8().constData()).ok());
        const QStringList before = f.snapshot();
        BankWrite result;
        if (operation == QLatin1String("add"))
            result = f.service->addBank(QStringLiteral("3"), QStringLiteral("Syndicate"));
        else if (operation == QLatin1String("rename"))
            result = f.service->renameBank(1, QStringLiteral("SBI"));
        else if (operation == QLatin1String("delete"))
            result = f.service->deleteBank(2);
        else {
            LayoutEntry e = f.entry(2, Canara);  // no font row yet: the save adds one
            e.left[ItemChequeNo] = QStringLiteral("3");
            result = f.service->saveLayout(e);
        }
        // A database error counts as a failure, not a refusal, unlike the rule checks above.
        QVERIFY(!result.ok() && !result.isRefusal());
        QCOMPARE(result.message(), message);
        QCOMPARE(f.snapshot(), before);
        // A failed write sends neither signal and leaves no transaction open on the test's
        // connection.
        QCOMPARE(f.banks->count() + f.layouts->count(), 0);
        QVERIFY(!f.db().inTransaction());
    }
};

TELQUOR_TEST_MAIN(TestBankService)
#include "tst_bankservice.moc"
