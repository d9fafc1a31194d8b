/*
 * Shows a query as a table while reading only the rows on screen. ListGridModel::query asks the
 * source for a count and resets the model; page() then reads 64-row pages on demand and keeps a
 * few. ListGrid re-runs the query through fill() whenever the search or the ordering column
 * changes, and filling_ stops fill()'s own move of the current cell from starting another fill.
 */
#include "listgrid.h"

#include "windowparts.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <climits>

namespace {
// At most 8 pages of 64 rows, 512 rows, are held at once.
constexpr size_t PagesKept = 8;
} // namespace

ListGridModel::ListGridModel(QStringList headings, GridSource source, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)), source_(std::move(source))
{
}

Status ListGridModel::query(int column, const QString& prefix)
{
    const Result<qint64> count = source_.count(column, prefix);
    // A reset rather than row moves: the grid restores its current cell itself, and a reset
    // costs the same at ten rows and at a hundred thousand.
    beginResetModel();
    pages_.clear();
    pageOrder_.clear();
    column_ = column;
    prefix_ = prefix;
    // A failed count counts as no match; a count beyond INT_MAX is cut to fit the model's int row
    // count.
    matched_ = count ? int(std::clamp<qint64>(*count, 0, INT_MAX)) : 0;
    // With no match rows_ keeps its last value (1 at first): a search matching none of 300 rows
    // still shows 300 blank rows.
    if (matched_ > 0)
        rows_ = matched_;
    endResetModel();
    return count ? Status() : Status::failure(count.error());
}

const GridCells& ListGridModel::page(int index) const
{
    if (auto it = pages_.find(index); it != pages_.end())
        return it->second;
    // Eviction removes the page read first; a cache hit does not move a page in pageOrder_, so
    // this is first-in, first-out.
    if (pageOrder_.size() >= PagesKept) {
        pages_.erase(pageOrder_.front());
        pageOrder_.pop_front();
    }
    // Page 3 reads from offset 192, at most 64 rows.
    Result<GridCells> read = source_.rows(column_, prefix_, qint64(index) * PageRows, PageRows);
    if (!read) {
        // Told once per page, after the paint that asked for it.
        QMetaObject::invokeMethod(const_cast<ListGridModel*>(this), [this, error = read.error()] {
            Q_EMIT const_cast<ListGridModel*>(this)->readFailed(error);
        }, Qt::QueuedConnection);
    }
    pageOrder_.push_back(index);
    // A failed page is kept as empty cells, so it is not read again until it is evicted or a new
    // query clears the pages.
    return pages_[index] = read ? std::move(read.value()) : GridCells();
}

QString ListGridModel::text(int row, int column) const
{
    // Rows past matched_ are the blank rows and never cause a read.
    if (row < 0 || row >= matched_ || column < 0 || column >= headings_.size())
        return {};
    const GridCells& cells = page(row / PageRows);
    // Row 130 with 3 columns lies in page 2; its cells start at (130 % 64) * 3 = 6.
    const size_t at = size_t(row % PageRows) * size_t(headings_.size()) + size_t(column);
    // The last page may hold fewer than 64 rows; anything past its end shows empty.
    return at < cells.size() ? cells[at] : QString();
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

ListGrid::ListGrid(const QStringList& headings, const QList<int>& widthsTwips, GridSource source, QWidget* parent)
    : QTableView(parent), model_(new ListGridModel(headings, std::move(source), this))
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
    setColumnWidthsTwips(this, widthsTwips);
    connect(model_, &ListGridModel::readFailed, this, &ListGrid::fillFailed);
    setCurrentCell(0, 0);
}

void ListGrid::reload()
{
    sortColumn_ = 0;
    fill(0);
    setCurrentCell(0, 0);
}

void ListGrid::refresh()
{
    fill(currentColumn());
}

void ListGrid::setCurrentCell(int row, int column)
{
    // rows_ is never below 1, so the clamp always lands on a real row.
    const QModelIndex at = model_->index(qBound(0, row, model_->rowCount() - 1), column);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(at);
}

void ListGrid::fill(int column)
{
    // The row is taken before the query resets the model and drops the current index.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    filling_ = true;
    // The query resets the model, which moves the current cell; filling_ keeps currentChanged from
    // treating that as the user entering a column.
    const Status status = model_->query(column, search_);
    setCurrentCell(row, column);
    filling_ = false;
    if (!status)
        Q_EMIT fillFailed(status.error());
}

void ListGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Moving within the ordering column does not query again.
    if (filling_ || !current.isValid() || current.column() == sortColumn_)
        return;
    // Entering another column orders by it and starts the search afresh.
    sortColumn_ = current.column();
    search_.clear();
    fill(sortColumn_);
}

int ListGrid::currentColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : sortColumn_;
}

void ListGrid::searchAgain()
{
    const int column = currentColumn();
    fill(column);
    // The query has already filtered, so its first row is the first match; with no match the
    // last of the blank rows stays current.
    setCurrentCell(model_->hasRows() ? 0 : model_->rowCount() - 1, column);
    setFocus();
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter ends the search without moving the current cell.
        search_.clear();
        Q_EMIT enterPressed();
        return;
    }
    if (key == Qt::Key_Backspace) {
        // Backspace on an empty search still re-runs the query.
        search_.chop(1);
        searchAgain();
        return;
    }
    const QString typed = event->text();
    // Keys with no text, and Delete and Tab, keep the table's own navigation.
    if (typed.isEmpty() || key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QTableView::keyPressEvent(event);  // moving around the grid
        return;
    }
    // An Alt or Ctrl chord is a command that found no taker, never a letter of the search.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        // Ignored, the chord goes on to the parent widgets.
        event->ignore();
        return;
    }
    for (QChar c : typed) {
        // An apostrophe or "[" is dropped; the rest of the typed text is added.
        if (c != QLatin1Char('\'') && c != QLatin1Char('['))
            search_ += c;
    }
    searchAgain();
}
