#pragma once
#include "result.h"

#include <optional>

class Database;

// The SizeTbl table: the database file's size at the last close of the main window.
class SizeStore {
public:
    explicit SizeStore(Database& db) : db_(db) {}
    // Empties the table and stores the one value.
    Status replace(qint64 bytes);
    Result<std::optional<qint64>> value();
    Result<qint64> rowCount();

private:
    Database& db_;
};
