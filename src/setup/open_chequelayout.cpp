#include "navigation.h"

void openChequeLayout(Workspace&, const QString&)
{
    // The cheque layout window is not built yet.
}
