#include "sizestore.h"

#include "database.h"

Status SizeStore::replace(qint64 bytes)
{
    Transaction tx(db_);
    if (!tx.began())
        return Status::failure(db_.lastError());
    if (auto s = db_.exec("DELETE FROM SizeTbl"); !s)
        return s;
    Statement st = db_.prepare("INSERT INTO SizeTbl (FileSize) VALUES (?1)");
    st.bind(1, bytes);
    if (!st.exec())
        return Status::failure(st.error());
    return tx.commit();
}

Status SizeStore::append(std::optional<double> value)
{
    Statement st = db_.prepare("INSERT INTO SizeTbl (FileSize) VALUES (?1)");
    st.bind(1, value);
    if (!st.exec())
        return Status::failure(st.error());
    return {};
}

Result<std::optional<qint64>> SizeStore::value()
{
    Statement st = db_.prepare("SELECT FileSize FROM SizeTbl LIMIT 1");
    if (st.next())
        return st.optInteger(0);
    if (st.failed())
        return Result<std::optional<qint64>>::failure(st.error());
    return std::optional<qint64>();
}

Result<qint64> SizeStore::rowCount()
{
    Statement st = db_.prepare("SELECT count(*) FROM SizeTbl");
    if (!st.next())
        return Result<qint64>::failure(st.error());
    return st.integer(0);
}
