// The Report menu's openings of the register reports' selection windows.
#include "printing/printingwindows.h"
#include "widgets/childwindow.h"
#include "support/testsupport.h"

#include <QApplication>

class TestReportMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each ReportWindow value must open the selection window that carries this object name.
    void opensEachSelectionWindow_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::newRow("Cheque No Wise") << int(ReportWindow::ChequeNoWise) << "BankSelection";
        QTest::newRow("Date Wise") << int(ReportWindow::DateWise) << "ReportDate";
        QTest::newRow("Party Wise") << int(ReportWindow::PartyWise) << "Form1";
    }
    void opensEachSelectionWindow()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        TestWorkspace ws;
        ws.createDatabase();
        TestHost host(ws);
        // Opening is expected to leave the window loaded and the workspace menus locked while it
        // stays open.
        openReportWindow(*host.workspace, ReportWindow(which));
        auto* window = host.main->findChild<ChildWindow*>(name);
        QVERIFY(window);
        QVERIFY(window->isLoaded());
        // The selection windows carry the application's own title, not a report title.
        QCOMPARE(window->windowTitle(), QStringLiteral("Telquor"));
        QVERIFY(host.workspace->menusLocked());
    }
};

TELQUOR_TEST_MAIN(TestReportMenu)
#include "tst_reportmenu.moc"
