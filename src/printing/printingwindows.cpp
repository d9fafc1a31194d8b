#include "printingwindows.h"

void openPrintDialog(Workspace&)
{
    // frmPrint
}

void openReportWindow(Workspace&, ReportWindow window)
{
    switch (window) {
    case ReportWindow::DateWise:      // ReportDate
    case ReportWindow::ChequeNoWise:  // BankSelection
    case ReportWindow::PartyWise:     // Form1
    case ReportWindow::ListToPrint:   // ChqPrintList
        break;
    }
}

void printCheque(Workspace&, const ChequeKey&)
{
    // the cheque report
}
