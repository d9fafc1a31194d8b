#pragma once
#include <QString>

#include <optional>

// Positions on a cheque leaf are twips; the user sees centimetres of 576 twips.
namespace Units {

constexpr double TwipsPerCm = 576.0;
constexpr double TwipsPerInch = 1440.0;

// "0.00" form, rounded to two decimals with ties to the even digit: 72 -> "0.12".
QString twipsToCmText(double twips);

// How a tie is rounded when a centimetre value is written in the "0.00" form: the layout
// window's Left boxes round to the even digit, its Top boxes use the plain format's rounding.
enum class Ties { ToEven, AwayFromZero };
QString cmText(double cm, Ties ties);
// The number a text starts with: blanks ignored, reading stops at the first character that
// cannot continue a number; 0 when there is none ("1.2.3" -> 1.2, "." -> 0).
double leadingNumber(const QString& text);
// A typed centimetre value in twips, unrounded; none when the text is not a number.
std::optional<double> cmTextToTwips(const QString& text);

double twipsToPixels(double twips, double dpi);
double pixelsToTwips(double pixels, double dpi);

// Where a child window goes over the main window, in twips: 500 left of and 1000 above the
// exact centre, even when negative.
struct TwipPoint {
    float left;
    float top;
};
TwipPoint centerChild(float mainWidth, float mainHeight, float childWidth, float childHeight);

} // namespace Units
