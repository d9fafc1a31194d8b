#pragma once
#include "widgets/listwindow.h"

#include <functional>

class Database;

// The cheque list's rows for a grid column (0: number, 1: payee, 2: bank) and a typed prefix,
// read a page at a time from the database the function gives.
GridSource chequeListSource(std::function<Database&()> db);

// frmChequeDetail: the cheques by number, payee or bank; hands one to the entry window to add,
// change or view, and deletes one by its bank and number.
class ChequeListWindow : public ListWindow {
    Q_OBJECT

public:
    explicit ChequeListWindow(Workspace& workspace);

private:
    void add() override;
    void openSelected(EditMode mode) override;
    void remove() override;
};
