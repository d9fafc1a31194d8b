/*
 * Turns the typed From and To cheque numbers into a range or an error that names its box. Also
 * builds the title strings for the register reports from the typed texts and dates.
 */
#include "registerchoice.h"

#include "core/report/valueformat.h"

namespace {

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

std::optional<qint64> wholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    for (QChar c : t) {
        // isDigit also accepts digits from other scripts, all of which are above '9' in Unicode,
        // so the second test limits the text to 0–9. A leading '-' or '+' is refused here.
        if (!c.isDigit() || c.unicode() > '9')  // only ASCII digits: no signs, points or groups
            return std::nullopt;
    }
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // ok is false for a digit string past qint64's range, for example twenty nines, which is then
    // refused like any other non-number.
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

ChequeNumberChoice chequeNumberChoice(const QString& fromText, const QString& toText)
{
    ChequeNumberChoice choice;
    // A blank From leaves both bounds at their defaults, meaning the whole bank, and To is never
    // read; a To typed alone is ignored.
    if (blank(fromText))
        return choice;
    const auto from = wholeNumber(fromText);
    if (!from) {
        choice.failing = ChequeNumberChoice::Box::From;
        choice.message = QStringLiteral("Chq. No From: must be a whole number.");
        return choice;
    }
    choice.range.from = *from;
    // A From with a blank To keeps to at qint64's maximum: From 500 gives every number from 500
    // upwards.
    if (blank(toText))
        return choice;
    const auto to = wholeNumber(toText);
    if (!to) {
        choice.failing = ChequeNumberChoice::Box::To;
        choice.message = QStringLiteral("Chq. No To: must be a whole number.");
        return choice;
    }
    choice.range.to = *to;
    return choice;
}

QString chequeNoWiseTitle(const QString& bankName, const QString& fromText, const QString& toText)
{
    QString title = QStringLiteral("Report for Bank ") + bankName;
    // The From and To texts go into the title exactly as typed, not as parsed numbers.
    if (!blank(fromText))
        title += QStringLiteral(" and Cheque Number From: ") + fromText + QStringLiteral(" To ") + toText;
    return title;
}

QString dateWiseTitle(const QString& bankName, const QDate& from, const QDate& to, const QLocale& locale)
{
    return QStringLiteral("Report for Bank ") + bankName + QStringLiteral(" and Cheque Date From: ")
        + formatDate(from, DateFormat::LocaleShort, locale) + QStringLiteral(" To ")
        + formatDate(to, DateFormat::LocaleShort, locale);
}

QString payeeReportHeading(const QString& payee)
{
    return QStringLiteral("Report For ") + payee;
}

QString payeeReportDates(const QDate& from, const QDate& to, const QLocale& locale)
{
    return QStringLiteral("Date between ") + formatDate(from, DateFormat::LocaleShort, locale)
        + QStringLiteral(" And ") + formatDate(to, DateFormat::LocaleShort, locale);
}
