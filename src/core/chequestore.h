#pragma once
#include "database.h"
#include "result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;

// A cheque is known by its bank and its number together: a number may repeat across banks.
struct ChequeKey {
    QString bankName;
    qint64 number = 0;
    bool operator==(const ChequeKey&) const = default;
};

// One row of the Cheque table. The amount is whole paise.
struct Cheque {
    QString bankName;
    qint64 number = 0;
    QDate date;
    QString type;  // "A/c Payee Only" or "Berer"
    QString payTo;
    std::optional<qint64> amountPaise;
    QString amountWords;
    QString amt1;
    QString amt2;
    QString remark;
    bool printed = false;
    bool toPrint = true;
    bool printNo = false;
    bool operator==(const Cheque&) const = default;
};

// The cheque list's orders; each is served by an index that already holds its rows in order.
enum class ChequeListOrder { ByNumber, ByPayee, ByBank };

// A row of the cheque list.
struct ChequeListRow {
    qint64 number = 0;
    QString payTo;
    QString bankName;
};

// Columns that may serve as a completion source.
enum class ChequeTextColumn { PayTo };

// The Cheque table.
class ChequeStore {
public:
    explicit ChequeStore(Database& db) : db_(db) {}

    // ---- one cheque ----
    Result<std::optional<Cheque>> find(const QString& bankName, qint64 number);
    Result<bool> exists(const QString& bankName, qint64 number);
    Result<qint64> countForBank(const QString& bankName);

    // Adds a cheque; Printed, ToPrint and Printno take their column defaults.
    Status insert(const Cheque& cheque);
    // Rewrites the cheque found by its old bank and number with the user's columns.
    Status update(const QString& oldBank, qint64 oldNumber, const Cheque& cheque);
    Status remove(const QString& bankName, qint64 number);
    // Moves every cheque of a bank to its new name (part of a bank's rename).
    Status renameBank(const QString& oldName, const QString& newName);
    // Marks one cheque printed and takes it off the print queue (part of a caller's transaction).
    Status markPrinted(const QString& bankName, qint64 number);

    // Adds whole cheques (every column as given, the flags included: rows of an old database)
    // through one statement prepared once; a cheque whose bank and number are taken is not added.
    class Inserter {
    public:
        explicit Inserter(Database& db);
        // True when added, false when the bank and number were taken.
        Result<bool> add(const Cheque& cheque);

    private:
        Database& db_;
        Statement st_;
    };

    // The next number of the bank's current book: the highest number used from Chq_start to
    // Chq_end plus one, or Chq_start when none is used; none when the bank or its range is
    // missing. Fails only when the database cannot be read.
    Result<std::optional<qint64>> nextChequeNo(const QString& bankName);

    // ---- payees ----
    // The first stored value (in order without regard to case) that begins with the prefix.
    Result<std::optional<QString>> firstStartingWith(ChequeTextColumn column, const QString& prefix);
    // Every payee once, in order without regard to case.
    Result<QStringList> payees();
    // The payee of every cheque, once per cheque, sorted without regard to case.
    Result<QStringList> payeeOfEveryCheque();

    // ---- the cheque list, read a page at a time ----
    // How many cheques the list shows in the order for a typed prefix: numbers begin with it
    // as text ("1" finds 1, 10, 15, 100), payees and banks without regard to case.
    Result<qint64> listCount(ChequeListOrder order, const QString& prefix);
    // Rows offset to offset + limit - 1 of that list. Numbers order as numbers; rows equal in
    // the ordering column follow the number, then the payee and the bank, so pages never
    // overlap.
    Result<std::vector<ChequeListRow>> listRows(ChequeListOrder order, const QString& prefix, qint64 offset,
                                                qint64 limit);

    // ---- the print lists ----
    // A cheque as the pick list and the list of cheques to print show it.
    struct ListRow {
        qint64 number = 0;
        QString payTo;
        QDate date;
        QString bankName;
        std::optional<qint64> amountPaise;
        bool toPrint = false;
        bool operator==(const ListRow&) const = default;
    };
    // Every cheque whose payee begins with the prefix (every cheque when it is empty; letter
    // case ignored, "%" and "_" plain characters), by cheque number.
    Result<std::vector<ListRow>> pickList(const QString& payToPrefix);
    // A bank's cheques not yet printed, all of them, or those queued for printing; by number.
    enum class PrintListKind { Unprinted, All, Queued };
    Result<std::vector<ListRow>> printList(const QString& bankName, PrintListKind kind);

    // ---- the register reports ----
    // The bank's cheques numbered from `from` to `to`, both included, by cheque number. Only
    // cheques whose bank is in ChequeSetup (the bank name compared without regard to case).
    Result<std::vector<Cheque>> listByNumber(const QString& bankName, qint64 from, qint64 to);
    // The bank's cheques dated from `from` to `to`, both days included, by cheque number.
    Result<std::vector<Cheque>> listByDate(const QString& bankName, const QDate& from, const QDate& to);
    // One payee's cheques of every bank dated from `from` to `to`, both days included, by date,
    // then bank and number.
    Result<std::vector<Cheque>> listForPayee(const QString& payee, const QDate& from, const QDate& to);

private:
    Result<qint64> countNumbers(qint64 low, qint64 high);
    Database& db_;
};
