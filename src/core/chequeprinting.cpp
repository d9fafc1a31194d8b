/*
 * Gathers what one print of a bank's cheques needs and records the print afterwards.
 * loadChequePrint reads the bank's layout, then its fonts, then each asked cheque, and gives up at
 * the first read error. keys turns the loaded rows back into the keys that markChequesPrinted
 * takes once the print is done. markChequesPrinted writes all the flags in one transaction and
 * emits chequesChanged only after it commits.
 */
#include "chequeprinting.h"

#include "bankstore.h"
#include "connection.h"
#include "database.h"
#include "fontstore.h"

namespace {

// Example: a company name of 10 characters gives a box 1400 twips wide.
constexpr double CompanyNameTwipsPerChar = 140;

} // namespace

std::vector<ChequeKey> ChequePrint::keys() const
{
    std::vector<ChequeKey> out;
    out.reserve(rows.size());
    for (const ChequeRow& row : rows)
        out.push_back({row.cheque.bankName, row.cheque.number});
    return out;
}

Result<ChequePrint> loadChequePrint(Database& db, const QString& bankName, const std::vector<qint64>& numbers)
{
    ChequePrint print;
    auto layout = BankStore(db).findByName(bankName);
    if (!layout)
        return Result<ChequePrint>::failure(layout.error());
    ChequeStore cheques(db);
    // With no layout row, the loop only asks whether any of the numbers is stored, and stops at
    // the first one found. The result keeps no rows, so nothing prints.
    if (!layout.value()) {
        for (qint64 number : numbers) {
            const Result<bool> exists = cheques.exists(bankName, number);
            if (!exists)
                return Result<ChequePrint>::failure(exists.error());
            if (*exists) {
                print.bankUnlisted = true;
                break;
            }
        }
        return print;
    }
    print.layout = *layout.value();
    auto fonts = FontStore(db).find(bankName);
    if (!fonts)
        return Result<ChequePrint>::failure(fonts.error());
    // Without a font row, print.fonts stays as it was default-constructed.
    if (fonts.value())
        print.fonts = *fonts.value();

    print.rows.reserve(numbers.size());
    for (qint64 number : numbers) {
        auto cheque = cheques.find(bankName, number);
        if (!cheque)
            return Result<ChequePrint>::failure(cheque.error());
        // A number with no stored cheque is skipped, not treated as an error, so rows can hold
        // fewer entries than numbers.
        if (cheque.value())
            print.rows.push_back({*cheque.value(), print.layout.companyName, print.layout.signBy});
    }
    return print;
}

std::optional<double> companyNameWidthByLength(const ChequeLayout& layout)
{
    // isNull, not isEmpty, is tested: an empty but non-null name gives a width of 0, not none.
    if (layout.companyName.isNull())
        return std::nullopt;
    return CompanyNameTwipsPerChar * layout.companyName.size();
}

Status markChequesPrinted(Connection& connection, const std::vector<ChequeKey>& cheques)
{
    // An empty list touches nothing and emits no signal.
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
