// The list grid: its model, the search typed into it, the re-ordering by column.
#include "widgets/listgrid.h"
#include "support/testsupport.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>

#include <algorithm>

namespace {

// A table of cheques standing in for a store: filters and orders like the real queries and
// counts how often it is asked.
struct FakeStore {
    // Each row holds one cell string per column, indexed like the grid's columns.
    QList<QStringList> rows;
    // Only the count lambda appends here; page reads are not recorded.
    QList<QPair<int, QString>> asked;  // the counts: one per query
    // While set, both the count and the page read return a failure.
    bool failing = false;

    // Matches a case-insensitive prefix and sorts case-insensitively and stably. Column 1 with "a"
    // gives "apex mills" then "Apollo Tyres", since e comes before o.
    QList<QStringList> found(int column, const QString& prefix) const
    {
        QList<QStringList> result;
        for (const QStringList& row : rows)
            if (row[column].startsWith(prefix, Qt::CaseInsensitive))
                result.append(row);
        std::stable_sort(result.begin(), result.end(), [column](const QStringList& a, const QStringList& b) {
            return a[column].compare(b[column], Qt::CaseInsensitive) < 0;
        });
        return result;
    }
    // The two lambdas capture this, so the store must outlive any grid built on its source.
    GridSource source()
    {
        return {
            [this](int column, const QString& prefix) -> Result<qint64> {
                asked.append({column, prefix});
                if (failing)
                    return Result<qint64>::failure(QStringLiteral("disk I/O error"));
                return qint64(found(column, prefix).size());
            },
            [this](int column, const QString& prefix, qint64 offset, int limit) -> Result<GridCells> {
                if (failing)
                    return Result<GridCells>::failure(QStringLiteral("disk I/O error"));
                GridCells cells;
                const QList<QStringList> all = found(column, prefix);
                // The loop is clamped to the result size, so a last page comes back short and an
                // offset past the end gives no cells; the cells are flattened row after row.
                for (qint64 r = offset; r < qMin<qint64>(all.size(), offset + limit); ++r)
                    cells.insert(cells.end(), all[r].begin(), all[r].end());
                return cells;
            },
        };
    }
};

// Under a case-insensitive sort on column 1, "[Bracket] Co" comes first because '[' sorts before
// any letter.
FakeStore chequeStore()
{
    FakeStore store;
    store.rows = {
        {"101", "Zenith Traders", "State Bank"},
        {"102", "apex mills", "Canara Bank"},
        {"110", "Bharat Steel", "State Bank"},
        {"205", "Apollo Tyres", "Bank of Baroda"},
        {"301", "[Bracket] Co", "Canara Bank"},
    };
    return store;
}

// Holds a ListGrid on the store's source and reloads it at once, so each test starts from a filled
// grid.
struct Grid {
    explicit Grid(FakeStore& store)
        : view({"Cheque No", "Party Name", "Bank Name"}, {1510, 3000, 3000}, store.source())
    {
        view.reload();
    }
    QStringList column(int c) const { return gridColumn(view, c); }
    ListGrid view;
};

} // namespace

class TestListGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QAbstractItemModelTester checks the model's signals and counts on every change below.
    void modelKeepsItsRowsWhenAResultIsEmpty()
    {
        FakeStore store;
        store.rows = {{"1", "x", "a"}, {"2", "y", "a"}, {"3", "z", "b"}};
        ListGridModel model({"A", "B", "C"}, store.source());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);  // a new grid shows one empty row
        QVERIFY(model.query(0, {}));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("z"));
        QVERIFY(model.query(0, QStringLiteral("2")));
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.query(0, {}));
        QVERIFY(model.query(0, QStringLiteral("9")));  // nothing found: the rows stay, blank
        QCOMPARE(model.rowCount(), 3);
        // The three rows still count, yet none of them holds data.
        QVERIFY(!model.hasRows());
        QCOMPARE(model.text(0, 0), QString());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
        // A row or column out of range gives empty text rather than failing.
        QCOMPARE(model.text(7, 0), QString());
        QCOMPARE(model.text(0, 3), QString());
        // A failed query returns false and keeps the old row count, with every cell now blank.
        store.failing = true;
        QVERIFY(!model.query(0, {}));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.text(1, 1), QString());
    }

    void typedSearch_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");  // "\b" stands for Backspace
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("currentRow");

        // "a" matches "apex mills" and "Apollo Tyres" whatever the case.
        QTest::newRow("letter in payee column, either case")
            << 1 << "a" << "a" << QStringList{"apex mills", "Apollo Tyres"} << 0;
        // Cheque numbers are matched as text: "1" finds 101, 102 and 110 but not 205 or 301.
        QTest::newRow("number column matched as text") << 0 << "1" << "1" << QStringList{"101", "102", "110"} << 0;
        // The apostrophes and "[" never reach the search, yet each still triggers a query.
        QTest::newRow("apostrophe and [ swallowed") << 1 << "'[ap'" << "ap" << QStringList{"apex mills", "Apollo Tyres"} << 0;
        QTest::newRow("backspace takes the last off") << 1 << "apx\b" << "ap"
                                                      << QStringList{"apex mills", "Apollo Tyres"} << 0;
        // Backspace on an empty search keeps it empty and shows all five rows in case-insensitive
        // order.
        QTest::newRow("backspace on empty search shows all")
            << 1 << "\b" << ""
            << QStringList{"[Bracket] Co", "apex mills", "Apollo Tyres", "Bharat Steel", "Zenith Traders"} << 0;
        // "q" matches no bank name, so the five rows stay but are blank and the current row moves
        // to the last, 4.
        QTest::newRow("no match blanks the rows, last one current")
            << 2 << "q" << "q" << QStringList{"", "", "", "", ""} << 4;
        // Escape adds a control character; "a" had left two rows, both now blank, with row 1
        // current.
        QTest::newRow("control character joins the search") << 1 << "a\x1b" << "a\x1b"
                                                              << QStringList{"", ""} << 1;
    }
    void typedSearch()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        QFETCH(int, currentRow);
        FakeStore store = chequeStore();
        Grid grid(store);
        // The cell is chosen before asked is cleared, so the query for entering the column is not
        // counted.
        grid.view.setCurrentCell(0, column);
        store.asked.clear();
        for (QChar c : keys) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(&grid.view, Qt::Key_Backspace);
            else if (c == QChar(0x1b))
                QTest::keyClick(&grid.view, Qt::Key_Escape);
            else
                QTest::keyClicks(&grid.view, QString(c));
        }
        QCOMPARE(grid.view.searchText(), search);
        QCOMPARE(grid.column(column), shown);
        QCOMPARE(grid.view.currentIndex(), grid.view.model()->index(currentRow, column));
        QCOMPARE(grid.view.selectedRow(), currentRow);
        // Every keystroke re-runs the query for the column, swallowed characters too.
        QCOMPARE(store.asked.size(), keys.size());
        // The last query carries the column and the search as it finally stands.
        QCOMPARE(store.asked.last(), qMakePair(column, search));
    }

    // Enter raises enterPressed once and clears the search without a new query, so the rows
    // filtered by "1" stay.
    void enterClearsTheSearchButKeepsTheRows()
    {
        FakeStore store = chequeStore();
        Grid grid(store);
        QSignalSpy enter(&grid.view, &ListGrid::enterPressed);
        QTest::keyClicks(&grid.view, "1");
        store.asked.clear();
        QTest::keyClick(&grid.view, Qt::Key_Return);
        QCOMPARE(enter.size(), 1);
        QCOMPARE(grid.view.searchText(), QString());
        QVERIFY(store.asked.isEmpty());
        QCOMPARE(grid.column(0), (QStringList{"101", "102", "110"}));
    }

    void enteringAnotherColumnReorders()
    {
        FakeStore store = chequeStore();
        Grid grid(store);
        QTest::keyClicks(&grid.view, "1");
        grid.view.setCurrentCell(2, 0);  // within the column: nothing happens
        QCOMPARE(grid.view.searchText(), QStringLiteral("1"));
        store.asked.clear();
        // Moving to another column clears the search and reorders by that column with a single
        // query on an empty prefix, keeping the current cell at row 1.
        grid.view.setCurrentCell(1, 2);
        QCOMPARE(grid.view.sortColumn(), 2);
        QCOMPARE(grid.view.searchText(), QString());
        QCOMPARE(store.asked, (QList<QPair<int, QString>>{{2, QString()}}));
        QCOMPARE(grid.column(2).first(), QStringLiteral("Bank of Baroda"));
        QCOMPARE(grid.view.currentIndex(), grid.view.model()->index(1, 2));

        // A click into another column is a move too.
        store.asked.clear();
        // The grid is shown so visualRect and the mouse click refer to real positions.
        grid.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid.view));
        const QRect cell = grid.view.visualRect(grid.view.model()->index(3, 1));
        QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(grid.view.sortColumn(), 1);
        QCOMPARE(store.asked.size(), 1);
        QCOMPARE(grid.view.currentIndex(), grid.view.model()->index(3, 1));
        // Ordered by column 1, row 3 is "Bharat Steel": [Bracket] Co, apex mills, Apollo Tyres,
        // Bharat Steel, Zenith Traders.
        QCOMPARE(grid.view.selectedText(1), QStringLiteral("Bharat Steel"));

        // A reload goes back to ordering by column 0, with the first cell current.
        grid.view.reload();
        QCOMPARE(grid.view.sortColumn(), 0);
        QCOMPARE(grid.view.currentIndex(), grid.view.model()->index(0, 0));
    }

    // A failed query during typing emits fillFailed once and blanks the five rows already shown.
    void failedQueryBlanksTheRowsAndSaysSo()
    {
        FakeStore store = chequeStore();
        Grid grid(store);
        QSignalSpy failed(&grid.view, &ListGrid::fillFailed);
        store.failing = true;
        QTest::keyClicks(&grid.view, "2");
        QCOMPARE(failed.size(), 1);
        QCOMPARE(grid.column(0), (QStringList{"", "", "", "", ""}));
    }

    void showsEveryRowOfALargeResultReadingOnlyWhatItShows()
    {
        // The count claims 300000 rows while the page lambda builds cells only for the ranges it
        // is asked for.
        const int rows = 300000;
        int read = 0;
        GridSource numbers{
            [](int, const QString&) -> Result<qint64> { return qint64(rows); },
            [&read](int, const QString&, qint64 offset, int limit) -> Result<GridCells> {
                GridCells cells;
                for (qint64 r = offset; r < qMin<qint64>(rows, offset + limit); ++r)
                    cells.insert(cells.end(), {QString::number(r), QStringLiteral("Payee"), QStringLiteral("Bank")});
                // The read total grows by the requested limit, not the rows returned, so the bound
                // below counts whole pages.
                read += limit;
                return cells;
            },
        };
        ListGrid grid({"Cheque No", "Party Name", "Bank Name"}, {1510, 3000, 3000}, numbers);
        grid.resize(400, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.reload();
        QCOMPARE(grid.rowCount(), rows);
        QCOMPARE(grid.text(rows - 1, 0), QString::number(rows - 1));
        // Jumping to the middle, then processing events, lets the view fetch the pages it now
        // shows.
        grid.setCurrentCell(rows / 2, 0);
        QCoreApplication::processEvents();
        QCOMPARE(grid.selectedText(0), QString::number(rows / 2));
        // Showing the top, the last row and the middle together must stay within eight pages of
        // reads.
        QVERIFY2(read <= 8 * ListGridModel::PageRows, qPrintable(QString::number(read)));
    }

    void failedPageReadIsToldAndShowsBlank()
    {
        FakeStore store = chequeStore();
        Grid grid(store);
        QSignalSpy failed(&grid.view, &ListGrid::fillFailed);
        // Entering column 1 runs a new count, but its rows are read only when asked for.
        grid.view.setCurrentCell(0, 1);  // a new query, its rows not read yet
        store.failing = true;
        // The read for this cell fails after the count succeeded, so the text comes back empty;
        // fillFailed may arrive later, hence QTRY_COMPARE.
        QCOMPARE(grid.view.text(0, 1), QString());
        QTRY_COMPARE(failed.size(), 1);
    }
};

TELQUOR_TEST_MAIN(TestListGrid)
#include "tst_listgrid.moc"
