/*
 * Converts font settings to and from a comma-separated string of name, size, bold, italic,
 * strikeout, underline and colour, and also to and from QFont and QColor. Reading is lenient: a
 * missing or unreadable part leaves the field's current value. Colours are stored as one number,
 * blue*65536 + green*256 + red.
 */
#include "fontstring.h"

#include <QLocale>

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Only "True" or "False", in any case, changes target; other text and missing parts leave it as it
// was.
void readBool(const QStringList& parts, int index, bool& target)
{
    if (index >= parts.size())
        return;
    if (parts[index].compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        target = true;
    else if (parts[index].compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        target = false;
}

} // namespace

QStringList splitFontString(const QString& fontString)
{
    // There is no escaping, so a comma inside a font name splits the name.
    return fontString.split(QLatin1Char(','));
}

QString fontSizeText(double points)
{
    // The C locale keeps '.' as the decimal point; 10.5 gives "10.5000", then "10.5", and 12 gives
    // "12.0000", then "12.", then "12".
    QString text = QLocale::c().toString(points, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

qint64 colourValue(const QColor& color)
{
    // Red 255, green 128, blue 0 gives 0 + 32768 + 255 = 33023.
    return qint64(color.blue()) * 65536 + color.green() * 256 + color.red();
}

QColor colourFromValue(qint64 value)
{
    // Reads the three low bytes back, so 33023 gives red 255, green 128, blue 0.
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

QString FontSpec::toString() const
{
    return QStringList{name,           fontSizeText(size),   boolText(bold),
                       boolText(italic), boolText(strikeout), boolText(underline),
                       QString::number(colour)}
        .join(QLatin1Char(','));
}

void FontSpec::apply(const QString& fontString)
{
    const QStringList parts = splitFontString(fontString);
    // An empty first part keeps the current name.
    if (!parts.isEmpty() && !parts[0].isEmpty())
        name = parts[0];
    if (parts.size() > 1) {
        bool ok = false;
        const double value = QLocale::c().toDouble(parts[1].trimmed(), &ok);
        // The size is read in the C locale and taken only when it is above zero.
        if (ok && value > 0)
            size = value;
    }
    readBool(parts, 2, bold);
    readBool(parts, 3, italic);
    readBool(parts, 4, strikeout);
    readBool(parts, 5, underline);
    if (parts.size() > 6) {
        bool ok = false;
        const qint64 value = parts[6].trimmed().toLongLong(&ok);
        // Only values from 0 to 0xffffff, three bytes of colour, are taken.
        if (ok && value >= 0 && value <= 0xffffff)
            colour = value;
    }
}

FontSpec FontSpec::fromString(const QString& fontString)
{
    FontSpec spec;
    spec.apply(fontString);
    return spec;
}

QFont FontSpec::font() const
{
    // The colour is not part of QFont; color() gives it.
    QFont f(name);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStrikeOut(strikeout);
    f.setUnderline(underline);
    return f;
}

QColor FontSpec::color() const
{
    return colourFromValue(colour);
}

FontSpec FontSpec::fromFont(const QFont& font, const QColor& color)
{
    FontSpec spec;
    spec.name = font.family();
    // QFont reports -1 when its size is set in pixels, so the default size is kept then.
    spec.size = font.pointSizeF() > 0 ? font.pointSizeF() : spec.size;
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.strikeout = font.strikeOut();
    spec.underline = font.underline();
    spec.colour = colourValue(color);
    return spec;
}
