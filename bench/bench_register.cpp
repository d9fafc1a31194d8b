// The cheque register at 100,000 cheques and 20,000 payees: opening the cheque list, a typed
// search in its payee column, opening the entry window in Add and in Modify, the payee box's
// list; each beside the raw queries that give the same rows.
#include "core/bankstore.h"
#include "core/chequestore.h"
#include "register/chequeentrywindow.h"
#include "register/chequelistwindow.h"
#include "register/registerwindows.h"
#include "widgets/listgrid.h"
#include "support/testsupport.h"

#include "benchdata.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

namespace {

constexpr int Cheques = 100000;
constexpr int Payees = 20000;
constexpr int Banks = 20;

// Payee names spread over the alphabet: a three-letter prefix finds a few dozen cheques.
QString payeeName(int i)
{
    const int p = i % Payees;
    const char a = char('A' + p % 26), b = char('a' + (p / 26) % 26), c = char('a' + (p / 676) % 26);
    return QStringLiteral("%1%2%3 Traders %4").arg(QChar(a)).arg(QChar(b)).arg(QChar(c)).arg(p, 5, 10, QLatin1Char('0'));
}

// One register, built once, opened through the program connection with a host window.
struct Register {
    Register()
    {
        ws.createDatabase();
        Database& db = ws.connect().db();
        Transaction tx(db);
        for (int b = 1; b <= Banks; ++b) {
            ChequeLayout layout = defaultChequeLayout(b, QStringLiteral("Bank %1").arg(b, 2, 10, QLatin1Char('0')));
            layout.chequeStart = 1;
            layout.chequeEnd = 999999;
            if (!BankStore(db).insert(layout))
                qFatal("bank insert failed");
        }
        ChequeStore store(db);
        for (int i = 0; i < Cheques; ++i) {
            Cheque c;
            c.bankName = QStringLiteral("Bank %1").arg(i % Banks + 1, 2, 10, QLatin1Char('0'));
            c.number = 100000 + i / Banks;
            c.payTo = payeeName(i);
            c.type = QStringLiteral("Berer");
            c.date = QDate(2024, 1, 1).addDays(i % 365);
            c.amountPaise = 100 * (i % 5000 + 1);
            c.amountWords = QStringLiteral("Some Words Only ");
            if (!store.insert(c))
                qFatal("cheque insert failed");
        }
        if (!tx.commit())
            qFatal("commit failed");
        // TELQUOR_BENCH_CACHE_KIB: a page cache of that size, to compare with the default one.
        if (const QByteArray kib = qgetenv("TELQUOR_BENCH_CACHE_KIB"); !kib.isEmpty()
            && !db.exec(("PRAGMA cache_size = -" + QByteArray::number(kib.toInt())).constData()))
            qFatal("cache_size failed");
        host = std::make_unique<TestHost>(ws, QSize(1200, 900));
    }
    Workspace& workspace() { return *host->workspace; }
    Database& db() { return ws.connection->db(); }
    TestWorkspace ws;
    std::unique_ptr<TestHost> host;
};

// Made at first use and ended before the application, whose windows it holds.
std::unique_ptr<Register> registerFixture;

Register& reg()
{
    if (!registerFixture)
        registerFixture = std::make_unique<Register>();
    return *registerFixture;
}

// Open the list and paint it: the row count, the first page, the grid.
void BM_OpenChequeList(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state) {
        openChequeList(r.workspace());
        ChequeListWindow* list = r.workspace().window<ChequeListWindow>();
        list->repaint();
        state.PauseTiming();
        list->unload();
        state.ResumeTiming();
    }
}

void BM_OpenChequeList_RawQuery(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state) {
        ChequeStore store(r.db());
        benchmark::DoNotOptimize(store.listCount(ChequeListOrder::ByNumber, {}).value());
        benchmark::DoNotOptimize(store.listRows(ChequeListOrder::ByNumber, {}, 0, ListGridModel::PageRows).value());
    }
}

// "abc" typed into the payee column, each keystroke counted and painted; Backspace x3 between
// rounds (not timed).
void BM_TypeThreeLettersInPayeeColumn(benchmark::State& state)
{
    Register& r = reg();
    openChequeList(r.workspace());
    ChequeListWindow* list = r.workspace().window<ChequeListWindow>();
    ListGrid* grid = list->grid();
    grid->setCurrentCell(0, 1);
    qint64 found = 0;
    for (auto _ : state) {
        for (const char* key : {"a", "b", "c"}) {
            sendKey(grid, Qt::Key(QChar(key[0]).toUpper().unicode()), QLatin1String(key));
            grid->repaint();
        }
        state.PauseTiming();
        found = grid->rowCount();
        for (int i = 0; i < 3; ++i)
            sendKey(grid, Qt::Key_Backspace);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(found);
    state.counters["per_key_ms"] = benchmark::Counter(3, benchmark::Counter::kIsIterationInvariantRate
                                                             | benchmark::Counter::kInvert);
    list->unload();
}

void BM_TypeThreeLettersInPayeeColumn_RawQuery(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state) {
        ChequeStore store(r.db());
        for (const char* prefix : {"a", "ab", "abc"}) {
            benchmark::DoNotOptimize(store.listCount(ChequeListOrder::ByPayee, QLatin1String(prefix)).value());
            benchmark::DoNotOptimize(
                store.listRows(ChequeListOrder::ByPayee, QLatin1String(prefix), 0, ListGridModel::PageRows).value());
        }
    }
}

// A jump to the end of the unfiltered list (Ctrl+End): the deepest page.
void BM_JumpToLastRow(benchmark::State& state)
{
    Register& r = reg();
    openChequeList(r.workspace());
    ChequeListWindow* list = r.workspace().window<ChequeListWindow>();
    ListGrid* grid = list->grid();
    for (auto _ : state) {
        grid->refresh();  // forgets the pages read
        grid->setCurrentCell(grid->rowCount() - 1, 0);
        grid->repaint();
    }
    list->unload();
}

void openEntry(benchmark::State& state, EditMode mode)
{
    Register& r = reg();
    const std::optional<ChequeKey> key =
        mode == EditMode::Add ? std::nullopt : std::optional<ChequeKey>(ChequeKey{QStringLiteral("Bank 07"), 102500});
    for (auto _ : state) {
        openChequeEntry(r.workspace(), mode, key);
        ChequeEntryWindow* entry = r.workspace().window<ChequeEntryWindow>();
        entry->repaint();
        state.PauseTiming();
        if (mode != EditMode::Add && !entry->storedCheque())
            qFatal("cheque not loaded");
        entry->unload();
        state.ResumeTiming();
    }
}
void BM_OpenEntryAdd(benchmark::State& state) { openEntry(state, EditMode::Add); }
void BM_OpenEntryModify(benchmark::State& state) { openEntry(state, EditMode::Modify); }

// The first opening after the login: a fresh connection whose page cache holds nothing yet
// (the file itself sits in the system's cache, as it does after the login's check).
void BM_OpenEntryAddFirstAfterLogin(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state) {
        state.PauseTiming();
        r.ws.connection->close();
        if (!r.ws.connection->open())
            qFatal("reopen failed");
        state.ResumeTiming();
        openChequeEntry(r.workspace(), EditMode::Add, std::nullopt);
        ChequeEntryWindow* entry = r.workspace().window<ChequeEntryWindow>();
        entry->repaint();
        state.PauseTiming();
        entry->unload();
        state.ResumeTiming();
    }
}

// The payees' list, read when the focus first comes to the payee box of an opening.
void BM_FirstFocusOnPayeeBox(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state) {
        state.PauseTiming();
        openChequeEntry(r.workspace(), EditMode::Add, std::nullopt);
        ChequeEntryWindow* entry = r.workspace().window<ChequeEntryWindow>();
        auto* payee = entry->findChild<QComboBox*>(QStringLiteral("Combo2_0"));
        state.ResumeTiming();
        payee->setFocus();
        entry->repaint();
        state.PauseTiming();
        if (payee->count() != Payees)
            qFatal("payees not read");
        entry->unload();
        state.ResumeTiming();
    }
}

void BM_FirstFocusOnPayeeBox_RawQuery(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChequeStore(r.db()).payees().value());
}

// What the entry window reads when it opens: the banks, the next number, the cheque.
void BM_OpenEntry_RawQuery(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BankStore(r.db()).names().value());
        benchmark::DoNotOptimize(ChequeStore(r.db()).nextChequeNo(QStringLiteral("Bank 01")).ok());
        if (state.range(0))
            benchmark::DoNotOptimize(ChequeStore(r.db()).find(QStringLiteral("Bank 07"), 102500).value());
    }
}

} // namespace

BENCHMARK(BM_OpenChequeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChequeList_RawQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeThreeLettersInPayeeColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeThreeLettersInPayeeColumn_RawQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpToLastRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEntryAdd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEntryModify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEntryAddFirstAfterLogin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFocusOnPayeeBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFocusOnPayeeBox_RawQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenEntry_RawQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, [] { registerFixture.reset(); });
}
