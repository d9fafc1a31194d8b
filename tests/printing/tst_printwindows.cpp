// The print dialog with its pick list, the list of cheques to print and the cheque report
// window, driven through the real windows on a real database.
#include "core/connection.h"
#include "printing/chequereport.h"
#include "printing/chequetablemodel.h"
#include "printing/listtoprintwindow.h"
#include "printing/picklistwindow.h"
#include "printing/printdialogwindow.h"
#include "printing/printingwindows.h"
#include "support/printfixture.h"
#include "support/reportfixture.h"
#include "support/testsupport.h"
#include "widgets/messages.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>

namespace {

struct Fixture {
    Fixture()
    {
        ws.createDatabase();
        host = std::make_unique<TestHost>(ws);
        addBank(db(), 1, QStringLiteral("Axis"), QStringLiteral("Orvantis Exports Ltd"));
        addBank(db(), 2, QStringLiteral("HDFC"), QStringLiteral("Orvantis"));
        addCheque(db(), {"Axis", 5, "Ramesh Kumar"});
        addCheque(db(), {"HDFC", 5, "Sohan Lal"});
        addCheque(db(), {"HDFC", 7, "Ravi Shankar", false, true, 123450});
        addCheque(db(), {"HDFC", 8, "Other Queued"});
        Messages::takeShown();
    }
    Database& db() { return ws.connection->db(); }
    Workspace& workspace() { return *host->workspace; }

    PrintDialogWindow* dialog() { return workspace().window<PrintDialogWindow>(); }
    QLineEdit* numberBox() { return dialog()->findChild<QLineEdit*>(QStringLiteral("txtSrNo")); }
    QString label(const char* name) { return dialog()->findChild<QLabel*>(QLatin1String(name))->text(); }
    QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QLatin1String(name)); }
    PickListWindow* pickList() { return workspace().window<PickListWindow>(); }
    QLineEdit* searchBox() { return pickList()->findChild<QLineEdit*>(QStringLiteral("TxtSearch")); }
    ChequeReportWindow* report()
    {
        return workspace().hasWindow<ChequeReportWindow>() ? workspace().window<ChequeReportWindow>() : nullptr;
    }
    bool reportShown() { return report() && report()->isVisible(); }
    // The text an item prints on a page of the open report; "(hidden)" when it does not print.
    QString printed(int page, const char* item)
    {
        const PlacedItem* placed = report()->report().pages.at(size_t(page)).first(QLatin1String(item));
        return placed ? placed->text : QStringLiteral("(hidden)");
    }
    // Sends the next print of the report to a PDF file instead of a printer.
    QString printToPdf()
    {
        const QString path = ws.path(QStringLiteral("printed.pdf"));
        report()->askPrinter = [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        return path;
    }
    void openDialogWithPickList()
    {
        openPrintDialog(workspace());
        numberBox()->setFocus();
        QTest::keyClick(numberBox(), Qt::Key_Return);
    }
    void pickRow(int row)
    {
        QTableView* grid = pickList()->grid();
        grid->setCurrentIndex(grid->model()->index(row, 0));
        QTest::keyClick(grid, Qt::Key_Return);
    }

    ListToPrintWindow* list() { return workspace().window<ListToPrintWindow>(); }
    QComboBox* bankBox() { return list()->findChild<QComboBox*>(QStringLiteral("Combo1")); }
    QCheckBox* showAll() { return list()->findChild<QCheckBox*>(QStringLiteral("Check1")); }
    void chooseBank(const QString& name)
    {
        const int at = bankBox()->findText(name);
        bankBox()->setCurrentIndex(at);
        Q_EMIT bankBox()->activated(at);
    }
    QStringList listed()
    {
        QStringList rows;
        ChequeTableModel* m = list()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->text(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    TestWorkspace ws;
    std::unique_ptr<TestHost> host;
};

} // namespace

class TestPrintWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void okRefusesWithoutACheque_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("blanks") << QStringLiteral("   ") << QStringList{};
        QTest::newRow("not whole") << QStringLiteral("12.5")
                                   << QStringList{"Enter the cheque number as a whole number."};
        QTest::newRow("not a number") << QStringLiteral("abc")
                                      << QStringList{"Enter the cheque number as a whole number."};
        // Without a pick there is no bank to find the number in.
        QTest::newRow("typed without a pick") << QStringLiteral("5") << QStringList{"No cheque was found to print."};
    }
    void okRefusesWithoutACheque()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        Fixture f;
        openPrintDialog(f.workspace());
        f.numberBox()->setText(typed);
        f.button(f.dialog(), "cmdOk")->click();
        QCOMPARE(shownTexts(), messages);
        QVERIFY(f.dialog()->isLoaded());
        QVERIFY(!f.reportShown());
    }

    // Enter opens the pick list; a pick fills the dialog; the number edited after the pick is
    // printed from the picked bank.
    void pickThenEditedNumberPrints()
    {
        Fixture f;
        f.openDialogWithPickList();
        QAbstractItemModelTester tester(f.pickList()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.pickList()->isVisible());
        QCOMPARE(f.pickList()->windowTitle(), QStringLiteral("Selection"));
        QCOMPARE(f.pickList()->model()->rows().size(), size_t(4));

        QTest::keyClicks(f.searchBox(), QStringLiteral("s"));
        const auto& rows = f.pickList()->model()->rows();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].bankName, QStringLiteral("HDFC"));
        f.pickRow(0);
        QVERIFY(!f.pickList()->isVisible());
        QCOMPARE(f.numberBox()->text(), QStringLiteral("5"));
        QCOMPARE(f.label("Label3"), QStringLiteral("Sohan Lal"));
        QCOMPARE(f.label("Label4"), QStringLiteral("HDFC"));

        f.numberBox()->setText(QStringLiteral("7"));
        f.button(f.dialog(), "cmdOk")->click();
        QVERIFY(f.reportShown());
        QVERIFY(!f.dialog()->isLoaded());
        QCOMPARE(f.report()->cheques(), (std::vector<ChequeKey>{{"HDFC", 7}}));
        QCOMPARE(f.printed(0, "txtPay_to"), QStringLiteral("Ravi Shankar"));
        QCOMPARE(f.printed(0, "txtAmount"), QStringLiteral("1,234.50"));
        QCOMPARE(f.report()->windowTitle(), f.ws.settings->value(Settings::ProductTitle));
        QVERIFY(Messages::takeShown().isEmpty());
    }

    // The same number in two banks: the pick carries its row's bank.
    void pickCarriesTheRowsBank()
    {
        Fixture f;
        f.openDialogWithPickList();
        // By number, then bank: Axis 5, HDFC 5, HDFC 7, HDFC 8.
        QCOMPARE(f.pickList()->model()->text(0, 3), QStringLiteral("Axis"));
        QTableView* grid = f.pickList()->grid();
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(!f.pickList()->isVisible());
        QCOMPARE(f.label("Label4"), QStringLiteral("HDFC"));
        f.button(f.dialog(), "cmdOk")->click();
        QCOMPARE(f.printed(0, "txtPay_to"), QStringLiteral("Sohan Lal"));
    }

    void pickListKeys()
    {
        Fixture f;
        f.openDialogWithPickList();
        QTest::keyClicks(f.searchBox(), QStringLiteral("R'a["));
        QCOMPARE(f.searchBox()->text(), QStringLiteral("Ra"));
        QCOMPARE(f.pickList()->model()->rows().size(), size_t(2));
        // Enter in the search box moves to the grid; Esc there closes the list.
        QTest::keyClick(f.searchBox(), Qt::Key_Return);
        QCOMPARE(f.pickList()->focusWidget(), f.pickList()->grid());
        QTest::keyClick(f.pickList()->grid(), Qt::Key_Escape);
        QVERIFY(!f.pickList()->isVisible());

        // Enter again opens it afresh: search cleared, every cheque listed; Esc from the box.
        f.numberBox()->setFocus();
        QTest::keyClick(f.numberBox(), Qt::Key_Return);
        QVERIFY(f.pickList()->isVisible());
        QCOMPARE(f.searchBox()->text(), QString());
        QCOMPARE(f.pickList()->model()->rows().size(), size_t(4));
        QTest::keyClick(f.searchBox(), Qt::Key_Escape);
        QVERIFY(!f.pickList()->isVisible());
        QVERIFY(f.dialog()->isLoaded());
    }

    // An open list follows the cheques as they change, keeping its search.
    void pickListFollowsChanges()
    {
        Fixture f;
        f.openDialogWithPickList();
        QTest::keyClicks(f.searchBox(), QStringLiteral("R"));
        QCOMPARE(f.pickList()->model()->rows().size(), size_t(2));
        addCheque(f.db(), {"Axis", 11, "Rani"});
        Q_EMIT f.ws.connection->changes().chequesChanged();
        QCOMPARE(f.pickList()->model()->rows().size(), size_t(3));
        QCOMPARE(f.searchBox()->text(), QStringLiteral("R"));
    }

    // The blank row of an empty list picks nothing.
    void blankRowPicksNothing()
    {
        Fixture f;
        f.openDialogWithPickList();
        QTest::keyClicks(f.searchBox(), QStringLiteral("Nobody"));
        QCOMPARE(f.pickList()->grid()->model()->rowCount(), 1);
        f.pickRow(0);
        QVERIFY(f.pickList()->isVisible());
        QCOMPARE(f.numberBox()->text(), QString());
    }

    // The number column is fixed: painted like the headings and outside the selection; a row
    // entered through it is picked all the same.
    void pickListNumberColumnIsFixed()
    {
        Fixture f;
        f.openDialogWithPickList();
        QAbstractItemModel* m = f.pickList()->grid()->model();
        QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsSelectable));
        QVERIFY(m->index(0, 0).data(Qt::BackgroundRole).isValid());
        QVERIFY(m->flags(m->index(0, 1)) & Qt::ItemIsSelectable);
        QVERIFY(!m->index(0, 1).data(Qt::BackgroundRole).isValid());
        f.pickRow(1);
        QCOMPARE(f.numberBox()->text(), m->index(1, 0).data().toString());
        QCOMPARE(f.label("Label4"), m->index(1, 3).data().toString());
    }

    // A pick after the dialog was closed only closes the list.
    void pickAfterDialogClosed()
    {
        Fixture f;
        f.openDialogWithPickList();
        f.button(f.dialog(), "cmdCancel")->click();
        QVERIFY(!f.dialog()->isLoaded());
        QVERIFY(f.pickList()->isVisible());
        f.pickRow(0);
        QVERIFY(!f.pickList()->isVisible());
        QVERIFY(!f.dialog()->isLoaded());
        QVERIFY(!f.reportShown());
        QVERIFY(Messages::takeShown().isEmpty());
    }

    // Closing the report without printing marks nothing; printing marks exactly its cheque.
    void printedMarksOnlyWhenPrinted_data()
    {
        QTest::addColumn<bool>("toPdf");
        QTest::newRow("printer") << false;
        QTest::newRow("pdf") << true;
    }
    void printedMarksOnlyWhenPrinted()
    {
        QFETCH(bool, toPdf);
        Fixture f;
        printCheque(f.workspace(), {"HDFC", 7});
        QVERIFY(f.reportShown());
        f.report()->close();
        QCOMPARE(chequeFlags(*f.ws.reopen(), "HDFC", 7), (ChequeFlags{false, true}));

        printCheque(f.workspace(), {"HDFC", 7});
        const QString pdf = toPdf ? f.ws.path(QStringLiteral("saved.pdf")) : f.printToPdf();
        f.report()->askPdfPath = [pdf] { return pdf; };
        QVERIFY(toPdf ? f.report()->saveAsPdf() : f.report()->print());
        QString error;
        QVERIFY(!pdfWords(pdf, &error).empty());
        auto file = f.ws.reopen();
        QCOMPARE(chequeFlags(*file, "HDFC", 7), (ChequeFlags{true, false}));
        QCOMPARE(chequeFlags(*file, "HDFC", 8), (ChequeFlags{false, true}));
        QCOMPARE(chequeFlags(*file, "HDFC", 5), (ChequeFlags{false, true}));
        QVERIFY(Messages::takeShown().isEmpty());
    }

    void failedMarkIsSaid()
    {
        Fixture f;
        printCheque(f.workspace(), {"HDFC", 7});
        QVERIFY(f.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON Cheque BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        f.printToPdf();
        QVERIFY(f.report()->print());
        const QStringList texts = shownTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts[0].startsWith(QStringLiteral("The cheques were printed, but they could not be marked printed.")));
    }

    // A new print replaces what the open report shows; the XX choice of the workspace holds.
    void newPrintReplacesAndKeepsXX()
    {
        Fixture f;
        printCheque(f.workspace(), {"Axis", 5});
        ChequeReportWindow* first = f.report();
        QCOMPARE(f.printed(0, "text1"), QStringLiteral("(hidden)"));
        f.workspace().printXXBeforeAmount = true;
        printCheque(f.workspace(), {"HDFC", 7});
        QCOMPARE(f.report(), first);
        QCOMPARE(f.report()->pageCount(), 1);
        QCOMPARE(f.report()->cheques(), (std::vector<ChequeKey>{{"HDFC", 7}}));
        QCOMPARE(f.printed(0, "text1"), QStringLiteral("XX1,234.50"));
        QCOMPARE(f.printed(0, "txtAmount"), QStringLiteral("(hidden)"));
    }

    void deletedChequeIsNotFound()
    {
        Fixture f;
        printCheque(f.workspace(), {"HDFC", 99});
        QCOMPARE(shownTexts(), QStringList{"No cheque was found to print."});
        QVERIFY(!f.reportShown());
    }

    // A cheque the register holds under a bank that is not in the bank list has no layout: the
    // dialog says so and where to add the bank, and stays open.
    void chequeOfABankNotInTheListSaysToAddTheBank()
    {
        Fixture f;
        addCheque(f.db(), {"Lost Bank", 9, "Zoe Lost"});
        f.openDialogWithPickList();
        QTest::keyClicks(f.searchBox(), QStringLiteral("Zoe"));
        f.pickRow(0);
        QCOMPARE(f.label("Label4"), QStringLiteral("Lost Bank"));
        f.button(f.dialog(), "cmdOk")->click();
        QCOMPARE(shownTexts(), QStringList{"This cheque's bank \"Lost Bank\" is not in the bank list, so it has no "
                                           "layout to print on. Add the bank under Master > Bank to print it."});
        QVERIFY(f.dialog()->isLoaded());
        QVERIFY(!f.reportShown());
    }

    // A bank choice lists its unprinted cheques; Show All ticked lists all of them, unticked
    // those queued; choosing a bank while ticked lists its unprinted ones again.
    void listToPrintRows()
    {
        Fixture f;
        addCheque(f.db(), {"Axis", 2, "Printed Queued", true, true, 50});
        addCheque(f.db(), {"Axis", 9, "Printed Done", true, false, 70});
        addCheque(f.db(), {"Axis", 3, "Waiting", false, false, 100050});
        openReportWindow(f.workspace(), ReportWindow::ListToPrint);
        QAbstractItemModelTester tester(f.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(f.bankBox()->currentText(), QStringLiteral("Axis"));
        const QStringList unprinted{"3|05/03/2024|Waiting|1000.5|No", "5|05/03/2024|Ramesh Kumar|1000|Yes"};
        QCOMPARE(f.listed(), unprinted);

        f.showAll()->click();
        QCOMPARE(f.listed().size(), 4);
        f.showAll()->click();
        QCOMPARE(f.listed(), (QStringList{"2|05/03/2024|Printed Queued|0.5|Yes", "5|05/03/2024|Ramesh Kumar|1000|Yes"}));
        f.showAll()->click();
        f.chooseBank(QStringLiteral("HDFC"));
        QVERIFY(f.showAll()->isChecked());
        QCOMPARE(f.listed().size(), 3);
        f.chooseBank(QStringLiteral("Axis"));
        QCOMPARE(f.listed(), unprinted);
    }

    // The first four columns are centred, the fifth is not; Tab leaves the grid; a new opening
    // starts unticked on the first bank, whatever the last one showed.
    void listToPrintLookAndReopening()
    {
        Fixture f;
        openReportWindow(f.workspace(), ReportWindow::ListToPrint);
        ChequeTableModel* m = f.list()->model();
        for (int c = 0; c < 4; ++c)
            QCOMPARE(Qt::Alignment(m->index(0, c).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                     Qt::AlignHCenter);
        QVERIFY(!m->index(0, 4).data(Qt::TextAlignmentRole).isValid());

        // Tab leaves the grid for Print, Shift+Tab comes back: it never walks the cells.
        QWidget* grid = f.list()->findChild<QWidget*>(QStringLiteral("MSFlexGrid1"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(f.list()->focusWidget(), f.button(f.list(), "Command1"));
        QTest::keyClick(f.list()->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.list()->focusWidget(), grid);

        f.chooseBank(QStringLiteral("HDFC"));
        f.showAll()->click();
        f.button(f.list(), "Command2")->click();
        QVERIFY(!f.list()->isLoaded());
        openReportWindow(f.workspace(), ReportWindow::ListToPrint);
        QVERIFY(!f.showAll()->isChecked());
        QCOMPARE(f.bankBox()->currentText(), QStringLiteral("Axis"));
        QCOMPARE(f.listed(), QStringList{"5|05/03/2024|Ramesh Kumar|1000|Yes"});
    }

    // Print prints exactly the listed cheques of the chosen bank on its layout; printing them
    // marks them and the list shows what is left.
    void listToPrintPrintsTheList()
    {
        Fixture f;
        addCheque(f.db(), {"HDFC", 4, "Done Before", true, false});
        openReportWindow(f.workspace(), ReportWindow::ListToPrint);
        f.chooseBank(QStringLiteral("HDFC"));
        QCOMPARE(f.listed().size(), 3);
        f.button(f.list(), "Command1")->click();
        QVERIFY(f.reportShown());
        QCOMPARE(f.report()->cheques(), (std::vector<ChequeKey>{{"HDFC", 5}, {"HDFC", 7}, {"HDFC", 8}}));
        QCOMPARE(f.report()->pageCount(), 3);
        // "Orvantis" is 8 characters of 140 twips.
        QCOMPARE(f.report()->report().pages[0].first(QStringLiteral("txtCompany_Name"))->rect.width(), 1120.0);
        QVERIFY(f.list()->isLoaded());

        f.printToPdf();
        QVERIFY(f.report()->print());
        QCOMPARE(f.listed(), QStringList{});
        auto file = f.ws.reopen();
        QCOMPARE(chequeFlags(*file, "HDFC", 8), (ChequeFlags{true, false}));
        QCOMPARE(chequeFlags(*file, "Axis", 5), (ChequeFlags{false, true}));

        f.button(f.list(), "Command1")->click();
        QCOMPARE(shownTexts(), QStringList{"No cheque was found to print."});
    }
};

TELQUOR_TEST_MAIN(TestPrintWindows)
#include "tst_printwindows.moc"
