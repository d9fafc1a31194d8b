// Start-up: the login window, the splash window and the hand-over to the main window.
#include "shell/loginwindow.h"
#include "shell/mainwindow.h"
#include "widgets/messages.h"
#include "shell/splashwindow.h"
#include "shell/startup.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// A start-up on the test's settings whose splash ticks quickly (or, with a long tick, never).
struct Started {
    // ended is declared after startup, so the spy is built on an already constructed Startup.
    // start() shows the login window, and its controls are then looked up by objectName.
    explicit Started(TestWorkspace& ws, int splashTickMs = 5)
        : startup(*ws.settings, Startup::Options{splashTickMs, ws.dir.path()}), ended(&startup, &Startup::ended)
    {
        startup.start();
        login = startup.loginWindow();
        user = login->findChild<QLineEdit*>(QStringLiteral("txtLoginId"));
        password = login->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        timer = login->findChild<QTimer*>(QStringLiteral("tmrLogin"));
        // The window is gone soon after a login; keep what it showed.
        QObject::connect(login, &LoginWindow::loggedIn, login, [this] { userAtLogin = user->text(); });
    }
    // Presses Login and waits until the login has run.
    void logIn(const QString& name, const QString& pass)
    {
        // Clicking Login starts tmrLogin instead of logging in at once. The wait ends when the
        // timer stops or when the window is gone, because a successful login deletes it.
        user->setText(name);
        password->setText(pass);
        QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("cmdLogin")), Qt::LeftButton);
        QVERIFY(timer->isActive());
        QTRY_VERIFY(!login || !timer->isActive());
    }
    Startup startup;
    QSignalSpy ended;
    // A QPointer, so it becomes null once a successful login deletes the window.
    QPointer<LoginWindow> login;
    QString userAtLogin;
    // These point into the login window and are valid only while it exists.
    QLineEdit* user;
    QLineEdit* password;
    QTimer* timer;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { Messages::takeShown(); }

    void login_data()
    {
        QTest::addColumn<QString>("database");  // "good", "missing", "otherKey" or "jet4"
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("message");  // part of the one message shown, or empty for none

        QTest::newRow("right") << "good" << "Admin" << "admin" << true << "";
        // Spaces around both fields are trimmed, while letter case counts: "Admin" is not "admin".
        QTest::newRow("spaces trimmed") << "good" << "  Admin " << " admin  " << true << "";
        QTest::newRow("wrong password") << "good" << "Admin" << "Admin" << false << "";
        QTest::newRow("wrong user") << "good" << "admin" << "admin" << false << "";
        // A conversion always says what it kept.
        QTest::newRow("old Jet 4.0 database") << "jet4" << "Admin" << "admin" << true << "Kept: 2 banks, 2 font rows, 5 cheques";
        // Files that crash the libraries reading them are refused and the program goes on.
        QTest::newRow("damaged Jet 4.0 database") << "damaged/jet4-usage-map-null.Orv" << "Admin" << "admin" << false
                                                  << "could not be read";
        QTest::newRow("crafted schema") << "damaged/keyed-create-as-select.orv" << "Admin" << "admin" << false
                                        << "could not be read";
        QTest::newRow("database missing") << "missing" << "Admin" << "admin" << false << "was not found";
        QTest::newRow("database of another key") << "otherKey" << "Admin" << "admin" << false
                                                 << "password is wrong or the file is not a cheque database";
    }
    void login()
    {
        QFETCH(QString, database);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, loggedIn);
        QFETCH(QString, message);
        TestWorkspace ws;
        // Each kind of database is placed at the workspace's database path before start; "missing"
        // leaves no file there.
        if (database == QLatin1String("good"))
            ws.createDatabase();
        else if (database == QLatin1String("otherKey"))
            createChequeDatabase(ws.databasePath(), "another key");
        else if (database == QLatin1String("jet4"))
            QVERIFY(QFile::copy(QStringLiteral(TELQUOR_TEST_DATA "/jet4/cheque.Orv"), ws.databasePath()));
        else if (database.startsWith(QLatin1String("damaged/")))
            QVERIFY(QFile::copy(QStringLiteral(TELQUOR_TEST_DATA "/") + database, ws.databasePath()));
        // A one-minute tick keeps the splash from reaching the main window during the test.
        Started s(ws, 60000);
        QVERIFY(QTest::qWaitForWindowActive(s.login));
        s.logIn(user, password);

        // Either way, the user field must show the trimmed name: as captured at loggedIn, or as
        // still shown on the window after a refusal.
        QCOMPARE(loggedIn ? s.userAtLogin : s.user->text(), user.trimmed());
        // The connection is open and the splash exists only after a successful login.
        QCOMPARE(s.startup.connection().isOpen(), loggedIn);
        QCOMPARE(s.startup.splashWindow() != nullptr, loggedIn);
        const auto shown = Messages::takeShown();
        if (message.isEmpty()) {
            QVERIFY(shown.isEmpty());
        } else {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown[0].text.contains(message), qPrintable(shown[0].text));
        }
        if (!loggedIn) {  // back for another try
            QVERIFY(s.login->isVisible());
            QVERIFY(s.login->isEnabled());
            // After a refusal with no message, focus goes back to the user field.
            if (message.isEmpty())
                QCOMPARE(QApplication::focusWidget(), s.user);
        }
        // Neither outcome ends the start-up.
        QCOMPARE(s.ended.count(), 0);
    }

    // Temporary files of copies that a kill cut off are gone at the next start; the rest stays.
    void startRemovesLeftoverCopies()
    {
        TestWorkspace ws;
        ws.createDatabase();
        // Leftover copies are placed next to the database and in AutoBackup. notes.copying has
        // another base name and must survive.
        QVERIFY(QDir(ws.dir.path()).mkdir(QStringLiteral("AutoBackup")));
        const QStringList left{QStringLiteral("cheque.Orv.copying"), QStringLiteral("AutoBackup/cheque.Orv.copying")};
        const QStringList kept{QStringLiteral("cheque.Orv"), QStringLiteral("notes.copying")};
        for (const QString& name : left + QStringList{QStringLiteral("notes.copying")}) {
            QFile f(ws.path(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The leftovers are already gone once the start-up is constructed and started.
        Started s(ws, 60000);
        for (const QString& name : left)
            QVERIFY2(!QFileInfo::exists(ws.path(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFileInfo::exists(ws.path(name)), qPrintable(name));
    }

    void defaultTextsLogInWhenTheyAreTheCredentials()
    {
        TestWorkspace ws;
        ws.createDatabase();
        // With this default password stored, the fields are filled in, and one click logs in
        // without any typing.
        ws.settings->setValue(Settings::LoginDefaultPassword, QStringLiteral("admin"));
        Started s(ws, 60000);
        QCOMPARE(s.user->text(), QStringLiteral("Admin"));
        QTest::mouseClick(s.login->findChild<QPushButton*>(QStringLiteral("cmdLogin")), Qt::LeftButton);
        QTRY_VERIFY(s.startup.splashWindow());
    }

    // The login catches every Enter, the keypad's too, and moves on: Enter on a button does
    // not press it, unlike in the working windows.
    void enterMovesThroughTheWindow_data()
    {
        // Key and modifiers are stored as int and cast back when used.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterMovesThroughTheWindow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestWorkspace ws;
        ws.createDatabase();
        Started s(ws, 60000);
        QVERIFY(QTest::qWaitForWindowActive(s.login));
        s.user->setFocus();
        // Enter moves focus along this order and wraps back to the user field.
        const char* order[] = {"txtPassword", "cmdLogin", "cmdCancel", "txtLoginId"};
        for (const char* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
        }
        QVERIFY(!s.timer->isActive());  // Enter on the Login button did not press it
        QVERIFY(Messages::takeShown().isEmpty());  // nor on Cancel: no question to quit
        // The filled-in user name is untouched by the Enters.
        QCOMPARE(s.user->text(), QStringLiteral("Admin"));
    }

    void cancelAsksBeforeEnding()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Started s(ws, 60000);
        auto* cancel = s.login->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        // The queued answer is taken by the next question; No keeps the login window open.
        Messages::queueAnswer(Messages::Answer::No);
        QTest::mouseClick(cancel, Qt::LeftButton);
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Are you sure to quit?"));
        QCOMPARE(shown[0].title, QStringLiteral("Quit Application"));
        QCOMPARE(s.ended.count(), 0);
        QVERIFY(s.login->isVisible());

        Messages::queueAnswer(Messages::Answer::Yes);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(s.ended.count(), 1);
        // Ending from the login window makes no backup.
        QVERIFY(!QDir(ws.path(QStringLiteral("AutoBackup"))).exists());
    }

    // The splash counts from 1; the main window comes at the fourth tick, after the splash left.
    void splashHandsOverAtTheFourthTick()
    {
        // A one-millisecond tick; the count starts at 1.
        SplashWindow splash(QStringLiteral("Telquor"), 1);
        QCOMPARE(splash.tickCount(), qint16(1));
        QSignalSpy ticks(splash.findChild<QTimer*>(QStringLiteral("Timer1")), &QTimer::timeout);
        QSignalSpy finished(&splash, &SplashWindow::finished);
        // Checked inside the slot: the splash is already hidden when finished is emitted.
        connect(&splash, &SplashWindow::finished, this, [&] { QVERIFY(!splash.isVisible()); });
        splash.show();
        QTRY_COMPARE(finished.count(), 1);
        // Four ticks take the count from 1 to 5, and finished comes once.
        QCOMPARE(ticks.count(), 4);
        QCOMPARE(splash.tickCount(), qint16(5));
        // After finished the ticks stop, so waiting gives no second finished.
        QTest::qWait(20);
        QCOMPARE(finished.count(), 1);
    }

    void loginSplashThenMainWindow()
    {
        TestWorkspace ws;
        ws.createDatabase();
        // The default five-millisecond tick lets the hand-over finish within the QTRY timeouts.
        Started s(ws);
        s.logIn(QStringLiteral("Admin"), QStringLiteral("admin"));
        QVERIFY(s.startup.splashWindow());
        // The login window is unloaded after the login and not shown again.
        QTRY_VERIFY(!s.startup.loginWindow());  // unloaded, not shown again
        QTRY_VERIFY(s.startup.mainWindow() && s.startup.mainWindow()->isVisible());
        QTRY_VERIFY(!s.startup.splashWindow());
        QCOMPARE(s.startup.mainWindow()->windowTitle(), QStringLiteral("Telquor"));
        QVERIFY(s.startup.connection().isOpen());
        QCOMPARE(s.ended.count(), 0);
    }

    void escOnTheSplashEndsWithoutBackup()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Started s(ws, 60000);
        s.logIn(QStringLiteral("Admin"), QStringLiteral("admin"));
        SplashWindow* splash = s.startup.splashWindow();
        QVERIFY(splash);
        // A plain key does nothing; only Escape ends, with no main window and no backup folder.
        QTest::keyClick(splash, Qt::Key_A);
        QCOMPARE(s.ended.count(), 0);
        QTest::keyClick(splash, Qt::Key_Escape);
        QCOMPARE(s.ended.count(), 1);
        QVERIFY(!splash->isVisible());
        QVERIFY(!s.startup.mainWindow());
        QVERIFY(!QDir(ws.path(QStringLiteral("AutoBackup"))).exists());
    }
};

TELQUOR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
