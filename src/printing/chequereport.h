#pragma once
#include "reportwindow.h"

#include "core/chequeprinting.h"

#include <vector>

class Workspace;

// The cheque report's window: one cheque a page on the bank's leaf. Only a print that went out
// (printer or PDF) marks its cheques printed; closing the window changes nothing.
class ChequeReportWindow : public ReportViewer {
    Q_OBJECT

public:
    explicit ChequeReportWindow(Workspace& workspace);

    // Lays the cheques out and shows them in place of what the window showed.
    void showCheques(const ChequePrint& print, const ChequePlacementOptions& options);
    const std::vector<ChequeKey>& cheques() const { return keys_; }

private:
    void markPrinted();

    Workspace& workspace_;
    std::vector<ChequeKey> keys_;
};

// How a print sizes the company-name box.
enum class CompanyNameWidth { Design, ByLength };

// Reads these cheques of one bank afresh and shows them in the cheque report on that bank's
// layout. When none is found it says so and shows nothing. True when the report is shown.
bool showChequeReport(Workspace& workspace, QWidget* messageParent, const QString& bankName,
                      const std::vector<qint64>& numbers, CompanyNameWidth width = CompanyNameWidth::Design);
