#include "chequelayoutwindow.h"

#include "chequepreview.h"
#include "fontchooserdialog.h"
#include "setupwindows.h"

#include "core/bankstore.h"
#include "core/database.h"
#include "core/fontstring.h"
#include "core/fontstore.h"
#include "core/settings.h"
#include "core/units.h"
#include "widgets/keyfilters.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The grid's rows, top to bottom, by item.
constexpr int rowItems[LayoutItemCount] = {0, 1, 2, 3, 8, 4, 6, 5, 7};
// The item each Fonts button serves; the buttons count down the grid but skip the second
// words line, whose button comes last.
constexpr int buttonItems[LayoutItemCount] = {0, 1, 2, 3, 4, 6, 5, 7, 8};

int buttonOfItem(int item)
{
    return int(std::find(std::begin(buttonItems), std::end(buttonItems), item) - std::begin(buttonItems));
}

// The book boxes (Text3) by index, with the column each one edits.
enum BookBox { StartBox = 0, EndBox = 1, SignByBox = 2, CompanyBox = 3 };

QLabel* namedLabel(const QString& text, const QString& name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

QLineEdit* namedBox(const QString& name, int width)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

// A blank box stores a single blank.
QString textOrBlank(const QLineEdit* box)
{
    return box->text().trimmed().isEmpty() ? QStringLiteral(" ") : box->text();
}

} // namespace

ChequeLayoutWindow::ChequeLayoutWindow(Workspace& workspace) : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("ChqSetup"));
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));
    buildControls();
    setKeyboardOrder();
    pendingFonts_.fill(QString::fromLatin1(FontSpec::DefaultString));
}

void ChequeLayoutWindow::buildControls()
{
    auto* heading = new QFrame;
    heading->setObjectName(QStringLiteral("Frame5"));
    heading->setAutoFillBackground(true);
    QPalette band = heading->palette();
    band.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    band.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(band);
    auto* title = namedLabel(tr("Cheque Printing Setup"), QStringLiteral("Label9"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    auto* headingLayout = new QHBoxLayout(heading);
    headingLayout->addWidget(title);

    bankBox_ = new QComboBox;
    bankBox_->setObjectName(QStringLiteral("Combo3"));
    bankBox_->setEnabled(false);  // only the program chooses the bank
    bankBox_->setMinimumWidth(260);
    auto* bankRow = new QHBoxLayout;
    bankRow->addWidget(namedLabel(tr("Select Bank :"), QStringLiteral("Label7")));
    bankRow->addWidget(bankBox_);
    bankRow->addStretch();

    // The position grid.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(namedLabel(tr("((In Twips)  1 CM=576 Twips)"), QStringLiteral("Label5")), 0, 0);
    grid->addWidget(namedLabel(tr("LEFT"), QStringLiteral("Label2")), 0, 1, Qt::AlignHCenter);
    grid->addWidget(namedLabel(tr("TOP"), QStringLiteral("Label3")), 0, 2, Qt::AlignHCenter);
    for (int row = 0; row < LayoutItemCount; ++row) {
        const int item = rowItems[row];
        const int button = buttonOfItem(item);
        grid->addWidget(namedLabel(QString::fromLatin1(layoutItemInfo(item).rowCaption),
                                   QStringLiteral("Label1_%1").arg(item)),
                        row + 1, 0);
        for (bool left : {true, false}) {
            QLineEdit* box = namedBox(QStringLiteral("%1_%2").arg(left ? "Text1" : "Text2").arg(item), 70);
            box->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
            setNumericFilter(box);
            moveFocusOnEnter(box);
            box->installEventFilter(this);
            connect(box, &QLineEdit::textChanged, this, [this, item, left] { positionEdited(item, left); });
            connect(box, &QLineEdit::textEdited, this, [this, item, left] { changedByUser_[left ? 0 : 1][item] = true; });
            (left ? leftBoxes_ : topBoxes_)[item] = box;
            grid->addWidget(box, row + 1, left ? 1 : 2);
        }
        auto* fonts = new QPushButton(tr("Fonts"));
        fonts->setObjectName(QStringLiteral("fctype_%1").arg(button));
        connect(fonts, &QPushButton::clicked, this, [this, button] { chooseFont(button); });
        fontButtons_[button] = fonts;
        grid->addWidget(fonts, row + 1, 3);
    }

    // The book frame: company name and signatory, then the cheque book's range.
    showCompany_ = new QCheckBox(tr("Print Company Name && Signature By"));
    showCompany_->setObjectName(QStringLiteral("Check2"));
    companyFrame_ = new QFrame;
    companyFrame_->setObjectName(QStringLiteral("Frame4"));
    QSizePolicy keepRoom = companyFrame_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    companyFrame_->setSizePolicy(keepRoom);
    connect(showCompany_, &QCheckBox::toggled, companyFrame_, &QWidget::setVisible);
    companyFrame_->setVisible(false);
    bookBoxes_[CompanyBox] = namedBox(QStringLiteral("Text3_3"), 200);
    bookBoxes_[SignByBox] = namedBox(QStringLiteral("Text3_2"), 200);
    bookBoxes_[StartBox] = namedBox(QStringLiteral("Text3_0"), 120);
    bookBoxes_[EndBox] = namedBox(QStringLiteral("Text3_1"), 120);
    auto* companyForm = new QFormLayout(companyFrame_);
    companyForm->setContentsMargins(0, 0, 0, 0);
    companyForm->addRow(namedLabel(tr("Company Name :"), QStringLiteral("Label8_0")), bookBoxes_[CompanyBox]);
    companyForm->addRow(namedLabel(tr("Sign. By:"), QStringLiteral("Label8_1")), bookBoxes_[SignByBox]);
    auto* rangeForm = new QFormLayout;
    rangeForm->addRow(namedLabel(tr("Starting Cheque No. : "), QStringLiteral("Label4_0")), bookBoxes_[StartBox]);
    rangeForm->addRow(namedLabel(tr("Ending Cheque No. :"), QStringLiteral("Label4_1")), bookBoxes_[EndBox]);
    auto* book = new QFrame;
    book->setObjectName(QStringLiteral("Frame3"));
    book->setFrameShape(QFrame::StyledPanel);
    auto* bookLayout = new QVBoxLayout(book);
    bookLayout->addWidget(showCompany_);
    bookLayout->addWidget(companyFrame_);
    bookLayout->addLayout(rangeForm);
    bookLayout->addStretch();

    okButton_ = new QPushButton(tr("&Ok"));
    okButton_->setObjectName(QStringLiteral("Command1_0"));
    cancelButton_ = new QPushButton(tr("&Cancel"));
    cancelButton_->setObjectName(QStringLiteral("Command1_1"));
    connect(okButton_, &QPushButton::clicked, this, &ChequeLayoutWindow::ok);
    connect(cancelButton_, &QPushButton::clicked, this, &ChequeLayoutWindow::backToBankList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto* right = new QVBoxLayout;
    right->addWidget(book);
    right->addLayout(buttons);
    grid_ = new QGroupBox;
    grid_->setObjectName(QStringLiteral("Frame1"));
    auto* gridLayout = new QHBoxLayout(grid_);
    gridLayout->addLayout(grid);
    gridLayout->addSpacing(16);
    gridLayout->addLayout(right);

    preview_ = new ChequePreview;
    connect(preview_, &ChequePreview::dropped, this, &ChequeLayoutWindow::labelDropped);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(bankRow);
    layout->addWidget(grid_);
    layout->addWidget(preview_, 0, Qt::AlignLeft);
}

void ChequeLayoutWindow::setKeyboardOrder()
{
    // Down the grid without the second words line, then the book frame and the buttons, and
    // that line last, its Top before its Left.
    std::vector<QWidget*> order;
    for (int item : {0, 1, 2, 3, 4, 6, 5, 7})
        order.insert(order.end(), {leftBoxes_[item], topBoxes_[item], fontButtons_[buttonOfItem(item)]});
    order.insert(order.end(), {showCompany_, bookBoxes_[CompanyBox], bookBoxes_[SignByBox], bookBoxes_[StartBox],
                               bookBoxes_[EndBox], okButton_, cancelButton_, topBoxes_[ItemAmountWords2],
                               leftBoxes_[ItemAmountWords2], fontButtons_[buttonOfItem(ItemAmountWords2)]});
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void ChequeLayoutWindow::onLoad()
{
    readBankNames();
    setViewMode(mode_ == EditMode::View);
    selectBank(bankBox_->count() > 0 ? bankBox_->itemText(0) : QString());
}

void ChequeLayoutWindow::readBankNames()
{
    {
        const QSignalBlocker blocker(bankBox_);
        bankBox_->clear();
    }
    auto names = BankStore(db()).names();
    if (names)
        bankBox_->addItems(*names);
    else
        Messages::critical(this, tr("The banks could not be read.\n%1").arg(names.error()));
}

void ChequeLayoutWindow::showBank(const QString& bankName)
{
    // The window may have stayed open while the bank editor added or renamed this bank.
    if (!bankName.isEmpty() && bankBox_->findText(bankName, Qt::MatchFixedString) < 0)
        readBankNames();
    setViewMode(mode_ == EditMode::View);
    selectBank(bankName);
}

void ChequeLayoutWindow::setViewMode(bool view)
{
    viewMode_ = view;
    for (auto* boxes : {&leftBoxes_, &topBoxes_})
        for (QLineEdit* box : *boxes)
            box->setEnabled(!view);
    for (QLineEdit* box : bookBoxes_)
        box->setEnabled(!view);
    for (QPushButton* button : fontButtons_)
        button->setEnabled(!view);
    showCompany_->setEnabled(!view);
    preview_->setEnabled(!view);
}

void ChequeLayoutWindow::selectBank(const QString& bankName)
{
    {
        const QSignalBlocker blocker(bankBox_);
        bankBox_->setCurrentIndex(bankName.isEmpty() ? -1 : bankBox_->findText(bankName, Qt::MatchFixedString));
    }
    grid_->setTitle(bankBox_->currentText());
    readBank();
}

void ChequeLayoutWindow::clearBoxes()
{
    for (auto* boxes : {&leftBoxes_, &topBoxes_}) {
        for (QLineEdit* box : *boxes) {
            const QSignalBlocker blocker(box);
            box->clear();
        }
    }
    for (auto& texts : handledTexts_)
        texts.fill(QString());
    for (auto& changed : changedByUser_)
        changed.fill(false);
    preview_->placeAtDesign();
    for (QLineEdit* box : bookBoxes_)
        box->clear();
    showCompany_->setChecked(false);
    pendingFonts_.fill(QString::fromLatin1(FontSpec::DefaultString));
}

void ChequeLayoutWindow::readBank()
{
    // Every bank starts from the design, so nothing of the bank shown before carries over.
    clearBoxes();
    bankCode_.reset();
    if (bankBox_->currentIndex() < 0)
        return;
    const QString name = bankBox_->currentText();
    auto bank = BankStore(db()).findByName(name);
    auto fonts = FontStore(db()).find(name);
    if (!bank || !fonts) {
        Messages::critical(this, tr("The cheque layout of %1 could not be read.\n%2")
                                     .arg(name, !bank ? bank.error() : fonts.error()));
        return;
    }
    if (!bank.value())
        return;
    const ChequeLayout& layout = *bank.value();
    for (int i = 0; i < LayoutItemCount; ++i) {
        if (layout.positions[i].left)
            leftBoxes_[i]->setText(Units::twipsToCmText(*layout.positions[i].left));
        if (layout.positions[i].top)
            topBoxes_[i]->setText(Units::twipsToCmText(*layout.positions[i].top));
    }
    auto numberOrBlank = [](const std::optional<qint64>& n) { return n ? QString::number(*n) : QStringLiteral(" "); };
    bookBoxes_[StartBox]->setText(numberOrBlank(layout.chequeStart));
    bookBoxes_[EndBox]->setText(numberOrBlank(layout.chequeEnd));
    bookBoxes_[CompanyBox]->setText(layout.companyName.isNull() ? QStringLiteral(" ") : layout.companyName);
    bookBoxes_[SignByBox]->setText(layout.signBy.isNull() ? QStringLiteral(" ") : layout.signBy);
    showCompany_->setChecked(layout.showCompanyName);
    if (fonts.value()) {
        for (int k = 0; k < FontItemCount; ++k) {
            if (!fonts.value()->fonts[k].isEmpty())
                pendingFonts_[k] = fonts.value()->fonts[k];
        }
    }
    bankCode_ = layout.code;
}

void ChequeLayoutWindow::positionEdited(int item, bool left)
{
    QLineEdit* box = (left ? leftBoxes_ : topBoxes_)[item];
    const QString text = box->text();
    QString& handled = handledTexts_[left ? 0 : 1][item];
    if (text == handled)
        return;  // a keystroke the key filter dropped
    handled = text;
    auto moveLabel = [&](double twips) { left ? preview_->setLeft(item, twips) : preview_->setTop(item, twips); };
    if (auto twips = Units::cmTextToTwips(text)) {
        moveLabel(*twips);
    } else if (text.trimmed().isEmpty()) {
        box->clear();
        moveLabel(0);
    } else {
        // Not a number yet ("." or a second point): its leading number, which moves the label.
        box->setText(Units::cmText(Units::leadingNumber(text), left ? Units::Ties::ToEven : Units::Ties::AwayFromZero));
    }
}

void ChequeLayoutWindow::positionLeft(int item, bool left)
{
    // Tabbing past a box must not change it: an empty one (a position never stored) stays
    // without value, where 0.00 would print the item at the leaf's corner.
    if (!changedByUser_[left ? 0 : 1][item])
        return;
    QLineEdit* box = (left ? leftBoxes_ : topBoxes_)[item];
    box->setText(Units::cmText(Units::leadingNumber(box->text()), left ? Units::Ties::ToEven : Units::Ties::AwayFromZero));
}

void ChequeLayoutWindow::labelDropped(int item, double left, double top)
{
    // The boxes take the new place and move the label to its rounded position; nothing goes
    // left of or above the leaf.
    for (auto [box, twips] : {std::pair{leftBoxes_[item], left}, std::pair{topBoxes_[item], top}}) {
        QString text = Units::twipsToCmText(twips);
        if (Units::leadingNumber(text) < 0)
            text = QStringLiteral("0");  // the boxes' key filter would drop the minus sign
        box->setText(text);
    }
    changedByUser_[0][item] = changedByUser_[1][item] = true;
}

void ChequeLayoutWindow::chooseFont(int button)
{
    const int item = buttonItems[button];
    if (item >= FontItemCount)
        return;  // the second words line prints in the first line's font
    if (!fontDialog_) {
        fontDialog_ = new FontChooserDialog(this);
        connect(fontDialog_, &QDialog::accepted, this,
                [this] { pendingFonts_[fontItem_] = fontDialog_->spec().toString(); });
    }
    fontItem_ = item;
    fontDialog_->setSpec(FontSpec::fromString(pendingFonts_[item]));
    fontDialog_->open();
}

void ChequeLayoutWindow::ok()
{
    // View shows a layout; it never writes one.
    if (!viewMode_ && bankCode_ && !save())
        return;
    backToBankList();
}

bool ChequeLayoutWindow::save()
{
    auto refuse = [this](const QString& reason) {
        Messages::critical(this, tr("The cheque layout was not saved.\n%1").arg(reason));
        return false;
    };
    std::array<std::optional<qint64>, 2> range;
    for (int index : {StartBox, EndBox}) {
        const QString text = bookBoxes_[index]->text().trimmed();
        if (text.isEmpty())
            continue;  // the stored number stays
        bool isNumber = false;
        range[index] = text.toLongLong(&isNumber);
        if (!isNumber) {
            Messages::warning(this, index == StartBox ? tr("Starting Cheque No. must be a whole number.")
                                                      : tr("Ending Cheque No. must be a whole number."));
            bookBoxes_[index]->setFocus();
            return false;
        }
    }

    // The layout row and the font row are written together or not at all.
    Database& database = db();
    Transaction transaction(database);
    if (!transaction.began())
        return refuse(database.lastError());
    BankStore banks(database);
    auto stored = banks.findByCode(*bankCode_);
    if (!stored)
        return refuse(stored.error());
    if (!stored.value())
        return refuse(tr("The bank no longer exists."));
    // The code may since have passed to another bank (deleted, then a new one added), or the
    // bank may have a new name: never write these positions into a bank the user did not choose.
    if (stored.value()->name.compare(bankBox_->currentText(), Qt::CaseInsensitive) != 0)
        return refuse(tr("The bank \"%1\" was renamed or replaced while this window was open. "
                         "Choose the bank again from the list.")
                          .arg(bankBox_->currentText()));
    ChequeLayout layout = *stored.value();
    for (int i = 0; i < LayoutItemCount; ++i) {
        // A box that is no number (one left empty) keeps the stored position.
        if (auto twips = Units::cmTextToTwips(leftBoxes_[i]->text()))
            layout.positions[i].left = *twips;
        if (auto twips = Units::cmTextToTwips(topBoxes_[i]->text()))
            layout.positions[i].top = *twips;
    }
    layout.companyName = textOrBlank(bookBoxes_[CompanyBox]);
    layout.signBy = textOrBlank(bookBoxes_[SignByBox]);
    if (range[StartBox])
        layout.chequeStart = range[StartBox];
    if (range[EndBox])
        layout.chequeEnd = range[EndBox];
    layout.showCompanyName = showCompany_->isChecked();
    if (auto status = banks.update(layout); !status)
        return refuse(status.error());
    if (auto status = FontStore(database).save(ChequeFonts{layout.name, pendingFonts_}); !status)
        return refuse(status.error());
    if (auto status = transaction.commit(); !status)
        return refuse(status.error());
    return true;
}

void ChequeLayoutWindow::backToBankList()
{
    unload();
    openBankList(workspace(), BankListKind::Cheque);
}

bool ChequeLayoutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < LayoutItemCount; ++i) {
            if (watched == leftBoxes_[i] || watched == topBoxes_[i])
                positionLeft(i, watched == leftBoxes_[i]);
        }
    }
    return ChildWindow::eventFilter(watched, event);
}
