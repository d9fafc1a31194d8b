/*
 * Describes the two cheque register reports as data and shows them. The data is bands of placed
 * labels, fields bound to columns, column sums and rules. chequeReportRows turns cheques into a
 * RowSet whose column names the fields and sums refer to, and registerReport and payeeReport build
 * the layouts. The show template lays a report out against the rows and hands the pages to the one
 * viewer window of its kind, which it gets from the workspace.
 */
#include "registerreports.h"

#include "registerchoice.h"

#include "core/fontstring.h"
#include "core/settings.h"
#include "widgets/workspace.h"

namespace {

// A fixed text in a rectangle, or an empty one whose source is set afterwards. It defaults to left
// aligned and shrinking to fit.
ReportItem label(const char* name, QRectF rect, const QString& text, const QFont& f,
                 Qt::Alignment alignment = Qt::AlignLeft, TextFit fit = TextFit::Shrink)
{
    ReportItem item = ReportItem::literal(QLatin1String(name), rect, text, f);
    item.alignment = alignment;
    item.fit = fit;
    return item;
}

// A box that reads the named RowSet column; the name must be one of those given in
// chequeReportRows.
ReportItem field(const char* name, QRectF rect, const char* column, const QFont& f, ValueFormat format,
                 Qt::Alignment alignment = Qt::AlignLeft, TextFit fit = TextFit::Shrink)
{
    ReportItem item = ReportItem::field(QLatin1String(name), rect, QLatin1String(column), f, format);
    item.alignment = alignment;
    item.fit = fit;
    return item;
}

// Starts as an empty literal, then switches its source to Sum over the named column, formatted
// Plain; it keeps the default Shrink fit.
ReportItem sum(const char* name, QRectF rect, const char* column, const QFont& f, Qt::Alignment alignment)
{
    ReportItem item = ReportItem::literal(QLatin1String(name), rect, {}, f);
    item.source = TextSource::Sum;
    item.column = QLatin1String(column);
    item.format = ValueFormat::Plain;
    item.alignment = alignment;
    return item;
}

// A horizontal rule at height y, running from x=from to x=to. The anchor decides how the rule
// moves when its band grows.
ReportItem hline(const char* name, double y, double from, double to, LineAnchor anchor = LineAnchor::Top)
{
    return ReportItem::line(QLatin1String(name), {from, y}, {to, y}, anchor);
}

// A vertical rule at x, running from top to bottom.
ReportItem vline(const char* name, double x, double top, double bottom, LineAnchor anchor = LineAnchor::Top)
{
    return ReportItem::line(QLatin1String(name), {x, top}, {x, bottom}, anchor);
}

} // namespace

RowSet chequeReportRows(const std::vector<Cheque>& cheques)
{
    // The order of these names fixes the order in which each appended row must give its values.
    RowSet rows({QStringLiteral("Chq_No"), QStringLiteral("Chq_Date"), QStringLiteral("Printed"),
                 QStringLiteral("Pay_To"), QStringLiteral("Remark"), QStringLiteral("Amount"),
                 QStringLiteral("Bank_Name")});
    for (const Cheque& c : cheques) {
        // An invalid date and a missing amount become null QVariants instead of values. The amount
        // goes in as an exact Decimal of paise, not a floating value.
        rows.append({QVariant(c.number), c.date.isValid() ? QVariant(c.date) : QVariant(), QVariant(c.printed),
                     QVariant(c.payTo), QVariant(c.remark),
                     c.amountPaise ? QVariant::fromValue(Decimal::paise(*c.amountPaise)) : QVariant(),
                     QVariant(c.bankName)});
    }
    return rows;
}

Report registerReport(const QString& title, const QDate& today, const QLocale& locale)
{
    Report report;
    // Left, top, right and bottom margins, in the same units as the item rectangles below.
    report.page.margins = QMarginsF(100, 300, 100, 100);
    report.title = title;
    report.date = today;
    report.locale = locale;
    const QFont plain = FontSpec{.name = QStringLiteral("Arial"), .size = 9.75}.font();
    const QFont bold = FontSpec{.name = QStringLiteral("Arial"), .size = 9.75, .bold = true}.font();

    Band& header = report.pageHeader;
    // Positions inside the header band: the title at 144, "On" and the date at 432, the column
    // headings at 720 and the rule at 1008, just inside the band's 1035.
    header.height = 1035;
    // Titles and names wrap and push what stands below them; amounts and totals shrink.
    ReportItem titleBox = label("Label1", {144, 144, 10500, 240}, {}, bold, Qt::AlignLeft, TextFit::Grow);
    // The title box takes its text from report.title through the Title source, so its literal text
    // is left empty.
    titleBox.source = TextSource::Title;
    header.items.push_back(titleBox);
    header.items.push_back(label("Label9", {144, 432, 576, 288}, QStringLiteral("On"), plain));
    ReportItem date = label("Label8", {720, 432, 4752, 240}, {}, plain);
    // The LongDate source fills this box from report.date, the today passed in, written in the
    // report's locale.
    date.source = TextSource::LongDate;
    header.items.push_back(date);
    header.items.push_back(label("Label3", {144, 720, 1290, 240}, QStringLiteral("Chq. No"), bold));
    header.items.push_back(label("Label4", {1440, 720, 1290, 240}, QStringLiteral("Chq. Date"), bold));
    header.items.push_back(label("Label5", {2880, 720, 720, 240}, QStringLiteral("Printed"), bold));
    header.items.push_back(label("Label6", {3600, 720, 1725, 240}, QStringLiteral("Pay To"), bold));
    header.items.push_back(label("Label10", {6768, 720, 1290, 240}, QStringLiteral("Remark"), bold));
    // Right aligned to sit over the right-aligned amounts. Its right edge, 9072+1575=10647, is
    // close to the amount field's 8640+2016=10656.
    header.items.push_back(label("Label7", {9072, 720, 1575, 240}, QStringLiteral("Amount"), bold, Qt::AlignRight));
    header.items.push_back(hline("Line2", 1008, 0, 10800));

    Band& detail = report.detail;
    // Rows are 288 tall with 240-high boxes, which leaves 48 between a row's text and the next
    // row.
    detail.height = 288;
    detail.items.push_back(field("txtChq_No", {144, 0, 1296, 240}, "Chq_No", plain, ValueFormat::Plain));
    detail.items.push_back(field("txtChq_date", {1440, 0, 1440, 240}, "Chq_Date", plain, ValueFormat::ShortDate));
    detail.items.push_back(field("Text1", {2880, 0, 720, 240}, "Printed", plain, ValueFormat::YesNo));
    detail.items.push_back(field("txtPay_to", {3600, 0, 3030, 240}, "Pay_To", plain, ValueFormat::General,
                                 Qt::AlignLeft, TextFit::Grow));
    detail.items.push_back(field("txtRemark", {6768, 0, 1872, 240}, "Remark", plain, ValueFormat::Grouped2,
                                 Qt::AlignLeft, TextFit::Grow));
    detail.items.push_back(field("txtAmount", {8640, 0, 2016, 240}, "Amount", plain, ValueFormat::Grouped2,
                                 Qt::AlignRight));
    // A wrapped payee or remark makes the row taller: its rule stays under it.
    detail.items.push_back(hline("Line1", 288, 0, 10800, LineAnchor::Bottom));

    Band& footer = report.reportFooter;
    footer.height = 432;
    footer.items.push_back(label("Label2", {7344, 0, 1440, 300}, QStringLiteral("Total Amount :"), bold));
    footer.items.push_back(sum("Function1", {8928, 0, 1725, 300}, "Amount", bold, Qt::AlignRight));
    // The label ends at 7344+1440=8784 and the sum runs from 8928 to 10653, under the amount
    // column. The rules at 288 and 350 make a double underline from 7200 to 10650.
    footer.items.push_back(hline("Line3", 288, 7200, 10650));
    footer.items.push_back(hline("Line4", 350, 7200, 10650));
    return report;
}

Report payeeReport(const QString& payee, const QDate& from, const QDate& to, const QLocale& locale)
{
    Report report;
    // Margins of 500 at the sides and 1440 at the top and bottom, in place of the register
    // report's 100/300.
    report.page.margins = QMarginsF(500, 1440, 500, 1440);
    report.locale = locale;
    const Qt::Alignment centred = Qt::AlignHCenter;
    // The grid's column edges.
    const double edges[] = {0, 1440, 4464, 6048, 8784, 10224};
    // The horizontal rules run 6 past the last edge at 10224.
    const double ruleEnd = 10230;

    Band& top = report.reportHeader;
    top.height = 1095;
    const QFont title = FontSpec{.name = QStringLiteral("Verdana"), .size = 15.75, .bold = true}.font();
    const QFont dates = FontSpec{.name = QStringLiteral("Verdana"), .size = 12, .bold = true}.font();
    // The heading is built here from the payee; report.title is never set for this report.
    top.items.push_back(label("Label6", {0, 0, 7488, 432}, payeeReportHeading(payee), title, centred,
                              TextFit::Grow));
    top.items.push_back(label("Label7", {0, 432, 7485, 270}, payeeReportDates(from, to, locale), dates, centred));

    const QFont heading = FontSpec{.name = QStringLiteral("Verdana"), .size = 11.25, .bold = true}.font();
    Band& header = report.pageHeader;
    header.height = 435;
    header.items.push_back(label("Label1", {0, 0, 1440, 390}, QStringLiteral("Date"), heading, centred));
    header.items.push_back(label("Label2", {1440, 0, 2745, 390}, QStringLiteral("Bank"), heading, centred));
    header.items.push_back(label("Label3", {4464, 0, 1575, 390}, QStringLiteral("Cheque No"), heading, centred));
    header.items.push_back(label("Label8", {6192, 0, 2445, 240}, QStringLiteral("Remark"), heading));
    header.items.push_back(label("Label4", {8784, 0, 1440, 390}, QStringLiteral("Amount"), heading, centred));
    header.items.push_back(hline("HeadTop", 0, 0, ruleEnd));
    header.items.push_back(hline("HeadBottom", 432, 0, ruleEnd));
    // The header's verticals run from 0 to 432, meeting the HeadBottom rule, and keep their length
    // because they use the default Top anchor.
    for (double x : edges)
        header.items.push_back(vline("HeadColumn", x, 0, 432));

    const QFont text = FontSpec{.name = QStringLiteral("Verdana"), .size = 9}.font();
    Band& detail = report.detail;
    detail.height = 288;
    detail.items.push_back(field("Text1", {0, 0, 1440, 240}, "Chq_Date", text, ValueFormat::ShortDate, centred));
    detail.items.push_back(field("Text2", {1440, 0, 3030, 240}, "Bank_Name", text, ValueFormat::General, centred,
                                 TextFit::Grow));
    detail.items.push_back(field("Text3", {4464, 0, 1440, 240}, "Chq_No", text, ValueFormat::Plain, centred));
    detail.items.push_back(field("txtRemark", {6192, 0, 2595, 240}, "Remark", text, ValueFormat::General,
                                 Qt::AlignLeft, TextFit::Grow));
    detail.items.push_back(field("Text4", {8784, 0, 1440, 240}, "Amount", text, ValueFormat::Plain, centred));
    detail.items.push_back(hline("RowTop", 0, 0, ruleEnd));
    // A wrapped bank or remark makes the row taller: its bottom rule stays under it and the grid's
    // verticals reach down to that rule.
    detail.items.push_back(hline("RowBottom", 288, 0, ruleEnd, LineAnchor::Bottom));
    for (double x : edges)
        detail.items.push_back(vline("RowColumn", x, 0, 285, LineAnchor::Stretch));

    // The page footer has a height and no items, so it only reserves 6 at the bottom of each page.
    report.pageFooter.height = 6;

    const QFont total = FontSpec{.name = QStringLiteral("Verdana"), .size = 9.75, .bold = true}.font();
    Band& footer = report.reportFooter;
    footer.height = 306;
    footer.items.push_back(label("Label5", {5040, 0, 720, 240}, QStringLiteral("Sum :"), total));
    // The sum stands in the amount column, centred and formatted Plain like the amounts above it.
    footer.items.push_back(sum("Function1", {8784, 0, 1440, 240}, "Amount", total, centred));
    // The sum row is closed only from the number column's left edge to the grid's right edge: this
    // bottom rule and verticals at 4464, 8784 and 10224.
    footer.items.push_back(hline("SumBottom", 288, 4464, 10224));
    footer.items.push_back(vline("SumColumn", 4464, 0, 288));
    footer.items.push_back(vline("SumColumn", 8784, 0, 285));
    footer.items.push_back(vline("SumColumn", 10224, 0, 300));
    return report;
}

// The caption is the product title from settings; the object name is the only difference from the
// payee window.
RegisterReportWindow::RegisterReportWindow(Workspace& workspace)
    : ReportViewer(workspace.settings().value(Settings::ProductTitle))
{
    setObjectName(QStringLiteral("DataReport4"));
}

PayeeReportListWindow::PayeeReportListWindow(Workspace& workspace)
    : ReportViewer(workspace.settings().value(Settings::ProductTitle))
{
    setObjectName(QStringLiteral("customerlist"));
}

namespace {

// Lays the report out and puts it into the one window of its kind, replacing what that showed.
template <class W>
Status show(Workspace& workspace, const Report& report, const RowSet& rows, const QString& title)
{
    // A layout error returns as a failure before the window is fetched, so that window keeps
    // whatever it showed before.
    ReportLayout layout = layoutReport(report, rows);
    if (!layout.error.isEmpty())
        return Status::failure(layout.error);
    W* window = workspace.window<W>();
    // setReport replaces the window's pages and goes back to page one.
    window->setReport(std::move(layout), title);
    window->present();
    return {};
}

} // namespace

Status showRegisterReport(Workspace& workspace, const QString& title, const std::vector<Cheque>& rows)
{
    // Today's date and the default locale are taken at the call, so "On" shows the day the report
    // is built.
    return show<RegisterReportWindow>(workspace, registerReport(title, QDate::currentDate(), QLocale()),
                               chequeReportRows(rows), title);
}

Status showPayeeReport(Workspace& workspace, const QString& payee, const QDate& from, const QDate& to,
                     const std::vector<Cheque>& rows)
{
    // The viewer's title, which also names the print job and the PDF file, is the "Report For P"
    // heading.
    return show<PayeeReportListWindow>(workspace, payeeReport(payee, from, to, QLocale()), chequeReportRows(rows),
                                payeeReportHeading(payee));
}
