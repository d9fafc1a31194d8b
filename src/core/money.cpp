/*
 * Converts between amount text and whole paise. Parsing matches the trimmed text against the
 * shared pattern and builds paise from its rupee and decimal captures. formatRupees always writes
 * two decimals, and amountBoxText leaves the shortest form to the report number formatter.
 */
#include "money.h"

#include "core/report/valueformat.h"

const QRegularExpression& amountTextPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d*)(?:\.(\d{0,2}))?$)"));
    return pattern;
}

std::optional<qint64> parsePaise(const QString& amountText)
{
    const QRegularExpressionMatch m = amountTextPattern().match(amountText.trimmed());
    // A lone point or blank text leaves both captures empty, so it is refused even though the
    // pattern matches.
    if (!m.hasMatch() || (m.capturedLength(1) == 0 && m.capturedLength(2) == 0))
        return std::nullopt;
    const QString rupees = m.captured(1);
    // At most 15 rupee digits, so whole * 100 stays near 10^17, well inside qint64.
    if (rupees.size() > 15)
        return std::nullopt;
    const qint64 whole = rupees.isEmpty() ? 0 : rupees.toLongLong();
    // One decimal is padded to two: "12.5" gives 1200 + 50 = 1250 paise, and no decimals gives 0.
    const qint64 fraction = m.captured(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    return whole * 100 + fraction;
}

QString formatRupees(qint64 paise)
{
    const QString sign = paise < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = paise < 0 ? -paise : paise;
    return sign + QString::number(magnitude / 100) + QLatin1Char('.')
        + QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
}

QString amountBoxText(qint64 paise)
{
    return formatNumber(Decimal::paise(paise), NumberFormat::Plain, QLocale::c());
}
