// Converting the earlier program's Jet 4.0 database, on copies of real Jet files.
#include "core/bankstore.h"
#include "core/chequestore.h"
#include "core/fontstore.h"
#include "core/helperprocess.h"
#include "import/jetimport.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <limits>
#include <unistd.h>

namespace {

// The trailing slash lets file names be appended directly.
const QString JetFolder = QStringLiteral(TELQUOR_TEST_DATA "/jet4/");

// Has the process ended (gone, or a zombie not yet reaped by whoever adopted it)?
bool hasEnded(qint64 pid)
{
    // If /proc holds no readable entry for the pid, the process no longer exists.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // A command name may itself contain spaces or ')', so the last ')' is used. The state letter
    // sits two bytes after it. For example, in "812 (sh) Z …" the ')' is at 7 and the state is at
    // 9.
    const qsizetype name = line.lastIndexOf(')');  // the state follows the command's name
    return name < 0 || line.mid(name + 2, 1) == "Z";
}

// The login's opening of the database, which converts an old file in its place.
Result<QString> openAtLogin(TestWorkspace& ws)
{
    // On success the value is the notice shown to the user. It is empty when there was nothing to
    // convert.
    return JetImport::openConverting(*ws.connection);
}

QByteArray fixture()
{
    return readBytes(JetFolder + QStringLiteral("cheque.Orv"));
}

// A login that converts the fixture and stops where a kill would.
Result<QString> conversionCutOff(TestWorkspace& ws, JetImport::CutOff where)
{
    // setCutOff is process-wide state. It is reset to None straight after the login, so later
    // logins in the same run go all the way through.
    writeBytes(ws.databasePath(), fixture());
    JetImport::setCutOff(where);
    const auto cut = openAtLogin(ws);
    JetImport::setCutOff(JetImport::CutOff::None);
    return cut;
}

// Every file of the workspace but its settings, with its bytes.
QMap<QString, QByteArray> folderContents(const TestWorkspace& ws)
{
    // settings.ini is left out, so a before/after comparison covers only the database and the
    // files beside it.
    QMap<QString, QByteArray> files;
    const QDir dir(ws.dir.path());
    // Hidden files such as journals are listed too. A directory counts as "<dir>" without being
    // read, so a directory left in the way still shows up.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name != QLatin1String("settings.ini"))
            files.insert(name, QFileInfo(dir.filePath(name)).isDir() ? QByteArray("<dir>") : readBytes(dir.filePath(name)));
    }
    return files;
}

// The fixture with one name (of a table or column) written otherwise, same length.
QByteArray renamed(const QString& from, const QString& to)
{
    QByteArray file = fixture();
    // The name is searched as the raw bytes of its UTF-16 code units, two bytes per character.
    const QByteArray a(reinterpret_cast<const char*>(from.utf16()), from.size() * 2);
    const QByteArray b(reinterpret_cast<const char*>(to.utf16()), to.size() * 2);
    const qsizetype at = file.indexOf(a);
    // The name must occur exactly once and keep its length, so no other byte moves. For example,
    // "Remark" and "REMARK" are both 12 bytes. Anything else stops the whole test program.
    if (at < 0 || file.indexOf(a, at + 1) >= 0 || a.size() != b.size())
        qFatal("name %s not found once", qPrintable(from));
    return file.replace(at, b.size(), b);
}

void patchInt32(QByteArray& file, qsizetype at, qint32 was, qint32 value)
{
    // A failed QCOMPARE returns from this helper only: the write is skipped and the test is marked
    // failed, but the caller carries on.
    QCOMPARE(qFromLittleEndian<qint32>(file.constData() + at), was);
    qToLittleEndian(value, file.data() + at);
}

void patchText(QByteArray& file, qsizetype at, const QByteArray& was, const QByteArray& text)
{
    // replace() swaps out exactly text.size() bytes, so the file keeps its length.
    QCOMPARE(file.mid(at, was.size()), was);
    file.replace(at, text.size(), text);
}

QJsonObject expectedTables()
{
    // expected.json maps each table name to its "columns" (arrays whose first element is the
    // column name) and its "rows" (objects keyed by column name).
    return QJsonDocument::fromJson(readBytes(JetFolder + QStringLiteral("expected.json"))).object();
}

// Compares every row and column of a table with expected.json, after our mapping: amounts in
// paise, dates as yyyy-MM-dd, Yes/No as 0 or 1. Rows come in the order they were written.
void compareTable(Database& db, const QJsonObject& expected, const QString& table)
{
    const QJsonObject jet = expected.value(table).toObject();
    const QJsonArray rows = jet.value(QStringLiteral("rows")).toArray();
    QStringList columns;
    for (const QJsonValue& column : jet.value(QStringLiteral("columns")).toArray())
        columns << column.toArray().at(0).toString();
    QStringList ours = columns;
    // SizeTbl is read through our single column FileSize. Values are matched to the Jet columns by
    // position c, not by name.
    if (table == QLatin1String("SizeTbl"))
        ours = {QStringLiteral("FileSize")};
    // Ordering by rowid returns rows in insertion order, which must follow the Jet file's order.
    Statement st = db.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(ours.join(u','), table).toUtf8().constData());
    int r = 0;
    for (; st.next(); ++r) {
        QVERIFY2(r < rows.size(), qPrintable(table + QStringLiteral(": more rows than expected")));
        const QJsonObject row = rows.at(r).toObject();
        for (int c = 0; c < columns.size(); ++c) {
            const QJsonValue want = row.value(columns[c]);
            const QVariant got = st.value(c);
            const QString where = QStringLiteral("%1 row %2 column %3: got %4, want %5")
                                      .arg(table).arg(r).arg(columns[c], got.toString(),
                                                              QString::fromUtf8(QJsonDocument(QJsonArray{want}).toJson(QJsonDocument::Compact)));
            if (want.isNull()) {
                QVERIFY2(got.isNull(), qPrintable(where));
            } else if (want.isBool()) {
                // Yes/No columns must come back as integers, not as booleans or text.
                QVERIFY2(got.typeId() == QMetaType::LongLong && got.toLongLong() == (want.toBool() ? 1 : 0), qPrintable(where));
            } else if (columns[c] == QLatin1String("Amount")) {
                // Amounts are whole paise. For example, 14014.01 rupees must read back as 1401401.
                QVERIFY2(got.typeId() == QMetaType::LongLong && got.toLongLong() == std::llround(want.toDouble() * 100), qPrintable(where));
            } else if (columns[c] == QLatin1String("Chq_Date")) {
                // Only the date part is compared, so any time of day in the expected value is
                // ignored.
                QVERIFY2(got.toString() == want.toString().left(10), qPrintable(where));
            } else if (want.isString()) {
                QVERIFY2(got.typeId() == QMetaType::QString && got.toString() == want.toString(), qPrintable(where));
            } else {
                // Other numbers are compared as doubles, whatever integer or real type SQLite
                // returns.
                QVERIFY2(!got.isNull() && got.toDouble() == want.toDouble(), qPrintable(where));
            }
        }
    }
    QVERIFY2(!st.failed(), qPrintable(st.error()));
    // This catches a table with fewer rows than expected. More rows than expected fail inside the
    // loop.
    QCOMPARE(r, rows.size());
}

ChequeLayout bank(qint64 code, const QString& name)
{
    ChequeLayout b;
    b.code = code;
    b.name = name;
    return b;
}

Cheque cheque(const QString& bankName, qint64 number, const QString& payee)
{
    Cheque c;
    c.bankName = bankName;
    c.number = number;
    c.payTo = payee;
    c.date = QDate(2024, 5, 6);
    c.amountPaise = 150;
    return c;
}

} // namespace

class TestJetImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void convertsEveryValue_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("as shipped") << fixture();
        // Column names compare without regard to case.
        QTest::newRow("names in other case") << renamed(QStringLiteral("Remark"), QStringLiteral("REMARK"));
    }
    void convertsEveryValue()
    {
        QFETCH(QByteArray, file);
        TestWorkspace ws;
        // The Jet file goes under the database's own name, as the login finds it.
        writeBytes(ws.databasePath(), file);
        const auto s = openAtLogin(ws);
        QVERIFY2(s.ok(), qPrintable(s.error()));
        QVERIFY2(s.value().contains(QLatin1String("Kept: 2 banks, 2 font rows, 5 cheques and 1 size row.")), qPrintable(s.value()));
        QVERIFY2(!s.value().contains(QLatin1String("Not kept")), qPrintable(s.value()));

        // The Jet file is kept as it was under a name that says what it is; nothing else is left.
        const auto files = folderContents(ws);
        // Exactly these two names remain: no .converting file, notice or journal is left behind.
        QCOMPARE(files.keys(), (QStringList{QStringLiteral("cheque.Orv"), QStringLiteral("cheque.Orv.jet4-original")}));
        QCOMPARE(files.value(QStringLiteral("cheque.Orv.jet4-original")), file);
        // The file under the database's name is no longer Jet 4.0, so the converted database has
        // taken its place.
        QVERIFY(!JetImport::isJet4File(ws.databasePath()));

        const QJsonObject expected = expectedTables();
        // A new connection reads what actually reached disk.
        auto db = ws.reopen();
        for (const char* table : {"ChequeSetup", "fontsetup", "Cheque", "SizeTbl"})
            compareTable(*db, expected, QString::fromLatin1(table));
    }

    // Each wrong password differs from the shipped one by as little as possible: letter case, one
    // character more, one character fewer, or nothing at all.
    void refusesAWrongPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("other") << QStringLiteral("secret");
        QTest::newRow("empty") << QString();
        QTest::newRow("other letter case") << QStringLiteral("WT57Q3X86J4");
        QTest::newRow("one more character") << QStringLiteral("wT57Q3X86J4x");
        QTest::newRow("one character less") << QStringLiteral("wT57Q3X86J");
    }
    void refusesAWrongPassword()
    {
        QFETCH(QString, password);
        TestWorkspace ws;
        writeBytes(ws.databasePath(), fixture());
        ws.settings->setValue(Settings::DatabasePassword, password);
        const auto before = folderContents(ws);
        const auto s = openAtLogin(ws);
        QVERIFY(!s.ok());
        QVERIFY2(s.error().contains(QLatin1String("password is wrong")), qPrintable(s.error()));
        // A refused password leaves the connection closed and every file byte for byte as it was.
        QVERIFY(!ws.connection->isOpen());
        QCOMPARE(folderContents(ws), before);

        // With the shipped password back, the same file converts. The refusal left nothing behind
        // that would block a retry.
        ws.settings->setValue(Settings::DatabasePassword, Settings::shippedValue(Settings::DatabasePassword));
        QVERIFY(openAtLogin(ws).ok());
    }

    void refusesDamagedAndForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray jet = fixture();
        // Pages are 4096 bytes. A cut in the middle of a page is reported as incomplete. A cut on
        // a page boundary whose pages are all whole but whose needed rows are missing is reported
        // as damaged.
        QTest::newRow("header only") << jet.left(0x98) << "incomplete";
        QTest::newRow("cut inside a page") << jet.left(5 * 4096 + 100) << "incomplete";
        QTest::newRow("catalog cut off") << jet.left(5 * 4096) << "damaged";
        QByteArray blanked = jet;
        // The table still declares 5 rows, so finding none on the zeroed page is reported as a
        // count mismatch.
        blanked.replace(5 * 4096, 4096, QByteArray(4096, '\0'));  // the page of the cheque rows
        QTest::newRow("cheque rows lost") << blanked << "only 0 of its 5 rows";
        // Changing one letter of a table or column name makes it missing. The error quotes the
        // name it expected.
        QTest::newRow("no table SizeTbl") << renamed(QStringLiteral("SizeTbl"), QStringLiteral("SizeTbX")) << "\"SizeTbl\"";
        QTest::newRow("no table fontsetup") << renamed(QStringLiteral("fontsetup"), QStringLiteral("fontsetuX")) << "\"fontsetup\"";
        QTest::newRow("no column Printno") << renamed(QStringLiteral("Printno"), QStringLiteral("PrintnX")) << "\"Printno\"";
        QTest::newRow("no column ShowCompanyName")
            << renamed(QStringLiteral("ShowCompanyName"), QStringLiteral("ShowCompanyNamX")) << "\"ShowCompanyName\"";
        // The 20-byte text repeated 300 times is 6000 bytes, more than a page, so the refusal
        // comes from the content and not from the size.
        QTest::newRow("foreign file") << QByteArray("Name,Amount\nSelf,10\n").repeated(300) << "not a cheque database";
        QByteArray later = jet;
        later[0x14] = 2;  // a later Access format, not Jet 4.0
        QTest::newRow("not Jet 4.0") << later << "not a cheque database";
    }
    void refusesDamagedAndForeignFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        TestWorkspace ws;
        writeBytes(ws.databasePath(), file);
        const auto before = folderContents(ws);
        const auto s = openAtLogin(ws);
        QVERIFY(!s.ok());
        QVERIFY2(s.error().contains(reason), qPrintable(s.error()));
        // A refused file leaves the folder exactly as it was, with no partial new file and no
        // renamed original.
        QCOMPARE(folderContents(ws), before);
    }

    // However short the file, the conversion refuses it and changes nothing.
    void refusesEveryTruncation()
    {
        const QByteArray jet = fixture();
        // Every whole-page prefix shorter than the file is tried, each in its own workspace: 1
        // page, 2 pages, and so on.
        for (qsizetype pages = 1; pages * 4096 < jet.size(); ++pages) {
            TestWorkspace ws;
            writeBytes(ws.databasePath(), jet.left(pages * 4096));
            const auto before = folderContents(ws);
            const auto s = openAtLogin(ws);
            QVERIFY2(!s.ok(), qPrintable(QStringLiteral("%1 pages converted").arg(pages)));
            QCOMPARE(folderContents(ws), before);
        }
    }

    void failureWhileWritingLeavesTheJetFile()
    {
        TestWorkspace ws;
        writeBytes(ws.databasePath(), fixture());
        // Something in the way of the new database's temporary file.
        QVERIFY(QDir(ws.dir.path()).mkpath(QStringLiteral("cheque.Orv.converting/inside")));
        const auto before = folderContents(ws);
        const auto s = openAtLogin(ws);
        QVERIFY(!s.ok());
        QVERIFY2(s.error().contains(QLatin1String("could not be created")), qPrintable(s.error()));
        QVERIFY2(s.error().contains(QLatin1String("left as it was")), qPrintable(s.error()));
        // Even the blocking directory is still there, unchanged.
        QCOMPARE(folderContents(ws), before);
    }

    void secondLoginOpensTheConvertedDatabase()
    {
        TestWorkspace ws;
        writeBytes(ws.databasePath(), fixture());
        // The usual name for the kept Jet file is already taken. The conversion must not overwrite
        // it, so it picks "-2" instead.
        writeBytes(ws.path(QStringLiteral("cheque.Orv.jet4-original")), "an earlier copy");
        QVERIFY(openAtLogin(ws).ok());
        // The connection is closed before the second login opens it again.
        ws.connection->close();
        auto files = folderContents(ws);
        QCOMPARE(files.value(QStringLiteral("cheque.Orv.jet4-original")), QByteArray("an earlier copy"));
        QCOMPARE(files.value(QStringLiteral("cheque.Orv.jet4-original-2")), fixture());

        const auto again = openAtLogin(ws);
        QVERIFY(again.ok());
        // An empty notice means the second login found nothing to convert and renamed nothing.
        QCOMPARE(again.value(), QString());
        QCOMPARE(folderContents(ws).keys(), files.keys());
        // The fixture holds 3 of its 5 cheques under this bank.
        QCOMPARE(*ChequeStore(ws.connection->db()).countForBank(QStringLiteral("State Bank of India")), qint64(3));
    }

    // A Jet file whose rows our keys see as one: the first is kept and the user is told the rest.
    void tellsWhichRowsWereNotKept()
    {
        QByteArray file = fixture();
        patchInt32(file, 0x7e3c, 2, 1);             // O'Neil Bank takes State Bank of India's code
        // The offsets and old values are checked by patchInt32 and patchText before anything is
        // written.
        patchInt32(file, 0x5e7f, 100002, 100001);   // the bank's second cheque takes the first's number
        patchInt32(file, 0x5cce, 500002, 500001);   // and in other letter case, the same
        patchText(file, 0x5ce4, "O'Neil Bank", "O'NEIL BANK");
        TestWorkspace ws;
        writeBytes(ws.databasePath(), file);
        const auto s = openAtLogin(ws);
        QVERIFY2(s.ok(), qPrintable(s.error()));

        const QString notice = s.value();
        // One bank and two cheques were dropped, so the count falls from 2 banks and 5 cheques to
        // 1 and 3.
        QVERIFY2(notice.contains(QLatin1String("Kept: 1 bank, 2 font rows, 3 cheques and 1 size row.")), qPrintable(notice));
        // Rows not kept are listed one per line, each starting with "- ": banks first, then
        // cheques.
        const QStringList listed = notice.split(u'\n').filter(QRegularExpression(QStringLiteral("^- ")));
        QCOMPARE(listed.size(), 3);
        QVERIFY2(listed[0].contains(QLatin1String("bank 1 \"O'Neil Bank\": bank 1 \"State Bank of India\"")), qPrintable(listed[0]));
        QVERIFY2(listed[1].contains(QLatin1String("cheque 100001 of \"State Bank of India\" to \"Ramesh Kumar\"")), qPrintable(listed[1]));
        QVERIFY2(listed[2].contains(QLatin1String("cheque 500001 of \"O'NEIL BANK\" to \"Self\"")), qPrintable(listed[2]));
        QVERIFY(notice.contains(QLatin1String("cheque.Orv.jet4-original")));

        // Everything else is there: the first of each pair, the other bank's fonts and cheques.
        Database& db = ws.connection->db();
        QCOMPARE(BankStore(db).names().value(), QStringList{QStringLiteral("State Bank of India")});
        // The dropped bank's font row and cheques are still kept under its name.
        QVERIFY(FontStore(db).find(QStringLiteral("O'Neil Bank")).value().has_value());
        QCOMPARE(ChequeStore(db).find(QStringLiteral("State Bank of India"), 100001).value()->payTo, QStringLiteral("Café Ltd"));
        QCOMPARE(ChequeStore(db).find(QStringLiteral("O'Neil Bank"), 500001).value()->payTo, QStringLiteral("Łódź Exports Sp. z o.o."));
        QCOMPARE(*ChequeStore(db).countForBank(QStringLiteral("O'Neil Bank")), qint64(1));
    }

    // Banks that differ only in letter case, written from rows built here.
    void writeKeepsTheFirstOfRowsOurKeysSeeAsOne()
    {
        // JetImport::write is called on rows built here, so no Jet file is involved.
        JetImport::Rows rows;
        // Traced from the expected results, taken by code: State Bank (1) is kept, Bank of Baroda
        // (1) repeats its code, STATE BANK (2) repeats its name regardless of case, and Canara
        // Bank (3) is kept. That gives 2 banks.
        rows.banks = {bank(2, QStringLiteral("STATE BANK")), bank(1, QStringLiteral("State Bank")),
                      bank(3, QStringLiteral("Canara Bank")), bank(1, QStringLiteral("Bank of Baroda"))};
        ChequeFonts fonts;
        fonts.bankName = QStringLiteral("state bank");
        // Font rows are keyed by bank name regardless of case. Of "state bank" and "State Bank",
        // the first in the list is kept.
        rows.fonts = {fonts, fonts};
        rows.fonts[1].bankName = QStringLiteral("State Bank");
        Cheque first = cheque(QStringLiteral("State Bank"), 7, QStringLiteral("First Payee"));
        first.printed = true;
        first.toPrint = false;
        first.printNo = true;
        // STATE BANK 7 has the same key as State Bank 7 and is dropped. Canara Bank 7 belongs to
        // another bank and State Bank 8 has another number, so 3 cheques are kept.
        rows.cheques = {first, cheque(QStringLiteral("STATE BANK"), 7, QStringLiteral("Second Payee")),
                        cheque(QStringLiteral("Canara Bank"), 7, QStringLiteral("Other Bank")),
                        cheque(QStringLiteral("State Bank"), 8, QStringLiteral("Next Number"))};
        // A single size row with no value still counts as one kept row.
        rows.sizes = {std::nullopt};
        rows.refused = {QStringLiteral("a row without key")};

        TestWorkspace ws;
        auto created = Database::create(ws.databasePath(), ws.settings->databasePassword());
        QVERIFY(created.ok());
        const auto outcome = JetImport::write(*created.value(), rows);
        // The database is closed before the workspace reopens the file.
        created.value().reset();
        QVERIFY2(outcome.ok(), qPrintable(outcome.error()));
        QCOMPARE(outcome->banks, 2);
        QCOMPARE(outcome->fonts, 1);
        QCOMPARE(outcome->cheques, 3);
        QCOMPARE(outcome->sizes, 1);
        const QStringList& notKept = outcome->notKept;
        // That makes 5: the refused row listed first, then two banks, one font row and one cheque.
        QCOMPARE(notKept.size(), 5);
        QCOMPARE(notKept[0], QStringLiteral("a row without key"));
        QVERIFY2(notKept[1].startsWith(QLatin1String("bank 1 \"Bank of Baroda\": bank 1 \"State Bank\" has the same code")), qPrintable(notKept[1]));
        QVERIFY2(notKept[2].startsWith(QLatin1String("bank 2 \"STATE BANK\": bank 1 \"State Bank\" has the same name")), qPrintable(notKept[2]));
        QVERIFY2(notKept[3].startsWith(QLatin1String("font row of \"State Bank\": the font row of \"state bank\" was kept")), qPrintable(notKept[3]));
        QVERIFY2(notKept[4].startsWith(QLatin1String("cheque 7 of \"STATE BANK\" to \"Second Payee\"")), qPrintable(notKept[4]));

        auto reread = ws.reopen();
        const auto banks =
            BankStore(*reread).listRows(BankStore::Order::ByCode, {}, 0, std::numeric_limits<qint64>::max()).value();
        QCOMPARE(banks.size(), size_t(2));
        QCOMPARE(banks[0].name, QStringLiteral("State Bank"));
        QCOMPARE(banks[1].name, QStringLiteral("Canara Bank"));
        // The kept cheque comes back whole, its flags as the old file had them.
        QCOMPARE(ChequeStore(*reread).find(QStringLiteral("State Bank"), 7).value(), std::optional<Cheque>(first));
    }

    // A long list of rows not kept is written beside the database; the notice shows its start.
    void longListGoesIntoAFile()
    {
        JetImport::Rows rows;
        rows.banks = {bank(1, QStringLiteral("State Bank"))};
        // Fifteen cheques share bank and number, so 1 is kept and 14 are not. The notice lists
        // NoticeListLimit of them and says "4 more", which holds while that limit is 10.
        for (int i = 0; i < 15; ++i)
            rows.cheques.push_back(cheque(QStringLiteral("State Bank"), 100, QStringLiteral("Payee %1").arg(i)));
        TestWorkspace ws;
        writeBytes(ws.databasePath(), fixture());
        // The new database is written where the conversion would put it, then install swaps it
        // into place.
        const QString converted = ws.path(QStringLiteral("cheque.Orv.converting"));
        JetImport::Outcome outcome;
        {
            auto created = Database::create(converted, ws.settings->databasePassword());
            QVERIFY(created.ok());
            auto written = JetImport::write(*created.value(), rows);
            QVERIFY2(written.ok(), qPrintable(written.error()));
            outcome = written.value();
        }
        const auto done = JetImport::install(*ws.connection, ws.databasePath(), converted, outcome);
        QVERIFY2(done.ok(), qPrintable(done.error()));
        QCOMPARE(done->notKeptList, ws.path(QStringLiteral("cheque.Orv.jet4-not-kept.txt")));
        const QStringList listed = done->notice.split(u'\n').filter(QRegularExpression(QStringLiteral("^- ")));
        QCOMPARE(listed.size(), JetImport::NoticeListLimit);
        QVERIFY2(done->notice.contains(QLatin1String("4 more")), qPrintable(done->notice));
        QVERIFY(done->notice.contains(QDir::toNativeSeparators(done->notKeptList)));
        const QString list = QString::fromUtf8(readBytes(done->notKeptList));
        // The count starts at 1 because Payee 0 was the cheque that was kept.
        for (int i = 1; i < 15; ++i)
            QVERIFY2(list.contains(QStringLiteral("to \"Payee %1\"").arg(i)), qPrintable(list));
        // After install, a login opens the swapped-in database and finds its single cheque.
        QVERIFY(openAtLogin(ws).ok());
        QCOMPARE(*ChequeStore(ws.connection->db()).countForBank(QStringLiteral("State Bank")), qint64(1));
    }

    // The damaged files as a login meets them: a clear refusal with the file as it was, or a
    // conversion that says what it kept; the program goes on either way.
    void damagedFilesAtTheLogin_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("usage map read as null") << "jet4-usage-map-null.Orv" << false
                                                << QStringList{"could not be read", "ended abnormally", "left as it was"};
        QTest::newRow("cheques lost to damage") << "jet4-zero-cheques.Orv" << true
                                                << QStringList{"Kept: 2 banks, 2 font rows, 0 cheques"};
        QTest::newRow("amount beyond the register") << "jet4-currency-overflow.Orv" << false
                                                    << QStringList{"table \"Cheque\": row 1 holds an amount too large in \"Amount\""};
        QTest::newRow("crafted schema") << "keyed-create-as-select.orv" << false
                                        << QStringList{"could not be read", "ended abnormally"};
    }
    void damagedFilesAtTheLogin()
    {
        QFETCH(QString, file);
        QFETCH(bool, converted);
        QFETCH(QStringList, said);
        TestWorkspace ws;
        // These files come from the damaged test data, not from patches of the fixture.
        const QByteArray bytes = readBytes(QStringLiteral(TELQUOR_TEST_DATA "/damaged/") + file);
        writeBytes(ws.databasePath(), bytes);
        const auto before = folderContents(ws);
        const auto s = openAtLogin(ws);
        QCOMPARE(s.ok(), converted);
        const QString text = s.ok() ? s.value() : s.error();
        for (const QString& part : said)
            QVERIFY2(text.contains(part), qPrintable(text));
        // The connection is open exactly when the file was converted.
        QCOMPARE(ws.connection->isOpen(), converted);
        if (converted) {
            QCOMPARE(folderContents(ws).value(QStringLiteral("cheque.Orv.jet4-original")), bytes);
        } else {
            QCOMPARE(folderContents(ws), before);
            // The program is still here and a good database opens.
            QFile::remove(ws.databasePath());
            ws.createDatabase();
            QVERIFY(openAtLogin(ws).ok());
        }
    }

    // A kill between keeping the Jet file and the swap: the old file is still whole under the
    // database's name, and the next login completes the swap and opens every row.
    void killBeforeTheSwapIsCompletedAtTheNextLogin()
    {
        TestWorkspace ws;
        // The cut-off login reports failure, yet leaves three names: the Jet file, its kept copy,
        // and the finished new file.
        QVERIFY(!conversionCutOff(ws, JetImport::CutOff::BeforeSwap).ok());
        auto files = folderContents(ws);
        QCOMPARE(files.value(QStringLiteral("cheque.Orv")), fixture());
        QCOMPARE(files.value(QStringLiteral("cheque.Orv.jet4-original")), fixture());
        QVERIFY(files.contains(QStringLiteral("cheque.Orv.converting")));

        const auto s = openAtLogin(ws);
        QVERIFY2(s.ok(), qPrintable(s.error()));
        // The next login finishes the swap and says so, with the full count of rows.
        QVERIFY2(s.value().contains(QLatin1String("completed")), qPrintable(s.value()));
        QVERIFY2(s.value().contains(QLatin1String("5 cheques")), qPrintable(s.value()));
        QCOMPARE(folderContents(ws).keys(), (QStringList{QStringLiteral("cheque.Orv"), QStringLiteral("cheque.Orv.jet4-original")}));
        QCOMPARE(folderContents(ws).value(QStringLiteral("cheque.Orv.jet4-original")), fixture());
        const QJsonObject expected = expectedTables();
        auto db = ws.reopen();
        for (const char* table : {"ChequeSetup", "fontsetup", "Cheque", "SizeTbl"})
            compareTable(*db, expected, QString::fromLatin1(table));
    }

    // The program is killed right after the swap, before it could say what was converted: the
    // next login says it, once.
    void killAfterTheSwapIsToldAtTheNextLogin()
    {
        TestWorkspace ws;
        // Stopped just after the swap, the login leaves its notice in a file beside the database.
        QVERIFY(!conversionCutOff(ws, JetImport::CutOff::AfterSwap).ok());
        QCOMPARE(folderContents(ws).keys(), (QStringList{QStringLiteral("cheque.Orv"), QStringLiteral("cheque.Orv.converting.notice"),
                                                         QStringLiteral("cheque.Orv.jet4-original")}));
        QVERIFY(!JetImport::isJet4File(ws.databasePath()));

        const auto first = openAtLogin(ws);
        QVERIFY2(first.ok(), qPrintable(first.error()));
        QVERIFY2(first.value().contains(QLatin1String("Kept: 2 banks, 2 font rows, 5 cheques and 1 size row.")), qPrintable(first.value()));
        QVERIFY2(first.value().contains(QLatin1String("cheque.Orv.jet4-original")), qPrintable(first.value()));
        QCOMPARE(*ChequeStore(ws.connection->db()).countForBank(QStringLiteral("State Bank of India")), qint64(3));

        const auto second = openAtLogin(ws);
        QVERIFY2(second.ok(), qPrintable(second.error()));
        // The notice is shown only once. The second login says nothing and the notice file is
        // gone.
        QCOMPARE(second.value(), QString());
        QCOMPARE(folderContents(ws).keys(), (QStringList{QStringLiteral("cheque.Orv"), QStringLiteral("cheque.Orv.jet4-original")}));
    }

    // A notice beside a database whose conversion never took its place (the new file is still
    // there) is not this database's: it is not shown, and goes.
    void noticeOfAnUnfinishedConversionIsNotShown()
    {
        TestWorkspace ws;
        // A real database is in place, while a stale new file and notice lie beside it.
        ws.createDatabase();
        writeBytes(ws.path(QStringLiteral("cheque.Orv.converting")), "half written");
        writeBytes(ws.path(QStringLiteral("cheque.Orv.converting.notice")), "The old Jet 4.0 database was converted. Kept: 9 banks");
        const auto s = openAtLogin(ws);
        QVERIFY2(s.ok(), qPrintable(s.error()));
        QCOMPARE(s.value(), QString());
        // The stale notice is deleted even though it was never shown.
        QVERIFY(!QFile::exists(ws.path(QStringLiteral("cheque.Orv.converting.notice"))));
    }

    // A program killed while its helper converts: while it still runs, a second login is told
    // so in words and changes nothing; once it is killed its helper ends too, and the next login
    // throws the half-written new file away and converts afresh.
    void killedProgramTakesItsHelperAlong()
    {
#ifndef Q_OS_LINUX
        QSKIP("the helper's end with its program is Linux's");
#else
        TestWorkspace ws;
        writeBytes(ws.databasePath(), fixture());
        // The child process reads the settings from disk, so they are written out first.
        ws.settings->sync();
        // Stands in for the helper: leaves a half-written new file and waits to be ended.
        QTemporaryDir aside;
        const QString pidFile = aside.filePath(QStringLiteral("helper.pid"));
        const QString standIn = aside.filePath(QStringLiteral("helper.sh"));
        // The script writes half a file at its third argument and at that path plus "-journal". It
        // publishes its pid through a rename, so the test never reads a partial number. exec keeps
        // the same pid while it sleeps.
        writeBytes(standIn, QStringLiteral("#!/bin/sh\nprintf 'half' > \"$3\"\nprintf 'hot' > \"$3-journal\"\n"
                                           "echo $$ > '%1.new' && mv '%1.new' '%1'\nexec sleep 600\n")
                                .arg(pidFile)
                                .toUtf8());
        // Only the owner needs to run the script.
        QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess program;
        // The child's output goes straight into the test log.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // This runs this same test binary in the --login mode handled by main below, with the
        // script standing in for the helper.
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--login"), ws.dir.path(), standIn});
        qint64 helper = 0;
        // On any exit, including a failed check, the guard kills the program and, if it still
        // exists, the helper, so no sleeper outlives the test.
        const auto cleanup = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
            if (helper > 0 && !hasEnded(helper))
                ::kill(pid_t(helper), SIGKILL);
        });
        // The pid file appears only once the helper has written its partial files.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 30'000);
        helper = readBytes(pidFile).trimmed().toLongLong();
        QVERIFY(helper > 0);

        const auto meanwhile = openAtLogin(ws);
        QVERIFY(!meanwhile.ok());
        QVERIFY2(meanwhile.error().contains(QLatin1String("another Cheque program, still running, is converting")),
                 qPrintable(meanwhile.error()));
        // While the helper runs, the Jet file is still in place under the database's name.
        QVERIFY(JetImport::isJet4File(ws.databasePath()));

        program.kill();  // SIGKILL: no handler of the program runs
        QVERIFY(program.waitForFinished());
        // The helper must end on its own once its program is killed. The test only waits for that.
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(helper), 30'000);

        const auto s = openAtLogin(ws);
        QVERIFY2(s.ok(), qPrintable(s.error()));
        QVERIFY2(s.value().contains(QLatin1String("Kept: 2 banks, 2 font rows, 5 cheques and 1 size row.")), qPrintable(s.value()));
        // The half-written file and its journal from the killed helper are gone after the fresh
        // conversion.
        QCOMPARE(folderContents(ws).keys(), (QStringList{QStringLiteral("cheque.Orv"), QStringLiteral("cheque.Orv.jet4-original")}));
#endif
    }

    // A conversion left unfinished (no complete new file) starts again from the Jet file.
    void unfinishedConversionStartsAgain()
    {
        TestWorkspace ws;
        writeBytes(ws.databasePath(), fixture());
        // The hard link gives the Jet file its kept name without copying it, as a conversion
        // stopped after that step would leave it.
        QVERIFY(::link(QFile::encodeName(ws.databasePath()).constData(),
                       QFile::encodeName(ws.path(QStringLiteral("cheque.Orv.jet4-original"))).constData()) == 0);
        writeBytes(ws.path(QStringLiteral("cheque.Orv.converting")), "half written");
        const auto s = openAtLogin(ws);
        QVERIFY2(s.ok(), qPrintable(s.error()));
        QVERIFY2(s.value().contains(QLatin1String("5 cheques")), qPrintable(s.value()));
        QCOMPARE(folderContents(ws).keys(), (QStringList{QStringLiteral("cheque.Orv"), QStringLiteral("cheque.Orv.jet4-original")}));
        QCOMPARE(*ChequeStore(ws.connection->db()).countForBank(QStringLiteral("State Bank of India")), qint64(3));
    }

    void paiseOf_data()
    {
        QTest::addColumn<double>("rupees");
        QTest::addColumn<qint64>("paise");
        // A value stored just below 99.99 still gives 9999, so paiseOf rounds to the nearest paisa
        // rather than truncating.
        QTest::newRow("stored below") << 99.98999999999999 << qint64(9999);
        QTest::newRow("stored above") << 14014.01 << qint64(1401401);
        QTest::newRow("one decimal") << 12345.5 << qint64(1234550);
        QTest::newRow("whole") << 1500.0 << qint64(150000);
        // A decimal half rounds away from zero: 0.285 gives 29 and -12.345 gives -1235.
        QTest::newRow("half paisa") << 0.285 << qint64(29);
        QTest::newRow("negative half") << -12.345 << qint64(-1235);
        // About 9.9e11 rupees is still accepted; 1e13 below is refused.
        QTest::newRow("large") << 987654321012.34 << qint64(98765432101234);
    }
    void paiseOf()
    {
        QFETCH(double, rupees);
        QFETCH(qint64, paise);
        QCOMPARE(JetImport::paiseOf(rupees), std::optional<qint64>(paise));
    }

    void paiseOfRefusesWhatIsNoAmount()
    {
        // Values too large, NaN and infinity all give nullopt instead of a number.
        QCOMPARE(JetImport::paiseOf(1e13), std::nullopt);
        QCOMPARE(JetImport::paiseOf(std::nan("")), std::nullopt);
        QCOMPARE(JetImport::paiseOf(INFINITY), std::nullopt);
    }

    void dateOf_data()
    {
        QTest::addColumn<double>("jet");
        QTest::addColumn<QDate>("date");
        // Jet dates count days from 1899-12-30, with the time of day as the fraction. For example,
        // 45306.0 is 2024-01-15.
        QTest::newRow("midnight") << 45306.0 << QDate(2024, 1, 15);
        QTest::newRow("afternoon") << 45382.614930555556 << QDate(2024, 3, 31);
        // A value a rounding error short of midnight belongs to the next day.
        QTest::newRow("a rounding short of midnight") << 45382.99999999999 << QDate(2024, 4, 1);
        QTest::newRow("day zero") << 0.0 << QDate(1899, 12, 30);
        // Before day zero the whole part still gives the day and the fraction the time: -1.5 is
        // noon on day -1, 1899-12-29.
        QTest::newRow("before day zero, noon") << -1.5 << QDate(1899, 12, 29);
        // 2958465 is the last day Jet holds. One more gives an invalid QDate, as NaN does.
        QTest::newRow("last day") << 2958465.5 << QDate(9999, 12, 31);
        QTest::newRow("beyond Jet's range") << 2958466.0 << QDate();
        QTest::newRow("not a number") << double(std::nan("")) << QDate();
    }
    void dateOf()
    {
        QFETCH(double, jet);
        QFETCH(QDate, date);
        QCOMPARE(JetImport::dateOf(jet), date);
    }
};

// "tst_jetimport --login FOLDER HELPER" stands in for the cheque program at a login, so that a
// test can kill the program while its helper converts.
int main(int argc, char** argv)
{
    // The child mode needs exactly four arguments. Anything else runs the tests.
    if (argc == 4 && qstrcmp(argv[1], "--login") == 0) {
        // The child runs without a GUI; only QCoreApplication is needed.
        QCoreApplication app(argc, argv);
        // The script given as argv[3] is run in place of the real helper.
        HelperProcess::setProgram(QString::fromLocal8Bit(argv[3]));
        // The settings come from the workspace folder given as argv[2], so the child opens the
        // same database as the test.
        Settings settings(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("settings.ini")));
        Connection connection(settings);
        const auto opened = JetImport::openConverting(connection);
        // The child prints the notice or the error, and exits 0 on success or 1 on failure.
        std::printf("%s\n", qPrintable(opened ? opened.value() : opened.error()));
        return opened ? 0 : 1;
    }
    // The tests themselves run under a full QApplication, set up by initTestProgram.
    QApplication app(argc, argv);
    initTestProgram();
    TestJetImport tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_jetimport.moc"
