#pragma once
#include <QDate>
#include <QLocale>
#include <QString>

#include <limits>
#include <optional>

// What the register reports' selection windows turn their boxes into, and the titles they
// build from them: plain values, no widgets.

// A cheque-number range of one bank. A blank From means the whole bank; a blank To means no
// upper bound.
struct ChequeNumberRange {
    qint64 from = std::numeric_limits<qint64>::min();
    qint64 to = std::numeric_limits<qint64>::max();
};

struct ChequeNumberChoice {
    enum class Box { None, From, To };
    Box failing = Box::None;  // the box that holds no whole number
    QString message;          // says which box, when one fails
    ChequeNumberRange range;
    bool ok() const { return failing == Box::None; }
};

// Reads the From and To boxes of the cheque-number window. Blanks around a number are ignored;
// anything else that is not a whole number is refused, naming its box.
ChequeNumberChoice chequeNumberChoice(const QString& fromText, const QString& toText);

// "Report for Bank B", or with a From: "... and Cheque Number From: <from> To <to>", the texts
// as typed.
QString chequeNoWiseTitle(const QString& bankName, const QString& fromText, const QString& toText);
// "Report for Bank B and Cheque Date From: <from> To <to>", dates in the locale's short form.
QString dateWiseTitle(const QString& bankName, const QDate& from, const QDate& to, const QLocale& locale);
// The payee report's two heading lines: "Report For P" and "Date between <from> And <to>".
QString payeeReportHeading(const QString& payee);
QString payeeReportDates(const QDate& from, const QDate& to, const QLocale& locale);
