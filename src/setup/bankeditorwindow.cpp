#include "bankeditorwindow.h"

#include "banklistwindow.h"
#include "setupwindows.h"

#include "core/bankstore.h"
#include "core/settings.h"
#include "widgets/keyfilters.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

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

    auto* heading = new QLabel(QStringLiteral("Bank Master"));
    heading->setObjectName(QStringLiteral("Label2"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);

    code_ = new QLineEdit;
    code_->setObjectName(QStringLiteral("Text2"));
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setMinimumWidth(280);
    ok_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&Ok"));
    ok_->setObjectName(QStringLiteral("Command1"));
    cancel_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("&Cancel"));
    cancel_->setObjectName(QStringLiteral("Command2"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Bank Code"), code_);
    form->addRow(QStringLiteral("Bank Name"), name_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch();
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
    bankCode_.reset();
    code_->setText(QStringLiteral("1"));
    name_->clear();
    BankStore banks(db());
    if (mode_ != EditMode::Add) {
        const auto bank = requestedCode_ ? banks.findByCode(*requestedCode_)
                                         : Result<std::optional<ChequeLayout>>(std::nullopt);
        if (!bank)
            Messages::warning(this, QStringLiteral("The bank could not be read.\n%1").arg(bank.error()));
        else if (bank.value()) {
            bankCode_ = bank.value()->code;
            code_->setText(QString::number(bank.value()->code));
            name_->setText(bank.value()->name);
        }
    } else {
        const auto max = banks.maxCode();
        if (!max)
            Messages::warning(this, QStringLiteral("The highest bank code could not be read.\n%1").arg(max.error()));
        else if (max.value() && *max.value() != 0)
            code_->setText(QString::number(*max.value() + 1));
    }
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

void BankEditorWindow::ok()
{
    // Modify or View opened without a bank (an empty list row) has no bank to act on, whatever
    // the boxes hold.
    if (mode_ != EditMode::Add && !bankCode_)
        return refuse(QStringLiteral("Select Proper Row"), nullptr);
    // A name or code of blanks only is as good as none.
    if (name_->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter Bank Name"), name_);
    if (code_->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Please Enter Bank Code"), code_);
    const QString name = name_->text().trimmed();
    if (mode_ == EditMode::Add && !addBank(name))
        return;
    if (mode_ == EditMode::Modify && !renameBank(name))
        return;
    backToList(true);
}

bool BankEditorWindow::addBank(const QString& name)
{
    const std::optional<qint64> code = bankCodeFromText(code_->text());
    if (!code) {
        refuse(QStringLiteral("The Bank Code is too large."), code_);
        return false;
    }
    BankStore banks(db());
    const Result<bool> nameTaken = banks.nameTaken(name);
    if (!nameTaken) {
        Messages::warning(this, QStringLiteral("The bank was not saved: its name could not be checked.\n%1")
                                    .arg(nameTaken.error()));
        return false;
    }
    if (*nameTaken) {
        refuse(QStringLiteral("Duplicate Bank Name. Enter Different Name."), name_);
        return false;
    }
    const Result<bool> codeTaken = banks.codeTaken(*code);
    if (!codeTaken) {
        Messages::warning(this, QStringLiteral("The bank was not saved: its code could not be checked.\n%1")
                                    .arg(codeTaken.error()));
        return false;
    }
    if (*codeTaken) {
        refuse(QStringLiteral("Bank Code %1 is used by another bank. Enter Different Code.").arg(*code), code_);
        return false;
    }
    if (Status s = banks.insert(defaultChequeLayout(*code, name)); !s) {
        Messages::warning(this, QStringLiteral("The bank could not be saved.\n%1").arg(s.error()));
        return false;
    }
    return true;
}

bool BankEditorWindow::renameBank(const QString& name)
{
    BankStore banks(db());
    const Result<bool> taken = banks.nameTaken(name, *bankCode_);
    if (!taken) {
        Messages::warning(this, QStringLiteral("The bank was not renamed: its name could not be checked.\n%1")
                                    .arg(taken.error()));
        return false;
    }
    if (*taken) {
        refuse(QStringLiteral("Duplicate Bank Name. Enter Different Name."), name_);
        return false;
    }
    if (Status s = banks.rename(*bankCode_, name); !s) {
        Messages::warning(this, QStringLiteral("The bank could not be renamed.\n%1").arg(s.error()));
        return false;
    }
    return true;
}

void BankEditorWindow::cancel()
{
    backToList(false);
}

void BankEditorWindow::backToList(bool reread)
{
    unload();
    if (reread && workspace().hasWindow<BankListWindow>())
        workspace().window<BankListWindow>()->unload();
    openBankList(workspace(), BankListKind::Bank);
}
