#include "childwindow.h"

#include "workspace.h"

#include "core/connection.h"
#include "core/units.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTextEdit>
#include <QTimer>

namespace {

bool isReadOnly(const QWidget* widget)
{
    if (auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->isReadOnly();
    if (auto* box = qobject_cast<const QAbstractSpinBox*>(widget))
        return box->isReadOnly();
    if (auto* box = qobject_cast<const QTextEdit*>(widget))
        return box->isReadOnly();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        return box->isReadOnly();
    return false;
}

// The loaded working window that holds the keyboard focus, if any; not when the focus is in a
// dialog of its own (the font chooser), which is a window with its own accelerators.
ChildWindow* workingWindowWithFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* window = qobject_cast<ChildWindow*>(w))
            return window->isLoaded() ? window : nullptr;
    }
    return nullptr;
}

// Mnemonics of the main window's menus and of a working window's buttons are all window
// shortcuts of the one top-level window, so Alt+M is ambiguous between the Master menu and a
// "&Modify" button, and Qt then only moves the focus. While a working window has the focus, a
// key that names exactly one of its usable buttons presses that button instead.
class AcceleratorPriority : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        ChildWindow* window = workingWindowWithFocus();
        if (!window)
            return false;
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : window->findChildren<QAbstractButton*>()) {
            if (candidate->isVisible() && candidate->isEnabled() && candidate->window() == window->window()
                && candidate->shortcut() == shortcut->key()) {
                if (button)
                    return false;  // two buttons of the window share the letter: Qt cycles between them
                button = candidate;
            }
        }
        if (!button)
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        const bool inWindow = widget && window->isAncestorOf(widget);
        if (inWindow && !(widget == button && shortcut->isAmbiguous()))
            return false;
        button->animateClick();
        return true;
    }
};

} // namespace

ChildWindow::ChildWindow(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace)
{
    static QPointer<AcceleratorPriority> accelerators;
    if (!accelerators) {
        accelerators = new AcceleratorPriority(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(accelerators);
    }
}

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
    const bool loading = !loaded_;
    QWidget* start = nullptr;
    if (loading) {
        loaded_ = true;
        subWindow_->setWindowTitle(windowTitle());
        place();
        workspace_.lockMenus();
        // Forget where the focus was at the last closing, so that onLoad's choice shows.
        if (QWidget* before = focusWidget())
            before->clearFocus();
        onLoad();
        start = focusWidget();
        if (!start || !start->isEnabled() || !start->isVisibleTo(this))
            start = firstInput();
    }
    show();  // the sub-window's close hid it
    // Placed again now that the window is shown: a hidden window adds nothing to the size the
    // sub-window asks for, and what onLoad put in (a frame's title) may need more room.
    if (loading)
        place();
    subWindow_->show();
    subWindow_->raise();
    workspace_.area()->setActiveSubWindow(subWindow_);
    // Activation gives the focus back to where it was at the last closing; a loading starts afresh.
    if (start)
        start->setFocus(Qt::OtherFocusReason);
}

void ChildWindow::unload()
{
    if (subWindow_ && loaded_)
        subWindow_->close();
}

QWidget* ChildWindow::firstInput() const
{
    QWidget* firstFocusable = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(this) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (!isReadOnly(w))
            return w;
        if (!firstFocusable)
            firstFocusable = w;
    }
    return firstFocusable;
}

void ChildWindow::place()
{
    adjustSize();
    subWindow_->adjustSize();
    subWindow_->setFixedSize(subWindow_->sizeHint());
    centerChild();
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
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == subWindow_ && event->type() == QEvent::Close && loaded_) {
        loaded_ = false;
        onUnload();
        workspace_.unlockMenus();
        // A closed sub-window is only hidden, and the area then leaves no window active: hand
        // the keyboard to the working window opened last of those still shown.
        QTimer::singleShot(0, workspace_.area(), [area = workspace_.area()] {
            if (area->activeSubWindow() && area->activeSubWindow()->isVisible())
                return;
            const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::ActivationHistoryOrder);
            for (auto it = order.crbegin(); it != order.crend(); ++it) {
                if ((*it)->isVisible()) {
                    area->setActiveSubWindow(*it);
                    return;
                }
            }
        });
    }
    return QWidget::eventFilter(watched, event);
}

void ChildWindow::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog a push button lets Enter pass up to its window. The users' Enter order
    // leads the focus onto OK so that the next Enter presses it.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                       && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter) {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (button && isAncestorOf(button) && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
