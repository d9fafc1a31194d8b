#include "keyfilters.h"

#include "core/keyrules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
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

bool CharFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A typed key the rule refuses is swallowed before the box sees it, so that it cannot
    // replace a selection with nothing.
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        if (printable && std::none_of(text.begin(), text.end(), rule_))
            return true;
    }
    return QValidator::eventFilter(watched, event);
}

void setNumericFilter(QLineEdit* box)
{
    auto* filter = new CharFilter(isNumericKey, box);
    box->setValidator(filter);
    box->installEventFilter(filter);
}

void setAlphaFilter(QLineEdit* box)
{
    auto* filter = new CharFilter(isAlphaKey, box);
    box->setValidator(filter);
    box->installEventFilter(filter);
}

void setAlphaFilter(QComboBox* box)
{
    auto* filter = new CharFilter(isAlphaKey, box);
    box->setValidator(filter);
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
