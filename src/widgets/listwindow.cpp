/*
 * Builds a list window from a GridSpec and the buttons' left edges: a heading, a ListGrid sized
 * from its column widths, a framed row of image buttons, and the banner and logo. Sizes and
 * positions are given in twips and turned into pixels by px(). The buttons route to add(),
 * openSelected() and remove(), Close unloads the window, and each loading clears the grid's
 * search, reloads it and focuses it.
 */
#include "listwindow.h"

#include "homepagelogo.h"
#include "messages.h"
#include "windowparts.h"
#include "workspace.h"

#include "core/settings.h"
#include "core/units.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <numeric>

namespace {

constexpr int ButtonWidth = 1455;
constexpr int ButtonHeight = 495;
constexpr int ButtonTop = 240;
// 240 + 495 + 150 = 885 twips.
constexpr int FrameHeight = ButtonTop + ButtonHeight + 150;
// The grid's room beyond its columns: the row headers and the scroll bar.
constexpr int GridMargin = 360;
constexpr int GridHeight = 4200;

} // namespace

ListWindow::ListWindow(Workspace& workspace, const QString& heading, GridSpec spec, const ButtonLefts& lefts)
    : ChildWindow(workspace)
{
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));

    heading_ = headingLabel("Label1", heading);

    // The sum starts at GridMargin: widths 2000 and 3000 give 5360 twips.
    const int gridWidth = std::accumulate(spec.widthsTwips.begin(), spec.widthsTwips.end(), GridMargin);
    grid_ = new ListGrid(spec.headings, spec.widthsTwips, std::move(spec.source));
    grid_->setObjectName(QStringLiteral("Fl1"));
    grid_->setFixedSize(px(gridWidth), px(GridHeight));

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    // The frame ends where the Close button ends, plus a margin equal to View's left edge: View at
    // 240, Close at 6000 give 7695 twips.
    frame->setFixedSize(px(lefts.close + ButtonWidth + lefts.view), px(FrameHeight));
    view_ = imageButton("cmdView", QStringLiteral("&View"), QStyle::SP_FileDialogContentsView, frame);
    add_ = imageButton("cmdAdd", QStringLiteral("&Add"), QStyle::SP_FileDialogNewFolder, frame);
    modify_ = imageButton("cmdModify", QStringLiteral("&Modify"), QStyle::SP_FileDialogDetailedView, frame);
    delete_ = imageButton("cmdDelete", QStringLiteral("&Delete"), QStyle::SP_TrashIcon, frame);
    close_ = imageButton("cmdClose", QStringLiteral("&Close"), QStyle::SP_DialogCloseButton, frame);
    placeButtons(lefts);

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
    // SetFixedSize sizes the window to its contents and keeps it there.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The grid comes first in the tab order, then the buttons from left to right.
    setTabOrder(grid_, view_);
    setTabOrder(view_, add_);
    setTabOrder(add_, modify_);
    setTabOrder(modify_, delete_);
    setTabOrder(delete_, close_);

    // Enter in the grid moves the focus to View, where another Enter presses it.
    connect(grid_, &ListGrid::enterPressed, view_, qOverload<>(&QWidget::setFocus));
    // readFailed is copied into the lambda; moving spec.source above leaves it intact.
    connect(grid_, &ListGrid::fillFailed, this, [this, readFailed = spec.readFailed](const QString& error) {
        Messages::warning(this, readFailed + QLatin1Char('\n') + error);
    });
    connect(add_, &QPushButton::clicked, this, [this] { add(); });
    connect(modify_, &QPushButton::clicked, this, [this] { openSelected(EditMode::Modify); });
    connect(view_, &QPushButton::clicked, this, [this] { openSelected(EditMode::View); });
    connect(delete_, &QPushButton::clicked, this, [this] { remove(); });
    connect(close_, &QPushButton::clicked, this, &ChildWindow::unload);
}

void ListWindow::onLoad()
{
    // reload() keeps the current search, so it is cleared first.
    grid_->clearSearch();  // every opening starts without a search
    grid_->reload();
    // Setting the focus here makes the window open in the grid instead of in firstInput().
    grid_->setFocus();
}

void ListWindow::setHeading(const QString& text)
{
    heading_->setText(text);
}

void ListWindow::placeButtons(const ButtonLefts& lefts)
{
    auto place = [this](QPushButton* button, int left) {
        button->setGeometry(px(left), px(ButtonTop), px(ButtonWidth), px(ButtonHeight));
    };
    place(view_, lefts.view);
    place(modify_, lefts.modify);
    place(delete_, lefts.remove);
    place(close_, lefts.close);
    // A negative Add position hides Add; it is then never placed.
    if (lefts.add >= 0)
        place(add_, lefts.add);
    add_->setVisible(lefts.add >= 0);
}

int ListWindow::px(int twips) const
{
    // Converts at the widget's horizontal logical DPI through Units::twipsToPixels, rounded to
    // whole pixels.
    return qRound(Units::twipsToPixels(twips, logicalDpiX()));
}
