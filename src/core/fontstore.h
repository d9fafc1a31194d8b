#pragma once
#include "chequelayout.h"
#include "result.h"

#include <optional>

class Database;

// The fontsetup table: at most one row of font strings per bank.
class FontStore {
public:
    explicit FontStore(Database& db) : db_(db) {}

    Result<std::optional<ChequeFonts>> find(const QString& bankName);
    // Writes the bank's row, creating it when the bank has none.
    Status save(const ChequeFonts& fonts);
    Status renameBank(const QString& oldName, const QString& newName);

private:
    Database& db_;
};
