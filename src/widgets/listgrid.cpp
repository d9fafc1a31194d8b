#include "listgrid.h"

#include "core/units.h"

#include <QHeaderView>
#include <QKeyEvent>

ListGridModel::ListGridModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings))
{
}

void ListGridModel::setCells(GridCells cells)
{
    const int columns = int(headings_.size());
    const int newRows = int(cells.size()) / columns;
    // Rows go or come while the kept rows still show their old texts, then every text changes
    // at once: no reset, so the view keeps its current cell and scrolling state.
    if (newRows > 0 && newRows < rows_) {
        beginRemoveRows({}, newRows, rows_ - 1);
        rows_ = newRows;
        endRemoveRows();
    } else if (newRows > rows_) {
        beginInsertRows({}, rows_, newRows - 1);
        rows_ = newRows;
        endInsertRows();
    }
    cells_ = std::move(cells);
    Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns - 1), {Qt::DisplayRole});
}

QString ListGridModel::text(int row, int column) const
{
    const qsizetype at = qsizetype(row) * headings_.size() + column;
    if (row < 0 || column < 0 || column >= headings_.size() || at >= qsizetype(cells_.size()))
        return {};
    return cells_[size_t(at)];
}

int ListGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int ListGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return text(index.row(), index.column());
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= headings_.size())
        return {};
    return headings_[section];
}

Qt::ItemFlags ListGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

ListGrid::ListGrid(const QStringList& headings, const QList<int>& widthsTwips, Query query, QWidget* parent)
    : QTableView(parent), model_(new ListGridModel(headings, this)), query_(std::move(query))
{
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the grid
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    for (int i = 0; i < widthsTwips.size(); ++i)
        setColumnWidth(i, qRound(Units::twipsToPixels(widthsTwips[i], logicalDpiX())));
    setCurrentCell(0, 0);
}

void ListGrid::reload()
{
    sortColumn_ = 0;
    fill(0);
    setCurrentCell(0, 0);
}

void ListGrid::setCurrentCell(int row, int column)
{
    const QModelIndex at = model_->index(qBound(0, row, model_->rowCount() - 1), column);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(at);
}

void ListGrid::fill(int column)
{
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    filling_ = true;
    Result<GridCells> result = query_(column, search_);
    if (result) {
        model_->setCells(std::move(result.value()));
    } else {
        model_->setCells({});
    }
    setCurrentCell(row, column);
    filling_ = false;
    if (!result)
        Q_EMIT fillFailed(result.error());
}

void ListGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (filling_ || !current.isValid() || current.column() == sortColumn_)
        return;
    // Entering another column orders by it and starts the search afresh.
    sortColumn_ = current.column();
    search_.clear();
    fill(sortColumn_);
}

void ListGrid::searchAgain()
{
    const int column = currentIndex().isValid() ? currentIndex().column() : sortColumn_;
    fill(column);
    // The query has already filtered; the loop finds the first row when the search is empty,
    // and leaves the last row current when nothing matches (blank rows).
    const int rows = model_->rowCount();
    int found = rows - 1;
    for (int row = 0; row < rows; ++row) {
        if (model_->text(row, column).startsWith(search_, Qt::CaseInsensitive)) {
            found = row;
            break;
        }
    }
    setCurrentCell(found, column);
    setFocus();
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        search_.clear();
        Q_EMIT enterPressed();
        return;
    }
    if (key == Qt::Key_Backspace) {
        search_.chop(1);
        searchAgain();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QTableView::keyPressEvent(event);  // moving around the grid
        return;
    }
    for (QChar c : typed) {
        if (c != QLatin1Char('\'') && c != QLatin1Char('['))
            search_ += c;
    }
    searchAgain();
}
