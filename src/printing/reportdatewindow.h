#pragma once
#include "reportselectionwindow.h"

class QComboBox;
class QDateEdit;

// ReportDate: the register of one bank between two cheque dates.
class ReportDateWindow : public ReportSelectionWindow {
    Q_OBJECT

public:
    explicit ReportDateWindow(Workspace& workspace);

protected:
    void onLoad() override;
    void print() override;

private:
    QComboBox* bank_;
    QDateEdit* from_;
    QDateEdit* to_;
};
