// The backup and restore window, the copy through a temporary file, and the about window.
#include "core/backupfiles.h"
#include "core/bankstore.h"
#include "core/changes.h"
#include "core/connection.h"
#include "core/helperprocess.h"
#include "shell/aboutwindow.h"
#include "shell/backupwindow.h"
#include "widgets/messages.h"
#include "widgets/urlopener.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// Empty when the file cannot be read, for the file a check is about: a missing one fails the
// comparison. What it is compared with must be there and is read with readBytes.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a ChequeLayout with only its code and name set. Every other field keeps the value
// ChequeLayout gets when it is default-constructed.
ChequeLayout bank(qint64 code, const QString& name)
{
    ChequeLayout b;
    b.code = code;
    b.name = name;
    return b;
}

// Sixty banks with long names: enough rows to fill several pages of the file.
bool addLongNamedBanks(Database& db)
{
    // Codes run from 1 to 60, and each insert goes through a fresh BankStore on the same Database.
    // The loop returns false at the first failed insert, so the caller's QVERIFY fails there
    // rather than later on a half-filled file.
    for (int code = 1; code <= 60; ++code) {
        if (!BankStore(db).insert(bank(code, QStringLiteral("Bank number %1 with a long name to fill pages").arg(code))))
            return false;
    }
    return true;
}

// The backup window in the given mode with a folder of the test's chosen.
struct Opened {
    // Any mode string other than "Restore" opens the window for a backup. The window is fetched
    // from the workspace, given its mode, loaded and only then pointed at the folder, in that
    // order.
    Opened(TestWorkspace& ws, const QString& mode, const QString& folder) : host(ws)
    {
        window = host.workspace->window<BackupWindow>();
        window->setMode(mode == QLatin1String("Restore") ? BackupWindow::Mode::Restore : BackupWindow::Mode::Backup);
        window->load();
        window->chooseFolder(folder);
    }
    // OK is pressed with a real mouse click on the child named Command1, so the window's own click
    // handling runs rather than a direct call into it.
    void pressOk() { QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton); }
    // Members are initialised before the constructor body runs, so host already exists when the
    // body asks its workspace for the window.
    TestHost host;
    BackupWindow* window;
};

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before every test function, so this drains messages left by an earlier
    // test. Each test's takeShown then sees only the messages its own actions raised.
    void init() { Messages::takeShown(); }

    // Each row gives the mode string passed to Opened, the expected sub-window caption and the
    // expected text of Label1.
    void titlesByMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("backup") << "Backup" << "Telquor - Backup" << "Data Backup";
        QTest::newRow("restore") << "Restore" << "Telquor - Restore" << "Data Restore";
    }
    // Besides the titles, this checks that focus lands on the Drive1 combo box, that the workspace
    // menus are locked while the window is open, and that folder() reports the folder given to
    // chooseFolder.
    void titlesByMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        TestWorkspace ws;
        ws.createDatabase();
        Opened o(ws, mode, ws.dir.path());
        QCOMPARE(o.window->subWindow()->windowTitle(), caption);
        QCOMPARE(o.window->findChild<QLabel*>(QStringLiteral("Label1"))->text(), title);
        QCOMPARE(QApplication::focusWidget(), o.window->findChild<QComboBox*>(QStringLiteral("Drive1")));
        QVERIFY(o.host.workspace->menusLocked());
        QCOMPARE(o.window->folder(), ws.dir.path());
    }

    void backupReplacesAnOlderCopy()
    {
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("target"));
        const QString copy = ws.path(QStringLiteral("target/Cheque.orv"));
        // The older copy is 13 bytes, far shorter than the database, so equal contents afterwards
        // can only mean it was replaced.
        writeBytes(copy, "an older copy");
        Opened o(ws, QStringLiteral("Backup"), ws.path(QStringLiteral("target")));
        o.pressOk();
        QVERIFY(Messages::takeShown().isEmpty());
        QCOMPARE(contents(copy), readBytes(ws.databasePath()));
        // After a successful backup the window unloads and the menus unlock, while the connection
        // that was closed for the copy is open again.
        QVERIFY(!o.window->isLoaded());
        QVERIFY(!o.host.workspace->menusLocked());
        QVERIFY(ws.connection->isOpen());
        // Listing only files, exactly one name means the copy went through a temporary file that
        // was renamed over the target, leaving nothing beside it.
        QCOMPARE(QDir(ws.path(QStringLiteral("target"))).entryList(QDir::Files), QStringList{"Cheque.orv"});
    }

    void restoreBringsTheCopyBack()
    {
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("saved"));
        const QString copy = ws.path(QStringLiteral("saved/Cheque.orv"));
        {
            // The copy is created with the workspace's own password and holds a single bank, code
            // 7. It lives only inside this block, so it is closed before the window opens the
            // folder.
            auto db = createChequeDatabase(copy, ws.settings->databasePassword());
            QVERIFY(BankStore(*db).insert(bank(7, QStringLiteral("Saved Bank"))));
        }
        Opened o(ws, QStringLiteral("Restore"), ws.path(QStringLiteral("saved")));
        o.pressOk();
        QVERIFY(Messages::takeShown().isEmpty());
        QVERIFY(!o.window->isLoaded());
        // The live path now holds the copy's exact bytes, and the reopened connection reads only
        // the restored bank from them.
        QCOMPARE(contents(ws.databasePath()), readBytes(copy));
        QVERIFY(ws.connection->isOpen());
        QCOMPARE(BankStore(ws.connection->db()).names().value(), QStringList{"Saved Bank"});
    }

    // A working window left open while a restore replaces the data shows the restored banks.
    void restoreRefreshesOpenWindows()
    {
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("saved"));
        {
            auto db = createChequeDatabase(ws.path(QStringLiteral("saved/Cheque.orv")), ws.settings->databasePassword());
            QVERIFY(BankStore(*db).insert(bank(3, QStringLiteral("Restored Bank"))));
        }
        Opened o(ws, QStringLiteral("Restore"), ws.path(QStringLiteral("saved")));
        // The spies are attached after the window opened, so they count only what the OK press
        // raises. One signal of each kind means the restore announces banks and cheques once each.
        QSignalSpy banks(&ws.connection->changes(), &Changes::banksChanged);
        QSignalSpy cheques(&ws.connection->changes(), &Changes::chequesChanged);
        o.pressOk();
        QVERIFY(Messages::takeShown().isEmpty());
        QCOMPARE(banks.count(), 1);
        QCOMPARE(cheques.count(), 1);
    }

    // Nothing usable to restore: a clear message, the window stays, the live file is untouched.
    void restoreRefuses_data()
    {
        QTest::addColumn<QByteArray>("copy");  // empty: no copy in the folder
        QTest::addColumn<QString>("message");
        // The three rows are an empty folder, 20000 bytes of 'x' that form no database, and a
        // marker that the test turns into a database made with another key.
        QTest::newRow("no copy") << QByteArray() << "File Not Found";
        QTest::newRow("not a database") << QByteArray(20000, 'x') << "Nothing was restored.";
        QTest::newRow("another key") << QByteArray("other key") << "Nothing was restored.";
    }
    void restoreRefuses()
    {
        QFETCH(QByteArray, copy);
        QFETCH(QString, message);
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("saved"));
        const QString path = ws.path(QStringLiteral("saved/Cheque.orv"));
        // The row's text "other key" itself is used as the password for the copy's database.
        if (copy == "other key")
            createChequeDatabase(path, copy);
        else if (!copy.isEmpty())
            writeBytes(path, copy);
        // The live bytes are read before the window opens, so an equal read after OK shows the
        // file was not touched.
        const QByteArray live = readBytes(ws.databasePath());

        Opened o(ws, QStringLiteral("Restore"), ws.path(QStringLiteral("saved")));
        o.pressOk();
        const auto shown = Messages::takeShown();
        // Exactly one message is shown. Its text starts with the row's message and it carries the
        // fixed window title.
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(message), qPrintable(shown[0].text));
        QCOMPARE(shown[0].title, QStringLiteral("Telquor"));
        QCOMPARE(contents(ws.databasePath()), live);
        // After a refusal the window stays loaded so another folder can be chosen, and the
        // connection is still open.
        QVERIFY(o.window->isLoaded());
        QVERIFY(ws.connection->isOpen());
    }

    // The menus come back while the window is open (the main window's activation), so the other
    // mode can be chosen: OK still does what the open window says.
    void okDoesWhatTheWindowShows()
    {
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("saved"));
        const QString copy = ws.path(QStringLiteral("saved/Cheque.orv"));
        // The copy is a valid database with the live password, so a restore would succeed if OK
        // followed the new mode.
        createChequeDatabase(copy, ws.settings->databasePassword());
        const QByteArray live = readBytes(ws.databasePath());
        Opened o(ws, QStringLiteral("Backup"), ws.path(QStringLiteral("saved")));
        // Changing the mode of a loaded window does not relabel it. open returns the same
        // instance, Label1 still reads Data Backup, and OK makes a backup: the live file keeps its
        // bytes and the saved copy becomes equal to them.
        o.window->setMode(BackupWindow::Mode::Restore);
        QCOMPARE(o.host.workspace->open<BackupWindow>(), o.window);
        QCOMPARE(o.window->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Data Backup"));
        o.pressOk();
        QVERIFY(Messages::takeShown().isEmpty());
        QCOMPARE(contents(ws.databasePath()), live);
        QCOMPARE(contents(copy), live);
    }

    // Started from its own folder, the offered folder holds the database itself (its name matches
    // Cheque.orv without regard to case): nothing is copied and the user is told to choose again.
    void sameFileIsRefused_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("backup") << "Backup";
        QTest::newRow("restore") << "Restore";
    }
    void sameFileIsRefused()
    {
        QFETCH(QString, mode);
        TestWorkspace ws;
        // The database file is Cheque.orv in the workspace folder itself, while the setting names
        // cheque.orv. The folder offered to the window is that same folder.
        createChequeDatabase(ws.path(QStringLiteral("Cheque.orv")), ws.settings->databasePassword());
        ws.settings->setValue(Settings::DatabaseFileName, QStringLiteral("cheque.orv"));  // found without regard to case
        const QByteArray live = readBytes(ws.path(QStringLiteral("Cheque.orv")));
        Opened o(ws, mode, ws.dir.path());
        o.pressOk();
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(QLatin1String("Choose another folder")), qPrintable(shown[0].text));
        QVERIFY(o.window->isLoaded());
        QVERIFY(ws.connection->isOpen());
        QCOMPARE(contents(ws.path(QStringLiteral("Cheque.orv"))), live);
        // Only the database and the settings file remain, so neither a copy nor a temporary file
        // was made.
        QCOMPARE(QDir(ws.dir.path()).entryList(QDir::Files), (QStringList{"Cheque.orv", "settings.ini"}));
    }

    // A copy must be whole and ours before it replaces anything: each of these is refused, the
    // live database keeps its bytes and no temporary file is left.
    void restoreRefusesDamagedOrForeignCopies_data()
    {
        // Two rows flip one byte ("byte:end", "byte:middle"), "crafted" loads a prepared file from
        // the test data, and every other row is SQL run on a fresh, valid copy.
        QTest::addColumn<QString>("change");
        QTest::newRow("a byte damaged near the end") << "byte:end";
        QTest::newRow("a byte damaged in the middle") << "byte:middle";
        QTest::newRow("other columns") << "ALTER TABLE Cheque ADD COLUMN Extra TEXT";
        QTest::newRow("a trigger") << "CREATE TRIGGER Emptied AFTER DELETE ON SizeTbl BEGIN DELETE FROM Cheque; END";
        QTest::newRow("a view") << "CREATE VIEW Everything AS SELECT * FROM Cheque";
        QTest::newRow("no unique index") << "DROP INDEX Cheque_Bank_No";
        QTest::newRow("another table") << "CREATE TABLE Extra (x)";
        QTest::newRow("another schema version") << "PRAGMA user_version = 2";
        QTest::newRow("crafted schema") << "crafted";
    }
    void restoreRefusesDamagedOrForeignCopies()
    {
        QFETCH(QString, change);
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("saved"));
        const QString path = ws.path(QStringLiteral("saved/Cheque.orv"));
        if (change == QLatin1String("crafted")) {
            writeBytes(path, readBytes(QStringLiteral(TELQUOR_TEST_DATA "/damaged/keyed-create-as-select.orv")));
        } else {
            {
                auto db = createChequeDatabase(path, ws.settings->databasePassword());
                // Sixty long-named banks make the file span several pages, so both flipped
                // positions lie inside a multi-page file rather than a near-empty one.
                QVERIFY(addLongNamedBanks(*db));
                // The SQL runs while the database is still open in this block; the byte rows skip
                // it and edit the closed file below.
                if (!change.startsWith(QLatin1String("byte:")))
                    QVERIFY(db->exec(change.toUtf8().constData()));
            }
            if (change.startsWith(QLatin1String("byte:"))) {
                QByteArray bytes = readBytes(path);
                // For a 40960-byte file, "byte:end" flips byte 40860 and "byte:middle" flips byte
                // 20480. XOR with 0x5a always changes the byte because the mask is nonzero.
                const qsizetype at = change == QLatin1String("byte:end") ? bytes.size() - 100 : bytes.size() / 2;
                bytes[at] = char(bytes[at] ^ 0x5a);
                writeBytes(path, bytes);
            }
        }
        const QByteArray live = readBytes(ws.databasePath());
        Opened o(ws, QStringLiteral("Restore"), ws.path(QStringLiteral("saved")));
        o.pressOk();
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QLatin1String("Nothing was restored.")), qPrintable(shown[0].text));
        // The message must not expose the name of the temporary ".copying" file used during the
        // copy.
        QVERIFY2(!shown[0].text.contains(QLatin1String(".copying")), qPrintable(shown[0].text));
        QCOMPARE(contents(ws.databasePath()), live);
        QVERIFY(o.window->isLoaded());
        QVERIFY(ws.connection->isOpen());
        // Only the live database, under the name this workspace gives it, and settings.ini remain,
        // so the temporary copy was removed after the refusal.
        QCOMPARE(QDir(ws.dir.path()).entryList(QDir::Files), (QStringList{"cheque.Orv", "settings.ini"}));
    }

    // Without a helper to check it, a copy is not trusted: refused with the reason.
    void restoreWithoutTheHelperIsRefused()
    {
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("saved"));
        createChequeDatabase(ws.path(QStringLiteral("saved/Cheque.orv")), ws.settings->databasePassword());
        const QByteArray live = readBytes(ws.databasePath());
        Opened o(ws, QStringLiteral("Restore"), ws.path(QStringLiteral("saved")));
        // The program is swapped only around the click and put back before any check. A failing
        // check returns early and would otherwise leave later tests pointed at a program that does
        // not exist.
        HelperProcess::setProgram(ws.path(QStringLiteral("no-such-helper")));
        o.pressOk();
        HelperProcess::setProgram(QStringLiteral(TELQUOR_HELPER));
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(QLatin1String("could not be started")), qPrintable(shown[0].text));
        QCOMPARE(contents(ws.databasePath()), live);
        QVERIFY(ws.connection->isOpen());
    }

    // The disk's error on the flush of the copy is reported; the older copy stays.
    void failedFlushIsReported()
    {
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("target"));
        const QString copy = ws.path(QStringLiteral("target/Cheque.orv"));
        writeBytes(copy, "an older copy");
        Opened o(ws, QStringLiteral("Backup"), ws.path(QStringLiteral("target")));
        // Every flush now fails with EIO. The hook is cleared right after the click, before any
        // check can return early.
        Backup::setFileSync([](int) {
            errno = EIO;
            return -1;
        });
        o.pressOk();
        Backup::setFileSync(nullptr);
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QLatin1String("The backup was not made.")), qPrintable(shown[0].text));
        // The message carries the system's text for EIO, so the disk's own error reaches the user.
        QVERIFY2(shown[0].text.contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(shown[0].text));
        QVERIFY(o.window->isLoaded());
        QCOMPARE(contents(copy), QByteArray("an older copy"));
        // The target still holds the older copy and nothing else, so the failed temporary file was
        // not renamed over it and was not left behind.
        QCOMPARE(QDir(ws.path(QStringLiteral("target"))).entryList(QDir::Files), QStringList{"Cheque.orv"});
    }

    // The disk fails to flush the folder after the copy was renamed into place. A restore is then
    // done: it says so with the disk's error, and the open windows and the connection see the
    // restored data. A backup is reported as not made.
    void folderFlushFailsAfterTheRename_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("restore") << "Restore" << "The backup copy was restored, but the disk reported an error";
        QTest::newRow("backup") << "Backup" << "The backup was not made.";
    }
    void folderFlushFailsAfterTheRename()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        const bool restore = mode == QLatin1String("Restore");
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("saved"));
        const QString copy = ws.path(QStringLiteral("saved/Cheque.orv"));
        {
            auto db = createChequeDatabase(copy, ws.settings->databasePassword());
            QVERIFY(BankStore(*db).insert(bank(4, QStringLiteral("Saved Bank"))));
        }
        Opened o(ws, mode, ws.path(QStringLiteral("saved")));
        QSignalSpy banks(&ws.connection->changes(), &Changes::banksChanged);
        QSignalSpy cheques(&ws.connection->changes(), &Changes::chequesChanged);
        // Only directory descriptors fail, detected by fstat and S_ISDIR; files get a real fsync.
        // The copy's file flush therefore succeeds, and only the folder flush after the rename
        // fails.
        Backup::setFileSync([](int fd) {
            struct stat st;
            if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
                errno = EIO;
                return -1;
            }
            return ::fsync(fd);
        });
        o.pressOk();
        Backup::setFileSync(nullptr);
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(message), qPrintable(shown[0].text));
        QVERIFY2(shown[0].text.contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(shown[0].text));
        // This holds in both rows: a backup renamed the live bytes over the saved copy, and a
        // restore renamed the copy over the live file, before the folder flush failed.
        QCOMPARE(contents(ws.databasePath()), readBytes(copy));
        QVERIFY(ws.connection->isOpen());
        // A restore counts as done, so the window unloads and one signal of each kind is raised. A
        // backup is reported as failed, so its window stays loaded and no signal is raised.
        QCOMPARE(o.window->isLoaded(), !restore);
        QCOMPARE(banks.count(), restore ? 1 : 0);
        QCOMPARE(cheques.count(), restore ? 1 : 0);
        if (restore)
            QCOMPARE(BankStore(ws.connection->db()).names().value(), QStringList{"Saved Bank"});
    }

    // The database file is gone when OK is pressed: the copy fails and so does opening the
    // connection again, and the message says both, since the connection stays closed.
    void failedCopyAndReopenAreBothReported_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("backup") << "Backup" << "The backup was not made.";
        QTest::newRow("restore") << "Restore" << "Nothing was restored.";
    }
    void failedCopyAndReopenAreBothReported()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        TestWorkspace ws;
        ws.createDatabase();
        QDir(ws.dir.path()).mkdir(QStringLiteral("saved"));
        // The saved file is not a database. The restore row therefore fails at the copy, or its
        // check, before the live file matters.
        writeBytes(ws.path(QStringLiteral("saved/Cheque.orv")), QByteArray(20000, 'x'));
        Opened o(ws, mode, ws.path(QStringLiteral("saved")));
        // The live database is deleted after the window opened but before OK, so both the copy and
        // the reopening of the connection fail.
        QVERIFY(QFile::remove(ws.databasePath()));
        o.pressOk();
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(message), qPrintable(shown[0].text));
        // The message ends with the not-found line, naming the path with the platform's native
        // separators. The connection is left closed.
        const QString notFound =
            QStringLiteral("\nThe database file \"%1\" was not found.").arg(QDir::toNativeSeparators(ws.databasePath()));
        QVERIFY2(shown[0].text.endsWith(notFound), qPrintable(shown[0].text));
        QVERIFY(!ws.connection->isOpen());
    }

    // A database that fails quick_check does not replace the last automatic copy.
    void autoBackupKeepsTheLastCopyOfADamagedFile()
    {
        TestWorkspace ws;
        ws.createDatabase();
        {
            // reopen gives a direct handle for filling the database with sixty banks. The handle
            // is closed at the end of the block, before connect opens the workspace's connection.
            auto db = ws.reopen();
            QVERIFY(addLongNamedBanks(*db));
        }
        ws.connect();
        // The first automatic backup writes AutoBackup/cheque.Orv, and its bytes become the
        // reference the damaged run must not replace.
        QVERIFY(Backup::autoBackup(*ws.connection));
        const QString copy = ws.path(QStringLiteral("AutoBackup/cheque.Orv"));
        const QByteArray good = readBytes(copy);

        // The connection is closed before the file is damaged, so the altered bytes are written
        // while nothing holds the database open.
        ws.connection->close();
        QByteArray bytes = readBytes(ws.databasePath());
        // Flipping the byte at the middle of the multi-page file makes quick_check fail on the
        // next automatic backup.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5a);
        writeBytes(ws.databasePath(), bytes);
        const Status s = Backup::autoBackup(*ws.connection);
        QVERIFY(!s);
        QVERIFY2(s.error().contains(QLatin1String("previous automatic backup copy was kept")), qPrintable(s.error()));
        QCOMPARE(contents(copy), good);
        // The failed automatic backup leaves the live file exactly as damaged here.
        QCOMPARE(contents(ws.databasePath()), bytes);
    }

    // A copy that breaks off leaves its target as it was, with no temporary file behind.
    void failedCopyLeavesTheTargetWhole()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("from"));
        const QString to = dir.filePath(QStringLiteral("to"));
        // The source is 64 KiB, while the file-size limit below is 16 KiB, so writing the copy
        // breaks off after 16384 bytes.
        writeBytes(from, QByteArray(64 * 1024, 'n'));
        writeBytes(to, "old copy");
        Status copied;
        {
            // SIGXFSZ is ignored so that a write past the limit returns an error (EFBIG) instead
            // of the signal ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit old;
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit limited = old;
            limited.rlim_cur = 16 * 1024;
            setrlimit(RLIMIT_FSIZE, &limited);
            copied = Backup::copyReplacing(from, to);
            // The old limit is restored straight after the single call, so no other file write
            // runs under it.
            setrlimit(RLIMIT_FSIZE, &old);
        }
        QVERIFY(!copied);
        QVERIFY2(copied.error().contains(QLatin1String("could not be written")), qPrintable(copied.error()));
        QCOMPARE(contents(to), QByteArray("old copy"));
        // Only the two files remain, so the partial temporary copy was removed when the write
        // failed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"from", "to"}));

        // A missing source also fails, and again leaves the target's old bytes in place.
        QVERIFY(!Backup::copyReplacing(dir.filePath(QStringLiteral("missing")), to));
        QCOMPARE(contents(to), QByteArray("old copy"));
    }

    void failedBackupIsReportedAndTheWindowStays()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Opened o(ws, QStringLiteral("Backup"), ws.dir.path());
        QDir(ws.dir.path()).mkdir(QStringLiteral("gone"));
        // The folder exists when it is chosen and is deleted before OK, so any check made at
        // choosing time would pass.
        o.window->chooseFolder(ws.path(QStringLiteral("gone")));
        QDir(ws.path(QStringLiteral("gone"))).removeRecursively();  // taken away before OK
        o.pressOk();
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(QLatin1String("does not exist")), qPrintable(shown[0].text));
        QVERIFY(o.window->isLoaded());
        QVERIFY(ws.connection->isOpen());
    }

    void escapeCloses_data()
    {
        // Escape is sent with focus on different children: the folder and drive lists of the
        // backup window, and the feedback button of the about window.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::newRow("backup, folder list") << "FrmBackup" << "Dir1";
        QTest::newRow("backup, drive list") << "FrmBackup" << "Drive1";
        QTest::newRow("about, feedback button") << "frmAbout" << "cmdFeedback";
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        TestWorkspace ws;
        ws.createDatabase();
        TestHost host(ws);
        // static_cast gives both branches of the conditional the common type ChildWindow*.
        ChildWindow* w = window == QLatin1String("frmAbout") ? static_cast<ChildWindow*>(host.workspace->open<AboutWindow>())
                                                             : host.workspace->open<BackupWindow>();
        QVERIFY(host.workspace->menusLocked());
        QWidget* target = w->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        // Escape unloads the window and unlocks the menus, whichever child held focus.
        QVERIFY(!w->isLoaded());
        QVERIFY(!host.workspace->menusLocked());
    }

    void aboutShowsTheMakerAndOpensFeedback()
    {
        TestWorkspace ws;
        ws.createDatabase();
        // Both settings are written before TestHost is built and the window opened, so the about
        // window reads these values when it opens.
        ws.settings->setValue(Settings::MakerName, QStringLiteral("Maker & Sons"));
        ws.settings->setValue(Settings::FeedbackPageAddress, QStringLiteral("https://maker.example/tell-us"));
        TestHost host(ws);
        AboutWindow* about = host.workspace->window<AboutWindow>();
        QList<QUrl> opened;
        // UrlOpener is replaced by a lambda capturing opened, so each click records the address
        // instead of launching it.
        UrlOpener::set([&](const QUrl& url) { opened << url; });
        host.workspace->open<AboutWindow>();
        QCOMPARE(about->subWindow()->windowTitle(), QStringLiteral("About..."));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Maker & Sons"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Specialist In : "));
        auto* feedback = about->findChild<QPushButton*>(QStringLiteral("cmdFeedback"));
        QTest::mouseClick(feedback, Qt::LeftButton);
        QTest::mouseClick(feedback, Qt::LeftButton);
        // Two clicks give two equal entries, so every click opens the feedback page again rather
        // than only the first.
        QCOMPARE(opened, QList<QUrl>({QUrl("https://maker.example/tell-us"), QUrl("https://maker.example/tell-us")}));
        // The opener is reset to an empty function before the remaining checks, so a failure below
        // cannot leave the lambda holding a reference to the destroyed local list.
        UrlOpener::set({});
        QVERIFY(about->isLoaded());
        QVERIFY(Messages::takeShown().isEmpty());
    }
};

TELQUOR_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
