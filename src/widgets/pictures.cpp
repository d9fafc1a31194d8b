/*
 * Paints every picture with QPainter at run time: tool icons, the program icon, the splash, the
 * maker's logo and the workspace backdrop. Most of them share drawLeaf, a rounded leaf with two
 * written lines and a small box, and canvas, a transparent square pixmap. Tool icons go through
 * tile, which fills a coloured rounded square at four sizes and scales the painter so each glyph
 * lambda draws on one 32 by 32 grid. toolIcon uses a theme icon when themeName maps the tool and
 * the theme has it.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Pictures {

namespace {

const QColor Ink(0x1f, 0x3a, 0x5f);
const QColor Paper(0xf4, 0xf8, 0xfc);
const QColor Accent(0x2e, 0x86, 0x5f);

// A small cheque leaf with a few written lines, the program's emblem.
void drawLeaf(QPainter& p, const QRectF& r, const QColor& edge)
{
    // Pen widths follow the height but never fall below one pixel: a leaf 16 high gets a 1-pixel
    // edge, one 160 high a 10-pixel edge.
    p.setPen(QPen(edge, qMax(1.0, r.height() / 16)));
    p.setBrush(Paper);
    p.drawRoundedRect(r, r.height() / 10, r.height() / 10);
    p.setPen(QPen(edge.lighter(130), qMax(1.0, r.height() / 20)));
    const double x0 = r.left() + r.width() * 0.1;
    const double x1 = r.right() - r.width() * 0.1;
    // The two written lines sit at 35% and 55% of the height, each inset by a tenth of the width
    // on both sides.
    for (double f : {0.35, 0.55})
        p.drawLine(QPointF(x0, r.top() + r.height() * f), QPointF(x1, r.top() + r.height() * f));
    p.drawRect(QRectF(r.right() - r.width() * 0.38, r.top() + r.height() * 0.68, r.width() * 0.28, r.height() * 0.18));
}

QPixmap canvas(int size)
{
    QPixmap pm(size, size);
    // A new QPixmap's content is undefined, so it is cleared to transparent; corners outside the
    // rounded shapes stay see-through.
    pm.fill(Qt::transparent);
    return pm;
}

// A rounded tile in a colour with a white glyph drawn by the caller.
template <class Draw>
QIcon tile(const QColor& colour, Draw draw)
{
    QIcon icon;
    // Each size is added to the same QIcon, so Qt can pick the nearest pixmap for each use.
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm = canvas(size);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(r, size / 6.0, size / 6.0);
        // The pen is set before the scale, so its width scales too: at size 16 it is 1.5 units,
        // times 0.5, or 0.75 pixels; at 48 it is 4 units, times 1.5, or 6 pixels.
        p.setPen(QPen(Qt::white, qMax(1.5, size / 12.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.scale(size / 32.0, size / 32.0);  // glyphs are drawn on a 32 x 32 grid
        draw(p);
        icon.addPixmap(pm);
    }
    return icon;
}

void arrow(QPainter& p, bool down)
{
    // Down puts the tip at y 24 and the base at 8, up the reverse. Both barbs start 6 units back
    // from the tip, toward the base, and a bar at y 27 lies under either arrow.
    const double tip = down ? 24 : 8;
    const double base = down ? 8 : 24;
    p.drawLine(QPointF(16, base), QPointF(16, tip));
    p.drawLine(QPointF(10, tip + (down ? -6 : 6)), QPointF(16, tip));
    p.drawLine(QPointF(22, tip + (down ? -6 : 6)), QPointF(16, tip));
    p.drawLine(QPointF(8, 27), QPointF(24, 27));
}

void letter(QPainter& p, const QString& text)
{
    // The 20-pixel font is given in grid units, so after the tile's scale it grows and shrinks
    // with the icon.
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

QIcon drawn(Tool tool)
{
    switch (tool) {
    case Tool::Bank:
        return tile(Ink, [](QPainter& p) {
            p.drawLine(QPointF(6, 12), QPointF(16, 6));
            p.drawLine(QPointF(16, 6), QPointF(26, 12));
            p.drawLine(QPointF(6, 12), QPointF(26, 12));
            for (double x : {10.0, 16.0, 22.0})
                p.drawLine(QPointF(x, 15), QPointF(x, 23));
            p.drawLine(QPointF(6, 26), QPointF(26, 26));
        });
    case Tool::ChequeSetup:
        return tile(QColor(0x6a, 0x4c, 0x93), [](QPainter& p) {
            p.drawRect(QRectF(5, 9, 22, 14));
            p.drawLine(QPointF(8, 14), QPointF(20, 14));
            p.drawLine(QPointF(8, 18), QPointF(16, 18));
            p.drawRect(QRectF(19, 17, 5, 3));
        });
    case Tool::Entry:
        return tile(Accent, [](QPainter& p) {
            p.drawLine(QPointF(8, 24), QPointF(22, 10));
            p.drawLine(QPointF(20, 8), QPointF(24, 12));
            p.drawLine(QPointF(6, 27), QPointF(26, 27));
        });
    case Tool::Backup:
        return tile(QColor(0x1c, 0x7c, 0xa8), [](QPainter& p) { arrow(p, true); });
    case Tool::Restore:
        return tile(QColor(0xc0, 0x7a, 0x12), [](QPainter& p) { arrow(p, false); });
    case Tool::Help:
        return tile(QColor(0x2a, 0x6f, 0xb5), [](QPainter& p) { letter(p, QStringLiteral("?")); });
    case Tool::About:
        return tile(QColor(0x4b, 0x5d, 0x73), [](QPainter& p) { letter(p, QStringLiteral("i")); });
    case Tool::Exit:
    case Tool::Cancel:
        return tile(QColor(0xb3, 0x2d, 0x2e), [](QPainter& p) {
            p.drawLine(QPointF(10, 10), QPointF(22, 22));
            p.drawLine(QPointF(22, 10), QPointF(10, 22));
        });
    case Tool::Login:
        return tile(Accent, [](QPainter& p) {
            p.drawLine(QPointF(8, 17), QPointF(14, 23));
            p.drawLine(QPointF(14, 23), QPointF(24, 9));
        });
    case Tool::Feedback:
        return tile(Accent, [](QPainter& p) {
            p.drawRoundedRect(QRectF(6, 7, 20, 14), 3, 3);
            p.drawLine(QPointF(11, 21), QPointF(9, 26));
            p.drawLine(QPointF(9, 26), QPointF(16, 21));
        });
    }
    return {};
}

const char* themeName(Tool tool)
{
    switch (tool) {
    case Tool::Help: return "help-contents";
    case Tool::About: return "help-about";
    case Tool::Exit: return "application-exit";
    case Tool::Cancel: return "dialog-cancel";
    case Tool::Login: return "dialog-ok";
    case Tool::Backup: return "document-save";
    case Tool::Restore: return "document-revert";
    // Bank, ChequeSetup, Entry and Feedback have no theme name, so they are always drawn.
    default: return nullptr;
    }
}

} // namespace

QIcon toolIcon(Tool tool)
{
    // Checking hasThemeIcon first keeps a theme without that entry from yielding an empty icon.
    if (const char* name = themeName(tool); name && QIcon::hasThemeIcon(QLatin1String(name)))
        return QIcon::fromTheme(QLatin1String(name));
    return drawn(tool);
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pm = canvas(size);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The leaf spans the width less one pixel on each side and 60% of the height, centred: at
        // size 32 it is 30 by 19.2, starting at y 6.4.
        drawLeaf(p, QRectF(1, size * 0.2, size - 2, size * 0.6), Ink);
        icon.addPixmap(pm);
    }
    return icon;
}

QPixmap splash(const QString& title, const QString& line)
{
    QPixmap pm(520, 320);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, pm.height());
    sky.setColorAt(0, QColor(0x24, 0x4b, 0x7a));
    sky.setColorAt(1, QColor(0x10, 0x24, 0x3d));
    p.fillRect(pm.rect(), sky);

    // Three leaves fanned out, the top one carrying the title.
    const QRectF leaf(90, 60, 340, 150);
    // Drawn from i 2 down to 0, so the front leaf, which is not turned, is painted last. Each leaf
    // further back turns 4 degrees more about the centre and shifts 6 pixels left and 6 down.
    for (int i = 2; i >= 0; --i) {
        p.save();
        p.translate(leaf.center());
        p.rotate(-4.0 * i);
        p.translate(-leaf.center() + QPointF(-6.0 * i, 6.0 * i));
        drawLeaf(p, leaf, i == 0 ? Ink : Ink.lighter(160));
        p.restore();
    }
    QFont big(QStringLiteral("Verdana"));
    big.setPixelSize(44);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Ink);
    p.drawText(QRectF(leaf.left(), leaf.top() + 4, leaf.width(), 58), Qt::AlignCenter, title);

    QFont small(QStringLiteral("Verdana"));
    small.setPixelSize(17);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 236, pm.width(), 30), Qt::AlignCenter, line);
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(0xb8, 0xc8, 0xdc));
    p.drawText(QRectF(0, 272, pm.width(), 24), Qt::AlignCenter, QStringLiteral("Loading..."));
    return pm;
}

QPixmap makerLogo(int size)
{
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size - 4, size - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(r);
    // An orbit around a dot: the maker's "O".
    p.setPen(QPen(Qt::white, size / 12.0));
    p.setBrush(Qt::NoBrush);
    // The ring is inset by 22% of the size on every side, and its pen is a twelfth of the size
    // wide.
    p.drawEllipse(r.adjusted(size * 0.22, size * 0.22, -size * 0.22, -size * 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7f, 0xd1, 0xa8));
    // The dot sits a quarter of the size in from the right and top edges of r, with a radius of 9%
    // of the size.
    p.drawEllipse(QPointF(r.right() - size * 0.25, r.top() + size * 0.25), size * 0.09, size * 0.09);
    return pm;
}

QBrush workspaceBackground()
{
    QPixmap pm(96, 96);
    pm.fill(QColor(0xdd, 0xe5, 0xee));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // At quarter opacity the leaf shows faintly over the solid fill.
    p.setOpacity(0.25);
    drawLeaf(p, QRectF(18, 34, 60, 28), QColor(0x9a, 0xab, 0xbf));
    return QBrush(pm);
}

} // namespace Pictures
