#include "banklistwindow.h"

#include "bankeditorwindow.h"
#include "setupwindows.h"

#include "core/bankservice.h"
#include "core/bankstore.h"
#include "core/connection.h"
#include "core/settings.h"
#include "core/units.h"
#include "widgets/homepagelogo.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString SelectProperRow = QStringLiteral("Select Proper Row");

// Button places in twips; the "Cheque" kind has no Add.
constexpr int ButtonWidth = 1455;
constexpr int ButtonHeight = 495;
constexpr int ButtonTop = 240;
struct ButtonLefts {
    int view, add, modify, remove, close;
};
constexpr ButtonLefts BankKindLefts{135, 1590, 3045, 4500, 5955};
constexpr ButtonLefts ChequeKindLefts{975, -1, 2445, 3900, 5355};
constexpr int FrameWidth = 5955 + ButtonWidth + 135;
constexpr int FrameHeight = ButtonTop + ButtonHeight + 150;

QPushButton* imageButton(const char* name, const QString& caption, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QPushButton(parent->style()->standardIcon(icon), caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

GridSource bankListSource(std::function<Database&()> db)
{
    auto order = [](int column) { return column == 0 ? BankStore::Order::ByCode : BankStore::Order::ByName; };
    return {
        [db, order](int column, const QString& prefix) { return BankStore(db()).listCount(order(column), prefix); },
        [db, order](int column, const QString& prefix, qint64 offset, int limit) -> Result<GridCells> {
            auto rows = BankStore(db()).listRows(order(column), prefix, offset, limit);
            if (!rows)
                return Result<GridCells>::failure(rows.error());
            GridCells cells;
            cells.reserve(rows->size() * 2);
            for (const BankStore::Row& row : *rows) {
                cells.push_back(QString::number(row.code));
                cells.push_back(row.name);
            }
            return cells;
        },
    };
}

BankListWindow::BankListWindow(Workspace& workspace) : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("frmBankDetail"));
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));
    const double dpi = logicalDpiX();
    auto px = [dpi](int twips) { return qRound(Units::twipsToPixels(twips, dpi)); };

    heading_ = new QLabel(QStringLiteral("Bank Detail"));
    heading_->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    heading_->setFont(headingFont);
    heading_->setAlignment(Qt::AlignCenter);

    grid_ = new ListGrid({QStringLiteral("Bank Code"), QStringLiteral("Bank Name")}, {1510, 6000},
                         bankListSource([this]() -> Database& { return db(); }));
    grid_->setObjectName(QStringLiteral("Fl1"));
    grid_->setFixedSize(px(1510 + 6000 + 360), px(4200));

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFixedSize(px(FrameWidth), px(FrameHeight));
    view_ = imageButton("cmdView", QStringLiteral("&View"), QStyle::SP_FileDialogContentsView, frame);
    add_ = imageButton("cmdAdd", QStringLiteral("&Add"), QStyle::SP_FileDialogNewFolder, frame);
    modify_ = imageButton("cmdModify", QStringLiteral("&Modify"), QStyle::SP_FileDialogDetailedView, frame);
    delete_ = imageButton("cmdDelete", QStringLiteral("&Delete"), QStyle::SP_TrashIcon, frame);
    close_ = imageButton("cmdClose", QStringLiteral("&Close"), QStyle::SP_DialogCloseButton, frame);

    auto* banner = new BannerPicture(workspace.settings().value(Settings::ProductTitle));
    banner->setObjectName(QStringLiteral("Picture1"));
    auto* logo = new HomePageLogo(workspace.settings());
    logo->setObjectName(QStringLiteral("Picture2"));

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(banner);
    pictures->addStretch();
    pictures->addWidget(logo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(frame, 0, Qt::AlignHCenter);
    layout->addLayout(pictures);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The grid comes first in the tab order, then the buttons from left to right.
    setTabOrder(grid_, view_);
    setTabOrder(view_, add_);
    setTabOrder(add_, modify_);
    setTabOrder(modify_, delete_);
    setTabOrder(delete_, close_);

    connect(grid_, &ListGrid::enterPressed, view_, qOverload<>(&QWidget::setFocus));
    connect(grid_, &ListGrid::fillFailed, this, [this](const QString& error) {
        Messages::warning(this, QStringLiteral("The banks could not be read.\n%1").arg(error));
    });
    connect(add_, &QPushButton::clicked, this, &BankListWindow::add);
    connect(modify_, &QPushButton::clicked, this, [this] { openSelected(EditMode::Modify); });
    connect(view_, &QPushButton::clicked, this, [this] { openSelected(EditMode::View); });
    connect(delete_, &QPushButton::clicked, this, &BankListWindow::remove);
    connect(close_, &QPushButton::clicked, this, &ChildWindow::unload);
    // A bank added, renamed or deleted elsewhere shows at once.
    connect(&workspace.connection().changes(), &Changes::banksChanged, this, [this] {
        if (isLoaded())
            grid_->reload();
    });
    placeButtons();
}

void BankListWindow::onLoad()
{
    heading_->setText(bankKind_ ? QStringLiteral("Bank Detail") : QStringLiteral("Cheque SetUp"));
    placeButtons();
    grid_->clearSearch();  // every opening starts without a search
    grid_->reload();
    grid_->setFocus();
}

void BankListWindow::placeButtons()
{
    const double dpi = logicalDpiX();
    auto px = [dpi](int twips) { return qRound(Units::twipsToPixels(twips, dpi)); };
    const ButtonLefts& lefts = bankKind_ ? BankKindLefts : ChequeKindLefts;
    auto place = [&](QPushButton* button, int left) {
        button->setGeometry(px(left), px(ButtonTop), px(ButtonWidth), px(ButtonHeight));
    };
    place(view_, lefts.view);
    place(modify_, lefts.modify);
    place(delete_, lefts.remove);
    place(close_, lefts.close);
    if (bankKind_)
        place(add_, lefts.add);
    add_->setVisible(bankKind_);
}

void BankListWindow::add()
{
    subWindow()->hide();
    openBankEditor(workspace(), EditMode::Add, std::nullopt);
    unload();
}

void BankListWindow::openSelected(EditMode mode)
{
    const QString code = grid_->selectedText(0).trimmed();
    // Modify on a blank row would have no bank to change.
    if (mode == EditMode::Modify && code.isEmpty()) {
        Messages::information(this, SelectProperRow);
        return;
    }
    bool isNumber = false;
    const qint64 number = code.toLongLong(&isNumber);
    const QString bankName = grid_->selectedText(1);
    subWindow()->hide();
    if (bankKind_)
        openBankEditor(workspace(), mode, isNumber ? std::optional<qint64>(number) : std::nullopt);
    else
        openChequeLayout(workspace(), mode, bankName);
    unload();
}

void BankListWindow::remove()
{
    const QString codeText = grid_->selectedText(0).trimmed();
    if (codeText.isEmpty()) {
        Messages::information(this, SelectProperRow);
        return;
    }
    if (Messages::question(this, QStringLiteral("Sure To Delete")) != Messages::Answer::Yes)
        return;
    if (BankWrite s = BankService(workspace().connection()).deleteBank(codeText.toLongLong()); !s) {
        if (s.isRefusal())
            Messages::information(this, s.message());
        else
            Messages::warning(this, s.message());
        return;
    }
    unload();
    load();
}
