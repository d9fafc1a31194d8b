/*
 * Builds and runs the print dialog: a number box with a bank label before it, a payee label, then
 * Ok and Cancel. Enter in the number box opens the pick list window, which hands the chosen cheque
 * back through takePick; that fills the three fields and remembers the bank. Ok reads the number
 * and asks showChequeReport for that one cheque in the remembered bank. onLoad resets all of this
 * on each opening, so a pick from an earlier opening is never reused.
 */
#include "printdialogwindow.h"

#include "chequereport.h"
#include "picklistwindow.h"

#include "core/settings.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"
#include "widgets/windowparts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Shown in the bank label until a pick supplies a bank name; onLoad puts it back on each opening.
const QString NoBankYet = QStringLiteral("Cheque. No.");

} // namespace

PrintDialogWindow::PrintDialogWindow(Workspace& workspace) : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));

    QLabel* heading = headingLabel("Label1", QStringLiteral("Print Cheque"), 6);

    bank_ = new QLabel(NoBankYet);
    bank_->setObjectName(QStringLiteral("Label4"));
    number_ = new QLineEdit;
    number_->setObjectName(QStringLiteral("txtSrNo"));
    // The window filters this box's keys so that Enter opens the pick list instead of reaching the
    // line edit.
    number_->installEventFilter(this);
    payee_ = new QLabel;
    payee_->setObjectName(QStringLiteral("Label3"));
    payee_->setMinimumWidth(240);

    ok_ = imageButton("cmdOk", QStringLiteral("&Ok"), QStyle::SP_DialogOkButton);
    cancel_ = imageButton("cmdCancel", QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton);

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(bank_);
    numberRow->addWidget(number_, 1);
    QHBoxLayout* buttons = centredRow({ok_, cancel_});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(numberRow);
    layout->addWidget(payee_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(number_, ok_);
    setTabOrder(ok_, cancel_);
    connect(ok_, &QPushButton::clicked, this, &PrintDialogWindow::print);
    connect(cancel_, &QPushButton::clicked, this, &ChildWindow::unload);
}

void PrintDialogWindow::onLoad()
{
    // Every opening starts without a pick.
    pickedBank_.clear();
    bank_->setText(NoBankYet);
    payee_->clear();
    number_->clear();
    number_->setFocus();
}

bool PrintDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == number_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            workspace().window<PickListWindow>()->open();
            // Returning true swallows the key, so the line edit never sees this Enter.
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void PrintDialogWindow::takePick(qint64 number, const QString& payTo, const QString& bankName)
{
    number_->setText(QString::number(number));
    payee_->setText(payTo);
    bank_->setText(bankName);
    pickedBank_ = bankName;
    // Raising is skipped when there is no sub-window; focus still moves to Ok, so a second Enter
    // prints.
    if (subWindow()) {
        subWindow()->window()->activateWindow();
        workspace().area()->setActiveSubWindow(subWindow());
    }
    ok_->setFocus();
}

void PrintDialogWindow::print()
{
    const QString text = number_->text().trimmed();
    // A blank box does nothing and shows no message.
    if (text.isEmpty())
        return;
    bool whole = false;
    const qint64 number = text.toLongLong(&whole);
    // Any trimmed text that is not a whole qint64 sets whole to false, for example "12a" or a
    // number past qint64's range. Its text is then selected, ready to be typed over.
    if (!whole) {
        Messages::information(this, QStringLiteral("Enter the cheque number as a whole number."));
        number_->setFocus();
        number_->selectAll();
        return;
    }
    // A typed number is looked for in the picked bank; without a pick there is no bank.
    if (!showChequeReport(workspace(), this, pickedBank_, {number}))
        return;
    // The dialog closes only when the report was shown; otherwise it stays open with the number
    // still typed.
    unload();
}
