/*
 * Cheque report window and the function that fills it. showChequeReport reads the requested
 * cheques of one bank. On a read error it warns, and on an empty result it gives an information
 * message; in either case it returns false. Otherwise it builds the placement options from the
 * workspace and has the workspace's ChequeReportWindow lay them out and present them. The window
 * remembers the keys of what it shows, and ReportViewer's printed signal marks exactly those
 * cheques printed.
 */
#include "chequereport.h"

#include "core/connection.h"
#include "core/settings.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

ChequeReportWindow::ChequeReportWindow(Workspace& workspace)
    : ReportViewer(workspace.settings().value(Settings::ProductTitle)), workspace_(workspace)
{
    setObjectName(QStringLiteral("DataReport1"));
    // Marking is tied only to printed, so viewing or closing the report leaves the cheques as they
    // were.
    connect(this, &ReportViewer::printed, this, &ChequeReportWindow::markPrinted);
}

void ChequeReportWindow::showCheques(const ChequePrint& print, const ChequePlacementOptions& options)
{
    // The keys are replaced on each call, so a later print marks only the cheques shown now.
    keys_ = print.keys();
    // A single cheque gets its number in the title, as "Cheque 1234" followed by the layout name;
    // several get only the layout name.
    const QString title = keys_.size() == 1
        ? QStringLiteral("Cheque %1 %2").arg(keys_.front().number).arg(print.layout.name)
        : QStringLiteral("Cheques %1").arg(print.layout.name);
    setReport(layoutReport(chequeReport(print.layout, print.fonts, print.rows, options)), title);
}

void ChequeReportWindow::markPrinted()
{
    // The print has already gone out, so a failure only warns, and the cheques stay unmarked.
    if (Status s = markChequesPrinted(workspace_.connection(), keys_); !s)
        Messages::warning(this, QStringLiteral("The cheques were printed, but they could not be marked printed.\n%1")
                                    .arg(s.error()));
}

bool showChequeReport(Workspace& workspace, QWidget* messageParent, const QString& bankName,
                      const std::vector<qint64>& numbers, CompanyNameWidth width)
{
    auto print = loadChequePrint(workspace.connection().db(), bankName, numbers);
    if (!print) {
        Messages::warning(messageParent, QStringLiteral("The cheques could not be read.\n%1").arg(print.error()));
        return false;
    }
    if (print->rows.empty()) {
        // An empty result has two causes: bankUnlisted means the bank has no layout, otherwise no
        // cheque matched.
        Messages::information(messageParent,
                              print->bankUnlisted
                                  ? QStringLiteral("This cheque's bank \"%1\" is not in the bank list, so it has no "
                                                   "layout to print on. Add the bank under Master > Bank to print it.")
                                        .arg(bankName)
                                  : QStringLiteral("No cheque was found to print."));
        return false;
    }
    ChequePlacementOptions options;
    options.xxBeforeAmount = workspace.printXXBeforeAmount;
    // Design leaves the company-name width as ChequePlacementOptions defaults it; ByLength
    // computes it from the layout.
    if (width == CompanyNameWidth::ByLength)
        options.companyNameWidth = companyNameWidthByLength(print->layout);
    ChequeReportWindow* window = workspace.window<ChequeReportWindow>();
    window->showCheques(*print, options);
    window->present();
    return true;
}
