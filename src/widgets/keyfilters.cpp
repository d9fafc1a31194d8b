#include "keyfilters.h"

#include "core/keyrules.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

QValidator::State CharFilter::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (rule_(input[i]))
            kept += input[i];
        else if (i < pos)
            --newPos;
    }
    input = kept;
    pos = newPos;
    return Acceptable;
}

bool CharFilter::admits(const QString& text) const
{
    return std::all_of(text.begin(), text.end(), rule_);
}

QValidator::State EntryFilter::validate(QString& input, int&) const
{
    // Refusing rather than dropping: the box then undoes an edit whole, and keeps a text the
    // program sets as it is.
    return admits(input) ? Acceptable : Invalid;
}

bool EntryFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (auto* combo = qobject_cast<QComboBox*>(watched))
        box = combo->lineEdit();
    if (!box || box->isReadOnly())
        return CharFilter::eventFilter(watched, event);

    // The box's own paste and drop cut what passes its length before the validator sees the
    // rest, so they are checked here, before the box takes anything.
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            // Ctrl+Shift+Insert pastes the X11 selection, as in the box itself.
            const bool selection = key->key() == Qt::Key_Insert
                                   && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            insertWhole(box, clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
            return true;
        }
        // A typed key the rule refuses is swallowed before the box sees it, so that it cannot
        // replace a selection with nothing.
        const QString text = key->text();
        const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        if (printable && !admits(text))
            return true;
        break;
    }
    case QEvent::ContextMenu: {
        QMenu* menu = box->createStandardContextMenu();
        // The menu's Paste is the action wired to the box's paste (by name in Qt 6.4, by
        // pointer in later versions).
        for (QAction* action : menu->actions()) {
            if (QObject::disconnect(action, SIGNAL(triggered()), box, SLOT(paste()))
                || QObject::disconnect(action, &QAction::triggered, box, &QLineEdit::paste))
                connect(action, &QAction::triggered, box,
                        [this, box, clipboard] { insertWhole(box, clipboard->text(QClipboard::Clipboard)); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
            box->deselect();
            insertWhole(box, clipboard->text(QClipboard::Selection));
            return true;
        }
        break;
    case QEvent::Drop: {
        // A drop goes in at the pointer and replaces nothing.
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText() && !takesWhole(box, drop->mimeData()->text(), 0)) {
            drop->ignore();
            QApplication::beep();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return CharFilter::eventFilter(watched, event);
}

void EntryFilter::insertWhole(QLineEdit* box, const QString& text) const
{
    if (!takesWhole(box, text, box->selectedText().size())) {
        QApplication::beep();
        return;
    }
    box->insert(text);
}

bool EntryFilter::takesWhole(const QLineEdit* box, const QString& text, qsizetype replaced) const
{
    return admits(text) && box->text().size() - replaced + text.size() <= box->maxLength();
}

namespace {

void holdToRule(QLineEdit* box, CharFilter::Rule rule)
{
    auto* filter = new EntryFilter(rule, box);
    box->setValidator(filter);
    box->installEventFilter(filter);
}

} // namespace

void setLengthFilter(QLineEdit* box)
{
    holdToRule(box, [](QChar) { return true; });
}

void setNumericFilter(QLineEdit* box)
{
    holdToRule(box, isNumericKey);
}

void setAlphaFilter(QLineEdit* box)
{
    holdToRule(box, isAlphaKey);
}

void setAlphaFilter(QComboBox* box)
{
    auto* filter = new EntryFilter(isAlphaKey, box);
    box->setValidator(filter);
    // The combo takes the keys for its edit line, the edit line the mouse and the drops.
    box->installEventFilter(filter);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(filter);
}

namespace {

class EnterMovesFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
};

class CalendarKey : public QObject {
public:
    CalendarKey(QDateEdit* picker, QObject* parent) : QObject(parent), picker_(picker) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool opens = (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier)
                           || (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier);
        if (!opens || !picker_->isEnabled())
            return false;
        // The popup belongs to the picker's arrow: press it there.
        QStyleOptionComboBox option;
        option.initFrom(picker_);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QPointF at = picker_->style()
                               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, picker_)
                               .center();
        QMouseEvent press(QEvent::MouseButtonPress, at, picker_->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(picker_, &press);
        return true;
    }

private:
    QDateEdit* picker_;
};

} // namespace

void openCalendarOnKey(QWidget* box, QDateEdit* picker)
{
    box->installEventFilter(new CalendarKey(picker, box));
}

void moveFocusOnEnter(QWidget* widget)
{
    static EnterMovesFocus* filter = new EnterMovesFocus(QCoreApplication::instance());
    widget->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}
