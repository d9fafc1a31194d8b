#include "navigation.h"

void openBankList(Workspace&)
{
    // The bank list is not built yet.
}
