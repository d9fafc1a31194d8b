/*
 * Opens the cheque list, or fetches the workspace's cheque entry window, hands it a mode and an
 * optional cheque, then loads it.
 */
#include "registerwindows.h"

#include "chequeentrywindow.h"
#include "chequelistwindow.h"

#include "widgets/workspace.h"

void openChequeList(Workspace& workspace)
{
    workspace.open<ChequeListWindow>();
}

void openChequeEntry(Workspace& workspace, EditMode mode, std::optional<ChequeKey> cheque)
{
    ChequeEntryWindow* entry = workspace.window<ChequeEntryWindow>();
    entry->setRequest(mode, std::move(cheque));
    entry->load();
}
