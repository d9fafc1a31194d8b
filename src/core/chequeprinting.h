#pragma once
#include "chequelayout.h"
#include "chequeplacement.h"
#include "chequestore.h"
#include "result.h"

#include <optional>
#include <vector>

class Connection;
class Database;

// What a print of one bank's cheques needs, read afresh: the bank's layout and fonts and the
// cheques as they stand now.
struct ChequePrint {
    ChequeLayout layout;
    ChequeFonts fonts;          // without a font row: every item in its design font
    std::vector<ChequeRow> rows; // cheques deleted meanwhile are left out
    // Some asked cheques are in the register, but their bank has no layout row: the bank is
    // not in the bank list, so they cannot print.
    bool bankUnlisted = false;
    std::vector<ChequeKey> keys() const;
};

// The cheques of the bank with these numbers, in the order asked. A bank without a layout row
// prints nothing: its cheques give no rows, and bankUnlisted tells whether any exist.
Result<ChequePrint> loadChequePrint(Database& db, const QString& bankName, const std::vector<qint64>& numbers);

// The list of cheques to print sizes the company-name box by its text: 140 twips a character.
// None when the bank has no company name.
std::optional<double> companyNameWidthByLength(const ChequeLayout& layout);

// Records a print: exactly these cheques become printed and leave the print queue, all in one
// transaction; the windows hear of it after the commit. Cheques deleted meanwhile are passed by.
[[nodiscard]] Status markChequesPrinted(Connection& connection, const std::vector<ChequeKey>& cheques);
