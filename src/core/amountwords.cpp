/*
 * Turns an amount text into its wording in the Indian system and splits that wording over two
 * print lines. numberWords is a table, built once, that gives the words for every value from 0 to
 * 99. amountInWords strips leading zeros and cuts the digits into crore, lac, thousand, hundred
 * and tens groups, looking each group up in that table. It then adds the paise and " Only " parts
 * and fills the first print line until the running length reaches its limit.
 */
#include "amountwords.h"

#include "money.h"

#include <array>

const QStringList& numberWords()
{
    // The list is built once: the entries for 0 to 19 are copied as they are, and each value from
    // 20 to 99 is composed from its tens word and its unit, so 47 gives tens[2], "Forty", plus "
    // Seven".
    static const QStringList words = [] {
        const char* const units[] = {"Zero",    "One",     "Two",       "Three",    "Four",
                                     "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                     "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                     "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
        const char* const tens[] = {"Twenty", "Thirty",  "Forty",  "Fifty",
                                    "Sixty",  "Seventy", "Eighty", "Ninety"};
        QStringList list;
        for (const char* w : units)
            list << QString::fromLatin1(w);
        for (int n = 20; n < 100; ++n) {
            QString w = QString::fromLatin1(tens[n / 10 - 2]);
            if (n % 10)
                w += QLatin1Char(' ') + list[n % 10];
            list << w;
        }
        return list;
    }();
    return words;
}

Result<AmountWords> amountInWords(const QString& amountText)
{
    const QRegularExpressionMatch m = amountTextPattern().match(amountText.trimmed());
    if (!m.hasMatch())
        return Result<AmountWords>::failure(
            QStringLiteral("The amount must be a number with at most two decimals."));

    QString digits = m.captured(1);
    // Leading zeros are stripped but one digit is kept, so "007" becomes "7". A text with no
    // integer digits, such as ".5", falls back to "0".
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    // Nine digits reach 99 crores, so a tenth digit means 100 crores or more.
    if (digits.size() > 9)
        return Result<AmountWords>::failure(
            QStringLiteral("The amount must be less than 100 crores."));

    const QStringList& words = numberWords();

    // Parts in print order: crores, lacs, thousands, hundreds, tens, paise, " Only ".
    enum { Crores, Lacs, Thousands, Hundreds, Tens, Paise, Only, PartCount };
    std::array<QString, PartCount> parts;

    while (!digits.isEmpty()) {
        int take = 0;
        int slot = Tens;
        const char* groupWord = "";
        // The count of digits left picks the group. For "12345678", the loop takes "1" as crores,
        // "23" as lacs, "45" as thousand, "6" as hundred, and then "78" falls to the default case
        // and fills the tens slot.
        switch (digits.size()) {
        case 9: take = 2; slot = Crores; groupWord = " Crores "; break;
        case 8: take = 1; slot = Crores; groupWord = " Crores "; break;
        case 7: take = 2; slot = Lacs; groupWord = " Lacs "; break;
        case 6: take = 1; slot = Lacs; groupWord = " Lacs "; break;
        case 5: take = 2; slot = Thousands; groupWord = " Thousand "; break;
        case 4: take = 1; slot = Thousands; groupWord = " Thousand "; break;
        case 3: take = 1; slot = Hundreds; groupWord = " Hundred "; break;
        default: take = int(digits.size()); break;
        }
        const int group = digits.left(take).toInt();
        digits.remove(0, take);
        // A group of zeros leaves its slot empty, so "100005" yields "One Lacs " followed by
        // "Five" and nothing in between.
        if (group != 0)
            parts[slot] = words[group] + QLatin1String(groupWord);
    }

    // Paise are hundredths of the amount: ".5" is fifty paise. A point with no decimals
    // ("12.") gives no paise part; ".00" gives "Zero Paise".
    if (m.capturedLength(2) > 0) {
        // A single decimal is padded on the right, so ".5" gives "50", read as "Fifty".
        const QString decimals = m.captured(2).leftJustified(2, QLatin1Char('0'));
        parts[Paise] = QStringLiteral(" and ") + words[decimals.toInt()] + QStringLiteral(" Paise ");
    }
    parts[Only] = QStringLiteral(" Only ");

    AmountWords result;
    // Each part is appended before the length test, so a part stays on line1 only while the total
    // including it is under the limit. For example, "Ninety Nine Crores " (19 characters) followed
    // by "Ninety Nine Lacs " (17 characters) reaches 36, which sends the lacs part and every later
    // part to line2.
    for (const QString& part : parts) {
        result.words += part;
        // A part never splits; once one goes to the second line, every later one follows.
        if (result.words.size() < AmountWordsFirstLineLimit)
            result.line1 += part;
        else
            result.line2 += part;
    }
    return result;
}
