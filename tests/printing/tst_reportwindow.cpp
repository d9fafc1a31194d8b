// The report window: paging, zoom, Print through a printer and Save as PDF, read back.
#include "core/report/reportlayout.h"
#include "printing/reportwindow.h"
#include "support/reportfixture.h"
#include "support/testsupport.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Three pages, one word each.
ReportLayout threePages()
{
    // Setting newPageAfter on the detail band puts each row on a page of its own, so the three
    // rows give three pages. The landscape page is what the later checks rely on: the preview is
    // wider than it is tall, and the printer hook sees Landscape.
    Report report;
    report.page.orientation = QPageLayout::Landscape;
    report.detail.height = 600;
    report.detail.newPageAfter = true;
    report.detail.items.push_back(
        ReportItem::field(QStringLiteral("word"), QRectF(1440, 1440, 3000, 300), QStringLiteral("Word"),
                          QFont(QStringLiteral("DejaVu Sans"), 12)));
    RowSet rows({QStringLiteral("Word")});
    for (const char* w : {"Alpha", "Bravo", "Charlie"})
        rows.append({QString::fromLatin1(w)});
    return layoutReport(report, rows);
}

// Turns the PDF's words into "page:text" strings with pages counted from zero, so the first page's
// word reads "0:Alpha". A read error is only passed to qWarning and the list is still returned, so
// the QCOMPARE that follows reports the mismatch instead of the test stopping here.
QStringList words(const QString& pdf)
{
    QString error;
    QStringList out;
    for (const PdfWord& w : pdfWords(pdf, &error))
        out << QStringLiteral("%1:%2").arg(w.page).arg(w.text);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return out;
}

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesAndZoom()
    {
        ReportViewer window(QStringLiteral("Telquor"));
        window.setReport(threePages(), QStringLiteral("Three"));
        window.present();
        // The title given to the constructor stays the window title. The name passed with
        // setReport ("Three") does not replace it.
        QCOMPARE(window.windowTitle(), QStringLiteral("Telquor"));
        auto* label = window.findChild<QLabel*>(QStringLiteral("lblPage"));
        auto* next = window.findChild<QPushButton*>(QStringLiteral("cmdNext"));
        auto* previous = window.findChild<QPushButton*>(QStringLiteral("cmdPrevious"));
        auto* last = window.findChild<QPushButton*>(QStringLiteral("cmdLast"));
        // The label counts pages from one, while currentPage counts from zero: one click on Next
        // from the first page gives currentPage 1. Previous is disabled on the first page, and
        // Next is disabled on the last.
        QCOMPARE(label->text(), QStringLiteral("Page 1 of 3"));
        QVERIFY(!previous->isEnabled());
        next->click();
        QCOMPARE(window.currentPage(), 1);
        last->click();
        QCOMPARE(label->text(), QStringLiteral("Page 3 of 3"));
        QVERIFY(!next->isEnabled());

        auto* preview = window.findChild<ReportPreview*>(QStringLiteral("preview"));
        // The size at the default zoom is taken before setZoom, so that the doubled width can be
        // measured against it.
        const QSize at100 = preview->size();
        window.setZoom(2.0);
        QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("cboZoom"))->currentText(), QStringLiteral("200%"));
        // Two pixels of slack allow for rounding when the page is scaled. For example, a width of
        // 1123 at 200% is accepted anywhere from 2244 to 2248.
        QVERIFY(qAbs(preview->width() - 2 * at100.width()) <= 2);
        // Landscape A4 at 96 dpi is about 1123 by 794 pixels.
        QVERIFY(at100.width() > at100.height());

        // A new report replaces the old one and starts at its first page.
        window.setReport(threePages(), QStringLiteral("Again"));
        // The window was on page index 2 after Last. Loading a report moves it back to index 0.
        QCOMPARE(window.currentPage(), 0);
    }

    // Print and Save as PDF write every page and say so; a cancelled dialog says nothing.
    void printAndSave()
    {
        // QTemporaryDir deletes its folder and both PDF files when the test ends.
        QTemporaryDir dir;
        ReportViewer window(QStringLiteral("Telquor"));
        window.setReport(threePages(), QStringLiteral("Three"));
        QSignalSpy printed(&window, &ReportViewer::printed);

        // The ask hooks stand in for the printer and file dialogs. Returning false, or an empty
        // path, acts as a cancel: print and saveAsPdf then return false and emit nothing.
        window.askPrinter = [](QPrinter&) { return false; };
        QVERIFY(!window.print());
        window.askPdfPath = [] { return QString(); };
        QVERIFY(!window.saveAsPdf());
        QCOMPARE(printed.count(), 0);

        const QString printerFile = dir.filePath(QStringLiteral("printer.pdf"));
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        // The hook records the orientation the window set on the printer before asking. It then
        // sends the output to a PDF file, so what a printer would get can be read back page by
        // page.
        window.askPrinter = [&](QPrinter& printer) {
            orientation = printer.pageLayout().orientation();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printerFile);
            return true;
        };
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("cmdPrint")) != nullptr);
        QVERIFY(window.print());
        QCOMPARE(orientation, QPageLayout::Landscape);
        QCOMPARE(words(printerFile), (QStringList{"0:Alpha", "1:Bravo", "2:Charlie"}));

        const QString pdfFile = dir.filePath(QStringLiteral("saved.pdf"));
        window.askPdfPath = [&] { return pdfFile; };
        QVERIFY(window.saveAsPdf());
        QCOMPARE(words(pdfFile), (QStringList{"0:Alpha", "1:Bravo", "2:Charlie"}));
        // One emission comes from Print and one from Save as PDF. The two cancelled calls added
        // none.
        QCOMPARE(printed.count(), 2);
        QVERIFY(Messages::takeShown().isEmpty());
    }

    void failedPdfIsSaid()
    {
        ReportViewer window(QStringLiteral("Telquor"));
        window.setReport(threePages(), QStringLiteral("Three"));
        QSignalSpy printed(&window, &ReportViewer::printed);
        // The path points into a folder that does not exist, so writing the file fails.
        window.askPdfPath = [] { return QStringLiteral("/nonexistent-folder/x.pdf"); };
        QVERIFY(!window.saveAsPdf());
        // On failure, printed is not emitted. Exactly one message is shown instead, saying the
        // file cannot be written.
        QCOMPARE(printed.count(), 0);
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.contains(QStringLiteral("cannot be written")));
    }
};

TELQUOR_TEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
