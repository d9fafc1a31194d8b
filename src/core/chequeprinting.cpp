#include "chequeprinting.h"

#include "connection.h"
#include "database.h"

Status markChequesPrinted(Connection& connection, const std::vector<ChequeKey>& cheques)
{
    if (cheques.empty())
        return {};
    Database& db = connection.db();
    {
        Transaction tx(db);
        if (!tx.began())
            return Status::failure(db.lastError());
        ChequeStore store(db);
        for (const ChequeKey& key : cheques) {
            if (Status s = store.markPrinted(key.bankName, key.number); !s)
                return s;
        }
        if (Status s = tx.commit(); !s)
            return s;
    }
    Q_EMIT connection.changes().chequesChanged();
    return {};
}
