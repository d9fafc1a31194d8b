#pragma once
#include "widgets/editmode.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class Workspace;

// How the rest of the program opens the bank setup windows.

// The bank list serves bank maintenance (the bank editor) or the choice of a bank's cheque
// layout (the layout window).
enum class BankListKind { Bank, Cheque };

// Loads and shows the bank list (frmBankDetail) of the kind; the list re-reads its table.
void openBankList(Workspace& workspace, BankListKind kind);

// Loads and shows the bank editor (frmbank); code: the bank to change or show, none for Add or
// when the list's row was empty.
void openBankEditor(Workspace& workspace, EditMode mode, std::optional<qint64> code);

// Loads and shows the cheque layout window (ChqSetup) for the named bank (Modify or View).
void openChequeLayout(Workspace& workspace, EditMode mode, const QString& bankName);
