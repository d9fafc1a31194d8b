#pragma once
#include "result.h"

#include <QString>
#include <QStringList>

// The amount in words in the Indian system, and its two print lines.
struct AmountWords {
    QString words;  // the whole wording, as stored with the cheque
    QString line1;  // first print line
    QString line2;  // second print line (may be empty)
};

// "Zero" to "Ninety Nine", index 0 to 99.
const QStringList& numberWords();

// Turns an amount text (digits with at most one point and at most two decimals; empty is 0)
// into words. Any other text, or an amount of 100 crores or more, is refused so that the
// words never disagree with the figures.
Result<AmountWords> amountInWords(const QString& amountText);

// Longest running text, in characters, whose parts still go on the first print line.
constexpr int AmountWordsFirstLineLimit = 32;
