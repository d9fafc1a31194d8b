#pragma once
#include <QString>

// The setup program the launcher starts: "Install/setup" ("Install\setup.exe" on Windows)
// below the launcher's folder.
namespace SetupProgram {

// The setup program's path below launcherFolder; a root folder gives "/Install/setup".
QString pathBelow(const QString& launcherFolder);

// Starts the program at path without waiting for it. Empty when it started, otherwise why
// it could not be started, in words for the user.
QString startDetached(const QString& path);

} // namespace SetupProgram
