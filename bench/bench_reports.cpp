// The register reports on a register of 100,000 cheques (10 banks of 10,000): reading one bank's
// register, laying it out and writing its PDF, beside a bare QPainter loop that draws the same
// strings at the same places into a PDF; and filling the payee box with every cheque's payee.
#include "core/chequestore.h"
#include "core/report/reportlayout.h"
#include "core/report/reportpainter.h"
#include "printing/payeereportwindow.h"
#include "printing/registerreports.h"
#include "support/testsupport.h"

#include "benchdata.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int Banks = 10;
constexpr int ChequesPerBank = 10000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The register, built once.
TestWorkspace& workspace()
{
    static TestWorkspace* ws = [] {
        auto* w = new TestWorkspace;
        w->createDatabase();
        fillRegister(w->connect().db(), Banks, ChequesPerBank);
        return w;
    }();
    return *ws;
}

std::vector<Cheque> bankRegister()
{
    auto rows = ChequeStore(workspace().connection->db())
                    .listByNumber(QStringLiteral("Bank 3"), std::numeric_limits<qint64>::min(),
                                  std::numeric_limits<qint64>::max());
    if (!rows || rows->size() != size_t(ChequesPerBank))
        qFatal("register query failed");
    return *rows;
}

Report bankReport()
{
    return registerReport(QStringLiteral("Report for Bank Bank 3"), QDate(2024, 3, 5), QLocale::c());
}

void BM_RegisterQuery(benchmark::State& state)
{
    workspace();
    for (auto _ : state)
        benchmark::DoNotOptimize(bankRegister());
}

void BM_RegisterLayout(benchmark::State& state)
{
    const RowSet rows = chequeReportRows(bankRegister());
    for (auto _ : state) {
        const ReportLayout layout = layoutReport(bankReport(), rows);
        state.counters["pages"] = double(layout.pages.size());
    }
}

void BM_RegisterLayoutAndPdf(benchmark::State& state)
{
    const RowSet rows = chequeReportRows(bankRegister());
    const QString path = folder().filePath(QStringLiteral("register.pdf"));
    for (auto _ : state) {
        const ReportLayout layout = layoutReport(bankReport(), rows);
        if (!writePdf(layout, path))
            qFatal("pdf failed");
    }
    state.counters["bytes"] = double(QFile(path).size());
}

// The same strings at the same places, fonts and lines, drawn by a plain loop: the floor that
// the engine's painting is measured against (the layout is done before the clock starts).
void BM_BareQPainterPdf(benchmark::State& state)
{
    const ReportLayout layout = layoutReport(bankReport(), chequeReportRows(bankRegister()));
    const QString path = folder().filePath(QStringLiteral("bare.pdf"));
    for (auto _ : state)
        drawBare(layout, path);
    state.counters["bytes"] = double(QFile(path).size());
}

// What the payee window's load does for its box: every cheque's payee into the box's model.
void BM_PayeeBoxFill(benchmark::State& state)
{
    TestWorkspace& ws = workspace();
    static TestHost* host = new TestHost(ws);
    for (auto _ : state) {
        PayeeReportWindow* window = host->workspace->open<PayeeReportWindow>();
        state.counters["entries"] = window->findChild<QComboBox*>(QStringLiteral("Combo1"))->count();
        window->unload();
    }
}

} // namespace

BENCHMARK(BM_RegisterQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterLayoutAndPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQPainterPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayeeBoxFill)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
