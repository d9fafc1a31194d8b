#pragma once
#include "chequelayout.h"
#include "chequestore.h"
#include "fontstring.h"
#include "core/report/report.h"

#include <QPageSize>

#include <array>
#include <optional>
#include <vector>

// What prints on a cheque leaf, in the order of ChequePlacement::items.
enum class ChequePart {
    ChequeType,    // txtChq_type
    Line1,         // line1: along the top of the type text
    Line2,         // line2: 288 twips lower
    Date,          // txtChq_date
    PayTo,         // txtPay_to
    AmountWords1,  // txtamt1
    AmountWords2,  // txtamt2
    Amount,        // txtAmount: "#,##0.00"
    AmountXX,      // text1: "XX" and "#,##0.00"
    ChequeNo,      // txtchqno
    CompanyName,   // txtCompany_Name
    SignBy,        // txtSign_by
};
constexpr int ChequePartCount = 12;

// The cheque's design: where each part stands when the bank stores no place for it, its size,
// its font when the bank stores none, and how its text fits the box.
struct ChequePartDesign {
    const char* name;
    int layoutItem;  // LayoutItem whose place it takes; the lines follow the cheque type
    int fontItem;    // LayoutItem whose font it takes; -1 for the lines
    QRectF rect;     // twips; a line's length is its width
    FontSpec font;
    TextFit fit;
    Qt::Alignment alignment;
};
const ChequePartDesign& chequePartDesign(ChequePart part);

// The lower crossing line stands this far below the upper one.
constexpr double CrossingLineGap = 288;
// The cheque report's detail band: one cheque per page.
constexpr double ChequeBandHeight = 3315;

// One cheque as it prints, with its bank's company name and signatory.
struct ChequeRow {
    Cheque cheque;
    QString companyName;
    QString signBy;
};

struct ChequePlacementOptions {
    bool xxBeforeAmount = false;
    // Width of the company-name box in twips; its design width when not given.
    std::optional<double> companyNameWidth;
};

struct ChequePlacement {
    std::array<ReportItem, ChequePartCount> items;  // every part, hidden ones with visible false
    const ReportItem& operator[](ChequePart part) const { return items[size_t(part)]; }
};

// Places one cheque by its bank's layout and fonts. The cheque's own type decides the type text
// and crossing lines (hidden for "Berer" in any letter case) and its own Printno the cheque
// number. A place or font the bank does not store keeps the design's; a font string changes
// only the parts it holds, on the item's design font.
ChequePlacement placeCheque(const ChequeLayout& layout, const ChequeFonts& fonts, const ChequeRow& row,
                            const ChequePlacementOptions& options = {});

// The cheque report: one page per cheque on the whole paper, landscape, without margins, every
// item measured from the paper's top-left corner.
Report chequeReport(const ChequeLayout& layout, const ChequeFonts& fonts, const std::vector<ChequeRow>& rows,
                    const ChequePlacementOptions& options = {},
                    const QPageSize& paper = QPageSize(QPageSize::A4));
