/*
 * Routes every message box through one place, showing a modal QMessageBox or, in test mode,
 * recording the text and taking queued answers. The title, the test switch, the answer queue and
 * the record are file-level state shared by all calls. setTestMode clears the queue and the
 * record, so answers must be queued after it is called.
 */
#include "messages.h"

#include <QList>
#include <QMessageBox>
#include <QQueue>

namespace Messages {

namespace {
// Used whenever a caller passes an empty title; empty until setDefaultTitle is called.
QString defaultTitle;
bool testMode = false;
QQueue<Answer> answers;
QList<Shown> shown;

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    default: return QMessageBox::Information;
    }
}
} // namespace

void setDefaultTitle(const QString& title)
{
    defaultTitle = title;
}

void show(QWidget* parent, const QString& text, Icon icon, const QString& title)
{
    const QString t = title.isEmpty() ? defaultTitle : title;
    if (testMode) {
        shown.append({text, t, icon});
        return;
    }
    QMessageBox box(boxIcon(icon), t, text, QMessageBox::Ok, parent);
    box.exec();
}

Answer question(QWidget* parent, const QString& text, const QString& title)
{
    const QString t = title.isEmpty() ? defaultTitle : title;
    if (testMode) {
        shown.append({text, t, Icon::Question});
        // An empty queue answers No, the same as the real box's default button.
        return answers.isEmpty() ? Answer::No : answers.dequeue();
    }
    QMessageBox box(QMessageBox::Question, t, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void setTestMode(bool on)
{
    testMode = on;
    answers.clear();
    shown.clear();
}

void queueAnswer(Answer answer)
{
    answers.enqueue(answer);
}

QList<Shown> takeShown()
{
    QList<Shown> result;
    // Swapping hands over the record and leaves the stored list empty without copying it.
    result.swap(shown);
    return result;
}

} // namespace Messages
