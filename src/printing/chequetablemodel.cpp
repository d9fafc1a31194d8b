/*
 * Table model over cheque list rows. setRows swaps the whole list inside a model reset. rowCount
 * pads short lists with blank rows up to minRows. data answers only the display, alignment and
 * background roles, and builds each cell's text on request through text(). The column list is
 * fixed at construction.
 */
#include "chequetablemodel.h"

#include "core/money.h"
#include "core/report/valueformat.h"

#include <QGuiApplication>
#include <QPalette>

ChequeTableModel::ChequeTableModel(std::vector<Column> columns, int minRows, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), minRows_(minRows)
{
}

void ChequeTableModel::setRows(std::vector<ChequeStore::ListRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const ChequeStore::ListRow* ChequeTableModel::row(int index) const
{
    // Out-of-range indexes, including the padding rows past the real ones, give nullptr; this is
    // how callers detect a blank row.
    return index >= 0 && index < int(rows_.size()) ? &rows_[size_t(index)] : nullptr;
}

QString ChequeTableModel::text(int rowIndex, int column) const
{
    const ChequeStore::ListRow* r = row(rowIndex);
    // Blank rows and unknown columns show as empty cells.
    if (!r || column < 0 || column >= int(columns_.size()))
        return {};
    switch (columns_[size_t(column)].what) {
    case ChequeColumn::Number:
        return QString::number(r->number);
    case ChequeColumn::PayTo:
        return r->payTo;
    case ChequeColumn::Date:
        // The C locale keeps the date text the same whatever the system locale is.
        return formatDate(r->date, DateFormat::DayMonthYear, QLocale::c());
    case ChequeColumn::BankName:
        return r->bankName;
    case ChequeColumn::Amount:
        // The amount is optional: a cheque with none shows an empty cell, not zero.
        return r->amountPaise ? amountBoxText(*r->amountPaise) : QString();
    case ChequeColumn::ToPrint:
        return r->toPrint ? QStringLiteral("Yes") : QStringLiteral("No");
    }
    return {};
}

int ChequeTableModel::rowCount(const QModelIndex& parent) const
{
    // With minRows 1, an empty list shows one blank row and five cheques show five rows.
    return parent.isValid() ? 0 : std::max(int(rows_.size()), minRows_);
}

int ChequeTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ChequeTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Column& column = columns_[size_t(index.column())];
    // The background is answered before any other role, so fixed cells, blank rows included, take
    // the application palette's button brush.
    if (role == Qt::BackgroundRole && column.fixed)
        return QGuiApplication::palette().button();
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment a = column.alignment;
        // Vertical centring is added to the column's horizontal alignment. A column with no
        // alignment returns an empty QVariant, so the view's default applies.
        return a ? QVariant(int(a | Qt::AlignVCenter)) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    return text(index.row(), index.column());
}

QVariant ChequeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < int(columns_.size()))
        return columns_[size_t(section)].heading;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ChequeTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed columns are enabled but not selectable, so a row selection leaves them out.
    return columns_[size_t(index.column())].fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
