// The helper program: reads a file the cheque program did not write itself, in a process of its
// own, so that a crash or hang on a crafted file cannot take the cheque program with it.
//   telquor-helper --verify-database FILE [--whole]   checks a cheque database
//   telquor-helper --convert-jet JETFILE NEWFILE        converts an old Jet 4.0 database
// The database key comes on standard input. Exit 0: done (a conversion prints its outcome);
// 1: refused, the reason on standard output; 2: the Jet file's password is not the key.
#include "core/connection.h"
#include "core/helperprocess.h"
#include "import/jetimport.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <sys/resource.h>

namespace {

int answer(int code, const QByteArray& text)
{
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(text);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    // A crash on a crafted file is expected here; it leaves no core file behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return HelperProcess::Usage;
    const QByteArray key = in.readAll();

    if (args.size() >= 2 && args.size() <= 3 && args[0] == QLatin1String("--verify-database")) {
        const bool whole = args.size() == 3 && args[2] == QLatin1String("--whole");
        if (args.size() == 3 && !whole)
            return HelperProcess::Usage;
        const Status checked = Connection::checkFile(args[1], key, whole ? Connection::Check::Whole : Connection::Check::Opens);
        return checked ? HelperProcess::Done : answer(HelperProcess::Refused, checked.error().toUtf8());
    }
    if (args.size() == 3 && args[0] == QLatin1String("--convert-jet")) {
        bool wrongPassword = false;
        const auto outcome = JetImport::convertInto(args[1], args[2], key, &wrongPassword);
        if (!outcome)
            return answer(wrongPassword ? HelperProcess::WrongPassword : HelperProcess::Refused, outcome.error().toUtf8());
        return answer(HelperProcess::Done, JetImport::encode(outcome.value()));
    }
    return HelperProcess::Usage;
}
