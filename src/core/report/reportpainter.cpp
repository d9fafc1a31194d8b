/*
 * Turns laid-out pages into drawing calls and PDF files. paintPage scales each item's twips by the
 * device's logical DPI, draws lines as pen strokes and texts one line at a time. writePdf drives a
 * QPdfWriter through paintPage for every page, inside a QSaveFile that is committed only after
 * painting ends.
 */
#include "reportpainter.h"

#include "core/units.h"

#include <QDir>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The resolution at which a PDF is written: one device unit per twip.
constexpr int PdfResolution = 1440;

} // namespace

void paintPage(QPainter& painter, const ReportPage& page)
{
    const QPaintDevice* device = painter.device();
    // Device units per twip: at 96 logical DPI and 1440 twips to the inch, sx is 96 / 1440, so
    // 1440 twips paint 96 units.
    const double sx = device->logicalDpiX() / Units::TwipsPerInch;
    const double sy = device->logicalDpiY() / Units::TwipsPerInch;
    auto point = [&](QPointF twips) { return QPointF(twips.x() * sx, twips.y() * sy); };
    auto rect = [&](const QRectF& twips) { return QRectF(point(twips.topLeft()), point(twips.bottomRight())); };

    painter.save();
    for (const PlacedItem& item : page.items) {
        if (item.kind == ItemKind::Line) {
            QPen pen(item.colour);
            // The line's width is given in twips and scales with sx just as the x coordinates do.
            pen.setWidthF(item.lineWidth * sx);
            painter.setPen(pen);
            painter.drawLine(point(item.rect.topLeft()), point(item.rect.bottomRight()));
            continue;
        }
        if (item.lines.isEmpty())
            continue;
        painter.setFont(item.font);
        painter.setPen(item.colour);
        // Only the horizontal alignment is kept: each line gets its own box exactly lineHeight
        // tall, drawn from its top, so with lineHeight 240 the third line (i = 2) starts 480 twips
        // below the item's top.
        const Qt::Alignment across = item.alignment & Qt::AlignHorizontal_Mask;
        for (int i = 0; i < item.lines.size(); ++i) {
            const QRectF line(item.rect.left(), item.rect.top() + i * item.lineHeight, item.rect.width(),
                              item.lineHeight);
            painter.drawText(rect(line), int(across | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine),
                             item.lines[i]);
        }
    }
    painter.restore();
}

Status writePdf(const ReportLayout& layout, const QString& path, const QString& title)
{
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(QStringLiteral("The PDF file %1 cannot be written: %2.").arg(shown, file.errorString()));
    {
        // The writer and painter live in this block so they are done before commit; an early
        // return skips commit, and QSaveFile then discards what was written, leaving any existing
        // file as it was.
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setTitle(title);
        if (!writer.setPageLayout(layout.pageLayout))
            return Status::failure(QStringLiteral("The PDF file %1 cannot take this page size.").arg(shown));
        QPainter painter;
        if (!painter.begin(&writer))
            return Status::failure(QStringLiteral("The PDF file %1 cannot be written.").arg(shown));
        for (size_t i = 0; i < layout.pages.size(); ++i) {
            if (i > 0 && !writer.newPage())
                return Status::failure(QStringLiteral("The PDF file %1 cannot be written.").arg(shown));
            paintPage(painter, layout.pages[i]);
        }
        painter.end();
    }
    if (!file.commit())
        return Status::failure(QStringLiteral("The PDF file %1 cannot be written: %2.").arg(shown, file.errorString()));
    return {};
}
