/*
 * Holds the factories that fill a ReportItem with just the fields its kind needs, leaving every
 * other field at its default, and RowSet's two lookups. Column lookup ignores case, and value
 * gives a null QVariant for anything outside the data, which the layout then formats like any
 * other value.
 */
#include "report.h"

ReportItem ReportItem::literal(const QString& name, const QRectF& rect, const QString& text, const QFont& font)
{
    ReportItem item;
    item.name = name;
    item.rect = rect;
    item.text = text;
    item.font = font;
    return item;
}

// The text is read from the row's column at layout time, written in the given format.
ReportItem ReportItem::field(const QString& name, const QRectF& rect, const QString& column, const QFont& font,
                             ValueFormat format)
{
    ReportItem item;
    item.name = name;
    item.rect = rect;
    item.source = TextSource::Field;
    item.column = column;
    item.font = font;
    item.format = format;
    return item;
}

ReportItem ReportItem::line(const QString& name, QPointF from, QPointF to, LineAnchor anchor)
{
    ReportItem item;
    item.kind = ItemKind::Line;
    item.name = name;
    // The two ends are kept as corners of an unnormalized rect: an end above or left of the start
    // gives a negative height or width, which the layout handles.
    item.rect = QRectF(from, to);
    item.anchor = anchor;
    return item;
}

int RowSet::column(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        // The first match wins, so of two names differing only in case the earlier column is
        // found.
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant RowSet::value(int row, int column) const
{
    if (row < 0 || row >= size() || column < 0)
        return {};
    const std::vector<QVariant>& values = rows_[size_t(row)];
    // A row shorter than the column list reads as null past its end.
    return size_t(column) < values.size() ? values[size_t(column)] : QVariant();
}
