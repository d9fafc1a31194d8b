#pragma once
#include "chequestore.h"
#include "result.h"

#include <vector>

class Connection;

// Records a print: exactly these cheques become printed and leave the print queue, all in one
// transaction; the windows hear of it after the commit. Cheques deleted meanwhile are passed by.
[[nodiscard]] Status markChequesPrinted(Connection& connection, const std::vector<ChequeKey>& cheques);
