#pragma once
#include "core/result.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

// The rows of one query result, cell by cell: row r, column c is cells[r * columns + c].
using GridCells = std::vector<QString>;

// Read-only table over one query result. A result without rows keeps the row count and blanks
// every cell, so the grid never has fewer than the one empty row it starts with.
class ListGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListGridModel(QStringList headings, QObject* parent = nullptr);

    void setCells(GridCells cells);
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList headings_;
    GridCells cells_;
    int rows_ = 1;
};

// The list windows' grid: a query re-run at every change, ordered by the column the current cell
// is in, with a search typed straight into the grid. Printable and control characters add to
// the search, Backspace takes the last one off, the apostrophe and "[" are swallowed, Enter
// clears the search and is passed on as enterPressed(). After each keystroke the first row that
// begins with the search becomes current.
class ListGrid : public QTableView {
    Q_OBJECT

public:
    // The rows whose value in the column begins with the prefix (every row when it is empty),
    // ordered by that column.
    using Query = std::function<Result<GridCells>(int column, const QString& prefix)>;

    ListGrid(const QStringList& headings, const QList<int>& widthsTwips, Query query, QWidget* parent = nullptr);

    // Orders by the first column under the current search and makes the first row current.
    void reload();
    const QString& searchText() const { return search_; }
    void clearSearch() { search_.clear(); }
    int sortColumn() const { return sortColumn_; }

    int rowCount() const { return model_->rowCount(); }
    QString text(int row, int column) const { return model_->text(row, column); }
    // The row Modify, View and Delete act on; empty texts on a blank row.
    int selectedRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    QString selectedText(int column) const { return model_->text(selectedRow(), column); }
    void setCurrentCell(int row, int column);

Q_SIGNALS:
    void enterPressed();
    // The query failed; the grid shows blank rows.
    void fillFailed(const QString& error);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void fill(int column);
    void searchAgain();

    ListGridModel* model_;
    Query query_;
    QString search_;
    int sortColumn_ = 0;
    bool filling_ = false;
};
