#pragma once
#include "core/chequestore.h"
#include "widgets/editmode.h"

#include <optional>

class Workspace;

// How the rest of the program opens the cheque register's windows.

// Loads and shows the cheque list (frmChequeDetail).
void openChequeList(Workspace& workspace);
// Loads and shows the cheque entry window (frmCheque): a new cheque, or the cheque of a bank
// and number to change or view (none: a blank list row, which shows no cheque).
void openChequeEntry(Workspace& workspace, EditMode mode, std::optional<ChequeKey> cheque);
