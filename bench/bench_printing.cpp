// Printing from the windows: the list to print laying out and writing the PDF of 1,000
// cheques beside a bare QPainter loop drawing the same strings at the same places; the pick
// list opened over 100,000 cheques and searched, beside the raw query.
#include "core/connection.h"
#include "core/report/reportlayout.h"
#include "printing/chequereport.h"
#include "printing/chequetablemodel.h"
#include "printing/listtoprintwindow.h"
#include "printing/picklistwindow.h"
#include "printing/printingwindows.h"
#include "support/printfixture.h"
#include "support/testsupport.h"

#include "benchdata.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A database whose one bank holds count cheques, payees beginning with every letter in turn.
struct Register {
    // Creates the database, then the host window over it, adds the one bank and fills Cheque in a
    // single INSERT ... SELECT; any failure of the fill ends the benchmark through qFatal.
    explicit Register(int count)
    {
        ws.createDatabase();
        host = std::make_unique<TestHost>(ws);
        addBank(db(), 1, QStringLiteral("State Bank"));
        // The counter n runs i from 0 to ?1 - 1, so 1,000 gives 1,000 rows; its seed row 0 is
        // always there, so a count of 0 or 1 still inserts one cheque. For i = 27: Chq_No 100027,
        // date 2024-01-28, payee 'Bayee 27 Traders Private Limited', type 'A/c Payee Only' (27 % 5
        // is 2), Amount 100000 + 27 * 137 = 103699.
        Statement st = db().prepare(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1) "
            "INSERT INTO Cheque (Bank_Name, Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, Amount_Words, amt1, amt2, "
            "Remark, Printed, ToPrint, Printno) "
            "SELECT 'State Bank', 100000 + i, date('2024-01-01', '+' || (i % 366) || ' days'), "
            "CASE WHEN i % 5 = 0 THEN 'Berer' ELSE 'A/c Payee Only' END, "
            "char(65 + i % 26) || 'ayee ' || i || ' Traders Private Limited', 100000 + i * 137, 'words', "
            "'One Thousand Two Hundred', 'Thirty Four and Fifty Paise Only', '', 0, 1, 1 FROM n");
        st.bind(1, count);
        if (!st.exec())
            qFatal("cannot fill: %s", qPrintable(st.error()));
    }
    Database& db() { return ws.connection->db(); }
    Workspace& workspace() { return *host->workspace; }
    // Declared before host, so it is destroyed after it: the host made from ws goes first.
    TestWorkspace ws;
    std::unique_ptr<TestHost> host;
};

void BM_ListToPrintPdf(benchmark::State& state)
{
    Register reg(1000);
    openReportWindow(reg.workspace(), ReportWindow::ListToPrint);
    auto* list = reg.workspace().window<ListToPrintWindow>();
    auto* print = list->findChild<QPushButton*>(QStringLiteral("Command1"));
    const QString pdf = reg.ws.path(QStringLiteral("list.pdf"));
    for (auto _ : state) {
        print->click();
        ChequeReportWindow* report = reg.workspace().window<ChequeReportWindow>();
        // The path callback returns the fixed list.pdf, so every round writes over the same file.
        report->askPdfPath = [pdf] { return pdf; };
        // The PDF is written but nothing marked, so that every round prints the same 1,000.
        report->blockSignals(true);
        // One page per cheque is expected: a count other than 1,000, or a failed save, marks the
        // benchmark skipped with an error.
        if (report->pageCount() != 1000 || !report->saveAsPdf())
            state.SkipWithError("not printed");
        report->blockSignals(false);
    }
}

// The strings of the same pages drawn one by one at their places, without the engine.
void BM_BareQPainterPdf(benchmark::State& state)
{
    Register reg(1000);
    // The same 1,000 cheques, numbers 100000 to 100999, of the one bank the Register made.
    auto print = loadChequePrint(reg.db(), QStringLiteral("State Bank"), [] {
        std::vector<qint64> numbers;
        for (int i = 0; i < 1000; ++i)
            numbers.push_back(100000 + i);
        return numbers;
    }());
    // Layout is done once, outside the timed loop, so each round measures only drawBare writing
    // the PDF.
    const ReportLayout pages = layoutReport(chequeReport(print->layout, print->fonts, print->rows));
    const QString pdf = reg.ws.path(QStringLiteral("bare.pdf"));
    for (auto _ : state)
        drawBare(pages, pdf);
}

struct PickListFixture {
    PickListFixture() : reg(100000) {}
    PickListWindow* list() { return reg.workspace().window<PickListWindow>(); }
    Register reg;
};
// Made once for the pick-list cases, gone before the application.
std::unique_ptr<PickListFixture> pickFixture;
// Built on the first call, so only the pick-list cases pay for the 100,000-cheque fill; later
// calls share it.
PickListFixture& pickRegister()
{
    if (!pickFixture)
        pickFixture = std::make_unique<PickListFixture>();
    return *pickFixture;
}

void BM_PickListOpen(benchmark::State& state)
{
    PickListWindow* list = pickRegister().list();
    for (auto _ : state) {
        // Each round opens the window, checks the model holds every cheque, and closes it again
        // for the next open.
        list->open();
        if (list->model()->rows().size() != 100000)
            state.SkipWithError("not every cheque listed");
        list->close();
    }
}

// "K", then "Ka": two fills, as two keystrokes make them.
void BM_PickListSearch(benchmark::State& state)
{
    PickListWindow* list = pickRegister().list();
    list->open();
    auto* search = list->findChild<QLineEdit*>(QStringLiteral("TxtSearch"));
    for (auto _ : state) {
        search->setText(QStringLiteral("K"));
        search->setText(QStringLiteral("Ka"));
        // Outside the timer: the row count after "Ka" is recorded and the box cleared, so each
        // round types from an empty search.
        state.PauseTiming();
        state.counters["rows"] = double(list->model()->rows().size());
        search->clear();
        state.ResumeTiming();
    }
    list->close();
}

void rawQuery(benchmark::State& state, const char* sql, const QString& prefix)
{
    Database& db = pickRegister().reg.db();
    for (auto _ : state) {
        // Prepared anew each round; ?1 is bound only when a prefix is given, as the unfiltered SQL
        // has no parameter.
        Statement st = db.prepare(sql);
        if (!prefix.isEmpty())
            st.bind(1, prefix);
        int rows = 0;
        while (st.next()) {
            benchmark::DoNotOptimize(st.text(0));
            benchmark::DoNotOptimize(st.text(1));
            benchmark::DoNotOptimize(st.text(2));
            benchmark::DoNotOptimize(st.text(3));
            ++rows;
        }
        state.counters["rows"] = rows;
    }
}

void BM_RawQueryAll(benchmark::State& state)
{
    rawQuery(state, "SELECT Chq_No, Pay_To, Chq_Date, Bank_Name FROM Cheque ORDER BY Chq_No", {});
}

void BM_RawQueryPrefix(benchmark::State& state)
{
    // A prefix search as a range on Pay_To, from "Ka" up to "Ka" with the blob appended, still
    // ordered by Chq_No like the full list.
    rawQuery(state,
             "SELECT Chq_No, Pay_To, Chq_Date, Bank_Name FROM Cheque "
             "WHERE Pay_To >= ?1 AND Pay_To < ?1 || x'f48fbfbf' ORDER BY Chq_No",
             QStringLiteral("Ka"));
}

// Fixed round counts: three PDF writes, five rounds of each pick-list and raw case.
BENCHMARK(BM_ListToPrintPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareQPainterPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PickListOpen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PickListSearch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawQueryAll)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawQueryPrefix)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // This lambda is the only reset of pickFixture in the file.
    return runWindowBenchmarks(argc, argv, [] { pickFixture.reset(); });
}
