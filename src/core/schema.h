#pragma once
#include "result.h"

class Database;

namespace Schema {

// Version stamped into the file (PRAGMA user_version) by create().
constexpr int Version = 1;

// Creates the four tables and their indexes in an empty database, in one transaction.
Status create(Database& db);

// Checks that the file holds the cheque tables; a database of another kind is refused.
Status verify(Database& db);

} // namespace Schema
