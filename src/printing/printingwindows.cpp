#include "printingwindows.h"

#include "chequereport.h"
#include "listtoprintwindow.h"
#include "printdialogwindow.h"

#include "widgets/workspace.h"

#include <QMdiArea>

void openPrintDialog(Workspace& workspace)
{
    workspace.open<PrintDialogWindow>();
}

void openReportWindow(Workspace& workspace, ReportWindow window)
{
    switch (window) {
    case ReportWindow::DateWise:      // ReportDate
    case ReportWindow::ChequeNoWise:  // BankSelection
    case ReportWindow::PartyWise:     // Form1
        break;
    case ReportWindow::ListToPrint:
        workspace.open<ListToPrintWindow>();
        break;
    }
}

void printCheque(Workspace& workspace, const ChequeKey& cheque)
{
    showChequeReport(workspace, workspace.area(), cheque.bankName, {cheque.number});
}
