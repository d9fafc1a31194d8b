/*
 * Draws the logo with QPainter at run time instead of loading images. drawEmblem paints the badge
 * into a given rectangle, with every length taken as a fraction of the rectangle's width, so one
 * routine serves every size. canvas gives each drawing a transparent pixmap that matches the
 * device pixel ratio. picture sets the emblem above the name, and icon renders the emblem alone at
 * several square sizes into one QIcon.
 */
#include "logo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Logo {

namespace {
const QColor Navy(0x1b, 0x3a, 0x6b);
const QColor Teal(0x1e, 0x8c, 0x93);
const QColor Amber(0xf2, 0x9e, 0x38);

// A round badge holding a tilted cheque leaf with its two crossing lines and a signature.
void drawEmblem(QPainter& p, const QRectF& r)
{
    // The translation, rotation, pens and brushes below change the painter; restore at the end
    // hands it back unchanged, so picture can draw the name in untransformed coordinates.
    p.save();
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, Navy);
    fill.setColorAt(1, Teal);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(r);

    // Only the width is used, so the emblem expects a square rectangle, which is what both callers
    // pass.
    const qreal d = r.width();
    // From here on the origin is the badge's centre and the axes are turned 12 degrees
    // anticlockwise, so the leaf sits tilted.
    p.translate(r.center());
    p.rotate(-12);
    // A leaf 0.66d wide and 0.36d tall, centred on the origin; for d = 100 it spans (-33, -18) to
    // (33, 18).
    const QRectF leaf(-0.33 * d, -0.18 * d, 0.66 * d, 0.36 * d);
    p.setBrush(Qt::white);
    p.drawRoundedRect(leaf, 0.03 * d, 0.03 * d);

    // Stroke widths scale with d but never drop below one pixel: on a 16-pixel icon, 0.018 * 16 is
    // about 0.29, so the width becomes 1.
    QPen line(Navy, qMax<qreal>(1, 0.018 * d));
    line.setCapStyle(Qt::RoundCap);
    p.setPen(line);
    for (qreal x : {-0.27, -0.21})
        p.drawLine(QPointF(x * d, -0.13 * d), QPointF((x + 0.09) * d, -0.04 * d));
    p.drawLine(QPointF(-0.04 * d, -0.09 * d), QPointF(0.26 * d, -0.09 * d));
    p.drawLine(QPointF(-0.26 * d, 0.01 * d), QPointF(0.26 * d, 0.01 * d));

    // The signature is two joined cubic segments in the lower right of the leaf, stroked without
    // fill.
    QPainterPath signature(QPointF(0.02 * d, 0.12 * d));
    signature.cubicTo(QPointF(0.08 * d, 0.02 * d), QPointF(0.12 * d, 0.16 * d), QPointF(0.17 * d, 0.09 * d));
    signature.cubicTo(QPointF(0.20 * d, 0.05 * d), QPointF(0.22 * d, 0.13 * d), QPointF(0.27 * d, 0.10 * d));
    QPen ink(Amber, qMax<qreal>(1, 0.025 * d));
    ink.setCapStyle(Qt::RoundCap);
    p.setPen(ink);
    p.setBrush(Qt::NoBrush);
    p.drawPath(signature);
    p.restore();
}

QPixmap canvas(QSize size, qreal devicePixelRatio)
{
    // The pixmap is made in device pixels while painting stays in logical ones; 200x100 at ratio 2
    // gives 400x200 device pixels.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before anything is
    // drawn.
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap picture(QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap = canvas(size, devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal w = size.width();
    const qreal h = size.height();
    // The badge takes the full width or 70% of the height, whichever is smaller, which leaves at
    // least the bottom 30% for the name. For 300x200, d = min(300, 140) = 140: the badge spans x
    // 80 to 220, and the name goes in the band y 140 to 200.
    const qreal d = qMin(w, h * 0.7);
    drawEmblem(p, QRectF((w - d) / 2, 0, d, d));

    const QString name = QStringLiteral("ORVANTIS");
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 115);
    // Start at 17% of the height, at least 1 pixel (34 for h = 200). The loop below may then
    // shrink it.
    font.setPixelSize(qMax(1, qRound(h * 0.17)));
    // Shrink the name until it fits the width with a small margin.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(name) > w * 0.92)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(Navy);
    // The name is centred in the band below the badge, from y = d to the bottom.
    p.drawText(QRectF(0, d, w, h - d), Qt::AlignCenter, name);
    return pixmap;
}

QIcon icon()
{
    QIcon result;
    // Each size is rendered separately at ratio 1, so QIcon can pick the nearest pixmap instead of
    // scaling a single one.
    for (int side : {16, 32, 48, 64, 128}) {
        QPixmap pixmap = canvas(QSize(side, side), 1);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        drawEmblem(p, QRectF(0, 0, side, side));
        // Painting is ended before the pixmap is copied into the icon.
        p.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace Logo
