/*
 * Viewer window that shows a laid-out report one page at a time, with page buttons, a zoom list,
 * printing and PDF export. setReport takes a layout and title; showPage clamps the index and hands
 * that page and the page size to the ReportPreview widget. The preview sizes itself from the page
 * size and zoom and paints with paintPage. updatePaging keeps the label and buttons in step with
 * page_. print and saveAsPdf emit printed only after a full write, and a set askPrinter or
 * askPdfPath replaces their dialogs.
 */
#include "reportwindow.h"

#include "core/report/reportpainter.h"
#include "core/units.h"
#include "widgets/messages.h"
#include "widgets/windowparts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The zoom levels offered; index 2, which is 100%, is the starting choice.
constexpr int ZoomPercents[] = {50, 75, 100, 125, 150, 200};

} // namespace

ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("preview"));
}

void ReportPreview::setPage(const ReportPage* page, QSizeF pageTwips)
{
    // The page is kept as a pointer into the viewer's layout_. It holds only until setReport
    // replaces that layout, and setReport sets a new page straight away.
    page_ = page;
    pageTwips_ = pageTwips;
    // Resizing to sizeHint lets the scroll area show scroll bars for the new size.
    resize(sizeHint());
    update();
}

void ReportPreview::setZoom(double zoom)
{
    zoom_ = zoom;
    resize(sizeHint());
    update();
}

QSize ReportPreview::sizeHint() const
{
    const double dpi = logicalDpiX();
    // Each axis uses its own DPI, and qCeil rounds up so the page is never clipped by a pixel. For
    // example, 1440 twips at 96 dpi is 96 px, and 120 px at 125%.
    return QSize(qCeil(Units::twipsToPixels(pageTwips_.width(), dpi) * zoom_),
                 qCeil(Units::twipsToPixels(pageTwips_.height(), logicalDpiY()) * zoom_));
}

void ReportPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // White fills the widget even with no page, so an empty report shows a blank sheet.
    painter.fillRect(rect(), Qt::white);
    if (!page_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The zoom is applied through the painter's scale, so paintPage is given the same page at
    // every zoom.
    painter.scale(zoom_, zoom_);
    paintPage(painter, *page_);
}

ReportViewer::ReportViewer(const QString& caption, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(caption);

    first_ = imageButton("cmdFirst", QString(), QStyle::SP_MediaSkipBackward, this);
    previous_ = imageButton("cmdPrevious", QString(), QStyle::SP_MediaSeekBackward, this);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    next_ = imageButton("cmdNext", QString(), QStyle::SP_MediaSeekForward, this);
    last_ = imageButton("cmdLast", QString(), QStyle::SP_MediaSkipForward, this);
    first_->setToolTip(QStringLiteral("First page"));
    previous_->setToolTip(QStringLiteral("Previous page"));
    next_->setToolTip(QStringLiteral("Next page"));
    last_->setToolTip(QStringLiteral("Last page"));

    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("cboZoom"));
    for (int percent : ZoomPercents)
        zoom_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    zoom_->setCurrentIndex(2);

    print_ = imageButton("cmdPrint", QStringLiteral("&Print"), QStyle::SP_DialogSaveButton, this);
    pdf_ = imageButton("cmdPdf", QStringLiteral("Save as P&DF"), QStyle::SP_DriveFDIcon, this);

    // The preview has no parent here; setWidget puts it under the scroll area.
    preview_ = new ReportPreview;
    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(preview_);

    auto* bar = new QHBoxLayout;
    bar->addWidget(first_);
    bar->addWidget(previous_);
    bar->addWidget(pageLabel_);
    bar->addWidget(next_);
    bar->addWidget(last_);
    bar->addSpacing(12);
    bar->addWidget(zoom_);
    bar->addStretch();
    bar->addWidget(print_);
    bar->addWidget(pdf_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);
    resize(1000, 640);

    connect(first_, &QPushButton::clicked, this, [this] { showPage(0); });
    // Previous and Next may ask for an index past either end; showPage clamps it.
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // The item data holds the factor, for example 1.25 for 125%.
    connect(zoom_, &QComboBox::currentIndexChanged, this,
            [this] { preview_->setZoom(zoom_->currentData().toDouble()); });
    connect(print_, &QPushButton::clicked, this, &ReportViewer::print);
    connect(pdf_, &QPushButton::clicked, this, &ReportViewer::saveAsPdf);
    // With no report yet the count is 0, so the label reads "Page 0 of 0" and every button is
    // disabled.
    updatePaging();
}

void ReportViewer::setReport(ReportLayout layout, const QString& title)
{
    layout_ = std::move(layout);
    title_ = title;
    page_ = -1;
    showPage(0);
}

void ReportViewer::present()
{
    show();
    raise();
    activateWindow();
}

void ReportViewer::showPage(int index)
{
    // The index is clamped to 0..count-1; an empty report clamps to 0 and the preview is given no
    // page. With 3 pages, index 5 becomes 2.
    index = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    page_ = index;
    preview_->setPage(index < pageCount() ? &layout_.pages[size_t(index)] : nullptr, layout_.pageSize);
    updatePaging();
}

void ReportViewer::setZoom(double zoom)
{
    // Only a factor in the list is taken, so 0.9 is ignored. Changing the index reaches the
    // preview through the currentIndexChanged connection.
    const int at = zoom_->findData(zoom);
    if (at >= 0)
        zoom_->setCurrentIndex(at);
}

void ReportViewer::updatePaging()
{
    const int count = pageCount();
    // The label counts pages from 1, for example "Page 3 of 7" for page_ 2 of 7.
    pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(count ? page_ + 1 : 0).arg(count));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    print_->setEnabled(count > 0);
    pdf_->setEnabled(count > 0);
}

bool ReportViewer::choosePrinter(QPrinter& printer)
{
    // A set askPrinter replaces the dialog entirely, so the page-range options below are never set
    // for it.
    if (askPrinter)
        return askPrinter(printer);
    QPrintDialog dialog(&printer, this);
    // Every page prints, so that what is recorded as printed is the whole report.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool ReportViewer::print()
{
    if (layout_.pages.empty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // The job is named after the report title, or after the window caption when no title was
    // given.
    printer.setDocName(title_.isEmpty() ? windowTitle() : title_);
    printer.setPageLayout(layout_.pageLayout);
    printer.setFullPage(true);
    if (!choosePrinter(printer))
        return false;
    // The items are measured from the paper's corner, whatever the dialog did with margins.
    printer.setFullPage(true);
    printer.setPrintRange(QPrinter::AllPages);

    QPainter painter;
    if (!painter.begin(&printer)) {
        Messages::warning(this, QStringLiteral("The report could not be sent to the printer."));
        return false;
    }
    for (size_t i = 0; i < layout_.pages.size(); ++i) {
        // newPage is called only between pages, never before the first. On a failure the painter
        // is ended before the message is shown.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            Messages::warning(this, QStringLiteral("The report could not be sent to the printer."));
            return false;
        }
        paintPage(painter, layout_.pages[i]);
    }
    // Both the painter's end and the printer's state are checked, since a job can still fail after
    // every page was painted.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        Messages::warning(this, QStringLiteral("The report could not be sent to the printer."));
        return false;
    }
    // printed is emitted only after every page went out without an error; a cancelled dialog
    // returns false without it.
    Q_EMIT printed();
    return true;
}

QString ReportViewer::choosePdfPath()
{
    if (askPdfPath)
        return askPdfPath();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = title_.isEmpty() ? windowTitle() : title_;
    // Characters that file names on common systems do not allow become spaces, so "Report 1/2"
    // becomes "Report 1 2".
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral(" "));
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"),
                                                QDir(folder).filePath(name + QStringLiteral(".pdf")),
                                                QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled and is returned as it is. Otherwise ".pdf" is
    // added unless the path already ends with it in any case.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

bool ReportViewer::saveAsPdf()
{
    if (layout_.pages.empty())
        return false;
    const QString path = choosePdfPath();
    if (path.isEmpty())
        return false;
    // writePdf works from the whole layout and not from the preview, so the zoom has no effect on
    // the file.
    if (Status s = writePdf(layout_, path, title_); !s) {
        Messages::warning(this, s.error());
        return false;
    }
    Q_EMIT printed();
    return true;
}
