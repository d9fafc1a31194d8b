/*
 * Supplies the cheque list's grid rows and turns the list's buttons into openings of the entry
 * window or into deletions. chequeListSource maps the grid's sorted column to a list order and
 * flattens each page of rows into cells in the grid's column order. The window refreshes its grid
 * when cheques or banks change while it is loaded. Add and open hide the list's sub-window, open
 * the entry window and then unload the list; delete reloads the list only after the removal
 * succeeds.
 */
#include "chequelistwindow.h"

#include "registerwindows.h"

#include "core/chequeservice.h"
#include "core/connection.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

#include <QMdiSubWindow>

namespace {

ChequeListOrder orderOf(int column)
{
    // Column 0 sorts by number, 1 by payee, and any other column by bank.
    return column == 0 ? ChequeListOrder::ByNumber : column == 1 ? ChequeListOrder::ByPayee : ChequeListOrder::ByBank;
}

// The cheque of a list row: its number (column 0) and bank (column 2); none on a blank row.
std::optional<ChequeKey> keyOfRow(const ListGrid* grid)
{
    bool isNumber = false;
    // A blank row's text does not parse as a number, so isNumber stays false and no key comes
    // back.
    const qint64 number = grid->selectedText(0).trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return ChequeKey{grid->selectedText(2), number};
}

} // namespace

GridSource chequeListSource(std::function<Database&()> db)
{
    return {
        [db](int column, const QString& prefix) { return ChequeStore(db()).listCount(orderOf(column), prefix); },
        [db](int column, const QString& prefix, qint64 offset, int limit) -> Result<GridCells> {
            auto rows = ChequeStore(db()).listRows(orderOf(column), prefix, offset, limit);
            if (!rows)
                return Result<GridCells>::failure(rows.error());
            GridCells cells;
            // Three cells per row (number, payee, bank), matching the grid's three columns: 10
            // rows give 30 cells.
            cells.reserve(rows->size() * 3);
            for (const ChequeListRow& row : *rows) {
                cells.push_back(QString::number(row.number));
                cells.push_back(row.payTo);
                cells.push_back(row.bankName);
            }
            return cells;
        },
    };
}

ChequeListWindow::ChequeListWindow(Workspace& workspace)
    : ListWindow(workspace, QStringLiteral("Cheque Detail"),
                 {{QStringLiteral("Cheque No"), QStringLiteral("Party Name"), QStringLiteral("Bank Name")},
                  {1510, 3000, 3000},
                  chequeListSource([this]() -> Database& { return db(); }),
                  QStringLiteral("The cheques could not be read.")},
                 ButtonLefts{120, 1575, 3030, 4485, 5940})
{
    setObjectName(QStringLiteral("frmChequeDetail"));

    // Cheques saved or deleted elsewhere, and renamed banks, show at once.
    Changes& changes = workspace.connection().changes();
    // Only a loaded list refreshes here; an unloaded one reads its rows when it next loads.
    auto refresh = [this] {
        if (isLoaded())
            grid()->refresh();
    };
    connect(&changes, &Changes::chequesChanged, this, refresh);
    connect(&changes, &Changes::banksChanged, this, refresh);
}

void ChequeListWindow::add()
{
    subWindow()->hide();
    openChequeEntry(workspace(), EditMode::Add, std::nullopt);
    unload();
}

void ChequeListWindow::openSelected(EditMode mode)
{
    const std::optional<ChequeKey> cheque = keyOfRow(grid());
    subWindow()->hide();
    openChequeEntry(workspace(), mode, cheque);
    unload();
}

void ChequeListWindow::remove()
{
    const std::optional<ChequeKey> cheque = keyOfRow(grid());
    if (!cheque) {
        Messages::information(this, QStringLiteral("Select Proper Row"));
        return;
    }
    if (Messages::question(this, QStringLiteral("Sure To Delete")) != Messages::Answer::Yes)
        return;
    if (Status s = ChequeService(workspace().connection()).remove(*cheque); !s) {
        Messages::warning(this, QStringLiteral("The cheque was not deleted.\n%1").arg(s.error()));
        return;
    }
    // Unloading and loading again rereads the grid, so the deleted cheque's row goes.
    unload();
    load();
}
