/*
 * Selection window for one payee's report. The constructor builds a payee list backed by a
 * string-list model and two date pickers. onLoad clears the list, refills it and sets both dates
 * to today. fillPayeeBox reads every cheque's payee and keeps the current choice where it still
 * exists. print reads the payee's cheques between the dates and shows the payee report. While the
 * window is loaded, cheque changes refill the list.
 */
#include "payeereportwindow.h"

#include "registerreports.h"

#include "core/changes.h"
#include "core/chequestore.h"
#include "core/connection.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

#include <QComboBox>
#include <QDateEdit>
#include <QStringListModel>

PayeeReportWindow::PayeeReportWindow(Workspace& workspace)
    : ReportSelectionWindow(workspace, QStringLiteral("Form1"))
{
    payee_ = listBox(QStringLiteral("Combo1"));
    // One entry per cheque: a model holds them without an item object each.
    payees_ = new QStringListModel(this);
    // The whole entry list is swapped at once through setStringList on this model.
    payee_->setModel(payees_);
    from_ = datePicker(QStringLiteral("DTPicker1_0"));
    to_ = datePicker(QStringLiteral("DTPicker1_1"));
    addBox(0, 0, QStringLiteral("Select Name :"), payee_);
    addBox(1, 0, QStringLiteral("From Date :"), from_);
    addBox(1, 1, QStringLiteral("To Date :"), to_);
    finish();
    connect(&workspace.connection().changes(), &Changes::chequesChanged, this, [this] {
        if (isLoaded())
            fillPayeeBox();
    });
}

void PayeeReportWindow::onLoad()
{
    // Emptied before filling, so a new opening finds no earlier choice and starts at the first
    // payee.
    payees_->setStringList({});
    fillPayeeBox();
    from_->setDate(QDate::currentDate());
    to_->setDate(QDate::currentDate());
    payee_->setFocus();
}

void PayeeReportWindow::fillPayeeBox()
{
    const QString chosen = payee_->currentText();
    auto payees = ChequeStore(db()).payeeOfEveryCheque();
    if (!payees) {
        payees_->setStringList({});
        Messages::critical(this, QStringLiteral("The payees could not be read.\n%1").arg(payees.error()));
        return;
    }
    payees_->setStringList(*payees);
    // Exact, case-sensitive matching: a payee that differs only in case counts as a different
    // entry. An empty choice matches nothing.
    const int keep = chosen.isEmpty() ? -1 : payee_->findText(chosen, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // Falls back to the first entry, or to no selection (-1) when the list is empty.
    payee_->setCurrentIndex(keep >= 0 ? keep : (payee_->count() > 0 ? 0 : -1));
}

void PayeeReportWindow::print()
{
    const QString payee = payee_->currentText();
    const QDate from = from_->date();
    const QDate to = to_->date();
    // The dates go to the query as picked; this method does not check that from precedes to.
    const auto rows = ChequeStore(db()).listForPayee(payee, from, to);
    if (!rows) {
        Messages::critical(this, QStringLiteral("The cheques could not be read.\n%1").arg(rows.error()));
        return;
    }
    if (Status shown = showPayeeReport(workspace(), payee, from, to, *rows); !shown)
        Messages::warning(this, shown.error());
}
