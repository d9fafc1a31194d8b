// The bank list's queries and the list grid at growing table sizes.
#include "core/bankstore.h"
#include "widgets/listgrid.h"
#include "setup/banklistwindow.h"
#include "support/testsupport.h"

#include "benchdata.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <map>

namespace {

// Names spread over the alphabet, so a two-letter prefix finds about one bank in 676.
QString bankName(int i)
{
    const char a = char('A' + (i * 7) % 26);
    const char b = char('a' + (i * 11 / 26) % 26);
    return QStringLiteral("%1%2 Bank %3").arg(QChar(a)).arg(QChar(b)).arg(i, 6, 10, QLatin1Char('0'));
}

// One database per size, built once.
Database& banks(int count)
{
    static QTemporaryDir dir;
    static std::map<int, std::unique_ptr<Database>> made;
    auto& db = made[count];
    if (!db) {
        db = createChequeDatabase(dir.filePath(QStringLiteral("banks%1.Orv").arg(count)), "bench");
        Transaction tx(*db);
        BankStore store(*db);
        for (int i = 1; i <= count; ++i)
            if (!store.insert(defaultChequeLayout(i, bankName(i))))
                qFatal("insert failed");
        if (!tx.commit())
            qFatal("commit failed");
    }
    return *db;
}

// The grid's own questions: the row count and the first page.
void query(benchmark::State& state, BankStore::Order order, const QString& prefix)
{
    Database& db = banks(int(state.range(0)));
    qint64 rows = 0;
    for (auto _ : state) {
        rows = BankStore(db).listCount(order, prefix).value();
        auto page = BankStore(db).listRows(order, prefix, 0, ListGridModel::PageRows);
        benchmark::DoNotOptimize(page);
    }
    state.counters["rows"] = double(rows);
}

void BM_ListAllByCode(benchmark::State& state) { query(state, BankStore::Order::ByCode, {}); }
void BM_ListAllByName(benchmark::State& state) { query(state, BankStore::Order::ByName, {}); }
void BM_SearchName(benchmark::State& state) { query(state, BankStore::Order::ByName, QStringLiteral("ab")); }
void BM_SearchCode(benchmark::State& state) { query(state, BankStore::Order::ByCode, QStringLiteral("123")); }

// Keystrokes in the name column as the user types them: query, fill, find, select.
struct TypingGrid {
    explicit TypingGrid(Database& db)
        : grid({QStringLiteral("Bank Code"), QStringLiteral("Bank Name")}, {1510, 6000},
               bankListSource([&db]() -> Database& { return db; }))
    {
        grid.reload();
        grid.setCurrentCell(0, 1);
    }
    ListGrid grid;
};

// A narrow search: from "ab" (one bank in 676) to "abc" (none) and back.
void BM_GridSearchNarrow(benchmark::State& state)
{
    TypingGrid typing(banks(int(state.range(0))));
    sendKey(&typing.grid, Qt::Key_A, QStringLiteral("a"));
    sendKey(&typing.grid, Qt::Key_B, QStringLiteral("b"));
    for (auto _ : state) {
        sendKey(&typing.grid, Qt::Key_C, QStringLiteral("c"));
        sendKey(&typing.grid, Qt::Key_Backspace);
    }
    state.counters["rows"] = double(typing.grid.rowCount());
}

// From every bank to "a" (one in 26) and back to every bank.
void BM_GridSearchWide(benchmark::State& state)
{
    TypingGrid typing(banks(int(state.range(0))));
    for (auto _ : state) {
        sendKey(&typing.grid, Qt::Key_A, QStringLiteral("a"));
        sendKey(&typing.grid, Qt::Key_Backspace);
    }
    state.counters["rows"] = double(typing.grid.rowCount());
}

} // namespace

BENCHMARK(BM_ListAllByCode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAllByName)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchName)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSearchNarrow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSearchWide)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
