/*
 * Reads and writes SizeTbl through the Database wrapper; replace is the only call that runs inside
 * a transaction.
 */
#include "sizestore.h"

#include "database.h"

Status SizeStore::replace(qint64 bytes)
{
    // The delete and the insert are committed together, and only at tx.commit().
    Transaction tx(db_);
    if (!tx.began())
        return Status::failure(db_.lastError());
    if (auto s = db_.exec("DELETE FROM SizeTbl"); !s)
        return s;
    if (auto s = db_.run("INSERT INTO SizeTbl (FileSize) VALUES (?1)", bytes); !s)
        return s;
    return tx.commit();
}

Status SizeStore::append(std::optional<double> value)
{
    return db_.run("INSERT INTO SizeTbl (FileSize) VALUES (?1)", value);
}

Result<std::optional<qint64>> SizeStore::value()
{
    return db_.integer("SELECT FileSize FROM SizeTbl LIMIT 1");
}

Result<qint64> SizeStore::rowCount()
{
    return db_.count("SELECT count(*) FROM SizeTbl");
}
