#pragma once
#include <QByteArray>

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

} // namespace TextSearch
