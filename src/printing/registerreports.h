#pragma once
#include "core/chequestore.h"
#include "core/report/report.h"
#include "reportwindow.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

class Workspace;

// The cheques as report rows: Chq_No, Chq_Date, Printed, Pay_To, Remark, Amount (exact paise),
// Bank_Name.
RowSet chequeReportRows(const std::vector<Cheque>& cheques);

// DataReport4, the register by cheque number or by date: the title and "On" with the day's long
// date atop every page, one ruled row per cheque, the total after the last row.
Report registerReport(const QString& title, const QDate& today, const QLocale& locale);
// customerlist, one payee's cheques: the payee and the dates once at the top, the ruled grid of
// date, bank, number, remark and amount with its headings on every page, the sum at the end.
Report payeeReport(const QString& payee, const QDate& from, const QDate& to, const QLocale& locale);

// DataReport4: the one window of the register report, by cheque number or by date.
class RegisterReportWindow : public ReportViewer {
    Q_OBJECT

public:
    explicit RegisterReportWindow(Workspace& workspace);
};

// customerlist: the one window of the payee report.
class PayeeReportListWindow : public ReportViewer {
    Q_OBJECT

public:
    explicit PayeeReportListWindow(Workspace& workspace);
};

// Shows the register report (by cheque number or by date) of the rows under the title, in the
// one register report window; a later call replaces what that window shows. Fails, showing
// nothing, when a total is too large to show.
[[nodiscard]] Status showRegisterReport(Workspace& workspace, const QString& title, const std::vector<Cheque>& rows);
// Shows the payee report of one payee's rows between two dates, in the one payee report window.
[[nodiscard]] Status showPayeeReport(Workspace& workspace, const QString& payee, const QDate& from, const QDate& to,
                     const std::vector<Cheque>& rows);
