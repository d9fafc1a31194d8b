#include "keyfilters.h"

#include "core/keyrules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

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

void setNumericFilter(QLineEdit* box)
{
    box->setValidator(new CharFilter(isNumericKey, box));
}

void setAlphaFilter(QLineEdit* box)
{
    box->setValidator(new CharFilter(isAlphaKey, box));
}

void setAlphaFilter(QComboBox* box)
{
    box->setValidator(new CharFilter(isAlphaKey, box));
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

} // namespace

void moveFocusOnEnter(QWidget* widget)
{
    static EnterMovesFocus* filter = new EnterMovesFocus(QCoreApplication::instance());
    widget->installEventFilter(filter);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}
