#pragma once
#include "core/chequelayout.h"
#include "core/chequestore.h"
#include "core/result.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reading the earlier program's Jet 4.0 (Access 2000) database with libmdb: its header and
// password, and the rows of its four tables in our units (paise, dates without time, flags).
// libmdb trusts the file, so a file of unknown origin is read only in the helper process.
namespace JetImport {

// Receives the rows as they are read: banks, then font rows, then cheques, then sizes.
// A failure returned stops the reading.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual Status bank(ChequeLayout&& bank) = 0;
    virtual Status fonts(ChequeFonts&& fonts) = 0;
    virtual Status cheque(Cheque&& cheque) = 0;
    virtual Status size(std::optional<double> value) = 0;
    // A row our tables cannot hold at all (a key without value), described for the user.
    virtual void refused(const QString& why) = 0;
};

// The four tables held whole (tests and small files).
struct Rows {
    std::vector<ChequeLayout> banks;
    std::vector<ChequeFonts> fonts;
    std::vector<Cheque> cheques;
    std::vector<std::optional<double>> sizes;
    QStringList refused;
};

// Does the file begin with the header of a Jet 4.0 database?
bool isJet4File(const QString& path);

// The database password held in the first 0x98 bytes of a Jet 4.0 file.
Result<QString> headerPassword(const QByteArray& header);

// Paise of a Jet amount: the value rounded to the nearest paisa (halves away from zero).
std::optional<qint64> paiseOf(double rupees);
// The day of a Jet date/time value (days since 1899-12-30, the fraction the time of day).
QDate dateOf(double jetDate);

// Reads the four tables into the sink; a missing table or column we need, a damaged file or an
// amount beyond the register is a failure that names the table and row.
Status read(const QString& path, RowSink& sink);

} // namespace JetImport
