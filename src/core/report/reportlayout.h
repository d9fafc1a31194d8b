#pragma once
#include "report.h"

#include <QPageLayout>
#include <QSizeF>

#include <vector>

// One item where it stands on its page.
struct PlacedItem {
    ItemKind kind = ItemKind::Text;
    QString name;
    // Twips from the paper's top-left corner: a text's box as grown, or a line's two ends as
    // the rect's top-left and bottom-right.
    QRectF rect;
    QString text;       // as shown, formatted
    QStringList lines;  // the text as it prints: one line, or wrapped in a grown box
    double lineHeight = 0;
    QFont font;  // as it prints: a shrunk text in its smaller size
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft;
    double lineWidth = 0;
};

struct ReportPage {
    std::vector<PlacedItem> items;
    // Every item of that name on the page, in the order placed.
    std::vector<const PlacedItem*> named(const QString& name) const;
    const PlacedItem* first(const QString& name) const;
};

struct ReportLayout {
    QPageLayout pageLayout;  // the paper and its orientation, without margins
    QSizeF pageSize;         // twips, as oriented
    std::vector<ReportPage> pages;
    QString error;  // a sum too large to show; empty when all is well
};

// Lays the report out over its rows: the report header on the first page, the page header and
// footer on every page, the detail once per row (moving to a new page when it does not fit or
// when the band asks), the report footer after the last row. Always at least one page.
ReportLayout layoutReport(const Report& report, const RowSet& rows = {});

// The paper's size in twips as oriented.
QSizeF pageSizeTwips(const QPageSize& size, QPageLayout::Orientation orientation);
