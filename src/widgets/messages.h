#pragma once
#include <QString>

class QWidget;

// Every message box of the program goes through here, so that tests can answer them without
// a modal box: in test mode nothing is shown, each text is recorded and questions take the
// next queued answer.
namespace Messages {

enum class Answer { Ok, Yes, No };
enum class Icon { Information, Warning, Critical, Question };

// Title of boxes that name none (the application title).
void setDefaultTitle(const QString& title);

void show(QWidget* parent, const QString& text, Icon icon = Icon::Information, const QString& title = {});
inline void information(QWidget* parent, const QString& text, const QString& title = {})
{
    show(parent, text, Icon::Information, title);
}
inline void warning(QWidget* parent, const QString& text, const QString& title = {})
{
    show(parent, text, Icon::Warning, title);
}
inline void critical(QWidget* parent, const QString& text, const QString& title = {})
{
    show(parent, text, Icon::Critical, title);
}
// Yes/No question with No as the default button.
Answer question(QWidget* parent, const QString& text, const QString& title = {});

// ---- for tests ----
struct Shown {
    QString text;
    QString title;
    Icon icon;
};
void setTestMode(bool on);
void queueAnswer(Answer answer);
// Messages shown since the last take, oldest first; clears the record.
QList<Shown> takeShown();

} // namespace Messages
