#pragma once
#include <QString>

#include <optional>

// Positions on a cheque leaf are twips; the user sees centimetres of 576 twips.
namespace Units {

constexpr double TwipsPerCm = 576.0;
constexpr double TwipsPerInch = 1440.0;

// "0.00" form, rounded to two decimals with ties to the even digit: 72 -> "0.12".
QString twipsToCmText(double twips);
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
