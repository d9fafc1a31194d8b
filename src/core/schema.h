#pragma once
#include "result.h"

class Database;

namespace Schema {

// Version stamped into the file (PRAGMA user_version) by create().
constexpr int Version = 1;

enum class Indexes { All, BeforeRows };

// Creates the four tables and their indexes in an empty database, in one transaction. With
// BeforeRows the cheque list's indexes are left for createIndexesAfterRows().
Status create(Database& db, Indexes indexes = Indexes::All);
Status createIndexesAfterRows(Database& db);

// Checks that the file holds the cheque tables; a database of another kind is refused.
Status verify(Database& db);

// Checks that the file is a cheque database as create() makes it: our version, every table with
// exactly our columns, our indexes, and no other table, index, trigger or view. For files this
// program did not write (a file put in place by hand, a restore copy).
Status verifyExact(Database& db);

// PRAGMA quick_check and PRAGMA integrity_check: a failure names the first problems found.
Status quickCheck(Database& db);
Status integrityCheck(Database& db);

} // namespace Schema
