#pragma once
#include "result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The helper program, built beside the cheque program, reads the files this program did not
// write itself (a database put in place by hand, a restore copy, an old Jet file) in a process
// of its own: a library that crashes or hangs on a crafted file then ends only the helper, and
// the program refuses the file and goes on. The database key reaches it on its standard input.
namespace HelperProcess {

// Exit codes of the helper.
constexpr int Done = 0;
constexpr int Refused = 1;
constexpr int WrongPassword = 2;
constexpr int Usage = 3;

// Time limits: checking a file, and converting an old one.
constexpr int CheckMs = 120'000;
constexpr int ConvertMs = 600'000;

// The helper's path: "telquor-helper" beside the running program unless set (tests set it).
QString program();
void setProgram(const QString& path);

struct Reply {
    int exitCode = 0;
    QByteArray output;  // its standard output: the refusal in words, or the result
};

// Runs the helper with the arguments, writes input to its standard input and waits for it. A
// helper that cannot start, crashes or exceeds the time limit is a failure in plain words. On
// Linux the helper is killed when this program ends, however it ends.
Result<Reply> run(const QStringList& arguments, const QByteArray& input, int timeoutMs);

} // namespace HelperProcess
