/*
 * Opens each bank setup window through the workspace in one order: get the window, say what it
 * should show, then load it. The layout window gets its bank after loading.
 */
#include "setupwindows.h"

#include "bankeditorwindow.h"
#include "banklistwindow.h"
#include "chequelayoutwindow.h"

#include "widgets/workspace.h"

void openBankList(Workspace& workspace, BankListKind kind)
{
    BankListWindow* list = workspace.window<BankListWindow>();
    list->setKind(kind);
    list->load();
}

void openBankEditor(Workspace& workspace, EditMode mode, std::optional<qint64> code)
{
    BankEditorWindow* editor = workspace.window<BankEditorWindow>();
    editor->setRequest(mode, code);
    editor->load();
}

void openChequeLayout(Workspace& workspace, EditMode mode, const QString& bankName)
{
    ChequeLayoutWindow* layout = workspace.window<ChequeLayoutWindow>();
    // The mode is set before load(), so the load already uses it.
    layout->setMode(mode);
    layout->load();
    layout->showBank(bankName);
}
