#pragma once
#include <QDate>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// An exact decimal number: units / 10^scale. Amounts are whole paise (scale 2), so that
// printed figures and sums carry no binary fraction error.
struct Decimal {
    qint64 units = 0;
    int scale = 0;

    static Decimal paise(qint64 value) { return {value, 2}; }
    // A text that reads as a number: optional sign, digits, optional point and decimals,
    // blanks around it ignored; none for anything else or more than 18 digits.
    static std::optional<Decimal> parse(const QString& text);
    // None when the result does not fit.
    static std::optional<Decimal> add(const Decimal& a, const Decimal& b);

    bool operator==(const Decimal&) const = default;
};
Q_DECLARE_METATYPE(Decimal)

// A row value that is a number: a Decimal, an integer, a floating value, or a text that reads
// as one.
std::optional<Decimal> decimalFromValue(const QVariant& value);

enum class NumberFormat {
    Grouped2,   // "#,##0.00": 1,234,567.50
    XXGrouped2, // "XX" then "#,##0.00": XX1,234.50
    Fixed2,     // "0.00": 1234567.50
    Plain,      // no grouping, no trailing zeros: 1234.5, 1200
};

enum class DateFormat {
    DayMonthYear, // dd/MM/yyyy
    LocaleShort,
    LocaleLong,
};

// Two decimals are rounded half away from zero; the locale gives the separators.
QString formatNumber(const Decimal& number, NumberFormat format, const QLocale& locale);
QString formatDate(const QDate& date, DateFormat format, const QLocale& locale);

// How a text item shows its value.
enum class ValueFormat {
    General,    // numbers plain, dates in the locale's short form, Booleans True/False
    Grouped2,
    XXGrouped2,
    Fixed2,
    Plain,
    DayMonthYear,
    ShortDate,
    LongDate,
    YesNo,      // "Yes" / "No"
};

// A null value shows nothing; a value the format does not fit (words under a number format)
// shows as it is.
QString formatValue(const QVariant& value, ValueFormat format, const QLocale& locale);
