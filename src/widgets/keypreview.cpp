/*
 * Previews Esc for a whole window. EscapeFilter is a child of the window, so it is deleted with
 * it; it installs itself on the window and on each widget below it, and on ChildAdded it covers
 * the new widget and its subtree.
 */
#include "keypreview.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class EscapeFilter : public QObject {
public:
    EscapeFilter(QWidget* window, std::function<void()> action) : QObject(window), action_(std::move(action))
    {
        watch(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            // ChildAdded reaches the parent's filters, which is why every watched widget can
            // report its own new children.
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                watch(w);
        } else if (event->type() == QEvent::KeyPress
                   && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            action_();
            // Consuming the key keeps the focused control from also handling Esc.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            watch(child);
    }
    std::function<void()> action_;
};

} // namespace

void onEscape(QWidget* window, std::function<void()> action)
{
    new EscapeFilter(window, std::move(action));
}
