#include "chequeentrywindow.h"

#include "registerwindows.h"

#include "core/amountwords.h"
#include "core/bankstore.h"
#include "core/changes.h"
#include "core/completionsource.h"
#include "core/connection.h"
#include "core/money.h"
#include "core/settings.h"
#include "widgets/autocomplete.h"
#include "widgets/keyfilters.h"
#include "widgets/messages.h"
#include "widgets/windowparts.h"
#include "widgets/workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringListModel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");
constexpr int RemarkLength = 255;

QLabel* namedLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A stored text shows whole, even one longer than the box takes when typing: it came from an
// older file, and a cut one would be saved as another value.
void showStored(QLineEdit* box, const QString& text, int typedLength)
{
    box->setMaxLength(std::max<int>(typedLength, int(text.size())));
    box->setText(text);
}

} // namespace

ChequeEntryWindow::ChequeEntryWindow(Workspace& workspace)
    : ChildWindow(workspace),
      payees_(std::make_unique<GroupList>(workspace.connection(), ChequeTextColumn::PayTo)),
      payeeList_(new QStringListModel(this))
{
    setObjectName(QStringLiteral("frmCheque"));
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));

    auto* bankLabel = namedLabel(QStringLiteral("Select Bank"), "Label7");
    QFont bold = bankLabel->font();
    bold.setBold(true);
    bankLabel->setFont(bold);
    bankBox_ = named(new QComboBox, "Combo3");
    bankBox_->setMinimumWidth(260);

    frame_ = named(new QGroupBox, "Frame1");
    typeBox_ = named(new QComboBox, "Combo1");
    typeBox_->addItems({QStringLiteral("A/c Payee Only"), QStringLiteral("Berer")});
    dateBox_ = named(new QLineEdit, "MaskEdBox1");
    dateBox_->setInputMask(QStringLiteral("99/99/9999;_"));
    dateBox_->setFixedWidth(dateBox_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    picker_ = named(new QDateEdit, "DTPicker1");
    picker_->setCalendarPopup(true);
    picker_->setDisplayFormat(DateFormat);
    // Only the drop-down button shows: the date box beside it is where the date is typed, and
    // F4 there opens the calendar. Kept out of the keyboard's way, since a key typed into the
    // hidden picker would change the date box unseen.
    picker_->setFixedWidth(22);
    picker_->setFocusPolicy(Qt::NoFocus);

    payeeBox_ = named(new QComboBox, "Combo2_0");
    payeeBox_->setEditable(true);
    payeeBox_->setCompleter(nullptr);  // our completion, not Qt's
    payeeBox_->setInsertPolicy(QComboBox::NoInsert);
    // Measuring every payee for the box's width would cost as much as reading them.
    payeeBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    payeeBox_->setMinimumContentsLength(36);
    auto* payeeView = new QListView;
    payeeView->setUniformItemSizes(true);
    payeeBox_->setView(payeeView);
    payeeBox_->setModel(payeeList_);
    new AutoComplete(payeeBox_, *payees_);
    payeeBox_->installEventFilter(this);

    amountBox_ = named(new QLineEdit, "Text1_1");
    amountBox_->setMaxLength(AmountTextMaxLength);
    setNumericFilter(amountBox_);
    wordsBox_ = named(new QLineEdit, "Text1_2");
    wordsBox_->setEnabled(false);
    wordsBox_->setMinimumWidth(420);
    numberBox_ = named(new QLineEdit, "Text1_3");
    setNumericFilter(numberBox_);
    remarkBox_ = named(new QLineEdit, "txtremark");
    remarkBox_->setMaxLength(RemarkLength);
    setLengthFilter(remarkBox_);
    xxBox_ = named(new QCheckBox(QStringLiteral("Print XX Before Amount")), "Check1");
    ok_ = imageButton("Command1", QStringLiteral("&Ok"), QStyle::SP_DialogOkButton);
    print_ = imageButton("Command2", QStringLiteral("&Print"), QStyle::SP_FileIcon);
    cancel_ = imageButton("Command3", QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton);

    auto* bankRow = new QHBoxLayout;
    bankRow->addWidget(bankLabel);
    bankRow->addWidget(bankBox_);
    bankRow->addStretch();

    auto* fields = new QGridLayout;
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(0);
    dateRow->addWidget(dateBox_);
    dateRow->addWidget(picker_);
    dateRow->addStretch();
    fields->addWidget(namedLabel(QStringLiteral("Type :"), "Label3"), 0, 0);
    fields->addWidget(typeBox_, 0, 1);
    fields->addWidget(namedLabel(QStringLiteral("Date:"), "Label2"), 0, 2, Qt::AlignRight);
    fields->addLayout(dateRow, 0, 3);
    fields->addWidget(namedLabel(QStringLiteral("Pay To"), "Label1"), 1, 0);
    fields->addWidget(payeeBox_, 1, 1, 1, 3);
    fields->addWidget(namedLabel(QStringLiteral("Amount :"), "Label4"), 2, 0);
    fields->addWidget(amountBox_, 2, 1);
    fields->addWidget(namedLabel(QStringLiteral("In Words"), "Label5"), 3, 0);
    fields->addWidget(wordsBox_, 3, 1, 1, 3);
    fields->addWidget(namedLabel(QStringLiteral("Remark"), "Label8"), 4, 0);
    fields->addWidget(remarkBox_, 4, 1, 1, 3);
    fields->addWidget(namedLabel(QStringLiteral("Chq. No."), "Label6"), 5, 0);
    fields->addWidget(numberBox_, 5, 1);
    fields->addWidget(xxBox_, 5, 2, 1, 2);
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(centredRow({ok_, print_, cancel_}));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bankRow);
    layout->addWidget(frame_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* order[] = {bankBox_, typeBox_, dateBox_, payeeBox_, amountBox_, numberBox_,
                        ok_,      print_,   cancel_,  xxBox_,    remarkBox_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QWidget* box : {static_cast<QWidget*>(bankBox_), static_cast<QWidget*>(typeBox_),
                         static_cast<QWidget*>(dateBox_), static_cast<QWidget*>(payeeBox_), static_cast<QWidget*>(amountBox_),
                         static_cast<QWidget*>(numberBox_)})
        moveFocusOnEnter(box);
    openCalendarOnKey(dateBox_, picker_);

    connect(bankBox_, &QComboBox::activated, this, &ChequeEntryWindow::chooseBank);
    connect(amountBox_, &QLineEdit::textChanged, this, &ChequeEntryWindow::amountEdited);
    connect(picker_, &QDateEdit::dateChanged, this, [this](QDate date) { dateBox_->setText(date.toString(DateFormat)); });
    connect(ok_, &QPushButton::clicked, this, [this] { save(); });
    connect(print_, &QPushButton::clicked, this, &ChequeEntryWindow::print);
    connect(cancel_, &QPushButton::clicked, this, &ChequeEntryWindow::cancel);
    connect(&workspace.connection().changes(), &Changes::banksChanged, this, &ChequeEntryWindow::banksChanged);
    // Coming back to the window with the number cleared proposes the bank's next one again.
    connect(workspace.area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (active && active == subWindow() && isLoaded() && numberBox_->isEnabled()
            && numberBox_->text().trimmed().isEmpty())
            proposeNumber();
    });
}

void ChequeEntryWindow::setRequest(EditMode mode, std::optional<ChequeKey> cheque)
{
    mode_ = mode;
    requested_ = std::move(cheque);
}

ChequeEntry ChequeEntryWindow::entry() const
{
    ChequeEntry e;
    e.bankName = bank_;
    e.type = typeBox_->currentText();
    e.date = dateBox_->displayText();  // unfilled places show as "_", so they are no date
    e.payTo = payeeBox_->currentText();
    e.amount = amountBox_->text();
    e.number = numberBox_->text();
    e.remark = remarkBox_->text();
    return e;
}

void ChequeEntryWindow::onLoad()
{
    stored_.reset();
    storedEntry_.reset();
    bank_.clear();
    frame_->setTitle({});
    const QDate today = QDate::currentDate();
    dateBox_->setText(today.toString(DateFormat));
    {
        const QSignalBlocker quiet(picker_);
        picker_->setDate(today);
    }
    typeBox_->setCurrentIndex(-1);
    amountBox_->setMaxLength(AmountTextMaxLength);
    amountBox_->clear();
    wordsBox_->clear();
    numberBox_->clear();
    remarkBox_->setMaxLength(RemarkLength);
    remarkBox_->clear();
    xxBox_->setChecked(false);
    bankBox_->setEnabled(mode_ == EditMode::Add);
    numberBox_->setEnabled(mode_ == EditMode::Add);
    ok_->setEnabled(true);
    // Printing is there once the program has a cheque printer.
    print_->setEnabled(bool(workspace().printCheque));

    readBankNames();
    if (bankBox_->count() > 0) {
        bankBox_->setCurrentIndex(0);
        chooseBank();
    }

    // The payees' list is read when the user first comes to the box: reading 20,000 of them
    // would double the opening's time, and the completion reads the index on its own.
    payeesRead_ = false;
    payeeList_->setStringList({});
    payeeBox_->setCurrentIndex(-1);
    payeeBox_->clearEditText();

    if (mode_ != EditMode::Add)
        loadCheque();
    (mode_ == EditMode::Add ? static_cast<QWidget*>(bankBox_) : static_cast<QWidget*>(typeBox_))->setFocus();
}

void ChequeEntryWindow::readPayees()
{
    if (payeesRead_)
        return;
    payeesRead_ = true;
    const Result<QStringList> payees = ChequeStore(db()).payees();
    if (!payees) {
        Messages::warning(this, QStringLiteral("The earlier payees could not be read.\n%1").arg(payees.error()));
        return;
    }
    // A new list resets the box's edit line: what the user typed or the cheque brought stays.
    QLineEdit* line = payeeBox_->lineEdit();
    const QString text = line->text();
    const int caret = line->cursorPosition();
    const int selectionStart = line->selectionStart();
    const int selectionLength = int(line->selectedText().size());
    payeeList_->setStringList(*payees);
    payeeBox_->setCurrentIndex(-1);
    line->setText(text);
    if (selectionLength > 0)
        line->setSelection(selectionStart == caret ? selectionStart + selectionLength : selectionStart,
                           selectionStart == caret ? -selectionLength : selectionLength);
    else
        line->setCursorPosition(caret);
}

bool ChequeEntryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The box takes the focus before any key or click reaches its list.
    if (watched == payeeBox_ && event->type() == QEvent::FocusIn)
        readPayees();
    return ChildWindow::eventFilter(watched, event);
}

void ChequeEntryWindow::readBankNames()
{
    bankBox_->clear();
    const Result<QStringList> banks = BankStore(db()).names();
    if (!banks)
        Messages::warning(this, QStringLiteral("The banks could not be read.\n%1").arg(banks.error()));
    else
        bankBox_->addItems(*banks);
}

void ChequeEntryWindow::banksChanged()
{
    if (!isLoaded())
        return;  // the next loading reads the names
    readBankNames();
    const int at = bank_.isEmpty() ? -1 : bankBox_->findText(bank_, Qt::MatchFixedString);
    bankBox_->setCurrentIndex(at);
    // A loaded or saved cheque keeps its bank even when it is gone from the list: OK then
    // refuses, rather than writing the cheque into another bank.
    if (!bankBox_->isEnabled())
        return;
    // The chosen bank stays chosen; one renamed or deleted meanwhile leaves the box blank and
    // the typed number as it is, so that OK asks for a bank.
    bank_ = bankBox_->currentText();
    frame_->setTitle(bank_);
}

void ChequeEntryWindow::loadCheque()
{
    if (!requested_)
        return;
    const Result<std::optional<Cheque>> found = ChequeStore(db()).find(requested_->bankName, requested_->number);
    if (!found) {
        Messages::warning(this, QStringLiteral("The cheque could not be read.\n%1").arg(found.error()));
        return;
    }
    if (!found.value())
        return;
    const Cheque& c = *found.value();
    payeeBox_->setEditText(c.payTo);
    bank_ = c.bankName;
    frame_->setTitle(bank_);
    bankBox_->setCurrentIndex(bankBox_->findText(c.bankName, Qt::MatchFixedString));
    // What shows is what is stored: a cheque without a date shows an empty date box.
    dateBox_->setText(c.date.isValid() ? c.date.toString(DateFormat) : QString());
    if (c.date.isValid()) {
        const QSignalBlocker quiet(picker_);
        picker_->setDate(c.date);
    }
    // The amount's words follow the amount as it is set; the stored words then take their place.
    if (c.amountPaise)
        showStored(amountBox_, amountBoxText(*c.amountPaise), AmountTextMaxLength);
    wordsBox_->setText(QString(c.amountWords).remove(QRegularExpression(QStringLiteral("^\\s+"))));
    numberBox_->setText(QString::number(c.number));
    showStored(remarkBox_, c.remark, RemarkLength);
    typeBox_->setCurrentIndex(typeBox_->findText(c.type, Qt::MatchExactly | Qt::MatchCaseSensitive));
    stored_ = ChequeKey{c.bankName, c.number};
    storedEntry_ = entry();
}

void ChequeEntryWindow::chooseBank()
{
    bank_ = bankBox_->currentText();
    frame_->setTitle(bank_);
    proposeNumber();
}

void ChequeEntryWindow::proposeNumber()
{
    // A bank without a book range proposes nothing; the user types the number.
    const Result<std::optional<qint64>> next = ChequeStore(db()).nextChequeNo(bank_);
    if (!next)
        Messages::warning(this, QStringLiteral("The next cheque number could not be read.\n%1").arg(next.error()));
    else if (next.value())
        numberBox_->setText(QString::number(*next.value()));
}

void ChequeEntryWindow::amountEdited(const QString& text)
{
    // Text that is no amount leaves the words as they were; OK refuses it.
    if (const Result<AmountWords> words = amountInWords(text))
        wordsBox_->setText(words->words);
}

QWidget* ChequeEntryWindow::boxOf(ChequeField field) const
{
    switch (field) {
    case ChequeField::Bank: return bankBox_;
    case ChequeField::Type: return typeBox_;
    case ChequeField::Date: return dateBox_;
    case ChequeField::PayTo: return payeeBox_;
    case ChequeField::Amount: return amountBox_;
    case ChequeField::Number: return numberBox_;
    case ChequeField::None: break;
    }
    return nullptr;
}

bool ChequeEntryWindow::save()
{
    if (mode_ == EditMode::View)
        return false;
    const ChequeEntry e = entry();
    ChequeService service(workspace().connection());
    ChequeSaveResult result;
    if (stored_) {
        result = service.modify(*stored_, e);
    } else if (mode_ == EditMode::Modify) {
        // The list's blank row hands over no cheque at all.
        if (!requested_) {
            Messages::information(this, QStringLiteral("There is no cheque to change: choose one in the cheque list."));
            return false;
        }
        result = service.modify(*requested_, e);  // the cheque is gone: says so
    } else {
        result = service.add(e);
    }
    if (!result.ok()) {
        Messages::information(this, result.message);
        if (QWidget* box = boxOf(result.field); box && box->isEnabled())
            box->setFocus();
        return false;
    }
    stored_ = result.saved;
    storedEntry_ = e;
    amountEdited(e.amount);  // the saved words are the amount's own, where the loaded ones differed
    // The saved cheque is known by its bank and number from now on.
    bankBox_->setEnabled(false);
    numberBox_->setEnabled(false);
    ok_->setEnabled(false);
    return true;
}

void ChequeEntryWindow::print()
{
    if (!workspace().printCheque)
        return;
    // The report prints what is stored, so the window must show exactly that.
    const bool shownIsStored = stored_ && storedEntry_ && *storedEntry_ == entry();
    if (!shownIsStored) {
        if (mode_ == EditMode::View) {
            // Modify cannot change a cheque whose bank is missing from the bank list.
            const bool bankListed = bankBox_->findText(bank_, Qt::MatchFixedString) >= 0;
            Messages::information(this, !stored_ ? QStringLiteral("There is no saved cheque to print.")
                                        : bankListed
                                            ? QStringLiteral("View does not save changes, so they cannot be printed. "
                                                             "Cancel and choose Modify to change this cheque.")
                                            : QStringLiteral("View does not save changes, so they cannot be printed. "
                                                             "This cheque's bank \"%1\" is not in the bank list: "
                                                             "add the bank under Master > Bank to change the cheque.")
                                                  .arg(bank_));
            return;
        }
        if (Messages::question(this, QStringLiteral("Save the cheque before printing it?")) != Messages::Answer::Yes)
            return;
        if (!save())
            return;
    }
    workspace().printXXBeforeAmount = xxBox_->isChecked();
    const ChequeKey cheque = *stored_;
    const auto printCheque = workspace().printCheque;
    unload();
    printCheque(cheque);
}

void ChequeEntryWindow::cancel()
{
    unload();
    openChequeList(workspace());
}
