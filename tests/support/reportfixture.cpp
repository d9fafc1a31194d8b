/*
 * Builds a fixed register-style report with matching rows, and checks laid-out and printed text
 * against it. The report and its rows feed the layout code; allNamed and textsNamed pick placed
 * items out of the resulting ReportLayout. pdfWords runs pdftotext on a printed file, and
 * pdfShowsAt compares those words with where the layout placed an item. twipsWide and fitsBox
 * measure text at one pixel per twip to check that each placed text fits its box and was not
 * shrunk further than needed.
 */
#include "reportfixture.h"

#include "core/report/reportlayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QXmlStreamReader>

Report registerLikeReport()
{
    Report report;
    // QMarginsF takes left, top, right, bottom, so the top margin is three times the others.
    report.page.margins = QMarginsF(100, 300, 100, 100);
    report.title = QStringLiteral("Report for Bank State Bank");
    report.date = QDate(2024, 3, 5);
    // The C locale keeps the long date, the short dates and the grouped amounts the same on every
    // machine.
    report.locale = QLocale::c();

    QFont plain(QStringLiteral("Arial"));
    plain.setPointSizeF(9.75);
    QFont bold = plain;
    bold.setBold(true);

    Band& header = report.pageHeader;
    header.height = 1035;
    // Title and date start with empty text; their source fills them from report.title and
    // report.date when laid out.
    ReportItem title = ReportItem::literal(QStringLiteral("Label1"), {144, 144, 10500, 240}, {}, bold);
    title.source = TextSource::Title;
    header.items.push_back(title);
    header.items.push_back(ReportItem::literal(QStringLiteral("Label9"), {144, 432, 576, 288}, QStringLiteral("On"), plain));
    ReportItem date = ReportItem::literal(QStringLiteral("Label8"), {720, 432, 4752, 240}, {}, plain);
    date.source = TextSource::LongDate;
    header.items.push_back(date);

    struct Column {
        const char* heading;
        const char* field;
        double left;
        double width;
        ValueFormat format;
        bool grows;
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    // Headings sit at y 720 in the page header, and values at y 0 in the detail band, both at the
    // column's left and width. For example, Chq. No spans 144 to 1144 and Date starts at 1244,
    // leaving a 100-twip gap.
    const Column columns[] = {
        {"Chq. No", "Chq_No", 144, 1000, ValueFormat::Plain, false},
        {"Date", "Chq_Date", 1244, 1150, ValueFormat::ShortDate, false},
        {"Printed", "Printed", 2494, 800, ValueFormat::YesNo, false},
        {"Pay To", "Pay_To", 3394, 2000, ValueFormat::General, true},
        {"Remark", "Remark", 5494, 1300, ValueFormat::Grouped2, true},
        {"Bank", "Bank_Name", 6894, 1200, ValueFormat::General, false},
        {"Type", "Chq_Type", 8194, 850, ValueFormat::General, false},
        {"Amount", "Amount", 9100, 1550, ValueFormat::Grouped2, true, Qt::AlignRight},
    };
    report.detail.height = 288;
    for (const Column& c : columns) {
        ReportItem heading = ReportItem::literal(QStringLiteral("head_%1").arg(QLatin1String(c.field)),
                                                 {c.left, 720, c.width, 240}, QString::fromLatin1(c.heading), bold);
        ReportItem value = ReportItem::field(QStringLiteral("txt%1").arg(QLatin1String(c.field)), {c.left, 0, c.width, 240},
                                             QString::fromLatin1(c.field), plain, c.format);
        // Growing columns take extra lines for long text; the others shrink their font to stay on
        // one line.
        value.fit = c.grows ? TextFit::Grow : TextFit::Shrink;
        // The heading takes the value's alignment, so the Amount heading lines up with the
        // right-aligned amounts under it.
        heading.alignment = c.alignment;
        value.alignment = c.alignment;
        header.items.push_back(heading);
        report.detail.items.push_back(value);
    }
    // Rule under the headings at 1008, inside the 1035-high header.
    header.items.push_back(ReportItem::line(QStringLiteral("Line2"), {0, 1008}, {10800, 1008}));
    // The detail rule lies on the band's bottom edge, at y 288, which equals detail.height.
    report.detail.items.push_back(ReportItem::line(QStringLiteral("Line1"), {0, 288}, {10800, 288}));

    Band& footer = report.reportFooter;
    footer.height = 432;
    footer.items.push_back(
        ReportItem::literal(QStringLiteral("Label2"), {7344, 0, 1440, 300}, QStringLiteral("Total Amount :"), bold));
    // The total's text comes from summing the Amount column, shown in Plain format and
    // right-aligned like the amounts.
    ReportItem total = ReportItem::literal(QStringLiteral("Function1"), {8928, 0, 1725, 300}, {}, bold);
    total.source = TextSource::Sum;
    total.column = QStringLiteral("Amount");
    total.format = ValueFormat::Plain;
    total.alignment = Qt::AlignRight;
    footer.items.push_back(total);
    // Two rules, 62 twips apart, underline the total.
    footer.items.push_back(ReportItem::line(QStringLiteral("Line3"), {7200, 288}, {10650, 288}));
    footer.items.push_back(ReportItem::line(QStringLiteral("Line4"), {7200, 350}, {10650, 350}));
    return report;
}

RowSet registerLikeRows(int count)
{
    RowSet rows({QStringLiteral("Chq_No"), QStringLiteral("Chq_Date"), QStringLiteral("Printed"),
                 QStringLiteral("Pay_To"), QStringLiteral("Remark"), QStringLiteral("Bank_Name"),
                 QStringLiteral("Chq_Type"), QStringLiteral("Amount")});
    for (int i = 0; i < count; ++i) {
        // Each row derives from i. Row 0 is cheque 100000 dated 2024-01-01, printed, remark
        // "rent", amount 100 paise. Row 1 is cheque 100001 dated 2024-01-02, not printed, remark
        // "12", amount 101 paise. Dates repeat after 366 rows.
        rows.append({qint64(100000 + i), QDate(2024, 1, 1).addDays(i % 366), i % 3 == 0,
                     QStringLiteral("Payee %1 Traders").arg(i), i % 2 ? QStringLiteral("12") : QStringLiteral("rent"),
                     QStringLiteral("State Bank"), QStringLiteral("A/c Payee Only"),
                     QVariant::fromValue(Decimal::paise(100 + i))});
    }
    return rows;
}

std::vector<const PlacedItem*> allNamed(const ReportLayout& layout, const QString& name, std::vector<int>* pages)
{
    std::vector<const PlacedItem*> found;
    // Pages are walked in order, so items come out page after page; the optional page indexes are
    // appended in step with them and are never cleared.
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        for (const PlacedItem* item : layout.pages[p].named(name)) {
            found.push_back(item);
            if (pages)
                pages->push_back(int(p));
        }
    }
    return found;
}

QStringList textsNamed(const ReportLayout& layout, const QString& name)
{
    QStringList texts;
    for (const PlacedItem* item : allNamed(layout, name))
        texts << item->text;
    return texts;
}

// pdftotext -bbox writes its word boxes as XML to standard output ("-"). The error pointer must be
// non-null, because it is written on failure.
std::vector<PdfWord> pdfWords(const QString& pdfPath, QString* error)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    // A start failure, a crash, a non-zero exit or a run longer than 60 seconds all give an empty
    // list with the reason and pdftotext's stderr.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("pdftotext (poppler-utils) could not read %1: %2 %3")
                     .arg(pdfPath, process.errorString(), QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }
    std::vector<PdfWord> words;
    QXmlStreamReader xml(process.readAllStandardOutput());
    // Starts at -1, so the first page element makes page 0.
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const double x0 = a.value(QLatin1String("xMin")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble();
            const double x1 = a.value(QLatin1String("xMax")).toDouble();
            const double y1 = a.value(QLatin1String("yMax")).toDouble();
            // readElementText consumes the word's text and its end tag.
            words.push_back({page, xml.readElementText(), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        }
    }
    // The words read before the XML error are still returned, along with the error.
    if (xml.hasError())
        *error = QStringLiteral("pdftotext output unreadable: %1").arg(xml.errorString());
    return words;
}

bool pdfShowsAt(const std::vector<PdfWord>& words, int page, const PlacedItem& item, QString* why)
{
    // Only the first line is checked, word by word, because pdftotext reports single words.
    // Alignment therefore compares the first word's left edge, the last word's right edge, or
    // their midpoint.
    const QStringList parts = item.lines.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        *why = QStringLiteral("%1 has no text").arg(item.name);
        return false;
    }
    // Layout rects are in twips; dividing by 20 gives points, the unit of pdftotext boxes. A top
    // of 432 twips is 21.6 pt.
    const double top = item.rect.top() / 20.0;
    auto at = [&](const QString& text, double x, bool rightEdge) -> const PdfWord* {
        for (const PdfWord& w : words) {
            const double wx = rightEdge ? w.box.right() : w.box.left();
            if (w.page == page && w.text == text && qAbs(wx - x) < 1.0 && qAbs(w.box.top() - top) < 1.0)
                return &w;
        }
        return nullptr;
    };
    const double left = item.rect.left() / 20.0;
    const double right = item.rect.right() / 20.0;
    bool found = false;
    // For a right-aligned item, the last word's right edge must lie within 1 pt of the box's right
    // edge.
    if (item.alignment & Qt::AlignRight) {
        found = at(parts.back(), right, true);
    } else if (item.alignment & Qt::AlignHCenter) {
        // The line's extent runs from its first word's left edge to its last word's right edge.
        for (const PdfWord& first : words) {
            if (first.page != page || first.text != parts.front() || qAbs(first.box.top() - top) >= 1.0)
                continue;
            // Every first-word and last-word pair on the same line is tried, so repeated words on
            // the line cannot hide a matching pair.
            for (const PdfWord& last : words) {
                if (last.page == page && last.text == parts.back() && qAbs(last.box.top() - top) < 1.0
                    && qAbs((first.box.left() + last.box.right()) / 2 - (left + right) / 2) < 1.0)
                    found = true;
            }
        }
    } else {
        found = at(parts.front(), left, false);
    }
    if (!found)
        *why = QStringLiteral("%1 \"%2\" not found at left %3, right %4, top %5 pt on page %6")
                   .arg(item.name, item.lines.value(0)).arg(left).arg(right).arg(top).arg(page);
    return found;
}

double twipsWide(const QFont& font, const QString& text)
{
    // 1440 dots per inch is 1440 / 0.0254, about 56693 dots per metre, so one device pixel is one
    // twip and horizontalAdvance returns twips.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(1440 / 0.0254));
    device.setDotsPerMeterY(qRound(1440 / 0.0254));
    return QFontMetricsF(font, &device).horizontalAdvance(text);
}

bool fitsBox(const PlacedItem& item, const QFont& stored, QString* why)
{
    const double width = item.rect.width();
    for (const QString& line : item.lines) {
        if (twipsWide(item.font, line) > width) {
            *why = QStringLiteral("%1: \"%2\" is %3 twips wide at %4 pt, its box %5")
                       .arg(item.name, line).arg(twipsWide(item.font, line)).arg(item.font.pointSizeF()).arg(width);
            return false;
        }
    }
    // A font below the stored size means the layout shrank the text. It then tries the next
    // quarter point up on the first line only: with 9.75 stored and 9.0 placed, it measures at
    // 9.25 and fails if that still fits.
    if (item.font.pointSizeF() < stored.pointSizeF()) {
        QFont larger = item.font;
        larger.setPointSizeF(item.font.pointSizeF() + 0.25);
        if (twipsWide(larger, item.lines.value(0)) <= width) {
            *why = QStringLiteral("%1 would fit at %2 pt too").arg(item.name).arg(larger.pointSizeF());
            return false;
        }
    }
    return true;
}
