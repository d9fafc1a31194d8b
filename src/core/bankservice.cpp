/*
 * Checks and writes banks and their cheque layouts for the bank editor and the layout window. Each
 * call answers with a BankWrite that is empty on success, refused with the box to correct, or
 * failed with a message. Each write reads the typed values, then opens a Transaction on the shared
 * Database, checks the stored rows through BankStore and ChequeStore, writes, and commits. Every
 * refusal or failure returns before the commit is reached. The matching Changes signal is emitted
 * only after a successful commit, so windows never refresh on an unsaved write.
 */
#include "bankservice.h"

#include "bankstore.h"
#include "changes.h"
#include "chequestore.h"
#include "connection.h"
#include "database.h"
#include "fontstore.h"
#include "units.h"

namespace {

const QString DuplicateName = QStringLiteral("Duplicate Bank Name. Enter Different Name.");

// Failures of the layout save all begin alike, so the user knows nothing was stored.
BankWrite layoutNotSaved(const QString& reason)
{
    return BankWrite::failed(QStringLiteral("The cheque layout was not saved.\n%1").arg(reason));
}

// A blank book box keeps the stored number; anything else must be a whole number.
BankWrite readBookNumber(const QString& text, BankField field, std::optional<qint64>& number)
{
    // A box of only blanks returns success and leaves number untouched, so the caller's empty
    // optional keeps the stored value. " 120 " gives 120, while "12a" or "1.5" is refused on the
    // box given by field.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool isNumber = false;
    number = trimmed.toLongLong(&isNumber);
    if (!isNumber)
        return BankWrite::refused(field, field == BankField::ChequeStart
                                             ? QStringLiteral("Starting Cheque No. must be a whole number.")
                                             : QStringLiteral("Ending Cheque No. must be a whole number."));
    return {};
}

// Only an all-blank text is replaced, by a single space; any other text is returned untrimmed, so
// " Acme " keeps its blanks.
QString textOrBlank(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral(" ") : text;
}

} // namespace

// Holds references to the connection's database and Changes object, so the connection must outlive
// the service.
BankService::BankService(Connection& connection) : BankService(connection.db(), connection.changes()) {}

BankWrite BankService::checkEntry(const QString& codeText, const QString& name)
{
    // The name is checked before the code, so with both boxes blank the name box is the one
    // reported.
    if (name.trimmed().isEmpty())
        return BankWrite::refused(BankField::Name, QStringLiteral("Please Enter Bank Name"));
    if (codeText.trimmed().isEmpty())
        return BankWrite::refused(BankField::Code, QStringLiteral("Please Enter Bank Code"));
    return {};
}

BankWrite BankService::addBank(const QString& codeText, const QString& name)
{
    if (auto check = checkEntry(codeText, name); !check)
        return check;
    // Only an overflowing number gives no code. Text that does not start with a number gives code
    // 0, and "12abc" gives 12.
    const std::optional<qint64> code = bankCodeFromText(codeText);
    if (!code)
        return BankWrite::refused(BankField::Code, QStringLiteral("The Bank Code is too large."));
    const QString trimmed = name.trimmed();

    // The uniqueness checks and the insert run inside one transaction, so the checks see the same
    // rows the insert is written beside.
    Transaction tx(db_);
    if (!tx.began())
        return BankWrite::failed(QStringLiteral("The bank could not be saved.\n%1").arg(db_.lastError()));
    BankStore banks(db_);
    // The name is checked before the code, so a bank that repeats both is refused on its name.
    const Result<bool> nameTaken = banks.nameTaken(trimmed);
    if (!nameTaken)
        return BankWrite::failed(
            QStringLiteral("The bank was not saved: its name could not be checked.\n%1").arg(nameTaken.error()));
    if (*nameTaken)
        return BankWrite::refused(BankField::Name, DuplicateName);
    const Result<bool> codeTaken = banks.codeTaken(*code);
    if (!codeTaken)
        return BankWrite::failed(
            QStringLiteral("The bank was not saved: its code could not be checked.\n%1").arg(codeTaken.error()));
    if (*codeTaken)
        return BankWrite::refused(
            BankField::Code, QStringLiteral("Bank Code %1 is used by another bank. Enter Different Code.").arg(*code));
    // Reusing written lets a failed insert and a failed commit share one error message; the commit
    // is only tried after the insert succeeded.
    Status written = banks.insert(defaultChequeLayout(*code, trimmed));
    if (written)
        written = tx.commit();
    if (!written)
        return BankWrite::failed(QStringLiteral("The bank could not be saved.\n%1").arg(written.error()));
    Q_EMIT changes_.banksChanged();
    return {};
}

BankWrite BankService::renameBank(qint64 code, const QString& name)
{
    if (name.trimmed().isEmpty())
        return BankWrite::refused(BankField::Name, QStringLiteral("Please Enter Bank Name"));
    const QString trimmed = name.trimmed();

    Transaction tx(db_);
    if (!tx.began())
        return BankWrite::failed(QStringLiteral("The bank could not be renamed.\n%1").arg(db_.lastError()));
    BankStore banks(db_);
    // Passing the bank's own code excludes it, so renaming a bank to its current name, or changing
    // only its letter case, is not refused as a duplicate.
    const Result<bool> taken = banks.nameTaken(trimmed, code);
    if (!taken)
        return BankWrite::failed(
            QStringLiteral("The bank was not renamed: its name could not be checked.\n%1").arg(taken.error()));
    if (*taken)
        return BankWrite::refused(BankField::Name, DuplicateName);
    // BankStore::rename also moves the bank's cheques and font row to the new name, and fails with
    // its own message when the code no longer exists.
    Status written = banks.rename(code, trimmed);
    if (written)
        written = tx.commit();
    if (!written)
        return BankWrite::failed(QStringLiteral("The bank could not be renamed.\n%1").arg(written.error()));
    Q_EMIT changes_.banksChanged();
    Q_EMIT changes_.chequesChanged();  // they carry the bank's name
    return {};
}

BankWrite BankService::deleteBank(qint64 code)
{
    auto notDeleted = [](const QString& reason) {
        return BankWrite::failed(QStringLiteral("The bank could not be deleted.\n%1").arg(reason));
    };
    Transaction tx(db_);
    if (!tx.began())
        return notDeleted(db_.lastError());
    BankStore banks(db_);
    // The bank is read first because its cheques are counted by its name, not by its code.
    const auto bank = banks.findByCode(code);
    if (!bank)
        return notDeleted(bank.error());
    if (!bank.value())
        return {};  // gone already: nothing left to delete
    const Result<qint64> cheques = ChequeStore(db_).countForBank(bank.value()->name);
    if (!cheques)
        return BankWrite::failed(
            QStringLiteral("The bank was not deleted: its cheques could not be checked.\n%1").arg(cheques.error()));
    // BankField::None: no box of the editor can correct this; the cheques carrying the name must
    // go first.
    if (*cheques > 0)
        return BankWrite::refused(BankField::None, QStringLiteral("Can't Delete. Related Entry Exist"));
    Status written = banks.remove(code);
    if (written)
        written = tx.commit();
    if (!written)
        return notDeleted(written.error());
    Q_EMIT changes_.banksChanged();
    return {};
}

BankWrite BankService::saveLayout(const LayoutEntry& entry)
{
    std::optional<qint64> start;
    std::optional<qint64> end;
    // Both book numbers are read before the transaction opens, so a mistyped number is refused
    // without touching the database.
    if (auto read = readBookNumber(entry.chequeStart, BankField::ChequeStart, start); !read)
        return read;
    if (auto read = readBookNumber(entry.chequeEnd, BankField::ChequeEnd, end); !read)
        return read;

    // The layout row and the font row are written together or not at all.
    Transaction tx(db_);
    if (!tx.began())
        return layoutNotSaved(db_.lastError());
    BankStore banks(db_);
    const auto stored = banks.findByCode(entry.bankCode);
    if (!stored)
        return layoutNotSaved(stored.error());
    if (!stored.value())
        return layoutNotSaved(QStringLiteral("The bank no longer exists."));
    // The code may since have passed to another bank (deleted, then a new one added), or the
    // bank may have a new name: never write these positions into a bank the user did not choose.
    if (stored.value()->name.compare(entry.bankName, Qt::CaseInsensitive) != 0)
        return layoutNotSaved(QStringLiteral("The bank \"%1\" was renamed or replaced while this window was open. "
                                             "Choose the bank again from the list.")
                                  .arg(entry.bankName));

    // Starting from the stored row means every box left blank or not a number keeps its stored
    // value; the loop only overwrites coordinates whose text converts.
    ChequeLayout layout = *stored.value();
    for (int i = 0; i < LayoutItemCount; ++i) {
        if (auto twips = Units::cmTextToTwips(entry.left[i]))
            layout.positions[i].left = *twips;
        if (auto twips = Units::cmTextToTwips(entry.top[i]))
            layout.positions[i].top = *twips;
    }
    layout.companyName = textOrBlank(entry.companyName);
    layout.signBy = textOrBlank(entry.signBy);
    if (start)
        layout.chequeStart = start;
    if (end)
        layout.chequeEnd = end;
    layout.showCompanyName = entry.showCompanyName;
    // The next cheque number is sought from the start up to the end of the book.
    if (layout.chequeStart && layout.chequeEnd && *layout.chequeStart > *layout.chequeEnd)
        return BankWrite::refused(BankField::ChequeStart,
                                  QStringLiteral("Starting Cheque No. must not be above Ending Cheque No."));

    // The range check above compares merged values: a typed start of 500 with the end box blank
    // and a stored end of 400 is refused. The row is then written by code, keeping the stored
    // name.
    if (auto s = banks.update(layout); !s)
        return layoutNotSaved(s.error());
    // The font row is keyed by the stored name, which matched the window's name only without
    // regard to case, so the stored spelling is used.
    if (auto s = FontStore(db_).save(ChequeFonts{layout.name, entry.fonts}); !s)
        return layoutNotSaved(s.error());
    if (auto s = tx.commit(); !s)
        return layoutNotSaved(s.error());
    // The signal carries the stored name, the same key the font row was saved under.
    Q_EMIT changes_.layoutChanged(layout.name);
    return {};
}
