#pragma once
#include "reportselectionwindow.h"

class QComboBox;
class QDateEdit;
class QStringListModel;

// Form1: one payee's cheques of every bank between two dates.
class PayeeReportWindow : public ReportSelectionWindow {
    Q_OBJECT

public:
    explicit PayeeReportWindow(Workspace& workspace);

protected:
    void onLoad() override;
    void print() override;

private:
    void fillPayeeBox();

    QComboBox* payee_;
    QStringListModel* payees_;
    QDateEdit* from_;
    QDateEdit* to_;
};
