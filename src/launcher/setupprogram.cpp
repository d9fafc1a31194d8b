#include "setupprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace SetupProgram {

namespace {
#ifdef Q_OS_WIN
constexpr auto RelativePath = "Install/setup.exe";
#else
constexpr auto RelativePath = "Install/setup";
#endif

QString tr(const char* text)
{
    return QCoreApplication::translate("SetupProgram", text);
}
} // namespace

QString pathBelow(const QString& launcherFolder)
{
    // QDir adds a separator only where the folder does not already end in one.
    return QDir(launcherFolder).filePath(QString::fromLatin1(RelativePath));
}

QString startDetached(const QString& path)
{
    // Checked first so that the user learns which of these it is, not just "could not start".
    const QFileInfo file(path);
    if (!file.exists())
        return tr("the file was not found");
    if (file.isDir())
        return tr("it is a folder, not a program");
    if (!file.isExecutable())
        return tr("the file is not executable");

    QProcess process;
    process.setProgram(file.absoluteFilePath());
    if (!process.startDetached())
        return tr("the system could not run it (%1)").arg(process.errorString());
    return {};
}

} // namespace SetupProgram
