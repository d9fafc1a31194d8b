#pragma once
#include <QValidator>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

// Drops every character a rule does not admit, whether typed or pasted; as the box's event
// filter it swallows a refused key before the box sees it.
class CharFilter : public QValidator {
public:
    using Rule = bool (*)(QChar);
    CharFilter(Rule rule, QObject* parent) : QValidator(parent), rule_(rule) {}
    State validate(QString& input, int& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rule rule_;
};

// Digits and the point only (amounts, cheque numbers, positions).
void setNumericFilter(QLineEdit* box);
// Letters A-Z, digits, space and * - . / only.
void setAlphaFilter(QLineEdit* box);
void setAlphaFilter(QComboBox* box);

// Enter in the widget moves the focus to the next field in tab order.
void moveFocusOnEnter(QWidget* widget);

// F4 or Alt+Down in the box (a date box or the picker itself) opens the picker's calendar, as
// they open a drop-down list; Qt's date picker opens it only with the mouse.
void openCalendarOnKey(QWidget* box, QDateEdit* picker);
