// The shared procedures on a register of 200,000 cheques: next cheque number, payee
// completion, amount in words, opening the keyed file; a cheque lookup through the statement
// cache against the raw query, and a listing of the register by page cache size.
#include "core/amountwords.h"
#include "core/chequestore.h"
#include "core/connection.h"
#include "support/testsupport.h"

#include "benchdata.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <map>

namespace {

constexpr int Banks = 20;
constexpr int ChequesPerBank = 10000;

// One register, built once: 20 banks with 10,000 cheques each.
QString registerFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("register.Orv"));
        fillRegister(*createChequeDatabase(file, "bench"), Banks, ChequesPerBank);
        return file;
    }();
    return path;
}

Database& registerDb()
{
    static auto db = std::move(Database::open(registerFile(), "bench").value());
    return *db;
}

void BM_NextChequeNo(benchmark::State& state)
{
    Database& db = registerDb();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChequeStore(db).nextChequeNo(QStringLiteral("Bank 7")).ok());
}

void BM_PayeeCompletion(benchmark::State& state)
{
    Database& db = registerDb();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChequeStore(db).firstStartingWith(ChequeTextColumn::PayTo, QStringLiteral("Kd Tr")));
}

void BM_AmountInWords(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(amountInWords(QStringLiteral("12345678.90")));
}

// Opening costs the key derivation; the program does it once per session.
void BM_OpenKeyedFile(benchmark::State& state)
{
    const QString file = registerFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(Connection::openFile(file, "bench").ok());
}

const char* const LookupSql =
    "SELECT Bank_Name, Chq_No, Chq_Date, Chq_Type, Pay_To, Amount, Amount_Words, amt1, amt2, "
    "Remark, Printed, ToPrint, Printno FROM Cheque WHERE Bank_Name = ?1 AND Chq_No = ?2";

// The same file on a handle of its own, for the raw figures.
sqlite3* rawHandle()
{
    static sqlite3* handle = [] {
        sqlite3* h = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(registerFile()).constData(), &h, SQLITE_OPEN_READWRITE, nullptr)
                != SQLITE_OK
            || sqlite3_key(h, "bench", 5) != SQLITE_OK)
            qFatal("raw open failed");
        sqlite3_exec(h, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
        return h;
    }();
    return handle;
}

qint64 readRawRow(sqlite3_stmt* st)
{
    qint64 sum = 0;
    for (int c = 0; c < 13; ++c)
        sum += sqlite3_column_bytes(st, c) + sqlite3_column_int64(st, c);
    return sum;
}

// One cheque by bank and number through the store (statement from the cache, values as Qt types).
void BM_ChequeLookupStore(benchmark::State& state)
{
    Database& db = registerDb();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChequeStore(db).find(QStringLiteral("Bank 7"), 100000 + (i++ * 7919) % ChequesPerBank));
}

// The same lookup on the raw C API, prepared and finalized each time (the cost before the cache).
void BM_ChequeLookupRawPrepareEachTime(benchmark::State& state)
{
    sqlite3* h = rawHandle();
    int i = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, LookupSql, -1, &st, nullptr);
        sqlite3_bind_text(st, 1, "Bank 7", -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, 100000 + (i++ * 7919) % ChequesPerBank);
        if (sqlite3_step(st) == SQLITE_ROW)
            benchmark::DoNotOptimize(readRawRow(st));
        sqlite3_finalize(st);
    }
}

// The floor: the raw C API with the statement prepared once.
void BM_ChequeLookupRawPreparedOnce(benchmark::State& state)
{
    sqlite3* h = rawHandle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, LookupSql, -1, &st, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, "Bank 7", -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, 100000 + (i++ * 7919) % ChequesPerBank);
        if (sqlite3_step(st) == SQLITE_ROW)
            benchmark::DoNotOptimize(readRawRow(st));
    }
    sqlite3_finalize(st);
}

// Every cheque by payee (the list's order, on its covering index); argument: page cache in KiB.
void BM_ListRegisterByPayee(benchmark::State& state)
{
    static std::map<int64_t, std::unique_ptr<Database>> opened;
    auto& db = opened[state.range(0)];
    if (!db) {
        db = std::move(Database::open(registerFile(), "bench").value());
        const QByteArray pragma = "PRAGMA cache_size=-" + QByteArray::number(qint64(state.range(0)));
        if (!db->exec(pragma.constData()))
            qFatal("pragma failed");
    }
    qint64 rows = 0;
    for (auto _ : state) {
        Statement st = db->prepare("SELECT Chq_No, Pay_To, Bank_Name FROM Cheque ORDER BY Pay_To, Chq_No, Bank_Name");
        rows = 0;
        while (st.next()) {
            benchmark::DoNotOptimize(st.text(1));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}

BENCHMARK(BM_NextChequeNo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PayeeCompletion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmountInWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenKeyedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChequeLookupStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChequeLookupRawPrepareEachTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChequeLookupRawPreparedOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListRegisterByPayee)->Arg(2000)->Arg(65536)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
