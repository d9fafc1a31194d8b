/*
 * Implements type-ahead completion for a line edit or an editable combo box. onEdited reacts to
 * user edits through textEdited, and autoCompleteText puts in the first match and selects from the
 * caret to the end. Before Backspace or Delete acts, the event filter calls autoCompleteKeyDown,
 * which drops the text after the caret, so the key works on the typed part only. busy_ is set
 * around both calls so that onEdited ignores edits while they run.
 */
#include "autocomplete.h"

#include "core/completionsource.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

int caretOf(const QLineEdit* box)
{
    // With a selection, the caret counts as its start, so a selected completed tail is not taken
    // as typed.
    return box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
}

} // namespace

void autoCompleteText(QLineEdit* box, CompletionSource& source)
{
    const QString typed = box->text();
    if (typed.isEmpty())
        return;
    const int caret = caretOf(box);
    const std::optional<QString> match = source.firstStartingWith(typed);
    if (!match)
        return;
    box->setText(*match);
    box->setCursorPosition(int(match->size()));
    // For example, with "ab" typed, the caret at 2 and the match "abcd", the cursor goes to 4 and
    // then moves back 2 while selecting, which leaves "cd" selected.
    box->cursorBackward(true, int(match->size()) - caret);
}

void autoCompleteKeyDown(QLineEdit* box, int key, bool& busy)
{
    if (key != Qt::Key_Backspace && key != Qt::Key_Delete)
        return;
    busy = true;
    const int caret = caretOf(box);
    // For example, with "abcd" shown and "cd" selected, the caret is 2, so the text becomes "ab"
    // and the key then acts on "ab".
    box->setText(box->text().left(caret));
    box->setCursorPosition(caret);
    busy = false;
}

AutoComplete::AutoComplete(QLineEdit* box, CompletionSource& source)
    : QObject(box), box_(box), source_(source)
{
    connect(box_, &QLineEdit::textEdited, this, &AutoComplete::onEdited);
    box_->installEventFilter(this);
}

AutoComplete::AutoComplete(QComboBox* box, CompletionSource& source)
    : AutoComplete(box->lineEdit(), source)
{
    // The keyboard's keys reach the combo, which hands them to its edit line without passing
    // the line's event filters.
    combo_ = box;
    box->installEventFilter(this);
}

void AutoComplete::onEdited(const QString& text)
{
    if (busy_ || text.trimmed().isEmpty())
        return;
    busy_ = true;
    autoCompleteText(box_, source_);
    busy_ = false;
}

bool AutoComplete::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == box_ || (combo_ && watched == combo_)) && event->type() == QEvent::KeyPress)
        autoCompleteKeyDown(box_, static_cast<QKeyEvent*>(event)->key(), busy_);
    // Always returns false, so the key still reaches the box after the cut.
    return false;
}
