#pragma once
#include <QChar>

// Characters the amount, cheque-number and position boxes admit: digits and the point.
inline bool isNumericKey(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

// Characters the cheque entry window's text boxes admit: A-Z, a-z, digits, space, * - . /
inline bool isAlphaKey(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' '
        || u == '*' || u == '-' || u == '.' || u == '/';
}
