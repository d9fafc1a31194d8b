/*
 * Selection window for one bank's register. The constructor builds a bank list and two
 * cheque-number boxes through the ReportSelectionWindow helpers. onLoad resets them and refills
 * the banks. print checks the number range, reads that bank's cheques in number order and hands
 * them to the register report. While the window is loaded, the bank list also refills whenever the
 * banks change.
 */
#include "bankselectionwindow.h"

#include "registerchoice.h"
#include "registerreports.h"

#include "core/changes.h"
#include "core/chequestore.h"
#include "core/connection.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

#include <QComboBox>
#include <QLineEdit>

BankSelectionWindow::BankSelectionWindow(Workspace& workspace)
    : ReportSelectionWindow(workspace, QStringLiteral("BankSelection"))
{
    bank_ = listBox(QStringLiteral("Combo1"));
    from_ = new QLineEdit;
    from_->setObjectName(QStringLiteral("Text1_0"));
    to_ = new QLineEdit;
    to_->setObjectName(QStringLiteral("Text1_1"));
    addBox(0, 0, QStringLiteral("Select Bank :"), bank_);
    addBox(1, 0, QStringLiteral("Chq. No From:"), from_);
    addBox(1, 1, QStringLiteral("Chq. No To:"), to_);
    finish();
    // A window that is not loaded is not refreshed here; its next onLoad rebuilds the list anyway.
    connect(&workspace.connection().changes(), &Changes::banksChanged, this, [this] {
        if (isLoaded())
            fillBankBox(bank_);
    });
}

void BankSelectionWindow::onLoad()
{
    bank_->clear();
    fillBankBox(bank_);
    from_->clear();
    to_->clear();
    bank_->setFocus();
}

void BankSelectionWindow::print()
{
    // chequeNumberChoice judges both boxes together. On failure it names the box at fault, and the
    // focus goes back there with its text selected for retyping.
    const ChequeNumberChoice choice = chequeNumberChoice(from_->text(), to_->text());
    if (!choice.ok()) {
        Messages::warning(this, choice.message);
        QLineEdit* box = choice.failing == ChequeNumberChoice::Box::From ? from_ : to_;
        box->setFocus();
        box->selectAll();
        return;
    }
    const QString bank = bank_->currentText();
    // A failed read stops here with a critical message, before any report is built.
    const auto rows = ChequeStore(db()).listByNumber(bank, choice.range.from, choice.range.to);
    if (!rows) {
        Messages::critical(this, QStringLiteral("The cheques could not be read.\n%1").arg(rows.error()));
        return;
    }
    // The title is built from the text as typed in the boxes, not from the parsed range.
    const QString title = chequeNoWiseTitle(bank, from_->text(), to_->text());
    if (Status shown = showRegisterReport(workspace(), title, *rows); !shown)
        Messages::warning(this, shown.error());
}
