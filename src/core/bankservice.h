#pragma once
#include "chequelayout.h"
#include "result.h"

#include <QString>

#include <array>

class Changes;
class Connection;
class Database;

// The box of the bank editor or the layout window that a refused write concerns.
enum class BankField { None, Code, Name, ChequeStart, ChequeEnd };

using BankWrite = WriteResult<BankField>;

// The layout window's values for one bank, as typed.
struct LayoutEntry {
    qint64 bankCode = 0;  // the bank the window read
    QString bankName;     // its name as the window shows it
    // Centimetres; a text that is no number (an empty box) keeps the stored position.
    std::array<QString, LayoutItemCount> left;
    std::array<QString, LayoutItemCount> top;
    // Whole numbers; a blank box keeps the stored number.
    QString chequeStart;
    QString chequeEnd;
    // A blank box stores a single blank.
    QString companyName;
    QString signBy;
    bool showCompanyName = false;
    std::array<QString, FontItemCount> fonts;
};

// The rules and writes of banks and their layouts. Each call checks the user's values and
// the stored rows and writes in one transaction; after the commit it tells the open windows
// through Changes. A refusal names the box to correct; nothing is written then.
class BankService {
public:
    BankService(Database& db, Changes& changes) : db_(db), changes_(changes) {}
    explicit BankService(Connection& connection);

    // The bank editor's two boxes must hold more than blanks.
    static BankWrite checkEntry(const QString& codeText, const QString& name);
    // A new bank under the code the text begins with and the trimmed name, with the default
    // layout. Names are unique without regard to case, and so are codes.
    BankWrite addBank(const QString& codeText, const QString& name);
    // Renames the bank; its cheques and font row follow the new name.
    BankWrite renameBank(qint64 code, const QString& name);
    // Deletes the bank unless cheques carry its name; its font row stays for a bank added
    // later under that name.
    BankWrite deleteBank(qint64 code);
    // Writes the bank's layout row and font row, provided the code still belongs to the bank
    // of that name (not renamed, not deleted and replaced) and the book's range runs upwards.
    BankWrite saveLayout(const LayoutEntry& entry);

private:
    Database& db_;
    Changes& changes_;
};
