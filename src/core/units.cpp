/*
 * Converts between twips, centimetres of 576 twips and pixels, and between centimetres and their
 * text. leadingNumber reads as much of a text as forms a number and falls back to 0, while
 * cmTextToTwips refuses any text that is not wholly a number.
 */
#include "units.h"

#include <QRegularExpression>

#include <cfenv>
#include <cmath>

namespace Units {

QString twipsToCmText(double twips)
{
    return cmText(twips / TwipsPerCm, Ties::ToEven);
}

QString cmText(double cm, Ties ties)
{
    // nearbyint rounds half to even in the default rounding mode.
    double hundredths = ties == Ties::ToEven ? std::nearbyint(cm * 100.0) : std::round(cm * 100.0);
    // A value such as -0.004 cm rounds to -0.0, which equals 0.0 and is set to +0 here.
    if (hundredths == 0.0)
        hundredths = 0.0;  // no "-0.00"
    return QString::number(hundredths / 100.0, 'f', 2);
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^[-+]?(\d+(\.\d*)?|\.\d+))"));
    static const QRegularExpression blanks(QStringLiteral(R"(\s)"));
    QString compact = text;
    // Blanks inside the text are removed too, so "1 2.5" reads as 12.5.
    compact.remove(blanks);
    const QRegularExpressionMatch match = number.match(compact);
    return match.hasMatch() ? match.captured().toDouble() : 0.0;
}

std::optional<double> cmTextToTwips(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+(\.\d*)?|\.\d+)\s*$)"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    // The pattern allows blanks around the number, and they are trimmed before conversion.
    return text.trimmed().toDouble() * TwipsPerCm;
}

double twipsToPixels(double twips, double dpi)
{
    return twips * dpi / TwipsPerInch;
}

double pixelsToTwips(double pixels, double dpi)
{
    return pixels * TwipsPerInch / dpi;
}

TwipPoint centerChild(float mainWidth, float mainHeight, float childWidth, float childHeight)
{
    return {(mainWidth - childWidth) / 2.0f - 500.0f, (mainHeight - childHeight) / 2.0f - 1000.0f};
}

} // namespace Units
