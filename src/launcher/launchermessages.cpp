#include "launchermessages.h"

#include <QMessageBox>

namespace LauncherMessages {

namespace {
bool testMode = false;
QStringList shown;
} // namespace

void showFailure(QWidget* parent, const QString& text)
{
    if (testMode) {
        shown.append(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvantis"), text, QMessageBox::Ok, parent);
    box.exec();
}

void setTestMode(bool on)
{
    testMode = on;
    shown.clear();
}

QStringList takeShown()
{
    QStringList result;
    result.swap(shown);
    return result;
}

} // namespace LauncherMessages
