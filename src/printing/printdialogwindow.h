#pragma once
#include "widgets/childwindow.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// frmPrint: prints one saved cheque, its number typed or picked from the pick list (Enter in
// the number box), its bank taken from the pick.
class PrintDialogWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit PrintDialogWindow(Workspace& workspace);

    // The pick list's hand-over: the chosen cheque's number, payee and bank.
    void takePick(qint64 number, const QString& payTo, const QString& bankName);

protected:
    void onLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void print();

    QLineEdit* number_;
    QLabel* bank_;
    QLabel* payee_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QString pickedBank_;  // empty until a cheque is picked
};
