#pragma once
#include "setupwindows.h"
#include "widgets/listwindow.h"

class Database;

// The bank list's rows for a grid column (0: code, 1: name) and a typed prefix, read a page at
// a time from the database the function gives.
GridSource bankListSource(std::function<Database&()> db);

// frmBankDetail: the banks by code or name, for maintenance ("Bank" kind: the bank editor) or
// to choose the bank whose cheque layout is set ("Cheque" kind: the layout window).
class BankListWindow : public ListWindow {
    Q_OBJECT

public:
    explicit BankListWindow(Workspace& workspace);
    // The kind of the next loading.
    void setKind(BankListKind kind) { bankKind_ = kind == BankListKind::Bank; }

protected:
    void onLoad() override;

private:
    void add() override;
    void openSelected(EditMode mode) override;
    void remove() override;

    bool bankKind_ = true;
};
