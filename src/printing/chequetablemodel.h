#pragma once
#include "core/chequestore.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// What a column of a cheque list shows.
enum class ChequeColumn { Number, PayTo, Date, BankName, Amount, ToPrint };

// Read-only grid over cheque rows, each cell the plain text of one column: dates as dd/MM/yyyy,
// amounts as plain numbers (1234.5, 1200), the queue flag as Yes/No. Cells are made when shown, so that a list of
// many thousand cheques fills at once.
class ChequeTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        ChequeColumn what;
        QString heading;
        Qt::Alignment alignment = {};  // none: the view's default
        // A fixed column is painted like the headings and is not part of the selection.
        bool fixed = false;
    };
    // minRows blank rows stand in for an empty list.
    ChequeTableModel(std::vector<Column> columns, int minRows, QObject* parent = nullptr);

    void setRows(std::vector<ChequeStore::ListRow> rows);
    const std::vector<ChequeStore::ListRow>& rows() const { return rows_; }
    // The row's cheque; none on a blank row.
    const ChequeStore::ListRow* row(int index) const;
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Column> columns_;
    int minRows_;
    std::vector<ChequeStore::ListRow> rows_;
};
