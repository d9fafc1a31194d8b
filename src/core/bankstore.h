#pragma once
#include "chequelayout.h"
#include "result.h"

#include <QStringList>

#include <optional>
#include <vector>

class Database;

// The code a typed code text stands for: its leading whole number, blanks ignored, 0 when it
// does not start with one ("12abc" is 12). None when the number is too large to store.
std::optional<qint64> bankCodeFromText(const QString& text);

// The ChequeSetup table: banks and their cheque layouts.
class BankStore {
public:
    explicit BankStore(Database& db) : db_(db) {}

    enum class Order { ByCode, ByName };
    struct Row {
        qint64 code;
        QString name;
    };
    // Every bank name, sorted without regard to case.
    Result<QStringList> names();

    Result<std::optional<ChequeLayout>> findByCode(qint64 code);
    Result<std::optional<ChequeLayout>> findByName(const QString& name);
    // Highest code, or none in an empty table.
    Result<std::optional<qint64>> maxCode();
    // Is the name used by a bank other than exceptCode? Letter case is ignored.
    Result<bool> nameTaken(const QString& name, std::optional<qint64> exceptCode = std::nullopt);
    Result<bool> codeTaken(qint64 code);

    Status insert(const ChequeLayout& layout);
    // Writes every column of the bank's row, found by its code (the name is not changed here).
    Status update(const ChequeLayout& layout);
    // Renames the bank; its cheques and font row move to the new name in the same transaction.
    Status rename(qint64 code, const QString& newName);
    Status remove(qint64 code);

    // ---- the bank list, read a page at a time ----
    // How many banks the list shows in the order for a prefix: codes as their decimal text
    // ("1" finds 1, 10 and 11), names without regard to case.
    Result<qint64> listCount(Order order, const QString& prefix);
    // Rows offset to offset + limit - 1 of that list.
    Result<std::vector<Row>> listRows(Order order, const QString& prefix, qint64 offset, qint64 limit);

private:
    Database& db_;
};
