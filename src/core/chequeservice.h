#pragma once
#include "chequestore.h"
#include "result.h"

#include <QString>

class Connection;

// A cheque as the entry window holds it: the texts of its boxes, unchecked.
struct ChequeEntry {
    QString bankName;  // the window's bank
    QString type;
    QString date;  // dd/MM/yyyy
    QString payTo;
    QString amount;
    QString number;
    QString remark;
    bool operator==(const ChequeEntry&) const = default;
};

// The box a refused save points the user to.
enum class ChequeField { None, Bank, Type, Date, PayTo, Amount, Number };

// The answer to a save: the cheque's key when stored, else the field to correct and why.
struct [[nodiscard]] ChequeSaveResult {
    ChequeField field = ChequeField::None;
    QString message;
    ChequeKey saved;
    bool ok() const { return message.isEmpty(); }
};

// Checks and writes cheques, each write in one transaction; tells the open windows after a
// committed change.
class ChequeService {
public:
    explicit ChequeService(Connection& connection) : connection_(connection) {}

    // Adds a cheque; refuses a number the bank already has.
    ChequeSaveResult add(const ChequeEntry& entry);
    // Rewrites the cheque that was loaded. Its bank and number stay: they are what it is known
    // by, so no other cheque can be overwritten. Refused when the cheque is gone.
    ChequeSaveResult modify(const ChequeKey& loaded, const ChequeEntry& entry);
    // Deletes one cheque of one bank; the same number in other banks stays.
    [[nodiscard]] Status remove(const ChequeKey& cheque);

private:
    // The checks of a save, in the order the user meets them; on success the row to write,
    // with the amount in words and its two print lines. A loaded cheque keeps its bank and
    // number, so its number text is not checked.
    static ChequeSaveResult check(const ChequeEntry& entry, Cheque& cheque, const ChequeKey* loaded);
    ChequeSaveResult write(const ChequeEntry& entry, const ChequeKey* loaded);
    Connection& connection_;
};
