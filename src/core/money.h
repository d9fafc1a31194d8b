#pragma once
#include <QRegularExpression>
#include <QString>

#include <optional>

// Amounts are kept as whole paise so that nothing stored, summed or printed carries a binary
// fraction error.

// The most characters the amount box takes. A longer amount (from an older file) shows whole
// but is not saved: the box could not have taken it.
constexpr int AmountTextMaxLength = 9;

// An amount as typed: digits with at most one point and at most two decimals.
// Captures the rupee digits (1) and the decimals (2).
const QRegularExpression& amountTextPattern();

// Paise of an amount text; none when the text is not an amount (empty is none too).
std::optional<qint64> parsePaise(const QString& amountText);

// "1234.50" for 123450 paise.
QString formatRupees(qint64 paise);

// The shortest text that reads back as the amount, as the amount box shows it: "1234",
// "1234.5", "1234.05".
QString amountBoxText(qint64 paise);
