#pragma once

class Workspace;

// How the rest of the program opens the cheque register's windows.

// Loads and shows the cheque list (frmChequeDetail).
void openChequeList(Workspace& workspace);
