/*
 * Selection window for the date register: a bank list and two date pickers. On each load they are
 * reset to the first bank and today's date. Print reads the chosen bank's cheques between the two
 * dates and shows them in the register report window.
 */
#include "reportdatewindow.h"

#include "registerchoice.h"
#include "registerreports.h"

#include "core/changes.h"
#include "core/chequestore.h"
#include "core/connection.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

#include <QComboBox>
#include <QDateEdit>

ReportDateWindow::ReportDateWindow(Workspace& workspace)
    : ReportSelectionWindow(workspace, QStringLiteral("ReportDate"))
{
    bank_ = listBox(QStringLiteral("Combo1"));
    from_ = datePicker(QStringLiteral("DTPicker1_0"));
    to_ = datePicker(QStringLiteral("DTPicker1_1"));
    addBox(0, 0, QStringLiteral("Select Bank :"), bank_);
    addBox(1, 0, QStringLiteral("From Date :"), from_);
    addBox(1, 1, QStringLiteral("To Date :"), to_);
    finish();
    // The bank list follows bank changes made elsewhere, but only while the window is loaded;
    // onLoad refills it in any case.
    connect(&workspace.connection().changes(), &Changes::banksChanged, this, [this] {
        if (isLoaded())
            fillBankBox(bank_);
    });
}

void ReportDateWindow::onLoad()
{
    // Clearing first empties the current text that fillBankBox keeps, so the first bank is chosen
    // again on each load.
    bank_->clear();
    fillBankBox(bank_);
    from_->setDate(QDate::currentDate());
    to_->setDate(QDate::currentDate());
    bank_->setFocus();
}

void ReportDateWindow::print()
{
    const QString bank = bank_->currentText();
    const QDate from = from_->date();
    const QDate to = to_->date();
    const auto rows = ChequeStore(db()).listByDate(bank, from, to);
    if (!rows) {
        Messages::critical(this, QStringLiteral("The cheques could not be read.\n%1").arg(rows.error()));
        return;
    }
    // A failed show only warns. Whether or not it succeeds, the window stays open for another
    // choice.
    if (Status shown = showRegisterReport(workspace(), dateWiseTitle(bank, from, to, QLocale()), *rows); !shown)
        Messages::warning(this, shown.error());
}
