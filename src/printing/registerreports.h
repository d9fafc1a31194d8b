#pragma once
#include "core/chequestore.h"

#include <QDate>
#include <QString>

#include <vector>

class Workspace;

// Shows the register report (by cheque number or by date) of the rows under the title, in the
// one register report window; a later call replaces what that window shows.
void showRegisterReport(Workspace& workspace, const QString& title, const std::vector<Cheque>& rows);
// Shows the payee report of one payee's rows between two dates, in the one payee report window.
void showPayeeReport(Workspace& workspace, const QString& payee, const QDate& from, const QDate& to,
                     const std::vector<Cheque>& rows);
