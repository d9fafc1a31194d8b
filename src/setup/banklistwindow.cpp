/*
 * Lists banks in a paged grid and sends each button to the window it needs. bankListSource turns
 * the grid's column and typed prefix into row counts and into pages of code and name cells read
 * from BankStore. The kind set before loading picks the heading, the button places, and whether a
 * selection opens the bank editor or the cheque layout window. Opening another window hides this
 * one's subwindow first and unloads it afterwards. A delete that succeeds reloads the window, and
 * a banks-changed notice reloads the grid while the window is loaded.
 */
#include "banklistwindow.h"

#include "setupwindows.h"

#include "core/bankservice.h"
#include "core/bankstore.h"
#include "core/connection.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

#include <QMdiSubWindow>

namespace {

const QString SelectProperRow = QStringLiteral("Select Proper Row");

// Button places in twips; the "Cheque" kind has no Add.
ListWindow::ButtonLefts lefts(bool bankKind)
{
    return bankKind ? ListWindow::ButtonLefts{135, 1590, 3045, 4500, 5955} : ListWindow::ButtonLefts{975, -1, 2445, 3900, 5355};
}

} // namespace

GridSource bankListSource(std::function<Database&()> db)
{
    // Column 0 sorts and filters by code; any other column sorts and filters by name.
    auto order = [](int column) { return column == 0 ? BankStore::Order::ByCode : BankStore::Order::ByName; };
    return {
        [db, order](int column, const QString& prefix) { return BankStore(db()).listCount(order(column), prefix); },
        [db, order](int column, const QString& prefix, qint64 offset, int limit) -> Result<GridCells> {
            // Each call builds a fresh BankStore on the database the function returns at that
            // moment.
            auto rows = BankStore(db()).listRows(order(column), prefix, offset, limit);
            // A read failure passes its error on in place of cells.
            if (!rows)
                return Result<GridCells>::failure(rows.error());
            GridCells cells;
            // Cells are flattened row by row, code then name, two per row. Rows (3, A) and (7, B)
            // give 3, A, 7, B.
            cells.reserve(rows->size() * 2);
            for (const BankStore::Row& row : *rows) {
                cells.push_back(QString::number(row.code));
                cells.push_back(row.name);
            }
            return cells;
        },
    };
}

BankListWindow::BankListWindow(Workspace& workspace)
    : ListWindow(workspace, QStringLiteral("Bank Detail"),
                 {{QStringLiteral("Bank Code"), QStringLiteral("Bank Name")},
                  {1510, 6000},
                  bankListSource([this]() -> Database& { return db(); }),
                  QStringLiteral("The banks could not be read.")},
                 lefts(true))
{
    setObjectName(QStringLiteral("frmBankDetail"));
    // A bank added, renamed or deleted elsewhere shows at once.
    connect(&workspace.connection().changes(), &Changes::banksChanged, this, [this] {
        if (isLoaded())
            grid()->reload();
    });
}

void BankListWindow::onLoad()
{
    // The heading and button places are set on every loading, because setKind may change between
    // loadings.
    setHeading(bankKind_ ? QStringLiteral("Bank Detail") : QStringLiteral("Cheque SetUp"));
    placeButtons(lefts(bankKind_));
    ListWindow::onLoad();
}

void BankListWindow::add()
{
    // The list hides before the editor opens and unloads afterwards, so the editor appears in its
    // place.
    subWindow()->hide();
    openBankEditor(workspace(), EditMode::Add, std::nullopt);
    unload();
}

void BankListWindow::openSelected(EditMode mode)
{
    // Column 0 holds the code text; trimming makes a padded blank row count as empty.
    const QString code = grid()->selectedText(0).trimmed();
    // Modify on a blank row would have no bank to change.
    if (mode == EditMode::Modify && code.isEmpty()) {
        Messages::information(this, SelectProperRow);
        return;
    }
    bool isNumber = false;
    // An empty or non-numeric code gives the editor no bank; View on a blank row gets that far.
    const qint64 number = code.toLongLong(&isNumber);
    const QString bankName = grid()->selectedText(1);
    subWindow()->hide();
    // The Cheque kind hands the layout window the bank's name, not its code.
    if (bankKind_)
        openBankEditor(workspace(), mode, isNumber ? std::optional<qint64>(number) : std::nullopt);
    else
        openChequeLayout(workspace(), mode, bankName);
    unload();
}

void BankListWindow::remove()
{
    const QString codeText = grid()->selectedText(0).trimmed();
    if (codeText.isEmpty()) {
        Messages::information(this, SelectProperRow);
        return;
    }
    if (Messages::question(this, QStringLiteral("Sure To Delete")) != Messages::Answer::Yes)
        return;
    // Refusals show as information and other failures as warnings; on either, the list stays as it
    // was.
    if (BankWrite s = BankService(workspace().connection()).deleteBank(codeText.toLongLong()); !s) {
        if (s.isRefusal())
            Messages::information(this, s.message());
        else
            Messages::warning(this, s.message());
        return;
    }
    // Unloading and then loading rereads the list after the delete.
    unload();
    load();
}
