#pragma once
#include "result.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace TextSearch {

// SQL condition "column begins with parameter ?n", letter case ignored, with "%" and "_"
// taken as plain characters. The range form lets SQLite use the column's NOCASE index,
// which LIKE ... ESCAPE cannot.
inline QByteArray prefixCondition(const char* column, int parameter)
{
    const QByteArray p = "?" + QByteArray::number(parameter);
    const QByteArray c(column);
    return "(" + c + " >= " + p + " AND " + c + " < " + p + " || x'f48fbfbf')";
}

// Whole numbers from low to high, both included.
struct NumberRange {
    qint64 low;
    qint64 high;
    bool operator==(const NumberRange&) const = default;
};

// The numbers whose decimal text begins with the prefix, as ascending disjoint ranges: "1" is
// 1, 10-19, 100-199 and so on. An index on the number answers each range by a seek, where
// matching the number's text would read every row. None when no number's text can begin with
// the prefix ("01", "1a"); every number for an empty prefix.
std::vector<NumberRange> numberPrefixRanges(const QString& prefix);

// Reads rows offset to offset + limit - 1 of a list made of the ranges one after another:
// ranges wholly before the offset are counted and skipped, then rows are read on through the
// following ranges until the page is full. count(range) gives Result<qint64>; read(range,
// offset, limit) appends the rows it reads and gives Result<qint64>, how many it read.
template <class Count, class Read>
Status readAcrossRanges(const std::vector<NumberRange>& ranges, qint64 offset, qint64 limit, Count count, Read read)
{
    for (size_t i = 0; i < ranges.size() && limit > 0; ++i) {
        // The last range needs no count: its offset is applied by the read itself.
        if (offset > 0 && i + 1 < ranges.size()) {
            const Result<qint64> n = count(ranges[i]);
            if (!n)
                return Status::failure(n.error());
            if (offset >= *n) {
                offset -= *n;
                continue;
            }
        }
        const Result<qint64> got = read(ranges[i], offset, limit);
        if (!got)
            return Status::failure(got.error());
        limit -= *got;
        offset = 0;
    }
    return {};
}

// The sum of count(range) over the ranges.
template <class Count>
Result<qint64> countAcrossRanges(const std::vector<NumberRange>& ranges, Count count)
{
    qint64 total = 0;
    for (const NumberRange& range : ranges) {
        const Result<qint64> n = count(range);
        if (!n)
            return n;
        total += *n;
    }
    return total;
}

} // namespace TextSearch
