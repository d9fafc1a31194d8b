// Converting an old Jet 4.0 database: how the time grows with the cheques, beside mdb-export of
// the same file, and what the helper process adds to a login with a normal database. Plain
// timing; prints a table. The large files are unpacked from ../shared/fixtures/jet4 into a
// temporary folder.
#include "core/connection.h"
#include "core/helperprocess.h"
#include "core/settings.h"
#include "import/jetimport.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString JetFolder = QStringLiteral(TELQUOR_SHARED "/fixtures/jet4/");
constexpr int Runs = 3;

// The best of a few runs, in milliseconds, each after its untimed preparation; -1 when one failed.
double bestOf(const std::function<bool()>& run, const std::function<bool()>& prepare = [] { return true; })
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        if (!prepare())
            return -1;
        QElapsedTimer timer;
        timer.start();
        if (!run())
            return -1;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return *std::min_element(times.begin(), times.end());
}

bool mdbExport(const QString& path)
{
    for (const char* table : {"ChequeSetup", "fontsetup", "Cheque", "SizeTbl"}) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("mdb-export"), {path, QString::fromLatin1(table)});
        if (!p.waitForFinished(600'000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return false;
    }
    return true;
}

QString unpacked(const QTemporaryDir& dir, const QString& name)
{
    const QString source = JetFolder + name;
    if (!name.endsWith(QLatin1String(".gz")))
        return source;
    const QString target = dir.filePath(name.chopped(3));
    QProcess gzip;
    gzip.setStandardOutputFile(target);
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), source});
    if (!gzip.waitForFinished(120'000) || gzip.exitCode() != 0)
        return {};
    return target;
}

long maxChildRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    HelperProcess::setProgram(QStringLiteral(TELQUOR_HELPER));
    const QByteArray key = Settings::shippedValue(Settings::DatabasePassword).toUtf8();
    QTemporaryDir dir;

    std::printf("%-10s %14s %16s %16s %10s %14s\n", "cheques", "mdb-export ms", "convert ms", "login conv. ms",
                "x export", "helper RSS MB");
    const std::pair<int, const char*> files[] = {{3000, "large-3000.Orv"}, {10000, "large-10000.Orv.gz"},
                                                 {100000, "large-100000.Orv.gz"}};
    for (const auto& [cheques, name] : files) {
        const QString jet = unpacked(dir, QString::fromLatin1(name));
        if (jet.isEmpty() || !QFile::exists(jet)) {
            std::printf("%-10d cannot unpack %s\n", cheques, name);
            continue;
        }
        const double exportMs = bestOf([&] { return mdbExport(jet); });
        // In this process: reading and writing alone.
        const double convertMs = bestOf([&] {
            const QString out = dir.filePath(QStringLiteral("out.Orv"));
            QFile::remove(out);
            const bool ok = JetImport::convertInto(jet, out, key).ok();
            QFile::remove(out);
            return ok;
        });
        // As the login does it: the helper converts, the program checks, swaps and opens.
        std::unique_ptr<TestWorkspace> ws;
        const double loginMs = bestOf(
            [&] {
                const auto opened = JetImport::openConverting(*ws->connection);
                if (!opened)
                    std::fprintf(stderr, "%s\n", qPrintable(opened.error()));
                return opened.ok();
            },
            [&] {
                ws = std::make_unique<TestWorkspace>();
                return QFile::copy(jet, ws->databasePath());
            });
        ws.reset();
        std::printf("%-10d %14.1f %16.1f %16.1f %10.2f %14.1f\n", cheques, exportMs, convertMs, loginMs,
                    exportMs > 0 ? loginMs / exportMs : 0.0, double(maxChildRssKb()) / 1024.0);
    }

    // What the helper's check adds to a login with a normal database of 100,000 cheques (the
    // converted large file) and with an empty one.
    for (const bool large : {false, true}) {
        TestWorkspace ws;
        if (large) {
            const QString jet = dir.filePath(QStringLiteral("large-100000.Orv"));
            if (!QFile::copy(jet, ws.databasePath()) || !JetImport::openConverting(*ws.connection))
                continue;
        } else {
            ws.createDatabase();
        }
        const double plain = bestOf([&] { return ws.connection->open().ok(); });
        const double checked = bestOf([&] { return ws.connection->openVerified().ok(); });
        std::printf("login open, %s database: %.1f ms in process, %.1f ms with the helper's check (+%.1f ms)\n",
                    large ? "100,000-cheque" : "empty", plain, checked, checked - plain);
    }
    return 0;
}
