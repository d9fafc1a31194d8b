#include "schema.h"

#include "database.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace Schema {

namespace {

// Amounts are whole paise; dates are ISO yyyy-MM-dd text; Yes/No are 0 or 1.
// Positions are twips and may hold a fraction. Names compare without regard to case.
struct Entry {
    const char* sql;
    // The cheque list's indexes: a conversion builds them after the rows, which is far quicker.
    bool afterRows = false;
};

// Each table comes before its indexes, because createEntries runs the statements in this order.
// verifyExact keys each statement by its third or fourth word, so every entry must keep the form
// CREATE [UNIQUE] TABLE or INDEX followed by its name.
const Entry Statements[] = {
    {R"(CREATE TABLE ChequeSetup (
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
    ))"},
    {"CREATE UNIQUE INDEX ChequeSetup_Code ON ChequeSetup (Bank_Code)"},
    {"CREATE UNIQUE INDEX ChequeSetup_Name ON ChequeSetup (Bank_Name COLLATE NOCASE)"},
    // Covering indexes for the bank list in either order: its rows come from the index alone.
    {"CREATE INDEX ChequeSetup_Code_List ON ChequeSetup (Bank_Code, Bank_Name)"},
    {"CREATE INDEX ChequeSetup_Name_List ON ChequeSetup (Bank_Name COLLATE NOCASE, Bank_Code)"},
    {R"(CREATE TABLE Cheque (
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
    ))"},
    {"CREATE UNIQUE INDEX Cheque_Bank_No ON Cheque (Bank_Name COLLATE NOCASE, Chq_No)"},
    {"CREATE INDEX Cheque_No ON Cheque (Chq_No, Pay_To COLLATE NOCASE, Bank_Name COLLATE NOCASE)", true},
    {"CREATE INDEX Cheque_PayTo ON Cheque (Pay_To COLLATE NOCASE, Chq_No, Bank_Name COLLATE NOCASE)", true},
    {R"(CREATE TABLE fontsetup (
        Bankname TEXT NOT NULL COLLATE NOCASE,
        fctype   TEXT,
        fcdate   TEXT,
        fpay     TEXT,
        famtw    TEXT,
        famt     TEXT,
        fcomname TEXT,
        fsign    TEXT,
        fchqno   TEXT
    ))"},
    {"CREATE UNIQUE INDEX fontsetup_Bankname ON fontsetup (Bankname COLLATE NOCASE)"},
    {"CREATE TABLE SizeTbl (FileSize INTEGER)"},
};

// Runs of blanks and newlines collapse to single spaces and the ends are trimmed, so the text
// SQLite keeps for an object matches its statement here whatever the indentation.
QByteArray normalised(QByteArray sql)
{
    return sql.simplified();
}

Status createEntries(Database& db, bool afterRows)
{
    Transaction tx(db);
    if (!tx.began())
        return Status::failure(db.lastError());
    // Only entries of the batch asked for run, and the first statement that fails returns before
    // commit.
    for (const Entry& entry : Statements) {
        if (entry.afterRows != afterRows)
            continue;
        if (auto s = db.exec(entry.sql); !s)
            return s;
    }
    return tx.commit();
}

// Runs a check pragma: its one row "ok", or the first problems it names.
Status runCheck(Database& db, const char* sql)
{
    Statement st = db.prepare(sql);
    QStringList problems;
    // At most three rows are kept for the message. A sound file yields exactly one row, "ok";
    // anything else, an empty result included, counts as damage.
    while (st.next() && problems.size() < 3)
        problems << st.text(0);
    if (st.failed())
        return Status::failure(st.error());
    if (problems != QStringList{QStringLiteral("ok")})
        return Status::failure(QStringLiteral("the file is damaged (%1)").arg(problems.join(QStringLiteral("; "))));
    return {};
}

} // namespace

Status create(Database& db, Indexes indexes)
{
    Transaction tx(db);
    if (!tx.began())
        return Status::failure(db.lastError());
    if (auto s = createEntries(db, false); !s)
        return s;
    // With BeforeRows the afterRows indexes are skipped here and must be built later by
    // createIndexesAfterRows.
    if (indexes == Indexes::All) {
        if (auto s = createEntries(db, true); !s)
            return s;
    }
    if (auto s = db.exec(("PRAGMA user_version = " + QByteArray::number(Version)).constData()); !s)
        return s;
    return tx.commit();
}

Status createIndexesAfterRows(Database& db)
{
    return createEntries(db, true);
}

Status verify(Database& db)
{
    Statement st = db.prepare(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
        "AND name IN ('Cheque', 'ChequeSetup', 'fontsetup', 'SizeTbl')");
    if (!st.next())
        return Status::failure(st.error());
    // Only the presence of the four table names is counted here; columns and indexes are not
    // looked at.
    if (st.integer(0) != 4)
        return Status::failure(QStringLiteral("the file is not a cheque database"));
    return {};
}

Status verifyExact(Database& db)
{
    auto notOurs = [](const QString& why) {
        return Status::failure(QStringLiteral("the file is not a cheque database of this program (%1)").arg(why));
    };
    Statement version = db.prepare("PRAGMA user_version");
    if (!version.next())
        return Status::failure(version.error());
    if (version.integer(0) != Version)
        return notOurs(QStringLiteral("its version is %1, not %2").arg(version.integer(0)).arg(Version));

    // Every table and index exactly as create() makes them, and nothing else: no trigger or view
    // runs when we write, and every column and key is ours.
    QMap<QString, QByteArray> expected;
    for (const Entry& entry : Statements) {
        const QByteArray sql = normalised(entry.sql);
        const QList<QByteArray> words = sql.split(' ');
        // "CREATE UNIQUE INDEX ChequeSetup_Code ON ..." gives ChequeSetup_Code as the fourth word,
        // and "CREATE TABLE SizeTbl (FileSize INTEGER)" gives SizeTbl as the third.
        const int nameAt = words.at(1) == "UNIQUE" ? 3 : 2;
        expected.insert(QString::fromUtf8(words.at(nameAt)), sql);
    }
    Statement st = db.prepare("SELECT type, name, sql FROM sqlite_master");
    while (st.next()) {
        const QString name = st.text(1);
        const QString type = st.text(0);
        // Any type other than table or index, such as a trigger or view, is refused before its
        // name is looked up.
        if (type != QLatin1String("table") && type != QLatin1String("index"))
            return notOurs(QStringLiteral("it holds the %1 \"%2\"").arg(type, name));
        const auto want = expected.constFind(name);
        if (want == expected.constEnd())
            return notOurs(QStringLiteral("it holds the %1 \"%2\"").arg(type, name));
        if (normalised(st.text(2).toUtf8()) != *want)
            return notOurs(QStringLiteral("its %1 \"%2\" is not ours").arg(type, name));
        // Each matched object is removed, so whatever is left once the loop ends is missing from
        // the file; the message names the first of these in key order.
        expected.remove(name);
    }
    if (st.failed())
        return Status::failure(st.error());
    if (!expected.isEmpty())
        return notOurs(QStringLiteral("it lacks \"%1\"").arg(expected.firstKey()));
    return {};
}

Status quickCheck(Database& db)
{
    return runCheck(db, "PRAGMA quick_check");
}

Status integrityCheck(Database& db)
{
    return runCheck(db, "PRAGMA integrity_check");
}

} // namespace Schema
