// Child windows: placement over the main window, the menu lock, one object for the run.
#include "widgets/childwindow.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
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
};

TELQUOR_TEST_MAIN(TestChildWindow)
#include "tst_childwindow.moc"
