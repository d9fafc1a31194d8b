#pragma once
#include "core/chequestore.h"
#include "core/database.h"

#include <QString>

// Cheques for the printing tests, flags included.
struct ChequeSpec {
    QString bank;
    qint64 number = 0;
    QString payTo = QStringLiteral("Payee");
    bool printed = false;
    bool toPrint = true;
    qint64 paise = 100000;
    QString type = QStringLiteral("A/c Payee Only");
};
void addCheque(Database& db, const ChequeSpec& spec);
// A bank with the default layout, its company name and signatory set and shown.
void addBank(Database& db, qint64 code, const QString& name, const QString& companyName = QStringLiteral("Orvantis Exports"));

struct ChequeFlags {
    bool printed;
    bool toPrint;
    bool operator==(const ChequeFlags&) const = default;
};
// The cheque's Printed and ToPrint as the file holds them.
ChequeFlags chequeFlags(Database& db, const QString& bank, qint64 number);
