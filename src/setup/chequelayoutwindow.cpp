/*
 * Edits one bank's cheque layout: left and top positions for each printed item in centimetre
 * boxes, a font per item, the cheque book's range, and the optional company and signatory lines. A
 * ChequePreview mirrors each change, and its labels can be dragged. onLoad reads the bank names,
 * applies the mode and shows the first bank; showBank shows a chosen one. readBank always clears
 * first, then fills the boxes and pendingFonts_ from BankStore and FontStore and records bankCode_
 * and bankName_, which save() writes back through BankService. OK and Cancel both return to the
 * bank list in its Cheque kind.
 */
#include "chequelayoutwindow.h"

#include "chequepreview.h"
#include "fontchooserdialog.h"
#include "setupwindows.h"

#include "core/bankservice.h"
#include "core/bankstore.h"
#include "core/connection.h"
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

// Inverts buttonItems: item 6 gives button 5, and item 8 gives button 8. An item missing from the
// table gives LayoutItemCount.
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

} // namespace

ChequeLayoutWindow::ChequeLayoutWindow(Workspace& workspace) : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("ChqSetup"));
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));
    buildControls();
    setKeyboardOrder();
    // Each item's font starts as the default string until a bank's stored fonts replace it.
    pendingFonts_.fill(QString::fromLatin1(FontSpec::DefaultString));
    // While the window is loaded, bank changes made elsewhere reread the bank names.
    connect(&workspace.connection().changes(), &Changes::banksChanged, this, &ChequeLayoutWindow::banksChanged);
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
        // Row, item and button can all differ. Grid index 4 is item 8 with button 8, and index 6
        // is item 6 with button fctype_5.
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
            // The window watches each position box so that losing focus can tidy its text in
            // positionLeft.
            box->installEventFilter(this);
            // textChanged fires for program and user changes alike and moves the preview label.
            // textEdited fires only for typing and marks the box as changed by the user.
            connect(box, &QLineEdit::textChanged, this, [this, item, left] { positionEdited(item, left); });
            connect(box, &QLineEdit::textEdited, this, [this, item, left] { changedByUser_[left ? 0 : 1][item] = true; });
            (left ? leftBoxes_ : topBoxes_)[item] = box;
            grid->addWidget(box, row + 1, left ? 1 : 2);
        }
        auto* fonts = new QPushButton(tr("Fonts"));
        fonts->setObjectName(QStringLiteral("fctype_%1").arg(button));
        connect(fonts, &QPushButton::clicked, this, [this, button] { chooseFont(button); });
        // Buttons are stored by button number, not by item.
        fontButtons_[button] = fonts;
        grid->addWidget(fonts, row + 1, 3);
    }

    // The book frame: company name and signatory, then the cheque book's range.
    showCompany_ = new QCheckBox(tr("Print Company Name && Signature By"));
    showCompany_->setObjectName(QStringLiteral("Check2"));
    companyFrame_ = new QFrame;
    companyFrame_->setObjectName(QStringLiteral("Frame4"));
    QSizePolicy keepRoom = companyFrame_->sizePolicy();
    // The hidden frame keeps its room, so ticking the box does not resize the window.
    keepRoom.setRetainSizeWhenHidden(true);
    companyFrame_->setSizePolicy(keepRoom);
    // The company frame shows only while the box is ticked.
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
    // Dragging a label on the preview writes its new place into that item's boxes.
    connect(preview_, &ChequePreview::dropped, this, &ChequeLayoutWindow::labelDropped);
    // The preview shows what prints, so it follows the fonts and the company lines too.
    connect(showCompany_, &QCheckBox::toggled, this, &ChequeLayoutWindow::showSample);
    for (QLineEdit* box : {bookBoxes_[CompanyBox], bookBoxes_[SignByBox]})
        connect(box, &QLineEdit::textChanged, this, &ChequeLayoutWindow::showSample);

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
    // Links each widget to the next one; n widgets give n-1 links.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void ChequeLayoutWindow::onLoad()
{
    // The names are read fresh on each loading. The first bank in the box is then shown, or no
    // bank when the box is empty.
    readBankNames();
    setViewMode(mode_ == EditMode::View);
    selectBank(bankBox_->count() > 0 ? bankBox_->itemText(0) : QString());
}

void ChequeLayoutWindow::readBankNames()
{
    {
        // The blocker keeps the clearing from emitting index signals.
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
    // The mode is applied before the bank is chosen, so a setMode made since loading takes effect
    // with this bank.
    setViewMode(mode_ == EditMode::View);
    selectBank(bankName);
}

void ChequeLayoutWindow::banksChanged()
{
    if (!isLoaded())
        return;  // the next loading reads the names
    // The boxes keep what the user typed; a shown bank renamed or deleted meanwhile leaves the
    // box blank, and OK then refuses to write into whatever bank now has its code.
    readBankNames();
    const QSignalBlocker blocker(bankBox_);
    // With no bank shown the index is -1; findText also gives -1 when the name is gone.
    bankBox_->setCurrentIndex(bankCode_ ? bankBox_->findText(bankName_, Qt::MatchFixedString) : -1);
}

void ChequeLayoutWindow::setViewMode(bool view)
{
    // ok() checks viewMode_ to decide whether to write.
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
        // An empty name, or one not in the box, gives index -1, which readBank treats as no bank.
        // MatchFixedString ignores case.
        bankBox_->setCurrentIndex(bankName.isEmpty() ? -1 : bankBox_->findText(bankName, Qt::MatchFixedString));
    }
    // The group's title is the chosen bank's name, or empty when there is none.
    grid_->setTitle(bankBox_->currentText());
    readBank();
}

void ChequeLayoutWindow::clearBoxes()
{
    for (auto* boxes : {&leftBoxes_, &topBoxes_}) {
        for (QLineEdit* box : *boxes) {
            // Signals are blocked, so clearing moves no preview label; placeAtDesign puts the
            // labels back instead.
            const QSignalBlocker blocker(box);
            box->clear();
        }
    }
    // Forgetting the last handled texts makes each of the next bank's texts count as new and place
    // its label.
    for (auto& texts : handledTexts_)
        texts.fill(QString());
    // Nothing counts as typed by the user until the new bank's boxes are edited.
    for (auto& changed : changedByUser_)
        changed.fill(false);
    preview_->placeAtDesign();
    for (QLineEdit* box : bookBoxes_)
        box->clear();
    showCompany_->setChecked(false);
    pendingFonts_.fill(QString::fromLatin1(FontSpec::DefaultString));
    showSample();
}

void ChequeLayoutWindow::readBank()
{
    // Every bank starts from the design, so nothing of the bank shown before carries over.
    clearBoxes();
    bankCode_.reset();
    bankName_.clear();
    // With no bank chosen, the window stays cleared and bankCode_ empty, so OK writes nothing.
    if (bankBox_->currentIndex() < 0)
        return;
    const QString name = bankBox_->currentText();
    auto bank = BankStore(db()).findByName(name);
    auto fonts = FontStore(db()).find(name);
    // If either read fails, bankCode_ stays empty, so the cleared boxes show and OK writes
    // nothing.
    if (!bank || !fonts) {
        Messages::critical(this, tr("The cheque layout of %1 could not be read.\n%2")
                                     .arg(name, !bank ? bank.error() : fonts.error()));
        return;
    }
    // A name with no stored bank also leaves the window without a bank.
    if (!bank.value())
        return;
    const ChequeLayout& layout = *bank.value();
    for (int i = 0; i < LayoutItemCount; ++i) {
        // Only stored positions fill a box, and an unset one stays empty. setText raises
        // textChanged, which places the label, but not textEdited, so changedByUser_ stays false.
        if (layout.positions[i].left)
            leftBoxes_[i]->setText(Units::twipsToCmText(*layout.positions[i].left));
        if (layout.positions[i].top)
            topBoxes_[i]->setText(Units::twipsToCmText(*layout.positions[i].top));
    }
    // Unset numbers and texts show as a single space rather than as empty.
    auto numberOrBlank = [](const std::optional<qint64>& n) { return n ? QString::number(*n) : QStringLiteral(" "); };
    bookBoxes_[StartBox]->setText(numberOrBlank(layout.chequeStart));
    bookBoxes_[EndBox]->setText(numberOrBlank(layout.chequeEnd));
    bookBoxes_[CompanyBox]->setText(layout.companyName.isNull() ? QStringLiteral(" ") : layout.companyName);
    bookBoxes_[SignByBox]->setText(layout.signBy.isNull() ? QStringLiteral(" ") : layout.signBy);
    showCompany_->setChecked(layout.showCompanyName);
    if (fonts.value()) {
        for (int k = 0; k < FontItemCount; ++k) {
            // An empty stored font keeps the default string.
            if (!fonts.value()->fonts[k].isEmpty())
                pendingFonts_[k] = fonts.value()->fonts[k];
        }
    }
    // The bank is recorded only after both reads succeed and the bank exists.
    bankCode_ = layout.code;
    bankName_ = name;

    showSample();
}

void ChequeLayoutWindow::showSample()
{
    // The sample is rebuilt from the pending fonts and from the company boxes as they stand, saved
    // or not.
    preview_->setSample(ChequeFonts{QString(), pendingFonts_}, bookBoxes_[CompanyBox]->text(),
                        bookBoxes_[SignByBox]->text(), showCompany_->isChecked());
}

void ChequeLayoutWindow::positionEdited(int item, bool left)
{
    QLineEdit* box = (left ? leftBoxes_ : topBoxes_)[item];
    const QString text = box->text();
    QString& handled = handledTexts_[left ? 0 : 1][item];
    if (text == handled)
        return;  // a keystroke the key filter dropped
    // An accepted text is recorded before any rewrite below, so the rewrite's own textChanged is
    // compared with it.
    handled = text;
    auto moveLabel = [&](double twips) { left ? preview_->setLeft(item, twips) : preview_->setTop(item, twips); };
    if (auto twips = Units::cmTextToTwips(text)) {
        moveLabel(*twips);
    } else if (text.trimmed().isEmpty()) {
        // Text of spaces only is emptied and its label goes to 0. The clear re-enters this method
        // once with the empty text.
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
    // Rewrites the box as its leading number, rounded the way positionEdited rounds it.
    box->setText(Units::cmText(Units::leadingNumber(box->text()), left ? Units::Ties::ToEven : Units::Ties::AwayFromZero));
}

void ChequeLayoutWindow::labelDropped(int item, double left, double top)
{
    // The boxes take the new place and move the label to its rounded position; nothing goes
    // left of or above the leaf.
    for (auto [box, twips] : {std::pair{leftBoxes_[item], left}, std::pair{topBoxes_[item], top}}) {
        QString text = Units::twipsToCmText(twips);
        // A negative place shows as 0.
        if (Units::leadingNumber(text) < 0)
            text = QStringLiteral("0");
        box->setText(text);
    }
    // Both boxes are marked as the user's, so losing focus tidies them.
    changedByUser_[0][item] = changedByUser_[1][item] = true;
}

void ChequeLayoutWindow::chooseFont(int button)
{
    const int item = buttonItems[button];
    if (item >= FontItemCount)
        return;  // the second words line prints in the first line's font
    // The dialog is made once and reused. Its accepted handler reads fontItem_ when the user
    // accepts, so the font goes to the item whose button opened it last.
    if (!fontDialog_) {
        fontDialog_ = new FontChooserDialog(this);
        connect(fontDialog_, &QDialog::accepted, this,
                [this] {
                    // An accepted font stays pending until OK saves it.
                    pendingFonts_[fontItem_] = fontDialog_->spec().toString();
                    showSample();
                });
    }
    fontItem_ = item;
    // The dialog starts from the item's pending font.
    fontDialog_->setSpec(FontSpec::fromString(pendingFonts_[item]));
    // open() returns at once; the choice arrives through the accepted signal.
    fontDialog_->open();
}

void ChequeLayoutWindow::ok()
{
    // View shows a layout; it never writes one.
    if (!viewMode_ && bankCode_ && !save())
        return;
    // Without a bank, OK writes nothing and returns to the list. A failed save keeps the window
    // open.
    backToBankList();
}

bool ChequeLayoutWindow::save()
{
    LayoutEntry entry;
    // Reached only with bankCode_ set.
    entry.bankCode = *bankCode_;
    entry.bankName = bankName_;
    for (int i = 0; i < LayoutItemCount; ++i) {
        // Positions and book fields are passed as the box texts, not as converted numbers.
        entry.left[i] = leftBoxes_[i]->text();
        entry.top[i] = topBoxes_[i]->text();
    }
    entry.chequeStart = bookBoxes_[StartBox]->text();
    entry.chequeEnd = bookBoxes_[EndBox]->text();
    entry.companyName = bookBoxes_[CompanyBox]->text();
    entry.signBy = bookBoxes_[SignByBox]->text();
    entry.showCompanyName = showCompany_->isChecked();
    entry.fonts = pendingFonts_;

    const BankWrite saved = BankService(workspace().connection()).saveLayout(entry);
    if (saved)
        return true;
    // Failures other than refusals show as critical. Refusals show as warnings, with the focus on
    // the start or end box when that is the field named.
    if (!saved.isRefusal()) {
        Messages::critical(this, saved.message());
        return false;
    }
    Messages::warning(this, saved.message());
    if (saved.field() == BankField::ChequeStart)
        bookBoxes_[StartBox]->setFocus();
    else if (saved.field() == BankField::ChequeEnd)
        bookBoxes_[EndBox]->setFocus();
    return false;
}

void ChequeLayoutWindow::backToBankList()
{
    unload();
    // Always returns to the list in its Cheque kind.
    openBankList(workspace(), BankListKind::Cheque);
}

bool ChequeLayoutWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus loss on a position box is handled here; every event still goes on to ChildWindow.
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < LayoutItemCount; ++i) {
            if (watched == leftBoxes_[i] || watched == topBoxes_[i])
                positionLeft(i, watched == leftBoxes_[i]);
        }
    }
    return ChildWindow::eventFilter(watched, event);
}
