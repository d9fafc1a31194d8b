#pragma once
#include <QWidget>

class ChequeTableModel;
class QLineEdit;
class QTableView;
class Workspace;

// FrmList: every cheque by number, narrowed to the payees that begin with the search text; a
// pick (Enter or a double-click on a row) hands the cheque to the print dialog and closes the
// list. Esc closes it from anywhere in it.
class PickListWindow : public QWidget {
    Q_OBJECT

public:
    explicit PickListWindow(Workspace& workspace);

    // Shows the list with an empty search, read afresh, the focus in the search box.
    void open();
    QTableView* grid() const { return grid_; }
    ChequeTableModel* model() const { return model_; }

private:
    void fill();
    void pick();

    Workspace& workspace_;
    QLineEdit* search_;
    QTableView* grid_;
    ChequeTableModel* model_;
};
