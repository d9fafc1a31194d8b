#include "schema.h"

#include "database.h"

#include <QByteArray>

namespace Schema {

namespace {

// Amounts are whole paise; dates are ISO yyyy-MM-dd text; Yes/No are 0 or 1.
// Positions are twips and may hold a fraction. Names compare without regard to case.
const char* const Statements[] = {
    R"(CREATE TABLE ChequeSetup (
        Bank_Code          INTEGER NOT NULL,
        Bank_Name          TEXT    NOT NULL COLLATE NOCASE,
        Company_Name       TEXT,
        Sign_By            TEXT,
        ShowCompanyName    INTEGER NOT NULL DEFAULT 0,
        Chq_start          INTEGER,
        Chq_end            INTEGER,
        Chq_Type_Left      REAL, Chq_Type_Top      REAL,
        Chq_Date_Left      REAL, Chq_Date_Top      REAL,
        Pay_To_Left        REAL, Pay_To_Top        REAL,
        Amount_Words_Left  REAL, Amount_Words_Top  REAL,
        Amount_words2_Left REAL, Amount_words2_Top REAL,
        Amount_Left        REAL, Amount_Top        REAL,
        Company_Name_Left  REAL, Company_Name_Top  REAL,
        Sign_By_Left       REAL, Sign_By_Top       REAL,
        Chqno_Left         REAL, Chqno_Top         REAL
    ))",
    "CREATE UNIQUE INDEX ChequeSetup_Code ON ChequeSetup (Bank_Code)",
    "CREATE UNIQUE INDEX ChequeSetup_Name ON ChequeSetup (Bank_Name COLLATE NOCASE)",
    // Covering indexes for the bank list in either order: its rows come from the index alone.
    "CREATE INDEX ChequeSetup_Code_List ON ChequeSetup (Bank_Code, Bank_Name)",
    "CREATE INDEX ChequeSetup_Name_List ON ChequeSetup (Bank_Name COLLATE NOCASE, Bank_Code)",
    R"(CREATE TABLE Cheque (
        Bank_Name    TEXT    NOT NULL COLLATE NOCASE,
        Chq_No       INTEGER NOT NULL,
        Chq_Date     TEXT,
        Chq_Type     TEXT,
        Pay_To       TEXT    COLLATE NOCASE,
        Amount       INTEGER,
        Amount_Words TEXT,
        amt1         TEXT,
        amt2         TEXT,
        Remark       TEXT,
        Printed      INTEGER NOT NULL DEFAULT 0,
        ToPrint      INTEGER NOT NULL DEFAULT 1,
        Printno      INTEGER NOT NULL DEFAULT 0
    ))",
    "CREATE UNIQUE INDEX Cheque_Bank_No ON Cheque (Bank_Name COLLATE NOCASE, Chq_No)",
    "CREATE INDEX Cheque_No ON Cheque (Chq_No, Pay_To COLLATE NOCASE, Bank_Name COLLATE NOCASE)",
    "CREATE INDEX Cheque_PayTo ON Cheque (Pay_To COLLATE NOCASE, Chq_No, Bank_Name COLLATE NOCASE)",
    R"(CREATE TABLE fontsetup (
        Bankname TEXT NOT NULL COLLATE NOCASE,
        fctype   TEXT,
        fcdate   TEXT,
        fpay     TEXT,
        famtw    TEXT,
        famt     TEXT,
        fcomname TEXT,
        fsign    TEXT,
        fchqno   TEXT
    ))",
    "CREATE UNIQUE INDEX fontsetup_Bankname ON fontsetup (Bankname COLLATE NOCASE)",
    "CREATE TABLE SizeTbl (FileSize INTEGER)",
};

} // namespace

Status create(Database& db)
{
    Transaction tx(db);
    if (!tx.began())
        return Status::failure(db.lastError());
    for (const char* sql : Statements) {
        if (auto s = db.exec(sql); !s)
            return s;
    }
    if (auto s = db.exec(("PRAGMA user_version = " + QByteArray::number(Version)).constData()); !s)
        return s;
    return tx.commit();
}

Status verify(Database& db)
{
    Statement st = db.prepare(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
        "AND name IN ('Cheque', 'ChequeSetup', 'fontsetup', 'SizeTbl')");
    if (!st.next())
        return Status::failure(st.error());
    if (st.integer(0) != 4)
        return Status::failure(QStringLiteral("the file is not a cheque database"));
    return {};
}

} // namespace Schema
