#pragma once
#include <QString>

class Workspace;

// How windows open the bank setup windows without knowing their classes.

// Loads and shows the bank list (frmBankDetail) in the kind handOver().listKind names
// ("Bank" or "Cheque"); the list re-reads its table.
void openBankList(Workspace& workspace);

// Loads and shows the cheque layout window (ChqSetup) for the named bank, in the mode
// handOver().editMode names ("Modify" or "View").
void openChequeLayout(Workspace& workspace, const QString& bankName);
