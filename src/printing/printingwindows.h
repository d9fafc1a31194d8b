#pragma once
#include "core/chequestore.h"

class Workspace;

// How the rest of the program opens the printing and report windows.

// The register reports' selection windows and the list of cheques to print.
enum class ReportWindow { DateWise, ChequeNoWise, PartyWise, ListToPrint };

// Loads and shows the print dialog (frmPrint).
void openPrintDialog(Workspace& workspace);
// Loads and shows a report's selection window or the list of cheques to print.
void openReportWindow(Workspace& workspace, ReportWindow window);
// Shows the cheque report of one saved cheque.
void printCheque(Workspace& workspace, const ChequeKey& cheque);
