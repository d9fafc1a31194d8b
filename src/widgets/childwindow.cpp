#include "childwindow.h"

#include "workspace.h"

#include "core/connection.h"
#include "core/units.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

ChildWindow::ChildWindow(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace) {}

Database& ChildWindow::db() const
{
    return workspace_.connection().db();
}

void ChildWindow::load()
{
    if (!subWindow_) {
        subWindow_ = workspace_.area()->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint
                                                               | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                               | Qt::WindowCloseButtonHint);
        subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
        subWindow_->setWindowIcon(windowIcon());
        subWindow_->installEventFilter(this);
    }
    if (!loaded_) {
        loaded_ = true;
        subWindow_->setWindowTitle(windowTitle());
        adjustSize();
        subWindow_->adjustSize();
        subWindow_->setFixedSize(subWindow_->sizeHint());
        centerChild();
        onLoad();
    }
    show();  // the sub-window's close hid it
    subWindow_->show();
    subWindow_->raise();
    workspace_.area()->setActiveSubWindow(subWindow_);
}

void ChildWindow::unload()
{
    if (subWindow_ && loaded_)
        subWindow_->close();
}

void ChildWindow::centerChild()
{
    QWidget* main = workspace_.area()->window();
    const double dpi = main->logicalDpiX();
    auto twips = [dpi](int pixels) { return float(Units::pixelsToTwips(pixels, dpi)); };
    const Units::TwipPoint at = Units::centerChild(twips(main->frameGeometry().width()),
                                                   twips(main->frameGeometry().height()),
                                                   twips(subWindow_->frameGeometry().width()),
                                                   twips(subWindow_->frameGeometry().height()));
    subWindow_->move(qRound(Units::twipsToPixels(at.left, dpi)), qRound(Units::twipsToPixels(at.top, dpi)));
    workspace_.lockMenus();
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == subWindow_ && event->type() == QEvent::Close && loaded_) {
        loaded_ = false;
        onUnload();
        workspace_.unlockMenus();
    }
    return QWidget::eventFilter(watched, event);
}
