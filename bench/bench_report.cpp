// The report engine against a bare QPainter loop drawing the same strings at the same places:
// 1,000 cheques of one bank, and a 10,000-row register with a page header and a total.
#include "core/chequeplacement.h"
#include "core/report/reportlayout.h"
#include "core/report/reportpainter.h"
#include "support/reportfixture.h"

#include "benchdata.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// All the PDFs go into one temporary folder, created on the first call as a function-local static
// and kept until the program ends. Each iteration therefore overwrites the same file.
QString pdfPath(const char* name)
{
    static QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

// The rows all belong to one bank. Numbers start at 100000 and dates cycle through 366 days from
// the start of 2024. Rows with i % 5 == 0 (0, 5, 10, …) get the second type, and every row has its
// own payee and amount: i = 10 gives number 100010 and amountPaise 101370.
std::vector<ChequeRow> cheques(int count)
{
    std::vector<ChequeRow> rows;
    for (int i = 0; i < count; ++i) {
        ChequeRow row;
        row.cheque.bankName = QStringLiteral("State Bank");
        row.cheque.number = 100000 + i;
        row.cheque.date = QDate(2024, 1, 1).addDays(i % 366);
        row.cheque.type = i % 5 ? QStringLiteral("A/c Payee Only") : QStringLiteral("Berer");
        row.cheque.payTo = QStringLiteral("Payee %1 Traders Private Limited").arg(i);
        row.cheque.amountPaise = 100000 + i * 137;
        row.cheque.amt1 = QStringLiteral("One Thousand Two Hundred");
        row.cheque.amt2 = QStringLiteral("Thirty Four and Fifty Paise Only");
        row.cheque.printNo = true;
        row.companyName = QStringLiteral("Orvantis Exports");
        row.signBy = QStringLiteral("Director");
        rows.push_back(row);
    }
    return rows;
}

ChequeLayout bank()
{
    // The default layout for code 1, with the company name shown and two items moved to fixed
    // positions, so the result differs from the default.
    ChequeLayout layout = defaultChequeLayout(1, QStringLiteral("State Bank"));
    layout.showCompanyName = true;
    layout.positions[ItemChequeNo] = {1000.0, 2600.0};
    layout.positions[ItemAmountWords2] = {640.0, 1600.0};
    return layout;
}

// Each iteration times the whole path: building the report from the rows, laying it out and
// writing the PDF. A failed write marks the run as errored instead of ending the program.
void BM_ChequesEngine(benchmark::State& state)
{
    const std::vector<ChequeRow> rows = cheques(1000);
    const ChequeLayout layout = bank();
    for (auto _ : state) {
        const ReportLayout pages = layoutReport(chequeReport(layout, ChequeFonts(), rows));
        if (!writePdf(pages, pdfPath("cheques.pdf")))
            state.SkipWithError("PDF not written");
    }
}

// The same work minus the PDF, so the gap from BM_ChequesEngine is the cost of painting.
// DoNotOptimize on the page count keeps the layout from being discarded.
void BM_ChequesLayoutOnly(benchmark::State& state)
{
    const std::vector<ChequeRow> rows = cheques(1000);
    const ChequeLayout layout = bank();
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutReport(chequeReport(layout, ChequeFonts(), rows)).pages.size());
}

void BM_ChequesBareQPainter(benchmark::State& state)
{
    // The layout is done once, before the loop, so only the painting in drawBare is timed.
    const ReportLayout pages = layoutReport(chequeReport(bank(), ChequeFonts(), cheques(1000)));
    for (auto _ : state)
        drawBare(pages, pdfPath("cheques-bare.pdf"));
}

void BM_RegisterEngine(benchmark::State& state)
{
    const RowSet rows = registerLikeRows(10000);
    const Report report = registerLikeReport();
    for (auto _ : state) {
        const ReportLayout pages = layoutReport(report, rows);
        if (!writePdf(pages, pdfPath("register.pdf")))
            state.SkipWithError("PDF not written");
        // The page count is set on every iteration, so the reported value is the last one.
        state.counters["pages"] = double(pages.pages.size());
    }
}

void BM_RegisterLayoutOnly(benchmark::State& state)
{
    const RowSet rows = registerLikeRows(10000);
    const Report report = registerLikeReport();
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutReport(report, rows).pages.size());
}

void BM_RegisterBareQPainter(benchmark::State& state)
{
    const ReportLayout pages = layoutReport(registerLikeReport(), registerLikeRows(10000));
    for (auto _ : state)
        drawBare(pages, pdfPath("register-bare.pdf"));
}

// Each benchmark runs exactly three iterations instead of a count chosen by the library, and
// reports its time in milliseconds.
BENCHMARK(BM_ChequesEngine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChequesLayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChequesBareQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterEngine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterLayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterBareQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is used unless one is already set, so the program runs without a
    // display. The QGuiApplication exists before any benchmark paints text.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
