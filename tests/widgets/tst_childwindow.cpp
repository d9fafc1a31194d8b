// Child windows: placement over the main window, the menu lock, one object for the run, and
// the keyboard every working window shares.
#include "widgets/childwindow.h"
#include "widgets/keyfilters.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class SmallWindow : public ChildWindow {
public:
    explicit SmallWindow(Workspace& ws) : ChildWindow(ws)
    {
        setObjectName(QStringLiteral("frmSmall"));
        setWindowTitle(QStringLiteral("Small"));
        auto* layout = new QVBoxLayout(this);
        box = new QLineEdit;
        layout->addWidget(box);
        setFixedSize(200, 100);
    }
    int loads = 0;
    int unloads = 0;
    QLineEdit* box;

protected:
    void onLoad() override { ++loads; }
    void onUnload() override { ++unloads; }
};

class OtherWindow : public SmallWindow {
public:
    using SmallWindow::SmallWindow;
};

// A form as the editors build it: a locked box, a box Enter moves on from, and two buttons.
class FormWindow : public ChildWindow {
public:
    explicit FormWindow(Workspace& ws) : ChildWindow(ws)
    {
        setObjectName(QStringLiteral("frmForm"));
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{locked, name, modify, cancel})
            layout->addWidget(w);
        locked->setObjectName(QStringLiteral("locked"));
        locked->setReadOnly(true);
        name->setObjectName(QStringLiteral("name"));
        moveFocusOnEnter(name);
        modify->setObjectName(QStringLiteral("cmdModify"));
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        QObject::connect(modify, &QPushButton::clicked, [this] { ++modifies; });
    }
    QLineEdit* locked = new QLineEdit;
    QLineEdit* name = new QLineEdit;
    QPushButton* modify = new QPushButton(QStringLiteral("&Modify"));
    QPushButton* cancel = new QPushButton(QStringLiteral("&Cancel"));
    int modifies = 0;
    bool boxesEnabled = true;
    QWidget* focusOnLoad = nullptr;

protected:
    void onLoad() override
    {
        locked->setEnabled(boxesEnabled);
        name->setEnabled(boxesEnabled);
        if (focusOnLoad)
            focusOnLoad->setFocus();
    }
};

// A host made the active window, as the keyboard needs.
struct ActiveHost {
    ActiveHost()
    {
        ws.createDatabase();
        host = std::make_unique<TestHost>(ws);
        host->main->activateWindow();
        if (!QTest::qWaitForWindowActive(host->main.get()))
            qWarning("host not active");
    }
    FormWindow* form() { return host->workspace->window<FormWindow>(); }
    TestWorkspace ws;
    std::unique_ptr<TestHost> host;
};

} // namespace

class TestChildWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lockIsAPlainSwitch()
    {
        TestWorkspace ws;
        ws.createDatabase();
        TestHost host(ws);
        QVERIFY(!host.workspace->menusLocked());
        SmallWindow* first = host.workspace->open<SmallWindow>();
        QVERIFY(host.workspace->menusLocked());
        OtherWindow* second = host.workspace->open<OtherWindow>();
        QVERIFY(host.workspace->menusLocked());
        second->unload();  // closing either lifts the lock for all
        QVERIFY(!host.workspace->menusLocked());
        QVERIFY(first->isLoaded());
        first->subWindow()->close();
        QVERIFY(!first->isLoaded());
        QCOMPARE(first->unloads, 1);
    }

    // Closing the active window hands the keyboard to the working window still open, so that a
    // keyboard user is never left without one.
    void closingHandsTheFocusToTheWindowLeftOpen()
    {
        ActiveHost a;
        SmallWindow* first = a.host->workspace->open<SmallWindow>();
        OtherWindow* second = a.host->workspace->open<OtherWindow>();
        QTRY_VERIFY(second->box->hasFocus());
        second->unload();
        QTRY_COMPARE(a.host->area->activeSubWindow(), first->subWindow());
        QTRY_VERIFY(first->box->hasFocus());
        first->unload();  // the last one: nothing to hand over to
        QTRY_VERIFY(!a.host->area->activeSubWindow() || !a.host->area->activeSubWindow()->isVisible());
    }

    void oneObjectKeepsItsStateAcrossOpenings()
    {
        TestWorkspace ws;
        ws.createDatabase();
        TestHost host(ws);
        SmallWindow* w = host.workspace->open<SmallWindow>();
        w->box->setText(QStringLiteral("kept"));
        w->unload();
        QCOMPARE(host.workspace->open<SmallWindow>(), w);
        QCOMPARE(w->box->text(), QStringLiteral("kept"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->loads, 2);
        host.workspace->open<SmallWindow>();  // already loaded: shown, not loaded again
        QCOMPARE(w->loads, 2);
    }

    void placedLeftOfAndAboveTheCentre()
    {
        TestWorkspace ws;
        ws.createDatabase();
        TestHost host(ws, QSize(1000, 800));
        SmallWindow* w = host.workspace->open<SmallWindow>();
        const QWidget* main = host.main.get();
        const double px = main->logicalDpiX() / 1440.0;  // pixels per twip
        const QRect frame = w->subWindow()->frameGeometry();
        QCOMPARE(frame.left(), qRound(((main->frameGeometry().width() - frame.width()) / 2.0 - 500 * px)));
        QCOMPARE(frame.top(), qRound(((main->frameGeometry().height() - frame.height()) / 2.0 - 1000 * px)));
    }

    // Enter moves from a box to the button; the next Enter presses it.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ActiveHost h;
        FormWindow* w = h.host->workspace->open<FormWindow>();
        QTRY_COMPARE(QApplication::focusWidget(), w->name);
        QTest::keyClick(w->name, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), w->modify);
        QCOMPARE(w->modifies, 0);
        QTest::keyClick(w->modify, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w->modifies, 1);
        QTest::keyClick(w->modify, Qt::Key(key), Qt::ShiftModifier);  // not plain Enter
        QCOMPARE(w->modifies, 1);
    }

    // Alt+M presses the window's Modify, although the main window has a Master menu, whether
    // that menu is enabled or not; with no working window the menu opens as ever.
    void windowAcceleratorsWinOverTheMenus_data()
    {
        QTest::addColumn<bool>("menuEnabled");
        QTest::newRow("menu enabled") << true;
        QTest::newRow("menu disabled") << false;
    }
    void windowAcceleratorsWinOverTheMenus()
    {
        QFETCH(bool, menuEnabled);
        ActiveHost h;
        QMenu* master = h.host->main->menuBar()->addMenu(QStringLiteral("&Master"));
        master->addAction(QStringLiteral("&Bank"));
        master->menuAction()->setEnabled(menuEnabled);
        FormWindow* w = h.host->workspace->open<FormWindow>();
        QTRY_COMPARE(QApplication::focusWidget(), w->name);
        for (int press = 1; press <= 2; ++press) {
            QTest::keyClick(w->name, Qt::Key_M, Qt::AltModifier);
            QTRY_COMPARE(w->modifies, press);
            QVERIFY(!QApplication::activePopupWidget());
        }
        if (!menuEnabled)
            return;
        w->unload();
        h.host->main->setFocus();
        QTest::keyClick(h.host->main.get(), Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), master);
        master->close();
        QCOMPARE(w->modifies, 2);
    }

    // Each loading opens in the first control the user can change, not where the focus was
    // when the window last closed; a locked box is passed over, and a window whose boxes are
    // all disabled opens on its first button. A focus that onLoad sets stands.
    void opensInTheFirstControlTheUserCanChange_data()
    {
        QTest::addColumn<bool>("boxesEnabled");
        QTest::addColumn<QString>("onLoadFocus");
        QTest::addColumn<QString>("expected");
        QTest::newRow("locked box passed over") << true << "" << "name";
        QTest::newRow("boxes disabled") << false << "" << "cmdModify";
        QTest::newRow("chosen by the window") << true << "cmdCancel" << "cmdCancel";
    }
    void opensInTheFirstControlTheUserCanChange()
    {
        QFETCH(bool, boxesEnabled);
        QFETCH(QString, onLoadFocus);
        QFETCH(QString, expected);
        ActiveHost h;
        FormWindow* w = h.form();
        w->boxesEnabled = boxesEnabled;
        w->focusOnLoad = onLoadFocus.isEmpty() ? nullptr : w->findChild<QWidget*>(onLoadFocus);
        for (int opening = 0; opening < 2; ++opening) {
            w->load();
            QTRY_VERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), expected);
            w->locked->setFocus();  // where the user leaves it
            w->unload();
        }
    }
};

TELQUOR_TEST_MAIN(TestChildWindow)
#include "tst_childwindow.moc"
