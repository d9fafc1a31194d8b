/*
 * Turns a decimal prefix into the ranges of whole numbers whose text begins with it, scaling the
 * prefix's value by powers of ten until the next range would leave qint64.
 */
#include "textsearch.h"

#include <algorithm>
#include <limits>

namespace TextSearch {

std::vector<NumberRange> numberPrefixRanges(const QString& prefix)
{
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    constexpr qint64 Min = std::numeric_limits<qint64>::min();
    if (prefix.isEmpty())
        return {{Min, Max}};
    const bool negative = prefix.startsWith(QLatin1Char('-'));
    const QString digits = negative ? prefix.mid(1) : prefix;
    // A lone "-" matches every negative number.
    if (digits.isEmpty())
        return {{Min, -1}};
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    // A number's text has no leading zero, and zero has no sign.
    if (digits.startsWith(QLatin1Char('0')))
        return digits.size() == 1 && !negative ? std::vector<NumberRange>{{0, 0}} : std::vector<NumberRange>{};
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok)
        return {};

    std::vector<NumberRange> ranges;
    // For "12": scale 1 gives 12-12, 10 gives 120-129 and 100 gives 1200-1299, each range running
    // from value * scale to (value + 1) * scale - 1.
    for (qint64 scale = 1;; scale *= 10) {
        if (value > Max / scale)
            break;
        // Where (value + 1) * scale would overflow, the range runs up to Max instead.
        const qint64 high = value + 1 > Max / scale ? Max : (value + 1) * scale - 1;
        ranges.push_back({value * scale, high});
        // Stops before scale * 10 could overflow.
        if (scale > Max / 10)
            break;
    }
    if (negative) {
        for (NumberRange& r : ranges)
            r = {-r.high, -r.low};
        // Negating turns the ascending ranges into descending ones, so they are reversed: "-1"
        // ends with ..., -19..-10, -1..-1.
        std::reverse(ranges.begin(), ranges.end());
    }
    return ranges;
}

} // namespace TextSearch
