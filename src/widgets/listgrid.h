#pragma once
#include "core/result.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

// Rows read from a list's source, cell by cell: row r, column c is cells[r * columns + c].
using GridCells = std::vector<QString>;

// Where a list grid reads its rows: how many the column's order holds for a prefix, and a
// window of them from an offset. The grid reads only the rows it shows.
struct GridSource {
    std::function<Result<qint64>(int column, const QString& prefix)> count;
    std::function<Result<GridCells>(int column, const QString& prefix, qint64 offset, int limit)> rows;
};

// Read-only table over one query of a source, read a page at a time as rows are shown. A query
// without rows keeps the row count and blanks every cell, so the grid never has fewer than the
// one empty row it starts with.
class ListGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int PageRows = 64;

    ListGridModel(QStringList headings, GridSource source, QObject* parent = nullptr);

    // Counts the rows of the column's order under the prefix; rows are read when shown.
    Status query(int column, const QString& prefix);
    // Whether the last query found rows (otherwise the rows shown are blank).
    bool hasRows() const { return matched_ > 0; }
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // A page of rows could not be read; its rows show blank.
    void readFailed(const QString& error);

private:
    const GridCells& page(int index) const;

    QStringList headings_;
    GridSource source_;
    int column_ = 0;
    QString prefix_;
    int rows_ = 1;
    int matched_ = 0;
    // The few pages read last; the grid shows a screenful, so a handful is plenty.
    mutable std::unordered_map<int, GridCells> pages_;
    mutable std::deque<int> pageOrder_;
};

// The list windows' grid: a query re-run at every change, ordered by the column the current cell
// is in, with a search typed straight into the grid. Printable and control characters add to
// the search, Backspace takes the last one off, the apostrophe and "[" are swallowed, Enter
// clears the search and is passed on as enterPressed(). After each keystroke the first row that
// begins with the search becomes current.
class ListGrid : public QTableView {
    Q_OBJECT

public:
    ListGrid(const QStringList& headings, const QList<int>& widthsTwips, GridSource source, QWidget* parent = nullptr);

    // Orders by the first column under the current search and makes the first row current.
    void reload();
    // Reads again in the current order under the current search, keeping the current cell
    // (after the data changed elsewhere).
    void refresh();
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
    // The current cell's column, or the order's when no cell is current.
    int currentColumn() const;
    void searchAgain();

    ListGridModel* model_;
    QString search_;
    int sortColumn_ = 0;
    bool filling_ = false;
};
