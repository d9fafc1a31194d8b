/*
 * Selection window for picking a cheque, shown as a top-level window with a search box over a
 * cheque grid. Every change of the search text refills the grid through ChequeStore::pickList. A
 * pick comes from Enter, through the EnterPicks filter, or from a double-click. It reads the
 * current row, passes it to the print dialog if that dialog is loaded, and closes the list. While
 * the list is visible, cheque changes refill it.
 */
#include "picklistwindow.h"

#include "chequetablemodel.h"
#include "printdialogwindow.h"

#include "core/connection.h"
#include "core/units.h"
#include "widgets/keyfilters.h"
#include "widgets/keypreview.h"
#include "widgets/messages.h"
#include "widgets/placement.h"
#include "widgets/windowparts.h"
#include "widgets/workspace.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The search box takes neither the apostrophe nor "[", typed or pasted.
bool isSearchKey(QChar c)
{
    // The CharFilter validator below uses this test on each character to reject these two.
    return c != QLatin1Char('\'') && c != QLatin1Char('[');
}

// Enter on the grid picks the current row.
class EnterPicks : public QObject {
public:
    // The filter owns the pick callback, and its QObject parent decides its lifetime.
    EnterPicks(QObject* parent, std::function<void()> pick) : QObject(parent), pick_(std::move(pick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses are examined. Enter and Return are consumed so the view does not act on
        // them too; every other key passes on.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                pick_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> pick_;
};

} // namespace

// A null parent with Qt::Window makes this a top-level window of its own.
PickListWindow::PickListWindow(Workspace& workspace) : QWidget(nullptr, Qt::Window), workspace_(workspace)
{
    setObjectName(QStringLiteral("FrmList"));
    setWindowTitle(QStringLiteral("Selection"));
    const double dpi = logicalDpiX();
    auto px = [dpi](int twips) { return qRound(Units::twipsToPixels(twips, dpi)); };

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("TxtSearch"));
    search_->setValidator(new CharFilter(isSearchKey, search_));
    moveFocusOnEnter(search_);

    // The number column is fixed, in the headings' style.
    model_ = new ChequeTableModel({{ChequeColumn::Number, QStringLiteral("Cheque No"), {}, true},
                                   {ChequeColumn::PayTo, QStringLiteral("Pay To")},
                                   {ChequeColumn::Date, QStringLiteral("Date")},
                                   {ChequeColumn::BankName, QStringLiteral("Bank Name")}},
                                  1, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Fl1"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int total = setColumnWidthsTwips(grid_, {1500, 2500, 1500, 2500});
    // Only a minimum size is set, so unlike the print list this window can be resized.
    grid_->setMinimumSize(total + px(400), px(4000));
    // The filter is parented to this window and is deleted with it.
    grid_->installEventFilter(new EnterPicks(this, [this] { pick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(grid_);
    setTabOrder(search_, grid_);

    onEscape(this, [this] { close(); });
    // textChanged also fires when open clears the box, and that is how open refills the list.
    connect(search_, &QLineEdit::textChanged, this, &PickListWindow::fill);
    connect(grid_, &QTableView::doubleClicked, this, &PickListWindow::pick);
    connect(&workspace_.connection().changes(), &Changes::chequesChanged, this, [this] {
        if (isVisible())
            fill();
    });
}

void PickListWindow::open()
{
    // Read before show, so only a list that was not already showing gets centred; a visible one
    // stays where the user put it.
    const bool first = !isVisible();
    // clear() on empty text emits no textChanged, so in that case fill is called directly.
    if (search_->text().isEmpty())
        fill();
    else
        search_->clear();  // refills
    show();
    if (first)
        centreOnScreen(this);
    raise();
    activateWindow();
    search_->setFocus();
}

void PickListWindow::fill()
{
    auto rows = ChequeStore(workspace_.connection().db()).pickList(search_->text());
    if (!rows) {
        model_->setRows({});
        Messages::warning(this, QStringLiteral("The cheques could not be read.\n%1").arg(rows.error()));
        return;
    }
    model_->setRows(std::move(rows.value()));
    // The first row becomes current, even when it is the blank row, so Enter works right away.
    grid_->setCurrentIndex(model_->index(0, 0));
}

void PickListWindow::pick()
{
    // An invalid current index has row -1, which row() turns into nullptr as it does for the blank
    // row.
    const ChequeStore::ListRow* row = model_->row(grid_->currentIndex().row());
    if (!row)
        return;  // the blank row of an empty list
    // A dialog closed meanwhile has nowhere to take the cheque: the pick only closes the list.
    if (workspace_.hasWindow<PrintDialogWindow>()) {
        PrintDialogWindow* dialog = workspace_.window<PrintDialogWindow>();
        if (dialog->isLoaded())
            dialog->takePick(row->number, row->payTo, row->bankName);
    }
    // Reached for every real row, whether or not a dialog took the cheque.
    close();
}
