/*
 * Adds a bank, renames one or shows one, with a form for its code and name. setRequest must come
 * before loading, because onLoad reads the stored mode and code to fill the boxes and to set
 * bankCode_. OK checks the entry through BankService, then adds or renames. Both OK and Cancel end
 * in backToList, which unloads this window and reopens the bank list in its Bank kind. A list that
 * is still loaded is unloaded once this editor's subwindow becomes active.
 */
#include "bankeditorwindow.h"

#include "banklistwindow.h"
#include "setupwindows.h"

#include "core/bankservice.h"
#include "core/bankstore.h"
#include "core/connection.h"
#include "core/settings.h"
#include "widgets/keyfilters.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"
#include "widgets/windowparts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

BankEditorWindow::BankEditorWindow(Workspace& workspace) : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("frmbank"));
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));

    QLabel* heading = headingLabel("Label2", QStringLiteral("Bank Master"));

    code_ = new QLineEdit;
    code_->setObjectName(QStringLiteral("Text2"));
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setMinimumWidth(280);
    ok_ = imageButton("Command1", QStringLiteral("&Ok"), QStyle::SP_DialogOkButton);
    cancel_ = imageButton("Command2", QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Bank Code"), code_);
    form->addRow(QStringLiteral("Bank Name"), name_);
    QHBoxLayout* buttons = centredRow({ok_, cancel_});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(code_, name_);
    setTabOrder(name_, ok_);
    setTabOrder(ok_, cancel_);
    moveFocusOnEnter(code_);
    moveFocusOnEnter(name_);

    connect(ok_, &QPushButton::clicked, this, &BankEditorWindow::ok);
    connect(cancel_, &QPushButton::clicked, this, &BankEditorWindow::cancel);
    // The list that opened the editor waits hidden until the editor is active, then goes.
    connect(workspace.area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        // Only the activation of this editor's own subwindow counts; a null window means none is
        // active.
        if (active && active == subWindow() && this->workspace().hasWindow<BankListWindow>())
            this->workspace().window<BankListWindow>()->unload();
    });
}

void BankEditorWindow::setRequest(EditMode mode, std::optional<qint64> code)
{
    mode_ = mode;
    requestedCode_ = code;
}

void BankEditorWindow::onLoad()
{
    // The form is reset to a blank bank with code 1 before anything is read. A failed or empty
    // read in Modify or View therefore leaves bankCode_ empty, and OK then refuses.
    bankCode_.reset();
    code_->setText(QStringLiteral("1"));
    name_->clear();
    BankStore banks(db());
    if (mode_ != EditMode::Add) {
        // With no requested code the lookup is skipped and treated as a bank not found, not as a
        // read failure.
        const auto bank = requestedCode_ ? banks.findByCode(*requestedCode_)
                                         : Result<std::optional<ChequeLayout>>(std::nullopt);
        if (!bank)
            Messages::warning(this, QStringLiteral("The bank could not be read.\n%1").arg(bank.error()));
        else if (bank.value()) {
            // bankCode_ is set only when the bank is found; Modify renames the bank by this code.
            bankCode_ = bank.value()->code;
            code_->setText(QString::number(bank.value()->code));
            name_->setText(bank.value()->name);
        }
    } else {
        // Add proposes the code after the highest stored one: a highest code of 41 gives 42. With
        // no banks, or a highest code of 0, the box keeps 1.
        const auto max = banks.maxCode();
        if (!max)
            Messages::warning(this, QStringLiteral("The highest bank code could not be read.\n%1").arg(max.error()));
        else if (max.value() && *max.value() != 0)
            code_->setText(QString::number(*max.value() + 1));
    }
    // View disables both boxes. Modify keeps the code box enabled but read-only.
    const bool view = mode_ == EditMode::View;
    code_->setEnabled(!view);
    name_->setEnabled(!view);
    // A rename reaches only the bank that was opened.
    code_->setReadOnly(mode_ == EditMode::Modify);
    // No focus set here: the window opens in its first box the user can change, which is the
    // name in Modify (the code is locked) and OK in View.
}

void BankEditorWindow::refuse(const QString& text, QLineEdit* box)
{
    Messages::information(this, text);
    if (box)
        box->setFocus();
}

bool BankEditorWindow::accepted(const BankWrite& write)
{
    if (write)
        return true;
    // A refusal comes from a field rule and shows as information, with the focus in that field's
    // box. Any other failure shows as a warning with no focus change. Either way the result is
    // false.
    if (!write.isRefusal()) {
        Messages::warning(this, write.message());
        return false;
    }
    const BankField field = write.field();
    refuse(write.message(), field == BankField::Name ? name_ : field == BankField::Code ? code_ : nullptr);
    return false;
}

void BankEditorWindow::ok()
{
    // Modify or View opened without a bank (an empty list row) has no bank to act on, whatever
    // the boxes hold.
    if (mode_ != EditMode::Add && !bankCode_)
        return refuse(QStringLiteral("Select Proper Row"), nullptr);
    // The entry is checked in every mode, View included. View writes nothing and then returns to
    // the list with a reread.
    if (!accepted(BankService::checkEntry(code_->text(), name_->text())))
        return;
    BankService banks(workspace().connection());
    if (mode_ == EditMode::Add && !accepted(banks.addBank(code_->text(), name_->text())))
        return;
    // The rename goes to the bank that was opened, not to the code in the box.
    if (mode_ == EditMode::Modify && !accepted(banks.renameBank(*bankCode_, name_->text())))
        return;
    backToList(true);
}

void BankEditorWindow::cancel()
{
    backToList(false);
}

void BankEditorWindow::backToList(bool reread)
{
    // Asking for a reread unloads the list, so openBankList loads it afresh. Cancel leaves a
    // loaded list as it stands.
    unload();
    if (reread && workspace().hasWindow<BankListWindow>())
        workspace().window<BankListWindow>()->unload();
    openBankList(workspace(), BankListKind::Bank);
}
