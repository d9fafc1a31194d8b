/*
 * Print-list window for one bank. onLoad unticks Show All and calls fillBanks, which either keeps
 * the chosen bank and calls fill or falls back to chooseBank. kind_ records which list the grid
 * shows. chooseBank sets it to Unprinted and showAllClicked sets it to All or Queued, and fill
 * reads that list for the current bank. While the window is loaded, changes to cheques or banks
 * refill it. Print sends the numbers exactly as listed to the cheque report, sized by the company
 * name's length.
 */
#include "listtoprintwindow.h"

#include "chequereport.h"
#include "chequetablemodel.h"

#include "core/bankstore.h"
#include "core/connection.h"
#include "core/settings.h"
#include "core/units.h"
#include "widgets/keyfilters.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"
#include "widgets/windowparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

ListToPrintWindow::ListToPrintWindow(Workspace& workspace) : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("ChqPrintList"));
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));
    const double dpi = logicalDpiX();
    // Sizes below are written in twips and turned into pixels at the widget's horizontal logical
    // DPI.
    auto px = [dpi](int twips) { return qRound(Units::twipsToPixels(twips, dpi)); };

    auto* caption = new QLabel(QStringLiteral("Select Bank :"));
    caption->setObjectName(QStringLiteral("Label1"));
    bank_ = new QComboBox;
    bank_->setObjectName(QStringLiteral("Combo1"));
    bank_->setMinimumWidth(px(3500));
    moveFocusOnEnter(bank_);
    showAll_ = new QCheckBox(QStringLiteral("Show All"));
    showAll_->setObjectName(QStringLiteral("Check1"));
    moveFocusOnEnter(showAll_);

    // The first four columns are centred, the last keeps the grid's own alignment.
    model_ = new ChequeTableModel({{ChequeColumn::Number, QStringLiteral("Cheque No"), Qt::AlignHCenter},
                                   {ChequeColumn::Date, QStringLiteral("Date"), Qt::AlignHCenter},
                                   {ChequeColumn::PayTo, QStringLiteral("Pay To"), Qt::AlignHCenter},
                                   {ChequeColumn::Amount, QStringLiteral("Amount"), Qt::AlignHCenter},
                                   {ChequeColumn::ToPrint, QStringLiteral("Print")}},
                                  0, this);
    grid_ = new QTableView;
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setTabKeyNavigation(false);  // Tab leaves the grid for Print
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The grid's size is fixed: the total width of the columns plus a 400-twip allowance, and 4200
    // twips tall.
    const int total = setColumnWidthsTwips(grid_, {1500, 1400, 4000, 1500, 1300});
    grid_->setFixedSize(total + px(400), px(4200));

    print_ = imageButton("Command1", QStringLiteral("&Print"), QStyle::SP_DialogSaveButton);
    cancel_ = imageButton("Command2", QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton);

    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(bank_);
    top->addSpacing(px(300));
    top->addWidget(showAll_);
    top->addStretch();
    QHBoxLayout* buttons = centredRow({print_, cancel_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    // SetFixedSize holds the window at the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(bank_, showAll_);
    setTabOrder(showAll_, grid_);
    setTabOrder(grid_, print_);
    setTabOrder(print_, cancel_);

    // activated fires only on a user's choice. The setCurrentIndex call in fillBanks does not
    // reach chooseBank through it, so fillBanks calls fill or chooseBank itself.
    connect(bank_, &QComboBox::activated, this, &ListToPrintWindow::chooseBank);
    // clicked fires only for user clicks, so setChecked(false) in onLoad does not run
    // showAllClicked.
    connect(showAll_, &QCheckBox::clicked, this, &ListToPrintWindow::showAllClicked);
    connect(print_, &QPushButton::clicked, this, &ListToPrintWindow::print);
    connect(cancel_, &QPushButton::clicked, this, &ChildWindow::unload);
    Changes& changes = workspace.connection().changes();
    // A cheque change refills with the current kind_, so the grid keeps showing the same sort of
    // list.
    connect(&changes, &Changes::chequesChanged, this, [this] {
        if (isLoaded())
            fill();
    });
    connect(&changes, &Changes::banksChanged, this, [this] {
        if (isLoaded())
            fillBanks();
    });
}

void ListToPrintWindow::onLoad()
{
    // Each opening starts with "Show All" unticked, listing the first bank's unprinted cheques.
    showAll_->setChecked(false);
    fillBanks();
    bank_->setFocus();
}

void ListToPrintWindow::fillBanks()
{
    // Taken before clear, which would empty currentText.
    const QString current = bank_->currentText();
    auto names = BankStore(db()).names();
    if (!names) {
        Messages::warning(this, QStringLiteral("The banks could not be read.\n%1").arg(names.error()));
        // On a read error the bank list and the grid are left as they were.
        return;
    }
    bank_->clear();
    bank_->addItems(*names);
    // A loading starts at the first bank; a refresh keeps the chosen one while it exists.
    const int keep = isVisible() ? bank_->findText(current) : -1;
    // On an empty bank list, index 0 selects nothing, currentText is empty, and fill then clears
    // the grid.
    bank_->setCurrentIndex(keep >= 0 ? keep : 0);
    // A kept bank refills with kind_ unchanged. A first load, or a bank that has gone, resets the
    // list to Unprinted through chooseBank.
    if (keep >= 0)
        fill();
    else
        chooseBank();
}

void ListToPrintWindow::chooseBank()
{
    // The bank's unprinted cheques, whatever "Show All" says.
    kind_ = ChequeStore::PrintListKind::Unprinted;
    fill();
}

void ListToPrintWindow::showAllClicked()
{
    // Unticking gives Queued, not Unprinted; only choosing a bank brings back the unprinted list.
    kind_ = showAll_->isChecked() ? ChequeStore::PrintListKind::All : ChequeStore::PrintListKind::Queued;
    fill();
}

void ListToPrintWindow::fill()
{
    const QString bank = bank_->currentText();
    // Without a bank the grid is emptied and no query runs.
    if (bank.isEmpty()) {
        model_->setRows({});
        return;
    }
    auto rows = ChequeStore(db()).printList(bank, kind_);
    if (!rows) {
        // The grid is emptied before the warning, so it never shows cheques from a list that
        // failed to load.
        model_->setRows({});
        Messages::warning(this, QStringLiteral("The cheques could not be read.\n%1").arg(rows.error()));
        return;
    }
    model_->setRows(std::move(rows.value()));
}

void ListToPrintWindow::print()
{
    const QString bank = bank_->currentText();
    std::vector<qint64> numbers;
    // The numbers are taken from the model's rows in grid order, exactly what is listed, with no
    // filtering again.
    numbers.reserve(model_->rows().size());
    for (const ChequeStore::ListRow& row : model_->rows())
        numbers.push_back(row.number);

    // The result is ignored; showChequeReport shows its own messages when it shows nothing.
    showChequeReport(workspace(), this, bank, numbers, CompanyNameWidth::ByLength);
}
