/*
 * Holds the fixed per-item table of database columns, font column and captions, indexed by
 * LayoutItem, and the layout a new bank starts with.
 */
#include "chequelayout.h"

const LayoutItemInfo& layoutItemInfo(int item)
{
    static const LayoutItemInfo items[LayoutItemCount] = {
        {"Chq_Type_Left", "Chq_Type_Top", "fctype", "Cheque Type ", "Cheque Type"},
        {"Chq_Date_Left", "Chq_Date_Top", "fcdate", "Cheque Date ", "Cheque Date"},
        {"Pay_To_Left", "Pay_To_Top", "fpay", "Pay To ", "Pay To"},
        {"Amount_Words_Left", "Amount_Words_Top", "famtw", "Amount In Words line 1", "Amount in Words line 1"},
        {"Amount_Left", "Amount_Top", "famt", "Amount", "Amount"},
        {"Sign_By_Left", "Sign_By_Top", "fsign", "Sign. By", "Sign. By"},
        {"Company_Name_Left", "Company_Name_Top", "fcomname", "Company Name", "Company Name"},
        {"Chqno_Left", "Chqno_Top", "fchqno", "Cheque No", "Cheque No"},
        {"Amount_words2_Left", "Amount_words2_Top", nullptr, "Amount In Words line2", "Amount in Words line2"},
    };
    // item must lie from 0 to 8; the rows follow the LayoutItem order.
    return items[item];
}

ChequeLayout defaultChequeLayout(qint64 code, const QString& name)
{
    ChequeLayout layout;
    layout.code = code;
    layout.name = name;
    auto& at = layout.positions;
    // Positions are in twips. The items left without value here print at their design places,
    // since placement falls back on the design for any coordinate without value.
    at[ItemChequeType] = {17.28, 0.0};
    at[ItemDate] = {9457.92, 0.0};
    at[ItemPayTo] = {1497.6, 437.76};
    at[ItemAmountWords1] = {1751.04, 1128.96};
    at[ItemAmount] = {8864.64, 1342.08};
    at[ItemCompanyName] = {8461.44, 2234.88};
    at[ItemSignBy] = {8426.88, 3225.6};
    return layout;
}
