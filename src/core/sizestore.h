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
    // Adds one row as an old database held it: a fraction or no value stays as it was.
    Status append(std::optional<double> value);
    Result<std::optional<qint64>> value();
    Result<qint64> rowCount();

private:
    Database& db_;
};
