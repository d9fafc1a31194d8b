/*
 * Places the printed parts of cheques for a bank and builds the print report from them.
 * chequePartDesign gives each part a fixed design rectangle, default font, fit and alignment.
 * placeCheque fills each part's text from the cheque row, moves its rectangle to the bank's stored
 * position where one exists, and applies the bank's stored font. It then draws the two crossing
 * lines from the type text's place and sets which parts show. chequeReport runs placeCheque for
 * each row and gives each cheque its own band on a landscape page.
 */
#include "chequeplacement.h"

#include "core/report/valueformat.h"

namespace {

const FontSpec Arial12{QStringLiteral("Arial"), 12};
const FontSpec Arial1425Bold{QStringLiteral("Arial"), 14.25, true};
const FontSpec Verdana9{QStringLiteral("Verdana"), 9};

bool isBearer(const QString& type)
{
    // The type text is compared without regard to case; a match marks a cheque printed without the
    // type text and crossing lines.
    return type.compare(QLatin1String("BERER"), Qt::CaseInsensitive) == 0;
}

// The design place, with each coordinate the bank stores taking its place.
QPointF placeOf(const ChequeLayout& layout, int layoutItem, QPointF design)
{
    const ItemPosition& stored = layout.positions[size_t(layoutItem)];
    // Each coordinate falls back on its own: a stored left of 1497.6 with no stored top keeps the
    // design top.
    return {stored.left.value_or(design.x()), stored.top.value_or(design.y())};
}

FontSpec fontOf(const ChequeFonts& fonts, const ChequePartDesign& design)
{
    // The design font stays whole unless the bank stores a non-empty font string for the part's
    // font item, which apply then lays over it.
    FontSpec spec = design.font;
    const QString& stored = fonts.fonts[size_t(design.fontItem)];
    if (!stored.isEmpty())
        spec.apply(stored);
    return spec;
}

} // namespace

const ChequePartDesign& chequePartDesign(ChequePart part)
{
    // A fontItem of -1 marks the two crossing lines, which placeCheque draws itself. txtamt2 takes
    // its place from item 8 but its font from item 3, and both amount parts share item 4.
    constexpr auto Grow = TextFit::Grow;
    constexpr auto Shrink = TextFit::Shrink;
    // The words, the amounts and the number print on one line at their places, in a smaller size
    // when too wide; the payee too, unless that would be unreadably small.
    static const ChequePartDesign designs[ChequePartCount] = {
        {"txtChq_type", ItemChequeType, ItemChequeType, {0, 0, 2448, 285}, Arial12, Grow, Qt::AlignHCenter},
        {"line1", ItemChequeType, -1, {0, 0, 2448, 0}, {}, Shrink, Qt::AlignLeft},
        {"line2", ItemChequeType, -1, {0, 0, 2448, 0}, {}, Shrink, Qt::AlignLeft},
        {"txtChq_date", ItemDate, ItemDate, {9216, 0, 1875, 285}, Arial12, Grow, Qt::AlignLeft},
        {"txtPay_to", ItemPayTo, ItemPayTo, {864, 720, 8928, 288}, Arial12, TextFit::ShrinkThenGrow, Qt::AlignLeft},
        {"txtamt1", ItemAmountWords1, ItemAmountWords1, {1584, 1152, 6345, 240}, Arial12, Shrink, Qt::AlignLeft},
        {"txtamt2", ItemAmountWords2, ItemAmountWords1, {576, 2016, 6480, 240}, Arial12, Shrink, Qt::AlignLeft},
        {"txtAmount", ItemAmount, ItemAmount, {8496, 1296, 2307, 285}, Arial1425Bold, Shrink, Qt::AlignLeft},
        {"text1", ItemAmount, ItemAmount, {8504, 1296, 2310, 285}, Arial1425Bold, Shrink, Qt::AlignLeft},
        {"txtchqno", ItemChequeNo, ItemChequeNo, {1728, 2448, 2160, 240}, Verdana9, Shrink, Qt::AlignLeft},
        {"txtCompany_Name", ItemCompanyName, ItemCompanyName, {7344, 2016, 3345, 285}, Arial12, Grow, Qt::AlignLeft},
        {"txtSign_by", ItemSignBy, ItemSignBy, {8496, 2880, 2160, 285}, Arial12, Grow, Qt::AlignLeft},
    };
    return designs[size_t(part)];
}

ChequePlacement placeCheque(const ChequeLayout& layout, const ChequeFonts& fonts, const ChequeRow& row,
                            const ChequePlacementOptions& options)
{
    const Cheque& cheque = row.cheque;
    const QLocale c = QLocale::c();
    auto amount = [&](NumberFormat format) {
        // No amount gives an empty text in both formats; the C locale keeps the separators fixed
        // whatever the system's locale.
        return cheque.amountPaise ? formatNumber(Decimal::paise(*cheque.amountPaise), format, c) : QString();
    };
    // The entries for the two lines stay empty.
    QString texts[ChequePartCount];
    texts[int(ChequePart::ChequeType)] = cheque.type;
    texts[int(ChequePart::Date)] = formatDate(cheque.date, DateFormat::DayMonthYear, c);
    texts[int(ChequePart::PayTo)] = cheque.payTo;
    texts[int(ChequePart::AmountWords1)] = cheque.amt1;
    texts[int(ChequePart::AmountWords2)] = cheque.amt2;
    texts[int(ChequePart::Amount)] = amount(NumberFormat::Grouped2);
    texts[int(ChequePart::AmountXX)] = amount(NumberFormat::XXGrouped2);
    // The number is always filled in; printNo only decides whether it shows.
    texts[int(ChequePart::ChequeNo)] = QString::number(cheque.number);
    texts[int(ChequePart::CompanyName)] = row.companyName;
    texts[int(ChequePart::SignBy)] = row.signBy;

    ChequePlacement placement;
    for (int i = 0; i < ChequePartCount; ++i) {
        const auto part = ChequePart(i);
        const ChequePartDesign& design = chequePartDesign(part);
        if (design.fontItem < 0)
            continue;  // the lines follow the type text, below
        ReportItem& item = placement.items[size_t(i)];
        item.name = QString::fromLatin1(design.name);
        item.rect = design.rect;
        item.text = texts[i];
        // Only the corner moves; width and height stay the design's.
        item.rect.moveTopLeft(placeOf(layout, design.layoutItem, design.rect.topLeft()));
        const FontSpec font = fontOf(fonts, design);
        item.font = font.font();
        item.colour = font.color();
        item.fit = design.fit;
        item.alignment = design.alignment;
    }

    // The lines start at the type text's placed corner and run the design width of 2448. With the
    // type at (17.28, 0), line1 ends at (2465.28, 0) and line2 lies CrossingLineGap lower.
    const QPointF type = placement[ChequePart::ChequeType].rect.topLeft();
    const double length = chequePartDesign(ChequePart::Line1).rect.width();
    placement.items[size_t(ChequePart::Line1)] =
        ReportItem::line(QStringLiteral("line1"), type, type + QPointF(length, 0));
    placement.items[size_t(ChequePart::Line2)] = ReportItem::line(
        QStringLiteral("line2"), type + QPointF(0, CrossingLineGap), type + QPointF(length, CrossingLineGap));

    auto show = [&](ChequePart part, bool visible) { placement.items[size_t(part)].visible = visible; };
    const bool crossed = !isBearer(cheque.type);
    show(ChequePart::ChequeType, crossed);
    show(ChequePart::Line1, crossed);
    show(ChequePart::Line2, crossed);
    // Exactly one of the two amount parts shows, chosen by xxBeforeAmount.
    show(ChequePart::Amount, !options.xxBeforeAmount);
    show(ChequePart::AmountXX, options.xxBeforeAmount);
    show(ChequePart::ChequeNo, cheque.printNo);
    show(ChequePart::CompanyName, layout.showCompanyName);
    show(ChequePart::SignBy, layout.showCompanyName);

    const double companyDesignWidth = chequePartDesign(ChequePart::CompanyName).rect.width();
    // When the company lines show, the signer's box is widened to the company design width of
    // 3345. The option's width for the company name applies whether or not it shows.
    if (layout.showCompanyName)
        placement.items[size_t(ChequePart::SignBy)].rect.setWidth(companyDesignWidth);
    if (options.companyNameWidth)
        placement.items[size_t(ChequePart::CompanyName)].rect.setWidth(*options.companyNameWidth);
    return placement;
}

Report chequeReport(const ChequeLayout& layout, const ChequeFonts& fonts, const std::vector<ChequeRow>& rows,
                    const ChequePlacementOptions& options, const QPageSize& paper)
{
    Report report;
    report.page.size = paper;
    report.page.orientation = QPageLayout::Landscape;
    report.locale = QLocale::c();
    report.details.reserve(rows.size());
    for (const ChequeRow& row : rows) {
        const ChequePlacement placement = placeCheque(layout, fonts, row, options);
        Band band;
        // newPageAfter ends the page after each cheque's band. Hidden parts are copied into the
        // band too, with visible set false.
        band.height = ChequeBandHeight;
        band.newPageAfter = true;
        band.fixedPlaces = true;
        band.items.assign(placement.items.begin(), placement.items.end());
        report.details.push_back(std::move(band));
    }
    return report;
}
