#include "helperprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace HelperProcess {

namespace {

QString& programPath()
{
    static QString path;
    return path;
}

} // namespace

QString program()
{
    if (!programPath().isEmpty())
        return programPath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("telquor-helper"));
}

void setProgram(const QString& path)
{
    programPath() = path;
}

Result<Reply> run(const QStringList& arguments, const QByteArray& input, int timeoutMs)
{
    using R = Result<Reply>;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_LINUX
    // The helper ends with this program: one left running after a kill would go on writing
    // beside the database while the next login converts it again. Runs in the child before
    // the helper starts; a program already gone by then ends the child at once.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
    });
#endif
    process.start(program(), arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(30'000))
        return R::failure(QStringLiteral("the helper program \"%1\" could not be started (%2)")
                              .arg(QDir::toNativeSeparators(program()), process.errorString()));
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5'000);
        return R::failure(QStringLiteral("reading it took longer than %1 seconds and was stopped").arg(timeoutMs / 1000));
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return R::failure(QStringLiteral("reading it ended abnormally, as it does on a damaged or crafted file"));
    Reply reply;
    reply.exitCode = process.exitCode();
    reply.output = process.readAllStandardOutput();
    if (reply.exitCode != Done && reply.exitCode != Refused && reply.exitCode != WrongPassword)
        return R::failure(QStringLiteral("the helper program ended with code %1").arg(reply.exitCode));
    return reply;
}

} // namespace HelperProcess
