// The main window: its menus and toolbar, the menu lock, Help, and the automatic backup on close.
#include "core/backupfiles.h"
#include "core/bankstore.h"
#include "core/sizestore.h"
#include "shell/aboutwindow.h"
#include "shell/backupwindow.h"
#include "shell/mainwindow.h"
#include "setup/bankeditorwindow.h"
#include "setup/banklistwindow.h"
#include "register/registerwindows.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace {

// Reads a whole file into memory. A file that cannot be opened gives an empty array, so a backup
// copy that is absent never equals a non-empty database.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The main window on the test's database, shown and active; Help is looked for in the
// test's folder.
struct Shown {
    // The main window gets a fresh connection from the workspace. A window that does not become
    // active only warns, so the later checks report what actually differs; the menu lock and focus
    // tests depend on activation.
    explicit Shown(TestWorkspace& ws) : main(ws.connect(), *ws.settings, ws.dir.path())
    {
        main.show();
        if (!QTest::qWaitForWindowActive(&main))
            qWarning("main window not active");
    }
    QAction* action(const char* name) const
    {
        // The lookup goes by objectName over all descendants, so menu items and toolbar buttons
        // are found the same way. A name that is not found warns and gives null.
        auto* a = main.findChild<QAction*>(QLatin1String(name));
        if (!a)
            qWarning("no action %s", name);
        return a;
    }
    // Toolbar, Master, Entry, Print, Report, Utility.
    QList<bool> enabled() const
    {
        // The toolbar comes first, then the five top menus in menu-bar order, giving the six
        // states that AllEnabled and AllDisabled list.
        QList<bool> states{main.findChild<QToolBar*>(QStringLiteral("toolBarMain"))->isEnabled()};
        for (const char* menu : {"mnuMaster", "mnuEntry", "mnuPrint", "mnuReport", "mnuUtility"})
            states << action(menu)->isEnabled();
        return states;
    }
    MainWindow main;
};

// Opens a working window the way the program does: from a menu or toolbar action, or from the
// window that leads to it.
using Opening = std::function<void(const Shown&)>;

// Only the pointer to the name is captured. The literals passed in live for the whole run, so the
// opening can run after the data function has returned.
Opening byAction(const char* name)
{
    return [name](const Shown& s) { s.action(name)->trigger(); };
}

// Opens through the workspace directly, for windows that are reached from another window rather
// than from a menu.
Opening byCall(std::function<void(Workspace&)> open)
{
    return [open](const Shown& s) { open(s.main.workspace()); };
}

const QList<bool> AllEnabled{true, true, true, true, true, true};
const QList<bool> AllDisabled{false, false, false, false, false, false};

// Writes beyond bytes fail for this process while it lives (also for root).
struct FileSizeLimit {
    // SIGXFSZ is ignored first because its default action ends the process when a write passes
    // RLIMIT_FSIZE; ignored, the write fails with an error instead. Only the soft limit is
    // lowered, and the saved limits are kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limited = old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Puts back the limits saved at construction; SIGXFSZ stays ignored.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
    rlimit old;
};

} // namespace

// Lets an Opening be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Opening)

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Drops messages left by an earlier test, so each test's takeShown sees only its own.
    void init() { Messages::takeShown(); }

    void menusAndToolbar()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Shown s(ws);
        QCOMPARE(s.main.objectName(), QStringLiteral("MDIForm1"));
        QStringList bar;
        for (QAction* a : s.main.menuBar()->actions())
            bar << a->objectName() + QLatin1Char('=') + a->text();
        // The menu bar must hold exactly these five menus in this order, and their texts include
        // the accelerator ampersands.
        QCOMPARE(bar, QStringList({"mnuMaster=&Master", "mnuEntry=&Entry", "mnuPrint=&Print", "mnuReport=&Report",
                                   "mnuUtility=&Utility"}));
        for (const char* item : {"mnuBank", "mnuSetup", "mnuDateWise", "mnuChqNoWise", "mnuPartyWise",
                                 "mnuListToPrint", "mnuBackUp", "mnuRestore", "mnuAbout"})
            QVERIFY2(s.action(item), item);
        QStringList buttons;
        for (QAction* a : s.main.findChild<QToolBar*>(QStringLiteral("toolBarMain"))->actions())
            buttons << a->text();
        // Eight buttons in this order; Data Restore, Help, About and Exit have no accelerator.
        QCOMPARE(buttons, QStringList({"&Bank", "&Cheque Setup", "&Entry", "&Data Backup", "Data Restore", "Help",
                                       "About", "Exit"}));
        // The status bar must carry six label panels.
        QCOMPARE(s.main.statusBar()->findChildren<QLabel*>().size(), 6);
    }

    void actionsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("heading");  // the bank list's heading, for its two kinds
        QTest::addColumn<QString>("window");  // objectName of the child window opened
        QTest::addColumn<QString>("title");

        // Bank and Cheque Setup open the same list window, told apart only by the text of its
        // Label1. Backup and Restore share FrmBackup and differ only in title.
        QTest::newRow("Master > Bank") << "mnuBank" << "Bank Detail" << "frmBankDetail" << "Telquor";
        QTest::newRow("Master > Cheque Setup") << "mnuSetup" << "Cheque SetUp" << "frmBankDetail" << "Telquor";
        QTest::newRow("button Bank") << "btnBank" << "Bank Detail" << "frmBankDetail" << "Telquor";
        QTest::newRow("button Cheque Setup") << "btnChequeSetup" << "Cheque SetUp" << "frmBankDetail" << "Telquor";
        QTest::newRow("Utility > Back Up") << "mnuBackUp" << "" << "FrmBackup" << "Telquor - Backup";
        QTest::newRow("Utility > Restore") << "mnuRestore" << "" << "FrmBackup" << "Telquor - Restore";
        QTest::newRow("button Data Backup") << "btnDataBackup" << "" << "FrmBackup" << "Telquor - Backup";
        QTest::newRow("button Data Restore") << "btnDataRestore" << "" << "FrmBackup" << "Telquor - Restore";
        QTest::newRow("Utility > About") << "mnuAbout" << "" << "frmAbout" << "About...";
        QTest::newRow("button About") << "btnAbout" << "" << "frmAbout" << "About...";
    }
    void actionsOpenTheirWindows()
    {
        QFETCH(QString, action);
        QFETCH(QString, heading);
        QFETCH(QString, window);
        QFETCH(QString, title);
        TestWorkspace ws;
        ws.createDatabase();
        Shown s(ws);
        // trigger() does nothing on a disabled QAction, so checking first makes a locked action
        // fail here rather than at the window lookup.
        QVERIFY(s.action(qPrintable(action))->isEnabled());
        s.action(qPrintable(action))->trigger();
        // The window just opened is expected to be the MDI area's active child window.
        QMdiSubWindow* sub = s.main.findChild<QMdiArea*>()->activeSubWindow();
        QVERIFY(sub && sub->isVisible());
        QCOMPARE(sub->widget()->objectName(), window);
        QCOMPARE(sub->windowTitle(), title);
        // Only the bank list rows carry a heading to check.
        if (!heading.isEmpty())
            QCOMPARE(sub->widget()->findChild<QLabel*>(QStringLiteral("Label1"))->text(), heading);
    }

    // Every working window shows whole at every opening: the same size as at its first, with
    // each of its controls inside the child window's frame.
    void everyWindowIsWholeAtEveryOpening_data()
    {
        QTest::addColumn<Opening>("first");
        QTest::addColumn<Opening>("later");  // each opening after the first
        const QString bank = QStringLiteral("State Bank");
        // The bank editor, the cheque layout and the cheque entry use byCall because they are
        // reached from another window. The layout opens in Modify mode on the bank that the test
        // inserts.
        const auto rows = std::initializer_list<std::pair<const char*, Opening>>{
            {"bank list", byAction("mnuBank")},
            {"cheque setup list", byAction("mnuSetup")},
            {"bank editor", byCall([](Workspace& w) { openBankEditor(w, EditMode::Add, std::nullopt); })},
            {"cheque layout", byCall([bank](Workspace& w) { openChequeLayout(w, EditMode::Modify, bank); })},
            {"cheque list", byAction("mnuEntry")},
            {"cheque entry", byCall([](Workspace& w) { openChequeEntry(w, EditMode::Add, std::nullopt); })},
            {"print dialog", byAction("mnuPrint")},
            {"date wise", byAction("mnuDateWise")},
            {"cheque number wise", byAction("mnuChqNoWise")},
            {"party wise", byAction("mnuPartyWise")},
            {"list to print", byAction("mnuListToPrint")},
            {"backup", byAction("mnuBackUp")},
            {"restore", byAction("mnuRestore")},
            {"about", byAction("mnuAbout")},
        };
        // Each row opens its window the same way every time.
        for (const auto& [name, opening] : rows)
            QTest::newRow(name) << opening << opening;
        // Backup first, then Restore, so the single FrmBackup window must keep its size when
        // reused for the other kind.
        QTest::newRow("restore after backup") << byAction("btnDataBackup") << byAction("btnDataRestore");
    }
    void everyWindowIsWholeAtEveryOpening()
    {
        QFETCH(Opening, first);
        QFETCH(Opening, later);
        TestWorkspace ws;
        ws.createDatabase();
        // A bank with code 1 and a default cheque layout gives the Modify layout window and the
        // lists a row to show.
        QVERIFY(BankStore(ws.connect().db()).insert(defaultChequeLayout(1, QStringLiteral("State Bank"))));
        Shown s(ws);
        auto* area = s.main.findChild<QMdiArea*>();
        QSize firstSize;
        // Three openings: the first fixes the size, and the second and third must match it after
        // each close.
        for (int opening = 1; opening <= 3; ++opening) {
            (opening == 1 ? first : later)(s);
            QMdiSubWindow* sub = area->activeSubWindow();
            QVERIFY(sub && sub->isVisible());
            if (opening == 1)
                firstSize = sub->size();
            QCOMPARE(sub->size(), firstSize);
            const QRect inside = sub->contentsRect();
            QList<QWidget*> shown{sub->widget()};
            // Only visible, named controls are checked. Requiring the same top-level window skips
            // popups and other widgets that are windows of their own.
            for (QWidget* control : sub->widget()->findChildren<QWidget*>())
                if (control->isVisible() && !control->objectName().isEmpty() && control->window() == sub->window())
                    shown << control;
            for (QWidget* control : shown) {
                // mapTo(sub) gives the control's top-left corner in the child window's own
                // coordinates, which is what contentsRect uses, so the frame is outside the
                // allowed area.
                const QRect at(control->mapTo(sub, QPoint(0, 0)), control->size());
                QVERIFY2(inside.contains(at), qPrintable(QStringLiteral("opening %1: %2 reaches outside the window")
                                                             .arg(opening)
                                                             .arg(control->objectName())));
            }
            // The window is closed before the next opening, so the next opening starts from a
            // closed window.
            sub->close();
            QVERIFY(!sub->isVisible());
        }
        // None of the openings may have shown a message.
        QVERIFY(shownTexts().isEmpty());
    }

    void menuLock()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Shown s(ws);
        QCOMPARE(s.enabled(), AllEnabled);
        // Opening the backup window disables the toolbar and all five menus.
        s.action("mnuBackUp")->trigger();
        QCOMPARE(s.enabled(), AllDisabled);
        // A second window opened while the first is open keeps everything disabled.
        AboutWindow* about = s.main.workspace().open<AboutWindow>();
        QCOMPARE(s.enabled(), AllDisabled);
        about->unload();  // no count: one closing lifts the lock while the other stays open
        QVERIFY(s.main.workspace().window<BackupWindow>()->isLoaded());
        QCOMPARE(s.enabled(), AllEnabled);

        s.main.workspace().open<AboutWindow>();
        // The activation event is sent directly rather than waiting for the window system, so the
        // result does not depend on focus timing.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&s.main, &activate);
        // With About open, activation enables the toolbar and every menu except the fourth state,
        // Print.
        QCOMPARE(s.enabled(), QList<bool>({true, true, true, false, true, true}));
    }

    // Alt+M in the bank list presses its Modify, although the Master menu is Alt+M too, both
    // while the list's opening has the menu disabled and once the main window's activation has
    // enabled it again.
    void windowAcceleratorWinsOverTheMenu_data()
    {
        QTest::addColumn<bool>("menuEnabled");
        QTest::newRow("Master disabled") << false;
        QTest::newRow("Master enabled") << true;
    }
    void windowAcceleratorWinsOverTheMenu()
    {
        QFETCH(bool, menuEnabled);
        TestWorkspace ws;
        ws.createDatabase();
        Shown s(ws);
        // The bank goes in through the shared connection after the main window is up, so the list
        // opened next shows it with code 1.
        QVERIFY(BankStore(ws.connection->db()).insert(defaultChequeLayout(1, QStringLiteral("State Bank"))));
        s.action("mnuBank")->trigger();
        BankListWindow* list = s.main.workspace().window<BankListWindow>();
        QVERIFY(list->isLoaded());
        // Without this event the list's opening leaves Master disabled; with it, Master is enabled
        // again. The two rows cover both cases.
        if (menuEnabled) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&s.main, &activate);
        }
        QCOMPARE(s.action("mnuMaster")->isEnabled(), menuEnabled);
        // The keystroke goes to the focus widget, so focus must already sit inside the list;
        // otherwise Alt+M would reach the main window.
        QTRY_VERIFY(QApplication::focusWidget() && list->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        auto* editor = s.main.workspace().window<BankEditorWindow>();
        QTRY_VERIFY(editor->isLoaded());
        // Modify acts on the list's current row, the bank with code 1. No active popup means the
        // Master menu did not open as well.
        QCOMPARE(editor->mode(), EditMode::Modify);
        QCOMPARE(editor->requestedCode(), std::optional<qint64>(1));
        QVERIFY(!QApplication::activePopupWidget());
    }

    void helpStartsTheHelpProgram()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Shown s(ws);
        // No help program exists in the folder yet, so Help shows one message that names it.
        s.action("btnHelp")->trigger();
        auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.contains(QLatin1String("chequehelp")));

        QFile help(ws.path(QStringLiteral("chequehelp")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        // A shell script that creates the file "started" in its working directory; the owner
        // execute bit is added after the file is closed.
        help.write("#!/bin/sh\ntouch started\n");
        help.close();
        help.setPermissions(help.permissions() | QFile::ExeOwner);
        s.action("btnHelp")->trigger();
        // QTRY_VERIFY polls because the program is started without waiting for it.
        QTRY_VERIFY(QFile::exists(ws.path(QStringLiteral("started"))));  // run in the program folder
        // Once the program starts, Help shows no message.
        QVERIFY(Messages::takeShown().isEmpty());
    }

    void closeBacksUpAndNotesTheSize()
    {
        TestWorkspace ws;
        ws.createDatabase();
        const QString copy = ws.path(QStringLiteral("AutoBackup/cheque.Orv"));
        for (int round = 1; round <= 2; ++round) {  // the second close overwrites the first copy
            Shown s(ws);
            // An open child window lets the test check that closing the main window still succeeds
            // with a window open.
            s.action("mnuAbout")->trigger();  // child windows unload first
            QSignalSpy closed(&s.main, &MainWindow::closed);
            // The database bytes just before the close; the backup copy must equal them.
            const QByteArray live = contents(ws.databasePath());
            // close() returns true only when the close event was accepted.
            QVERIFY(s.main.close());
            QCOMPARE(closed.count(), 1);
            QVERIFY(Messages::takeShown().isEmpty());
            QCOMPARE(contents(copy), live);
            // Closing the main window leaves the shared connection open.
            QVERIFY(ws.connection->isOpen());
            // A fresh connection reads what the close wrote: one size row holding the database
            // size in bytes. In round two there is still one row, so the value is replaced rather
            // than added.
            const auto db = ws.reopen();
            SizeStore sizes(*db);
            QCOMPARE(sizes.rowCount().value(), 1);
            QCOMPARE(sizes.value().value(), std::optional<qint64>(live.size()));
            // Round two's database differs from round one's copy, kept in "first", while the copy
            // equals round two's database, so the copy was rewritten.
            QVERIFY2(round == 1 || live != contents(ws.path(QStringLiteral("first"))), "copy not replaced");
            QFile::copy(copy, ws.path(QStringLiteral("first")));
        }
    }

    // No backup folder can be made (a file holds its name): that is said, and the size is
    // still noted.
    void sizeNotedWhenNoBackupFolderCanBeMade()
    {
        TestWorkspace ws;
        ws.createDatabase();
        // An empty file named AutoBackup stands where the backup folder would be made, so the
        // folder cannot be created.
        QFile blocker(ws.path(QStringLiteral("AutoBackup")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Shown s(ws);
        // The size before the close is the value the close must record.
        const qint64 live = QFileInfo(ws.databasePath()).size();
        QVERIFY(s.main.close());
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(QLatin1String("could not be created")), qPrintable(shown[0].text));
        QCOMPARE(SizeStore(*ws.reopen()).value().value(), std::optional<qint64>(live));
    }

    void exitEndsWithoutBackup()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Shown s(ws);
        // Exit emits exitRequested but not closed, and it leaves neither a backup folder nor a
        // size row.
        QSignalSpy exit(&s.main, &MainWindow::exitRequested);
        QSignalSpy closed(&s.main, &MainWindow::closed);
        s.action("btnExit")->trigger();
        QCOMPARE(exit.count(), 1);
        QCOMPARE(closed.count(), 0);
        QVERIFY(!QDir(ws.path(QStringLiteral("AutoBackup"))).exists());
        QCOMPARE(SizeStore(*ws.reopen()).rowCount().value(), 0);
    }

    // The program ends by leaving the event loop, which closes every shown top-level window:
    // after Exit that close must not run the close handling either.
    void exitThroughTheApplicationMakesNoBackup()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Shown s(ws);
        s.action("mnuAbout")->trigger();
        QSignalSpy closed(&s.main, &MainWindow::closed);
        // Queued, so quit runs only after the Exit action's handling has returned.
        connect(&s.main, &MainWindow::exitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        // The zero-length timer fires once exec has started the loop, so Exit runs inside the
        // event loop that quit then leaves.
        QTimer::singleShot(0, &s.main, [&] { s.action("btnExit")->trigger(); });
        QApplication::exec();
        QCOMPARE(closed.count(), 0);
        QVERIFY(!QDir(ws.path(QStringLiteral("AutoBackup"))).exists());
        QCOMPARE(SizeStore(*ws.reopen()).rowCount().value(), 0);
        // The About window is still loaded, so closing the main window during quit ran none of its
        // close steps.
        QVERIFY(s.main.workspace().window<AboutWindow>()->isLoaded());  // no unload handling ran
    }

    // A copy that breaks off leaves the previous backup whole and says so; the program still ends.
    void failedBackupKeepsThePreviousCopy()
    {
        TestWorkspace ws;
        ws.createDatabase();
        const QString copy = ws.path(QStringLiteral("AutoBackup/cheque.Orv"));
        {
            // This scope writes the first backup and destroys that main window before the second
            // one is made.
            Shown first(ws);
            QVERIFY(first.main.close());
        }
        const QByteArray previous = contents(copy);
        QVERIFY(!previous.isEmpty());
        Shown s(ws);
        QSignalSpy closed(&s.main, &MainWindow::closed);
        {
            // Half the previous copy's size, so writing a full new copy fails partway. The limit
            // is lifted when the scope ends, right after the close.
            FileSizeLimit limit(previous.size() / 2);
            QVERIFY(s.main.close());
        }
        QCOMPARE(closed.count(), 1);
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(QLatin1String("automatic backup")), qPrintable(shown[0].text));
        QVERIFY2(shown[0].text.contains(QLatin1String("could not be written")), qPrintable(shown[0].text));
        // The previous copy is unchanged, and it is the only file in the folder, so a failed copy
        // leaves no partial file behind.
        QCOMPARE(contents(copy), previous);
        QCOMPARE(QDir(ws.path(QStringLiteral("AutoBackup"))).entryList(QDir::Files), QStringList{"cheque.Orv"});
    }
};

TELQUOR_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
