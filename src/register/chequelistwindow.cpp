#include "chequelistwindow.h"

#include "registerwindows.h"

#include "core/chequeservice.h"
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

// Button places in twips.
constexpr int ButtonWidth = 1455;
constexpr int ButtonHeight = 495;
constexpr int ButtonTop = 240;
constexpr int ButtonLefts[] = {120, 1575, 3030, 4485, 5940};
constexpr int FrameWidth = 5940 + ButtonWidth + 120;
constexpr int FrameHeight = ButtonTop + ButtonHeight + 150;

ChequeListOrder orderOf(int column)
{
    return column == 0 ? ChequeListOrder::ByNumber : column == 1 ? ChequeListOrder::ByPayee : ChequeListOrder::ByBank;
}

// The cheque of a list row: its number (column 0) and bank (column 2); none on a blank row.
std::optional<ChequeKey> keyOfRow(const ListGrid* grid)
{
    bool isNumber = false;
    const qint64 number = grid->selectedText(0).trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return ChequeKey{grid->selectedText(2), number};
}

} // namespace

GridSource chequeListSource(std::function<Database&()> db)
{
    return {
        [db](int column, const QString& prefix) { return ChequeStore(db()).listCount(orderOf(column), prefix); },
        [db](int column, const QString& prefix, qint64 offset, int limit) -> Result<GridCells> {
            auto rows = ChequeStore(db()).listRows(orderOf(column), prefix, offset, limit);
            if (!rows)
                return Result<GridCells>::failure(rows.error());
            GridCells cells;
            cells.reserve(rows->size() * 3);
            for (const ChequeListRow& row : *rows) {
                cells.push_back(QString::number(row.number));
                cells.push_back(row.payTo);
                cells.push_back(row.bankName);
            }
            return cells;
        },
    };
}

ChequeListWindow::ChequeListWindow(Workspace& workspace) : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("frmChequeDetail"));
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));
    const double dpi = logicalDpiX();
    auto px = [dpi](int twips) { return qRound(Units::twipsToPixels(twips, dpi)); };

    auto* heading = new QLabel(QStringLiteral("Cheque Detail"));
    heading->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);

    grid_ = new ListGrid({QStringLiteral("Cheque No"), QStringLiteral("Party Name"), QStringLiteral("Bank Name")},
                         {1510, 3000, 3000}, chequeListSource([this]() -> Database& { return db(); }));
    grid_->setObjectName(QStringLiteral("Fl1"));
    grid_->setFixedSize(px(1510 + 3000 + 3000 + 360), px(4200));

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFixedSize(px(FrameWidth), px(FrameHeight));
    struct ButtonSpec {
        const char* name;
        const char* caption;
        QStyle::StandardPixmap icon;
    };
    const ButtonSpec specs[] = {
        {"cmdView", "&View", QStyle::SP_FileDialogContentsView},
        {"cmdAdd", "&Add", QStyle::SP_FileDialogNewFolder},
        {"cmdModify", "&Modify", QStyle::SP_FileDialogDetailedView},
        {"cmdDelete", "&Delete", QStyle::SP_TrashIcon},
        {"cmdClose", "&Close", QStyle::SP_DialogCloseButton},
    };
    QPushButton* buttons[5];
    for (int i = 0; i < 5; ++i) {
        buttons[i] = new QPushButton(style()->standardIcon(specs[i].icon), QLatin1String(specs[i].caption), frame);
        buttons[i]->setObjectName(QLatin1String(specs[i].name));
        buttons[i]->setGeometry(px(ButtonLefts[i]), px(ButtonTop), px(ButtonWidth), px(ButtonHeight));
    }
    auto [view, addButton, modify, deleteButton, close] = buttons;

    auto* banner = new BannerPicture(workspace.settings().value(Settings::ProductTitle));
    banner->setObjectName(QStringLiteral("Picture1"));
    auto* logo = new HomePageLogo(workspace.settings());
    logo->setObjectName(QStringLiteral("Picture2"));
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(banner);
    pictures->addStretch();
    pictures->addWidget(logo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(frame, 0, Qt::AlignHCenter);
    layout->addLayout(pictures);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The grid comes first in the tab order, then the buttons from left to right.
    QWidget* previous = grid_;
    for (QPushButton* button : buttons) {
        setTabOrder(previous, button);
        previous = button;
    }

    connect(grid_, &ListGrid::enterPressed, view, qOverload<>(&QWidget::setFocus));
    connect(grid_, &ListGrid::fillFailed, this, [this](const QString& error) {
        Messages::warning(this, QStringLiteral("The cheques could not be read.\n%1").arg(error));
    });
    connect(addButton, &QPushButton::clicked, this, &ChequeListWindow::add);
    connect(modify, &QPushButton::clicked, this, [this] { openSelected(EditMode::Modify); });
    connect(view, &QPushButton::clicked, this, [this] { openSelected(EditMode::View); });
    connect(deleteButton, &QPushButton::clicked, this, &ChequeListWindow::remove);
    connect(close, &QPushButton::clicked, this, &ChildWindow::unload);

    // Cheques saved or deleted elsewhere, and renamed banks, show at once.
    Changes& changes = workspace.connection().changes();
    auto refresh = [this] {
        if (isLoaded())
            grid_->refresh();
    };
    connect(&changes, &Changes::chequesChanged, this, refresh);
    connect(&changes, &Changes::banksChanged, this, refresh);
}

void ChequeListWindow::onLoad()
{
    grid_->clearSearch();  // every opening starts without a search
    grid_->reload();
    grid_->setFocus();
}

void ChequeListWindow::add()
{
    subWindow()->hide();
    openChequeEntry(workspace(), EditMode::Add, std::nullopt);
    unload();
}

void ChequeListWindow::openSelected(EditMode mode)
{
    const std::optional<ChequeKey> cheque = keyOfRow(grid_);
    subWindow()->hide();
    openChequeEntry(workspace(), mode, cheque);
    unload();
}

void ChequeListWindow::remove()
{
    const std::optional<ChequeKey> cheque = keyOfRow(grid_);
    if (!cheque) {
        Messages::information(this, QStringLiteral("Select Proper Row"));
        return;
    }
    if (Messages::question(this, QStringLiteral("Sure To Delete")) != Messages::Answer::Yes)
        return;
    if (Status s = ChequeService(workspace().connection()).remove(*cheque); !s) {
        Messages::warning(this, QStringLiteral("The cheque was not deleted.\n%1").arg(s.error()));
        return;
    }
    unload();
    load();
}
