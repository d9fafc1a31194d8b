/*
 * Opens the bank list window through the workspace.
 */
#include "navigation.h"

#include "banklistwindow.h"

#include "core/ui/workspace.h"

void openBankList(Workspace& workspace)
{
    workspace.open<BankListWindow>();
}
