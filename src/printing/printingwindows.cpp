/*
 * Entry points through which the rest of the program opens the printing windows with the
 * workspace. They choose the window type from a ReportWindow value, or show one saved cheque's
 * report straight from its key.
 */
#include "printingwindows.h"

#include "bankselectionwindow.h"
#include "chequereport.h"
#include "listtoprintwindow.h"
#include "payeereportwindow.h"
#include "printdialogwindow.h"
#include "reportdatewindow.h"

#include "widgets/workspace.h"

#include <QMdiArea>

void openPrintDialog(Workspace& workspace)
{
    workspace.open<PrintDialogWindow>();
}

void openReportWindow(Workspace& workspace, ReportWindow window)
{
    switch (window) {
    case ReportWindow::DateWise:
        workspace.open<ReportDateWindow>();
        break;
    case ReportWindow::ChequeNoWise:
        // The cheque-number register begins with a bank choice window, not with a date or payee
        // window.
        workspace.open<BankSelectionWindow>();
        break;
    case ReportWindow::PartyWise:
        workspace.open<PayeeReportWindow>();
        break;
    case ReportWindow::ListToPrint:
        workspace.open<ListToPrintWindow>();
        break;
    }
}

void printCheque(Workspace& workspace, const ChequeKey& cheque)
{
    // The report is parented to the MDI area because there is no dialog here to own it.
    showChequeReport(workspace, workspace.area(), cheque.bankName, {cheque.number});
}
