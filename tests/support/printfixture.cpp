/*
 * Test helpers that put cheques and banks into a database and read a cheque's printing flags back,
 * stopping the test program with qFatal whenever a store call fails.
 */
#include "printfixture.h"

#include "core/bankstore.h"
#include "core/chequelayout.h"

#include <QtGlobal>

void addCheque(Database& db, const ChequeSpec& spec)
{
    Cheque c;
    c.bankName = spec.bank;
    c.number = spec.number;
    // Only the fields in the spec vary between cheques; the date, amount words and printNo are the
    // same for every cheque added here.
    c.date = QDate(2024, 3, 5);
    c.type = spec.type;
    c.payTo = spec.payTo;
    c.amountPaise = spec.paise;
    c.amt1 = QStringLiteral("One Thousand");
    c.amt2 = QStringLiteral("Only");
    c.printed = spec.printed;
    c.toPrint = spec.toPrint;
    c.printNo = true;
    const Result<bool> added = ChequeStore::Inserter(db).add(c);
    // The add is fatal both when it returns an error and when it returns false.
    if (!added || !*added)
        qFatal("cannot add cheque %lld", spec.number);
}

void addBank(Database& db, qint64 code, const QString& name, const QString& companyName)
{
    ChequeLayout layout = defaultChequeLayout(code, name);
    layout.companyName = companyName;
    layout.signBy = QStringLiteral("Director");
    layout.showCompanyName = true;
    if (!BankStore(db).insert(layout))
        qFatal("cannot add bank");
}

ChequeFlags chequeFlags(Database& db, const QString& bank, qint64 number)
{
    const auto cheque = ChequeStore(db).find(bank, number);
    // A lookup error and a cheque that is not there both stop the program, so a test never
    // compares flags of a missing cheque.
    if (!cheque || !cheque.value())
        qFatal("no cheque %lld", number);
    return {cheque.value()->printed, cheque.value()->toPrint};
}
