#pragma once
#include <QValidator>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

// Drops every character a rule does not admit, whether typed or pasted: for boxes that ignore
// such characters, such as a search.
class CharFilter : public QValidator {
public:
    using Rule = bool (*)(QChar);
    CharFilter(Rule rule, QObject* parent) : QValidator(parent), rule_(rule) {}
    State validate(QString& input, int& pos) const override;

protected:
    bool admits(const QString& text) const;

private:
    Rule rule_;
};

// Holds an entry box to a rule without ever changing a text behind the user's back: a refused
// key is swallowed before the box sees it; a paste or drop that the rule or the box's length
// would change is refused whole, with a beep; and a text the program puts in (a stored value)
// shows exactly as it is, whatever it holds.
class EntryFilter : public CharFilter {
public:
    using CharFilter::CharFilter;
    State validate(QString& input, int& pos) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Inserts the text in place of the box's selection when the box takes all of it unchanged.
    void insertWhole(QLineEdit* box, const QString& text) const;
    bool takesWhole(const QLineEdit* box, const QString& text, qsizetype replaced) const;
};

// Any character, up to the box's length (a remark): a paste or drop that the length would cut
// is refused whole, with a beep, as in the filtered boxes below.
void setLengthFilter(QLineEdit* box);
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
