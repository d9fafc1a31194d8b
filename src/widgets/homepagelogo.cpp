/*
 * Draws two small pictures once, at construction, with antialiased QPainter calls on transparent
 * pixmaps, and shows them as labels. HomePageLogo shows a cheque leaf with a red pen stroke and,
 * on a left click, passes the HomePageAddress setting to UrlOpener::open. BannerPicture shows the
 * given title in bold white on a band that fades to nothing at its right end.
 */
#include "homepagelogo.h"

#include "core/settings.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// A cheque leaf with a pen stroke across it.
QPixmap drawLogo()
{
    QPixmap pixmap(72, 44);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 70, 110), 2));
    p.setBrush(QColor(225, 238, 248));
    p.drawRoundedRect(QRectF(3, 5, 66, 34), 4, 4);
    p.setPen(QPen(QColor(120, 150, 175), 1.5));
    for (int y : {16, 23})
        p.drawLine(10, y, 46, y);
    p.drawLine(50, 31, 62, 31);
    QPainterPath stroke;
    stroke.moveTo(12, 32);
    stroke.cubicTo(20, 24, 26, 38, 34, 28);
    p.setPen(QPen(QColor(180, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stroke);
    return pixmap;
}

QPixmap drawBanner(const QString& title)
{
    QPixmap pixmap(260, 44);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs left to right across the whole pixmap, from opaque blue to the same blue
    // with alpha 0, so the band fades out toward the logo side.
    QLinearGradient band(0, 0, pixmap.width(), 0);
    band.setColorAt(0, QColor(20, 70, 110));
    band.setColorAt(1, QColor(20, 70, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(QRectF(0, 8, pixmap.width(), 28), 4, 4);
    QFont font = p.font();
    font.setBold(true);
    font.setPointSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box matches the band (y 8, height 28) but starts 12 pixels in, so the title sits
    // centred in the band's height.
    p.drawText(QRectF(12, 8, pixmap.width() - 12, 28), Qt::AlignVCenter | Qt::AlignLeft, title);
    return pixmap;
}

} // namespace

HomePageLogo::HomePageLogo(const Settings& settings, QWidget* parent) : QLabel(parent), settings_(settings)
{
    setPixmap(drawLogo());
    setCursor(Qt::PointingHandCursor);
}

void HomePageLogo::mousePressEvent(QMouseEvent* event)
{
    // Only the left button opens the address.
    if (event->button() == Qt::LeftButton)
        UrlOpener::open(QUrl(settings_.value(Settings::HomePageAddress)));
    // Every press, left or not, still reaches QLabel's own handling.
    QLabel::mousePressEvent(event);
}

BannerPicture::BannerPicture(const QString& title, QWidget* parent) : QLabel(parent)
{
    setPixmap(drawBanner(title));
}
