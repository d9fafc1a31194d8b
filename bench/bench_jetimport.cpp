// Converting an old Jet 4.0 database of 3,000 cheques over 3 banks.
#include "import/jetimport.h"
#include "core/settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString LargeJet = QStringLiteral(TELQUOR_TEST_DATA "/jet4/large-3000.Orv");

// The whole conversion as a login does it: password check, reading, writing, renames.
void BM_ConvertLargeJetFile(benchmark::State& state)
{
    const QByteArray key = Settings::shippedValue(Settings::DatabasePassword).toUtf8();
    qint64 cheques = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cheque.Orv"));
        if (!QFile::copy(LargeJet, path)) {
            state.SkipWithError("cannot copy the Jet file");
            break;
        }
        state.ResumeTiming();
        const auto done = JetImport::convert(path, QStringLiteral("cheque.Orv"), key);
        if (!done) {
            state.SkipWithError(qPrintable(done.error()));
            break;
        }
        cheques += 3000;
    }
    state.counters["cheques/s"] = benchmark::Counter(double(cheques), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertLargeJetFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading alone, to tell libmdb's share from SQLCipher's.
void BM_ReadLargeJetFile(benchmark::State& state)
{
    for (auto _ : state) {
        const auto rows = JetImport::read(LargeJet);
        if (!rows || rows->cheques.size() != 3000) {
            state.SkipWithError("the Jet file was not read whole");
            break;
        }
        benchmark::DoNotOptimize(rows->cheques.data());
    }
}
BENCHMARK(BM_ReadLargeJetFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
