#include "registerwindows.h"

void openChequeList(Workspace&)
{
    // frmChequeDetail
}
