/*
 * Reads and writes the fontsetup row of a bank: the bank name, then one font string for each
 * layout item, in columns named by layoutItemInfo(i).fontColumn in item order. find reads the row
 * into ChequeFonts. save updates the row and inserts it only when no row changed, both in one
 * transaction. renameBank moves the row to the new name.
 */
#include "fontstore.h"

#include "database.h"

#include <QByteArray>

namespace {

// Joins the item columns with ", " in item order; items with columns X and Y give "X, Y".
QByteArray fontColumns()
{
    QByteArray columns;
    for (int i = 0; i < FontItemCount; ++i)
        columns += QByteArray(i ? ", " : "") + layoutItemInfo(i).fontColumn;
    return columns;
}

} // namespace

Result<std::optional<ChequeFonts>> FontStore::find(const QString& bankName)
{
    // Built once per process; column i+1 of the result holds item i.
    static const QByteArray sql = "SELECT Bankname, " + fontColumns() + " FROM fontsetup WHERE Bankname = ?1";
    return db_.prepare(sql.constData(), bankName).first([](const Statement& st) {
        ChequeFonts fonts;
        fonts.bankName = st.text(0);
        for (int i = 0; i < FontItemCount; ++i)
            fonts.fonts[i] = st.isNull(i + 1) ? QString() : st.text(i + 1);
        return fonts;
    });
}

Status FontStore::save(const ChequeFonts& fonts)
{
    static const QByteArray update = [] {
        QByteArray sql = "UPDATE fontsetup SET ";
        // The bank name is ?1 and item i is ?(i+2), so item 0 is ?2.
        for (int i = 0; i < FontItemCount; ++i)
            sql += QByteArray(i ? ", " : "") + layoutItemInfo(i).fontColumn + " = ?" + QByteArray::number(i + 2);
        return sql + " WHERE Bankname = ?1";
    }();
    // The VALUES list is written out by hand and matches fontColumns() only while FontItemCount is
    // 8.
    static const QByteArray insert =
        "INSERT INTO fontsetup (Bankname, " + fontColumns() + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";

    Transaction tx(db_);
    if (!tx.began())
        return Status::failure(db_.lastError());
    // The update runs first; when it changed a row the insert is skipped, otherwise the insert
    // creates the row with the same bindings.
    for (const QByteArray* sql : {&update, &insert}) {
        Statement st = db_.prepare(sql->constData(), fonts.bankName);
        for (int i = 0; i < FontItemCount; ++i)
            st.bind(i + 2, fonts.fonts[i]);
        if (auto s = st.run(); !s)
            return s;
        if (sql == &update && db_.changes() > 0)
            break;
    }
    return tx.commit();
}

Status FontStore::renameBank(const QString& oldName, const QString& newName)
{
    // A row left under the new name by a deleted bank gives way to the renamed bank's own row.
    if (auto s = db_.run("DELETE FROM fontsetup WHERE Bankname = ?2 AND Bankname <> ?1 "
                         "AND EXISTS (SELECT 1 FROM fontsetup WHERE Bankname = ?1)",
                         oldName, newName);
        !s)
        return s;
    // After the delete above, at most one row is left to carry the new name.
    return db_.run("UPDATE fontsetup SET Bankname = ?2 WHERE Bankname = ?1", oldName, newName);
}
