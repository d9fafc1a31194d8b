#pragma once
#include "widgets/childwindow.h"

#include "core/chequestore.h"

class ChequeTableModel;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;

// ChqPrintList: the chosen bank's unprinted cheques, or with "Show All" all of them (ticked) or
// those queued for printing (unticked); Print prints exactly the cheques listed, on that bank's
// layout.
class ListToPrintWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit ListToPrintWindow(Workspace& workspace);
    ChequeTableModel* model() const { return model_; }

protected:
    void onLoad() override;

private:
    void fillBanks();
    void chooseBank();
    void showAllClicked();
    void fill();
    void print();

    QComboBox* bank_;
    QCheckBox* showAll_;
    QTableView* grid_;
    ChequeTableModel* model_;
    QPushButton* print_;
    QPushButton* cancel_;
    // What the grid lists, so that a change of the cheques refills it alike.
    ChequeStore::PrintListKind kind_ = ChequeStore::PrintListKind::Unprinted;
};
