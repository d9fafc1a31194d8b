#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// The launcher's one kind of message box, behind a seam so that tests record the text
// instead of blocking on a modal box.
namespace LauncherMessages {

void showFailure(QWidget* parent, const QString& text);

// ---- for tests ----
void setTestMode(bool on);
// Texts shown since the last take, oldest first; clears the record.
QStringList takeShown();

} // namespace LauncherMessages
