#pragma once
#include "valueformat.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

// A banded report: sections of items measured in twips (1440 to the inch), laid out over plain
// rows into pages (reportlayout.h) and painted onto any QPainter (reportpainter.h).

enum class ItemKind { Text, Line };

// Where a text item's text comes from.
enum class TextSource {
    Literal,   // the item's text
    Field,     // the current row's value of the item's column
    Sum,       // the sum of the item's column over every row of the report
    Title,     // the report's title
    ShortDate, // the report's date in the locale's short form
    LongDate,  // the report's date in the locale's long form
};

// Where a line goes when growing boxes make its band taller than designed; the band grows by
// as much as its boxes grew and moved down.
enum class LineAnchor {
    Top,      // stays where it was designed, or moves down with a grown box above it
    Bottom,   // moves down with the band's bottom, as a row's rule under wrapped text
    Stretch,  // its upper end stays and its lower end moves down, as a grid's vertical rule
};

// How a text item's text fits its box. No text is ever cut.
enum class TextFit {
    Shrink,          // one line, in the largest smaller size of its font that fits the box's width
    Grow,            // wraps at its font; the box grows downwards
    ShrinkThenGrow,  // shrinks, but wraps at its own font rather than go below ShrinkThenGrowFloor
};
// Points below which a ShrinkThenGrow text wraps instead.
constexpr double ShrinkThenGrowFloor = 6;

struct ReportItem {
    ItemKind kind = ItemKind::Text;
    QString name;  // the design's control name, so that tests and callers find an item
    // Twips from the band's top-left corner (the page's content corner across). A line runs
    // from the rect's top-left to its bottom-right: zero height is horizontal, zero width
    // vertical.
    QRectF rect;
    bool visible = true;

    TextSource source = TextSource::Literal;
    QString text;    // Literal
    QString column;  // Field and Sum
    ValueFormat format = ValueFormat::General;
    QFont font;
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    TextFit fit = TextFit::Shrink;

    double lineWidth = 15;  // twips, for lines
    LineAnchor anchor = LineAnchor::Top;  // for lines

    static ReportItem literal(const QString& name, const QRectF& rect, const QString& text, const QFont& font);
    static ReportItem field(const QString& name, const QRectF& rect, const QString& column, const QFont& font,
                            ValueFormat format = ValueFormat::General);
    static ReportItem line(const QString& name, QPointF from, QPointF to, LineAnchor anchor = LineAnchor::Top);
};

struct Band {
    // Design height in twips (a band reaches at least down to its lowest item); grows by as much
    // as its boxes grew and moved down, so the space under the lowest stays as designed.
    double height = 0;
    std::vector<ReportItem> items;
    bool newPageAfter = false;  // detail: every row ends its page
    // A grown box moves what stands below it down by as much, unless every item must keep its
    // own place (a cheque leaf, whose places are the bank's).
    bool fixedPlaces = false;

    bool isEmpty() const { return height <= 0 && items.empty(); }
};

struct PageSetup {
    QPageSize size = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins;  // twips: left, top, right, bottom
};

struct Report {
    PageSetup page;
    QString title;
    QDate date;  // the date the report shows for its date fields
    QLocale locale;

    Band reportHeader;  // first page, above the page header
    Band pageHeader;    // top of every page
    Band detail;        // once per row
    Band pageFooter;    // bottom of every page
    Band reportFooter;  // after the last row

    // Rows that each bring their own detail band (the cheque report, whose items depend on
    // each cheque): when not empty, these are laid out in order in place of `detail`, one per
    // row, and the rows given to the layout feed only their fields and sums.
    std::vector<Band> details;
};

// The data of a report: values by column name (names compared without regard to case).
class RowSet {
public:
    RowSet() = default;
    explicit RowSet(QStringList columns) : columns_(std::move(columns)) {}

    // -1 when there is no such column.
    int column(const QString& name) const;
    // Values in the order of the columns; missing trailing values are null.
    void append(std::vector<QVariant> values) { rows_.push_back(std::move(values)); }
    int size() const { return int(rows_.size()); }
    // Null when the row or column is out of range.
    QVariant value(int row, int column) const;

private:
    QStringList columns_;
    std::vector<std::vector<QVariant>> rows_;
};
