/*
 * Opens the cheque layout window and shows the named bank in it.
 */
#include "navigation.h"

#include "chequelayoutwindow.h"

#include "core/ui/workspace.h"

void openChequeLayout(Workspace& workspace, const QString& bankName)
{
    workspace.open<ChequeLayoutWindow>()->showBank(bankName);
}
