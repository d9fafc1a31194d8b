/*
 * Checks a cheque typed into the entry window and writes it. add and modify both go through write.
 * write first runs check, which turns the entry's texts into a Cheque row with the amount in paise
 * and in words. Then, inside one transaction, it confirms the bank is still listed and that the
 * key's presence fits an add or a modify, before it inserts or updates. Every refusal carries the
 * field to correct, and only a committed change emits chequesChanged. remove deletes by key in a
 * transaction of its own.
 */
#include "chequeservice.h"

#include "amountwords.h"
#include "bankstore.h"
#include "connection.h"
#include "money.h"

#include <QRegularExpression>

namespace {

// ok() is true only when the message is empty, so each refusal must carry a non-empty message.
ChequeSaveResult refuse(ChequeField field, const QString& message)
{
    ChequeSaveResult r;
    r.field = field;
    r.message = message;
    return r;
}

} // namespace

ChequeSaveResult ChequeService::check(const ChequeEntry& e, Cheque& cheque, const ChequeKey* loaded)
{
    // The first five are the classic checks of an empty box; each is followed by what an
    // entry of that box must also be, so that nothing the database would drop is accepted.
    if (e.bankName.isEmpty())
        return refuse(ChequeField::Bank, QStringLiteral("Select Bank"));
    if (e.type.isEmpty())
        return refuse(ChequeField::Type, QStringLiteral("Select Type"));
    if (e.payTo.isEmpty())
        return refuse(ChequeField::PayTo, QStringLiteral("Select Pay to"));
    // A payee of only spaces passes the isEmpty test above and is caught here with its own
    // message.
    if (e.payTo.trimmed().isEmpty())
        return refuse(ChequeField::PayTo, QStringLiteral("The payee (Pay To) is blank: enter the payee's name."));
    if (e.amount.isEmpty())
        return refuse(ChequeField::Amount, QStringLiteral("Enter Amount"));
    if (e.amount.trimmed().isEmpty())
        return refuse(ChequeField::Amount, QStringLiteral("The amount is blank: enter the amount in figures."));
    // A negative or overlong amount comes only from an older file; it shows as stored and is
    // refused here, never turned into another amount.
    if (e.amount.trimmed().startsWith(QLatin1Char('-')))
        return refuse(ChequeField::Amount,
                      QStringLiteral("The amount %1 is below zero: a cheque's amount must be more than zero. "
                                     "Nothing was saved.")
                          .arg(e.amount.trimmed()));
    // parsePaise is given the untrimmed text. A text that parses to zero paise is refused by the
    // next check.
    const std::optional<qint64> paise = parsePaise(e.amount);
    if (!paise)
        return refuse(ChequeField::Amount,
                      QStringLiteral("The amount must be one number with at most two decimals, such as 1250.50."));
    if (*paise == 0)
        return refuse(ChequeField::Amount, QStringLiteral("The amount must be more than zero."));
    // The words come from the same text as the paise, and any error text from amountInWords is
    // shown to the user as it is.
    const Result<AmountWords> words = amountInWords(e.amount);
    if (!words)
        return refuse(ChequeField::Amount, words.error());
    // The length is tested on the untrimmed text and only after the amount has parsed, so
    // surrounding spaces count toward the limit.
    if (e.amount.size() > AmountTextMaxLength)
        return refuse(ChequeField::Amount,
                      QStringLiteral("The amount %1 is longer than the %2 characters the amount box takes. "
                                     "Nothing was saved: enter the amount again.")
                          .arg(e.amount)
                          .arg(AmountTextMaxLength));
    // The trimmed text is the one both matched here and converted by toLongLong below.
    const QString numberText = e.number.trimmed();
    // A modify skips every number check, because the loaded key's number is used instead of the
    // typed one.
    if (!loaded) {
        if (e.number.isEmpty())
            return refuse(ChequeField::Number, QStringLiteral("Enter Cheque No"));
        if (numberText.isEmpty())
            return refuse(ChequeField::Number, QStringLiteral("The cheque number is blank: enter the cheque number."));
        // At most 18 digits keeps the value below the qint64 maximum of about 9.22e18 (19 digits),
        // so toLongLong cannot overflow.
        static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,18}$"));
        if (!wholeNumber.match(numberText).hasMatch())
            return refuse(ChequeField::Number,
                          QStringLiteral("The cheque number must be a whole number, such as 1001."));
    }
    // A text that names no real day, such as 31/02/2025, gives an invalid QDate and is refused.
    const QDate date = QDate::fromString(e.date, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        return refuse(ChequeField::Date,
                      QStringLiteral("The date must be a real date, written as dd/MM/yyyy (such as 25/01/2025)."));

    // For a modify, the loaded key overrides the entry's bank and number, so the update below
    // rewrites the row under its own key.
    cheque.bankName = loaded ? loaded->bankName : e.bankName;
    cheque.number = loaded ? loaded->number : numberText.toLongLong();
    cheque.date = date;
    cheque.type = e.type;
    cheque.payTo = e.payTo;
    cheque.amountPaise = *paise;
    cheque.amountWords = words->words;
    cheque.amt1 = words->line1;
    cheque.amt2 = words->line2;
    cheque.remark = e.remark;
    return {};
}

ChequeSaveResult ChequeService::add(const ChequeEntry& entry)
{
    return write(entry, nullptr);
}

ChequeSaveResult ChequeService::modify(const ChequeKey& loaded, const ChequeEntry& entry)
{
    return write(entry, &loaded);
}

ChequeSaveResult ChequeService::write(const ChequeEntry& entry, const ChequeKey* loaded)
{
    Cheque cheque;
    if (ChequeSaveResult checked = check(entry, cheque, loaded); !checked.ok())
        return checked;

    Database& db = connection_.db();
    // Database failures point at no field, and the reason follows on its own line.
    auto failed = [](const QString& what, const QString& why) {
        return refuse(ChequeField::None, QStringLiteral("%1\n%2").arg(what, why));
    };
    const QString notSaved = QStringLiteral("The cheque was not saved.");
    // The bank lookup, the existence test and the write all run inside this one transaction.
    Transaction tx(db);
    if (!tx.began())
        return failed(notSaved, db.lastError());

    // A bank deleted or renamed since the window listed it would leave the cheque without one.
    const auto bank = BankStore(db).findByName(cheque.bankName);
    if (!bank)
        return failed(notSaved, bank.error());
    ChequeStore cheques(db);
    // The existence test comes before the bank branch because the refusals for a missing bank
    // depend on it.
    const Result<bool> exists = cheques.exists(cheque.bankName, cheque.number);
    if (!exists)
        return failed(notSaved, exists.error());
    // A missing bank has three outcomes: an add, a modify of a cheque still filed under that name,
    // and a modify whose cheque has gone.
    if (!bank.value()) {
        if (!loaded)
            return refuse(ChequeField::Bank,
                          QStringLiteral("The bank \"%1\" is no longer in the bank list: select the bank again.")
                              .arg(cheque.bankName));
        // A rename takes the bank's cheques along, so reopening finds this one under the new
        // name; a cheque still filed under a name the list lacks needs that bank added.
        if (*exists)
            return refuse(ChequeField::Bank,
                          QStringLiteral("This cheque's bank \"%1\" is not in the bank list, so the cheque cannot be "
                                         "changed. Nothing was saved: add the bank under Master > Bank to change it.")
                              .arg(cheque.bankName));
        return refuse(ChequeField::Bank,
                      QStringLiteral("The bank \"%1\" was renamed or deleted while this cheque was open. "
                                     "Nothing was saved: open the cheque again from the cheque list.")
                          .arg(cheque.bankName));
    }
    // An add of a bank and number already stored is refused without writing.
    if (!loaded && *exists)
        return refuse(ChequeField::None, QStringLiteral("Cheque NO All Ready Exist"));
    // A modify of a key that is no longer stored is refused instead of becoming an insert.
    if (loaded && !*exists)
        return refuse(ChequeField::None,
                      QStringLiteral("This cheque is no longer in the register (it was deleted meanwhile). "
                                     "Nothing was saved."));

    // update finds the row by the loaded key and binds that same key as the new bank and number,
    // so the key never changes.
    const Status written = loaded ? cheques.update(loaded->bankName, loaded->number, cheque) : cheques.insert(cheque);
    if (!written)
        return failed(notSaved, written.error());
    // The signal follows only a successful commit, and any earlier return skips it.
    if (Status s = tx.commit(); !s)
        return failed(notSaved, s.error());
    Q_EMIT connection_.changes().chequesChanged();

    ChequeSaveResult saved;
    saved.saved = {cheque.bankName, cheque.number};
    return saved;
}

Status ChequeService::remove(const ChequeKey& key)
{
    Database& db = connection_.db();
    Transaction tx(db);
    if (!tx.began())
        return Status::failure(db.lastError());
    if (Status s = ChequeStore(db).remove(key.bankName, key.number); !s)
        return s;
    // Zero changed rows from the delete means no cheque had this key. The function returns before
    // committing and emits no signal.
    if (db.changes() == 0)
        return Status::failure(QStringLiteral("The cheque is no longer in the register."));
    if (Status s = tx.commit(); !s)
        return s;
    Q_EMIT connection_.changes().chequesChanged();
    return {};
}
