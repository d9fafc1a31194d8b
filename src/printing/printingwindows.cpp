#include "printingwindows.h"

#include "bankselectionwindow.h"
#include "payeereportwindow.h"
#include "reportdatewindow.h"

#include "widgets/workspace.h"

void openPrintDialog(Workspace&)
{
    // frmPrint
}

void openReportWindow(Workspace& workspace, ReportWindow window)
{
    switch (window) {
    case ReportWindow::DateWise:
        workspace.open<ReportDateWindow>();
        break;
    case ReportWindow::ChequeNoWise:
        workspace.open<BankSelectionWindow>();
        break;
    case ReportWindow::PartyWise:
        workspace.open<PayeeReportWindow>();
        break;
    case ReportWindow::ListToPrint:   // ChqPrintList
        break;
    }
}

void printCheque(Workspace&, const ChequeKey&)
{
    // the cheque report
}
