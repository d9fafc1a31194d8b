#pragma once
#include "widgets/childwindow.h"
#include "setupwindows.h"
#include "widgets/listgrid.h"

class Database;
class QLabel;
class QPushButton;

// The bank list's rows for a grid column (0: code, 1: name) and a typed prefix, read a page at
// a time from the database the function gives.
GridSource bankListSource(std::function<Database&()> db);

// frmBankDetail: the banks by code or name, for maintenance ("Bank" kind: the bank editor) or
// to choose the bank whose cheque layout is set ("Cheque" kind: the layout window).
class BankListWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit BankListWindow(Workspace& workspace);
    ListGrid* grid() const { return grid_; }
    // The kind of the next loading.
    void setKind(BankListKind kind) { bankKind_ = kind == BankListKind::Bank; }

protected:
    void onLoad() override;

private:
    void add();
    void openSelected(EditMode mode);
    void remove();
    void placeButtons();

    bool bankKind_ = true;
    QLabel* heading_;
    ListGrid* grid_;
    QPushButton* view_;
    QPushButton* add_;
    QPushButton* modify_;
    QPushButton* delete_;
    QPushButton* close_;
};
