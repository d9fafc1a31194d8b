#pragma once
#include <QObject>

class CompletionSource;
class QComboBox;
class QLineEdit;

// Completes what the user types in a box with the first stored value that begins with it and
// selects the completed tail, so that further typing replaces it. Backspace and Delete first
// cut the box at the caret. The busy flag keeps the box's own changes from completing again.
class AutoComplete : public QObject {
public:
    AutoComplete(QLineEdit* box, CompletionSource& source);
    AutoComplete(QComboBox* box, CompletionSource& source);

    bool busy() const { return busy_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onEdited(const QString& text);
    QLineEdit* box_;
    QComboBox* combo_ = nullptr;
    CompletionSource& source_;
    bool busy_ = false;
};

// Replaces the box's text with the first value that begins with it, keeping the caret and
// selecting from the caret to the end. Nothing changes when no value matches.
void autoCompleteText(QLineEdit* box, CompletionSource& source);
// For Backspace and Delete: cuts the text at the caret before the key acts.
void autoCompleteKeyDown(QLineEdit* box, int key, bool& busy);
