// The launcher: its window, and starting the setup program below its folder.
#include "launcher/launchermessages.h"
#include "launcher/launcherwindow.h"
#include "launcher/setupprogram.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

namespace {
#ifdef Q_OS_WIN
const QString SetupName = QStringLiteral("setup.exe");
#else
const QString SetupName = QStringLiteral("setup");
#endif

// Owner read and write are always set and owner execute only when asked. A failed QVERIFY here
// returns from this helper alone, but the test is still marked failed.
void writeFile(const QString& path, const QByteArray& content, bool executable)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

// Gives an empty array while the file does not exist yet, so a polling comparison keeps waiting
// instead of failing on the first try.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A launcher folder with a space in its name, as on an installation disc.
struct LauncherFolder {
    // The temporary directory member is built before this body runs, so the "Orvantis
    // Disc/Install" tree can be made inside it at once.
    LauncherFolder() { QDir(tmp.path()).mkpath(QStringLiteral("Orvantis Disc/Install")); }
    // An empty name gives the launcher folder itself; "Install/..." gives a path inside it.
    QString path(const QString& name = {}) const
    {
        return QDir(tmp.filePath(QStringLiteral("Orvantis Disc"))).filePath(name);
    }
    // The whole tree, setup program included, is deleted when the folder object goes out of scope.
    QTemporaryDir tmp;
};

struct Run {
    QStringList messages;
    bool windowClosed;
    int finished;
};

// The spy is attached before the window is shown and clicked, so a finished signal emitted during
// the click is still counted. Failing to expose the window aborts the whole test run rather than
// one test.
Run pressStartInstall(const QString& folder)
{
    LauncherWindow window(folder);
    QSignalSpy finished(&window, &LauncherWindow::finished);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("launcher window not exposed");
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // The fields are read while the window is still alive, so windowClosed reflects what the click
    // did and not the destruction at scope end.
    return {LauncherMessages::takeShown(), !window.isVisible(), int(finished.count())};
}
} // namespace

class TestLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test function, so every test runs with the message test mode on.
    void initTestCase() { LauncherMessages::setTestMode(true); }

    void setupPathBelowLauncherFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        // The root folder already ends in a separator, and the expected path has just one
        // separator there, not "//Install".
        QTest::newRow("root") << "/" << "/Install/" + SetupName;
        QTest::newRow("folder") << "/media/disc" << "/media/disc/Install/" + SetupName;
        QTest::newRow("trailing separator") << "/media/disc/" << "/media/disc/Install/" + SetupName;
        QTest::newRow("spaces") << "/media/Orvantis Disc" << "/media/Orvantis Disc/Install/" + SetupName;
#ifdef Q_OS_WIN
        QTest::newRow("drive root") << "D:/" << "D:/Install/" + SetupName;
        // Backslashes in the folder come out as forward slashes in the path.
        QTest::newRow("backslashes") << "D:\\Setup" << "D:/Setup/Install/" + SetupName;
#endif
    }
    void setupPathBelowLauncherFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(SetupProgram::pathBelow(folder), path);
    }

    void looksBesideItselfByDefault()
    {
        LauncherWindow window;
        // Without a folder, the window looks under the application's own directory.
        QCOMPARE(window.setupProgramPath(), QCoreApplication::applicationDirPath() + "/Install/" + SetupName);
    }

    void windowIsBorderlessCentredAndSizedInTwips()
    {
        LauncherWindow window;
        // The pixel sizes below assume 15 twips per pixel (1440 twips per inch at 96 DPI), so
        // other DPI settings are skipped.
        if (window.logicalDpiX() != 96 || window.logicalDpiY() != 96)
            QSKIP("sizes below are for 96 DPI");
        QCOMPARE(window.objectName(), QStringLiteral("Form1"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.windowType(), Qt::Tool);
        // 9360 / 15 = 624 pixels wide and 5730 / 15 = 382 pixels high.
        QCOMPARE(window.size(), QSize(624, 382)); // 9360 x 5730 twips

        auto* greeting = window.findChild<QLabel*>(QStringLiteral("Label1"));
        auto* logo = window.findChild<QLabel*>(QStringLiteral("Picture1"));
        auto* start = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(greeting && logo && start);
        QCOMPARE(greeting->text(), QStringLiteral("Welcome To Orvantis"));
        QCOMPARE(start->text(), QStringLiteral("Start Install"));
        QCOMPARE(greeting->geometry(), QRect(104, 40, 433, 41));
        QCOMPARE(logo->geometry(), QRect(208, 128, 233, 177));
        QCOMPARE(start->geometry(), QRect(248, 344, 113, 25));
        QVERIFY(!logo->pixmap().isNull());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Centring is measured on the frame against the screen's available area, with up to 2
        // pixels of rounding allowed.
        const QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, "window not centred");
    }

    void startInstallStartsSetupAndEnds()
    {
        // The script writes $# into a "started" file beside itself, so "0\n" means it was run with
        // no arguments.
        LauncherFolder folder;
        // Records how many arguments it got: the launcher passes none.
        writeFile(folder.path("Install/" + SetupName),
                  "#!/bin/sh\necho $# > \"$(dirname \"$0\")/started\"\n", true);

        const Run run = pressStartInstall(folder.path());
        QCOMPARE(run.messages, QStringList());
        // The setup process runs on its own, so the comparison is polled until the file appears.
        QTRY_COMPARE(contents(folder.path("Install/started")), QByteArray("0\n"));
        QVERIFY(run.windowClosed);
        QCOMPARE(run.finished, 1);
    }

    void failureNamesPathAndReasonAndEnds_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        // Removing the whole launcher folder leaves neither Install nor the setup program.
        QTest::newRow("no Install folder") << "" << "the file was not found.";
        QTest::newRow("no setup") << "Install" << "the file was not found.";
        QTest::newRow("setup is a folder") << "folder" << "it is a folder, not a program.";
        QTest::newRow("not executable") << "script" << "the file is not executable.";
        // The script lacks an interpreter line, so the system refuses to run it. Only the text up
        // to "(" is fixed, because a system message follows.
        QTest::newRow("not a program") << "no interpreter" << "the system could not run it (";
    }
    void failureNamesPathAndReasonAndEnds()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        LauncherFolder folder;
        const QString setupPath = folder.path("Install/" + SetupName);
        const QByteArray script = "echo started > \"$(dirname \"$0\")/started\"\n";
        if (setup.isEmpty())
            QVERIFY(QDir(folder.path()).removeRecursively());
        else if (setup == "folder")
            QVERIFY(QDir().mkpath(setupPath));
        else if (setup == "script")
            writeFile(setupPath, "#!/bin/sh\n" + script, false);
        else if (setup == "no interpreter")
            writeFile(setupPath, script, true); // an executable file that is no program

        const Run run = pressStartInstall(folder.path());
        QCOMPARE(run.messages.size(), 1);
        const QString expected =
            QStringLiteral("Cannot start the setup program \"%1\": %2").arg(QDir::toNativeSeparators(setupPath), reason);
        QVERIFY2(run.messages.first().startsWith(expected), qPrintable(run.messages.first()));
        QVERIFY(run.windowClosed);
        QCOMPARE(run.finished, 1);
        // No "started" file shows that nothing ran the setup program in any failure case.
        QVERIFY(!QFile::exists(folder.path("Install/started")));
    }

    void failureAtRootNamesOneSeparator()
    {
        // rootPath already ends in a separator, so the message should show exactly one separator
        // before Install.
        const QString setupPath = QDir::rootPath() + "Install/" + SetupName;
        if (QFile::exists(setupPath))
            QSKIP("this machine has a setup program at the root");
        const Run run = pressStartInstall(QDir::rootPath());
        QCOMPARE(run.messages,
                 QStringList(QStringLiteral("Cannot start the setup program \"%1\": the file was not found.")
                                 .arg(QDir::toNativeSeparators(setupPath))));
        QCOMPARE(run.finished, 1);
    }
};

TELQUOR_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
