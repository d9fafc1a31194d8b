/*
 * Turns a Report and its rows into pages of placed items measured in twips. Layouter measures the
 * report header, page header and page footer once and fixes where the footer starts. It then walks
 * the detail bands and the report footer, putting each under the last and opening a new page when
 * one would pass the footer's top. Measuring a band works out each item's text, fits it by
 * shrinking or wrapping, and moves items below a grown box down. Font metrics and sums are cached
 * for the length of the run.
 */
#include "reportlayout.h"

#include "core/units.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace {

// Text is measured at 1440 dots to the inch, so that one dot is one twip.
class TwipDevice : public QPaintDevice {
public:
    // No engine: the device only measures text and is never painted on.
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    // At 1440 dots to the inch a point is 20 dots, so a 10-point font's em is 200 dots, measured
    // directly in twips.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(Units::TwipsPerInch);
        case PdmWidth:
        case PdmHeight:
            // A canvas of 100 inches square, 144000 dots, which the 2540 mm below matches.
            return 100 * int(Units::TwipsPerInch);
        case PdmWidthMM:
        case PdmHeightMM:
            return 2540;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

const TwipDevice& twipDevice()
{
    // One device serves every font metric and QTextLayout call.
    static const TwipDevice device;
    return device;
}

// A shrinking text steps down by quarter points.
constexpr double ShrinkStep = 0.25;

struct TextMetrics {
    QFont font;  // resolved for the twip device
    // The resolved metrics' height, used as the step between wrapped lines.
    double lineHeight;
    QFontMetricsF metrics;
};

// A shrinking text is set on one line, so each line break becomes one space; "\r\n" is replaced
// first so it gives one space, not two.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// Drops the blanks a wrap leaves at a line's end, so a line ends at its last visible character.
QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// Returns the text whole when it has no break and fits; otherwise breaks it at words, or inside a
// word wider than the width, into lines no wider than width.
QStringList wrapped(const QString& text, const TextMetrics& tm, double width)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
        && tm.metrics.horizontalAdvance(text) <= width)
        return {text};
    QString breakable = text;
    // Line separators are forced breaks inside one paragraph for QTextLayout; they are removed
    // again from each line's text below.
    breakable.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    breakable.replace(QLatin1Char('\n'), QChar::LineSeparator);
    breakable.replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextLayout layout(breakable, tm.font, &twipDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Each line's width is set before its text range is read, since the range is known only once
    // the width is set.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = breakable.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines << withoutTrailingBlanks(part);
    }
    layout.endLayout();
    return lines;
}

// Built for one report, run once, and its result moved out. The caches hold pointers into the
// report's items and into metrics_, which live as long as the run.
class Layouter {
public:
    Layouter(const Report& report, const RowSet& rows) : report_(report), rows_(rows) {}

    ReportLayout run();

private:
    struct Measured {
        std::vector<PlacedItem> items;  // at band offsets
        double height = 0;
    };

    Measured measure(const Band& band, int row);
    QString textOf(const ReportItem& item, int row);
    QString sumOf(const ReportItem& item);
    const TextMetrics& metricsOf(const ReportItem& item);
    const TextMetrics& metricsOf(const QFont& font);
    double shrunkPoints(const QFont& font, const QString& line, double width, double floor);
    void fit(const ReportItem& item, PlacedItem& placed);
    void put(const Measured& band, double top);
    void startPage();
    void endPage();
    void placeBody(const Band& band, int row);

    const Report& report_;
    const RowSet& rows_;
    ReportLayout out_;
    // QFont::key covers family, size and style, so every size tried while shrinking gets its own
    // entry.
    std::map<QString, TextMetrics> metrics_;           // by font
    // Item addresses in report_ do not change during the run, and std::map never moves its values,
    // so both pointers stay valid.
    std::unordered_map<const ReportItem*, const TextMetrics*> itemMetrics_;
    // Keyed by lower-cased column and format, so each total is summed once per report.
    std::map<QString, QString> sums_;
    Measured reportHeader_;
    Measured pageHeader_;
    Measured pageFooter_;
    // Where the next band goes on the current page; footerTop_ below is where the page footer
    // starts, the same on every page.
    double y_ = 0;
    double footerTop_ = 0;
    // Whether a body band already stands on this page; the first band on a page never opens
    // another.
    bool bodyOnPage_ = false;
};

const TextMetrics& Layouter::metricsOf(const ReportItem& item)
{
    if (auto known = itemMetrics_.find(&item); known != itemMetrics_.end())
        return *known->second;
    const TextMetrics& tm = metricsOf(item.font);
    itemMetrics_.emplace(&item, &tm);
    return tm;
}

const TextMetrics& Layouter::metricsOf(const QFont& font)
{
    const QString key = font.key();
    auto it = metrics_.find(key);
    if (it == metrics_.end()) {
        // Resolved for the twip device, so the metrics below come in twips.
        const QFont resolved(font, &twipDevice());
        const QFontMetricsF fm(resolved, &twipDevice());
        it = metrics_.emplace(key, TextMetrics{resolved, fm.height(), fm}).first;
    }
    return it->second;
}

// The largest size of the font below its own, on a quarter-point step, in which the line is no
// wider than `width`; 0 when only a size below `floor` would do.
double Layouter::shrunkPoints(const QFont& font, const QString& line, double width, double floor)
{
    // A font set in pixels reports no point size, so no smaller size is tried.
    const double own = font.pointSizeF();
    if (own <= 0)
        return 0;
    auto fits = [&](double points) {
        QFont smaller = font;
        smaller.setPointSizeF(points);
        return metricsOf(smaller).metrics.horizontalAdvance(line) <= width;
    };
    // Widths grow nearly in proportion to the size: start from that guess and settle on the
    // grid by measuring.
    const double natural = metricsOf(font).metrics.horizontalAdvance(line);
    // Example: own 10 pt, width 900 and natural 1000 twips give (10 - 9) / 0.25 = 4 steps, a first
    // try at 9 pt; at least one step is taken, as the text did not fit at its own size.
    const double steps = std::ceil((own - own * width / natural) / ShrinkStep);
    double points = own - std::max(1.0, steps) * ShrinkStep;
    // Steps down a quarter point at a time until a size fits or the size drops below floor.
    while (points >= floor && !fits(points))
        points -= ShrinkStep;
    if (points < floor)
        return 0;
    // Then climbs back while the next quarter point up, still below its own size, also fits, in
    // case the proportional guess went too low.
    while (points + ShrinkStep < own && fits(points + ShrinkStep))
        points += ShrinkStep;
    return points;
}

void Layouter::fit(const ReportItem& item, PlacedItem& placed)
{
    // The line height is set even for empty text, so the placed item always carries it.
    const TextMetrics& own = metricsOf(item);
    placed.lineHeight = own.lineHeight;
    if (placed.text.isEmpty())
        return;
    const double width = item.rect.width();
    if (item.fit != TextFit::Grow) {
        const QString line = oneLine(placed.text);
        placed.lines = QStringList{line};
        if (own.metrics.horizontalAdvance(line) <= width)
            return;
        // Shrink may go down to a quarter point; ShrinkThenGrow stops at 6 points and wraps
        // instead.
        const double floor = item.fit == TextFit::Shrink ? ShrinkStep : ShrinkThenGrowFloor;
        // Only the placed font's size changes; the box keeps its design height.
        if (const double points = shrunkPoints(item.font, line, width, floor); points > 0) {
            placed.font.setPointSizeF(points);
            placed.lineHeight = metricsOf(placed.font).lineHeight;
            return;
        }
    }
    // Wrapped at its own font: also a shrinking text that would not fit even at its floor.
    placed.lines = wrapped(placed.text, own, width);
    // The box grows to hold every line and never becomes shorter than designed: three 200-twip
    // lines in a 400-twip box give 600.
    placed.rect.setHeight(std::max(item.rect.height(), placed.lines.size() * own.lineHeight));
}

QString Layouter::sumOf(const ReportItem& item)
{
    const QString key = item.column.toLower() + QLatin1Char('\n') + QString::number(int(item.format));
    if (auto it = sums_.find(key); it != sums_.end())
        return it->second;
    const int column = rows_.column(item.column);
    Decimal total;
    bool fits = true;
    // Values that are not numbers are skipped, and the first sum that overflows ends the loop.
    for (int r = 0; r < rows_.size() && fits; ++r) {
        const std::optional<Decimal> value = decimalFromValue(rows_.value(r, column));
        if (!value)
            continue;
        const std::optional<Decimal> next = Decimal::add(total, *value);
        if (next)
            total = *next;
        else
            fits = false;
    }
    QString text;
    if (fits) {
        text = formatValue(QVariant::fromValue(total), item.format, report_.locale);
    } else if (out_.error.isEmpty()) {
        out_.error = QStringLiteral("The total of %1 is too large to show.").arg(item.column);
    }
    // The empty text of an overflow is cached too, so the error is raised once.
    sums_.emplace(key, text);
    return text;
}

QString Layouter::textOf(const ReportItem& item, int row)
{
    switch (item.source) {
    case TextSource::Literal:
        return item.text;
    case TextSource::Field:
        // Headers and footers pass row -1, and a missing column gives -1, so both reach
        // formatValue as a null value.
        return formatValue(rows_.value(row, rows_.column(item.column)), item.format, report_.locale);
    case TextSource::Sum:
        return sumOf(item);
    case TextSource::Title:
        return report_.title;
    case TextSource::ShortDate:
        return formatDate(report_.date, DateFormat::LocaleShort, report_.locale);
    case TextSource::LongDate:
        return formatDate(report_.date, DateFormat::LocaleLong, report_.locale);
    }
    return {};
}

Layouter::Measured Layouter::measure(const Band& band, int row)
{
    Measured m;
    // Starts at the design height; items reaching lower raise it.
    double designHeight = band.height;
    // Per placed item: its design top and bottom, how much it grew, whether a grown box above
    // it moves it (anchored lines follow the band's growth instead).
    struct Extent {
        double top;
        double bottom;
        double growth;
        bool pushed;
    };
    std::vector<Extent> extents;
    extents.reserve(band.items.size());
    bool grew = false;
    std::vector<std::pair<size_t, LineAnchor>> anchoredLines;  // placed item, anchor
    m.items.reserve(band.items.size());
    for (const ReportItem& item : band.items) {
        if (!item.visible)
            continue;
        PlacedItem placed;
        placed.kind = item.kind;
        placed.name = item.name;
        placed.rect = item.rect;
        placed.colour = item.colour;
        if (item.kind == ItemKind::Line) {
            placed.lineWidth = item.lineWidth;
            // A line drawn upwards has its rect's bottom above its top, so its extent takes the
            // smaller and larger ends.
            const double top = std::min(item.rect.top(), item.rect.bottom());
            const double bottom = std::max(item.rect.top(), item.rect.bottom());
            designHeight = std::max(designHeight, bottom);
            if (item.anchor != LineAnchor::Top)
                anchoredLines.emplace_back(m.items.size(), item.anchor);
            // Lines never grow. Only Top lines are pushed by a grown box above them; Bottom and
            // Stretch lines are adjusted once the band's growth is known.
            extents.push_back({top, bottom, 0, item.anchor == LineAnchor::Top});
            m.items.push_back(std::move(placed));
            continue;
        }
        placed.font = item.font;
        placed.alignment = item.alignment;
        placed.text = textOf(item, row);
        fit(item, placed);
        // Nonzero only when fit wrapped the text onto more lines than the box held.
        const double growth = placed.rect.height() - item.rect.height();
        grew = grew || growth > 0;
        designHeight = std::max(designHeight, item.rect.bottom());
        extents.push_back({item.rect.top(), item.rect.bottom(), growth, true});
        m.items.push_back(std::move(placed));
    }

    // How far each item moves down: as far as the lowest end of any grown or moved box that
    // stands wholly above it. Taken top to bottom, so that moves add up down the band.
    std::vector<double> shift(m.items.size(), 0);
    double growth = 0;  // the band's
    if (grew) {
        std::vector<size_t> order(m.items.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return extents[a].top < extents[b].top; });
        // Example: box A at 0-300 grows 200, so box B at 400-600 shifts 200; a line at 700 takes
        // max(0 + 200, 200 + 0) = 200 from A and B.
        for (size_t i = 0; i < order.size(); ++i) {
            const size_t a = order[i];
            // In a fixedPlaces band nothing moves, but grown boxes still make the band taller.
            if (!band.fixedPlaces && extents[a].pushed) {
                for (size_t j = 0; j < i; ++j) {
                    const size_t b = order[j];
                    if (extents[b].bottom <= extents[a].top)
                        shift[a] = std::max(shift[a], shift[b] + extents[b].growth);
                }
            }
            // The band grows by the most that any item's bottom moved: its shift plus its own
            // growth.
            growth = std::max(growth, shift[a] + extents[a].growth);
        }
        for (size_t a = 0; a < m.items.size(); ++a)
            m.items[a].rect.translate(0, shift[a]);
    }
    // Keeps the space under the lowest item as designed.
    m.height = designHeight + growth;
    if (growth > 0) {
        for (const auto& [index, anchor] : anchoredLines) {
            QRectF& ends = m.items[index].rect;  // the line's start at top-left, its end at bottom-right
            // Bottom lines move down whole; Stretch lines lengthen at their lower end.
            if (anchor == LineAnchor::Bottom)
                ends.translate(0, growth);
            else if (ends.bottom() >= ends.top())
                ends.setBottom(ends.bottom() + growth);
            else  // drawn upwards: its start is the lower end
                ends.setTop(ends.top() + growth);
        }
    }
    return m;
}

void Layouter::put(const Measured& band, double top)
{
    // Band offsets become page twips: across from the left margin, down from the given top.
    const double left = report_.page.margins.left();
    std::vector<PlacedItem>& items = out_.pages.back().items;
    for (const PlacedItem& item : band.items) {
        items.push_back(item);
        items.back().rect.translate(left, top);
    }
}

void Layouter::startPage()
{
    out_.pages.emplace_back();
    // Each page starts at the top margin, and the report header goes above the page header on the
    // first page only.
    y_ = report_.page.margins.top();
    if (out_.pages.size() == 1) {
        put(reportHeader_, y_);
        y_ += reportHeader_.height;
    }
    put(pageHeader_, y_);
    y_ += pageHeader_.height;
    bodyOnPage_ = false;
}

void Layouter::endPage()
{
    // The footer always stands at the same place, its bottom on the bottom margin, whatever space
    // the body left.
    put(pageFooter_, footerTop_);
}

void Layouter::placeBody(const Band& band, int row)
{
    const Measured m = measure(band, row);
    // A band taller than a whole page still goes on a page of its own, cut at the paper's edge.
    if (bodyOnPage_ && y_ + m.height > footerTop_) {
        endPage();
        startPage();
    }
    put(m, y_);
    y_ += m.height;
    bodyOnPage_ = true;
}

ReportLayout Layouter::run()
{
    // The page layout has no margins, because the margins are already in each item's twip
    // position.
    out_.pageLayout = QPageLayout(report_.page.size, report_.page.orientation, QMarginsF());
    out_.pageSize = pageSizeTwips(report_.page.size, report_.page.orientation);

    // Bands measured with row -1 read null for Field items, while Sum, title and date items still
    // give text.
    reportHeader_ = measure(report_.reportHeader, -1);
    pageHeader_ = measure(report_.pageHeader, -1);
    pageFooter_ = measure(report_.pageFooter, -1);
    // Example: A4 portrait is about 16838 twips tall, so with a 1440-twip bottom margin and a
    // 500-twip footer the footer starts near 14898.
    footerTop_ = out_.pageSize.height() - report_.page.margins.bottom() - pageFooter_.height;

    startPage();
    const bool ownBands = !report_.details.empty();
    // With per-row bands the count follows details; the rows still feed Field and Sum by index.
    const int count = ownBands ? int(report_.details.size()) : rows_.size();
    bool breakPending = false;
    for (int row = 0; row < count; ++row) {
        // A break asked for by the previous band is made only when something follows, so the last
        // band's newPageAfter leaves no blank page.
        if (breakPending) {
            endPage();
            startPage();
        }
        const Band& band = ownBands ? report_.details[size_t(row)] : report_.detail;
        placeBody(band, row);
        breakPending = band.newPageAfter;
    }
    if (!report_.reportFooter.isEmpty()) {
        if (breakPending) {
            endPage();
            startPage();
        }
        // The report footer follows the last body band, moving to a new page only if a break is
        // pending or it does not fit.
        placeBody(report_.reportFooter, -1);
    }
    // The last page gets its footer even when the report has no rows.
    endPage();
    return std::move(out_);
}

} // namespace

// Every item of that name on the page in placing order; a detail band's items appear once per row.
std::vector<const PlacedItem*> ReportPage::named(const QString& name) const
{
    std::vector<const PlacedItem*> found;
    for (const PlacedItem& item : items) {
        if (item.name == name)
            found.push_back(&item);
    }
    return found;
}

// The first of that name in placing order, or null.
const PlacedItem* ReportPage::first(const QString& name) const
{
    for (const PlacedItem& item : items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

// Converts the size in its own defining unit, so a size defined in inches, such as 8.5 by 11,
// gives exactly 12240 by 15840.
QSizeF pageSizeTwips(const QPageSize& size, QPageLayout::Orientation orientation)
{
    const QSizeF defined = size.definitionSize();
    double perUnit = Units::TwipsPerInch / 25.4;
    switch (size.definitionUnits()) {
    case QPageSize::Inch:
        perUnit = Units::TwipsPerInch;
        break;
    case QPageSize::Point:
        perUnit = 20;
        break;
    case QPageSize::Pica:
        perUnit = 240;
        break;
    case QPageSize::Millimeter:
        break;
    default:
        // Any other unit is converted by way of the size in millimetres.
        return pageSizeTwips(QPageSize(size.size(QPageSize::Millimeter), QPageSize::Millimeter), orientation);
    }
    QSizeF twips = defined * perUnit;
    // Landscape swaps the defined width and height.
    if (orientation == QPageLayout::Landscape)
        twips.transpose();
    return twips;
}

ReportLayout layoutReport(const Report& report, const RowSet& rows)
{
    // A fresh Layouter per call, so no cache carries over from one report to the next.
    return Layouter(report, rows).run();
}
