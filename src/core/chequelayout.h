#pragma once
#include <QString>

#include <array>
#include <optional>

// The nine printed items of a cheque, by their index in the layout window.
enum LayoutItem {
    ItemChequeType = 0,
    ItemDate = 1,
    ItemPayTo = 2,
    ItemAmountWords1 = 3,
    ItemAmount = 4,
    ItemSignBy = 5,
    ItemCompanyName = 6,
    ItemChequeNo = 7,
    ItemAmountWords2 = 8,
};
constexpr int LayoutItemCount = 9;
// Items 0 to 7 have a font column; the second words line prints in the first line's font.
constexpr int FontItemCount = 8;

struct LayoutItemInfo {
    const char* leftColumn;
    const char* topColumn;
    const char* fontColumn;  // nullptr for the second words line
    const char* rowCaption;
    const char* previewLabel;
};

const LayoutItemInfo& layoutItemInfo(int item);

// Position of one item in twips from the leaf's top-left corner; either may be without value.
struct ItemPosition {
    std::optional<double> left;
    std::optional<double> top;
    bool operator==(const ItemPosition&) const = default;
};

// A bank's ChequeSetup row.
struct ChequeLayout {
    qint64 code = 0;
    QString name;
    QString companyName;  // null: without value
    QString signBy;       // null: without value
    bool showCompanyName = false;
    std::optional<qint64> chequeStart;
    std::optional<qint64> chequeEnd;
    std::array<ItemPosition, LayoutItemCount> positions{};
    bool operator==(const ChequeLayout&) const = default;
};

// A bank's fontsetup row: one font string per item 0 to 7 (null: without value).
struct ChequeFonts {
    QString bankName;
    std::array<QString, FontItemCount> fonts{};
    bool operator==(const ChequeFonts&) const = default;
};

// The layout a new bank starts with: positions for seven items; the second words line, the
// cheque number, the book range and the company lines stay without value.
ChequeLayout defaultChequeLayout(qint64 code, const QString& name);
