/*
 * Exact decimal numbers and the text shown for report values. Texts, integers and floating values
 * become units at a scale through Decimal::parse and decimalFromValue. Decimal::add brings two
 * numbers to one scale before adding. formatNumber rounds or trims the units and builds the text
 * with composed, taking separators from the locale. formatValue chooses the number, date, Boolean
 * or plain-text path from the value's type and the format asked for.
 */
#include "valueformat.h"

#include <QRegularExpression>

#include <limits>

namespace {

// Eighteen digits stay below the qint64 maximum of about 9.2 × 10^18, so a parsed digit string
// cannot overflow.
constexpr int MaxDigits = 18;

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Units at a smaller scale, rounded half away from zero.
qint64 roundedUnits(const Decimal& d, int scale)
{
    if (d.scale <= scale)
        return d.units * pow10(scale - d.scale);  // callers keep this within range
    // Example: 1234.567 (units 1234567, scale 3) to scale 2 gives divisor 10, quotient 123456 and
    // rest 7; since 14 ≥ 10 it rounds up to 123457. For -1234565 the rest is -5, and -10 ≤ -10
    // rounds to -123457, away from zero.
    const qint64 divisor = pow10(d.scale - scale);
    const qint64 quotient = d.units / divisor;
    const qint64 rest = d.units % divisor;
    if (rest * 2 >= divisor)
        return quotient + 1;
    if (rest * 2 <= -divisor)
        return quotient - 1;
    return quotient;
}

QString grouped(QString digits, const QLocale& locale)
{
    const QString separator = locale.groupSeparator();
    // A separator goes in every three digits from the right: "1234567" takes one at 4, then at 1,
    // giving "1,234,567" with a comma. The caller adds the sign afterwards, so only digits reach
    // here.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return digits;
}

// Sign, whole part and decimals of units at the given scale.
QString composed(qint64 units, int scale, bool group, const QLocale& locale)
{
    const bool negative = units < 0;
    // Magnitude as unsigned so that the lowest qint64 has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    // Padding to scale + 1 digits keeps a whole digit before the point: units 5 at scale 2 pad to
    // "005", giving whole "0" and fraction "05", so 0.05.
    QString digits = QString::number(magnitude).rightJustified(scale + 1, QLatin1Char('0'));
    QString whole = digits.left(digits.size() - scale);
    const QString fraction = digits.right(scale);
    if (group)
        whole = grouped(whole, locale);
    QString text = negative ? locale.negativeSign() + whole : whole;
    if (scale > 0)
        text += locale.decimalPoint() + fraction;
    return text;
}

// Whether units at scale 2 fit after rounding a number of larger magnitude scale.
bool fitsScale(const Decimal& d, int scale)
{
    // Raising the scale multiplies the units by 10^(scale - d.scale), so both bounds are checked
    // before that multiplication can overflow.
    if (d.scale >= scale)
        return true;
    const qint64 factor = pow10(scale - d.scale);
    return d.units <= std::numeric_limits<qint64>::max() / factor
        && d.units >= std::numeric_limits<qint64>::min() / factor;
}

} // namespace

std::optional<Decimal> Decimal::parse(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*([-+]?)(\d*)(?:\.(\d*))?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    // A bare sign, blanks or a lone point are refused; "5." and ".5" are accepted, as 5 at scale 0
    // and 5 at scale 1.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // The whole and fraction digits join into the units, and the fraction's length becomes the
    // scale: "-12.50" gives units -1250 at scale 2.
    const QString digits = whole + fraction;
    if (digits.size() > MaxDigits)
        return std::nullopt;
    qint64 units = digits.toLongLong();
    if (m.captured(1) == QLatin1String("-"))
        units = -units;
    return Decimal{units, int(fraction.size())};
}

std::optional<Decimal> Decimal::add(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.scale, b.scale);
    if (!fitsScale(a, scale) || !fitsScale(b, scale))
        return std::nullopt;
    // Both numbers move to the larger scale first: 1.5 (15 at scale 1) plus 2.25 (225 at scale 2)
    // becomes 150 + 225 = 375 at scale 2.
    const qint64 x = a.units * pow10(scale - a.scale);
    const qint64 y = b.units * pow10(scale - b.scale);
    qint64 sum = 0;
    if (__builtin_add_overflow(x, y, &sum))
        return std::nullopt;
    return Decimal{sum, scale};
}

std::optional<Decimal> decimalFromValue(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return Decimal{value.toLongLong(), 0};
    // A floating value whose shortest text has more than 18 digits, such as 1e20, gives none
    // through parse.
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest text that reads back as the same value, so 0.1 stays 0.1.
        return Decimal::parse(QString::number(value.toDouble(), 'f', -1));
    case QMetaType::QString:
        return Decimal::parse(value.toString());
    default:
        return std::nullopt;
    }
}

QString formatNumber(const Decimal& number, NumberFormat format, const QLocale& locale)
{
    if (format == NumberFormat::Plain) {
        qint64 units = number.units;
        int scale = number.scale;
        // Trailing zeros go with the scale: 12340 at scale 2 becomes 1234 at scale 1 and shows as
        // 123.4, while 120000 at scale 2 shows as 1200.
        while (scale > 0 && units % 10 == 0) {
            units /= 10;
            --scale;
        }
        return composed(units, scale, false, locale);
    }
    // If the units would overflow when raised to scale 2, the number is shown plain instead of
    // rounded.
    if (!fitsScale(number, 2))
        return formatNumber(number, NumberFormat::Plain, locale);
    const qint64 units = roundedUnits(number, 2);
    switch (format) {
    case NumberFormat::Grouped2:
        return composed(units, 2, true, locale);
    case NumberFormat::XXGrouped2:
        return QStringLiteral("XX") + composed(units, 2, true, locale);
    case NumberFormat::Fixed2:
        return composed(units, 2, false, locale);
    case NumberFormat::Plain:
        break;
    }
    return {};
}

QString formatDate(const QDate& date, DateFormat format, const QLocale& locale)
{
    if (!date.isValid())
        return {};
    switch (format) {
    case DateFormat::DayMonthYear:
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    case DateFormat::LocaleShort:
        return locale.toString(date, QLocale::ShortFormat);
    case DateFormat::LocaleLong:
        return locale.toString(date, QLocale::LongFormat);
    }
    return {};
}

QString formatValue(const QVariant& value, ValueFormat format, const QLocale& locale)
{
    if (value.isNull())
        return {};
    const bool isDate = value.metaType().id() == QMetaType::QDate;
    const bool isBool = value.metaType().id() == QMetaType::Bool;
    // Booleans and dates under a number format, and texts that do not read as numbers, show as
    // QVariant's own text.
    auto number = [&](NumberFormat f) -> QString {
        if (isBool || isDate)
            return value.toString();
        const std::optional<Decimal> d = decimalFromValue(value);
        return d ? formatNumber(*d, f, locale) : value.toString();
    };
    auto date = [&](DateFormat f) -> QString {
        return isDate ? formatDate(value.toDate(), f, locale) : value.toString();
    };
    switch (format) {
    case ValueFormat::General:
        if (isBool)
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        if (isDate)
            return date(DateFormat::LocaleShort);
        if (value.metaType().id() == QMetaType::QString)
            return value.toString();
        return number(NumberFormat::Plain);
    case ValueFormat::Grouped2:
        return number(NumberFormat::Grouped2);
    case ValueFormat::XXGrouped2:
        return number(NumberFormat::XXGrouped2);
    case ValueFormat::Fixed2:
        return number(NumberFormat::Fixed2);
    case ValueFormat::Plain:
        return number(NumberFormat::Plain);
    case ValueFormat::DayMonthYear:
        return date(DateFormat::DayMonthYear);
    case ValueFormat::ShortDate:
        return date(DateFormat::LocaleShort);
    case ValueFormat::LongDate:
        return date(DateFormat::LocaleLong);
    case ValueFormat::YesNo:
        if (isBool)
            return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
        // Any number other than zero counts as yes, so 0.01 shows Yes and "0.00" shows No; text
        // that is not a number shows as it is.
        if (const std::optional<Decimal> d = decimalFromValue(value); d && !isDate)
            return d->units != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
        return value.toString();
    }
    return value.toString();
}
