#pragma once
#include "reportselectionwindow.h"

class QComboBox;
class QLineEdit;

// BankSelection: the register of one bank, all of it or a range of cheque numbers.
class BankSelectionWindow : public ReportSelectionWindow {
    Q_OBJECT

public:
    explicit BankSelectionWindow(Workspace& workspace);

protected:
    void onLoad() override;
    void print() override;

private:
    QComboBox* bank_;
    QLineEdit* from_;
    QLineEdit* to_;
};
