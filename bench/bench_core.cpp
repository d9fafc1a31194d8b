// The shared procedures on a register of 200,000 cheques: next cheque number, payee
// completion, amount in words, and opening the keyed file.
#include "core/amountwords.h"
#include "core/bankstore.h"
#include "core/chequestore.h"
#include "core/connection.h"
#include "support/testsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

constexpr int Banks = 20;
constexpr int ChequesPerBank = 10000;

QString payee(int i)
{
    return QStringLiteral("%1%2 Traders %3").arg(QChar('A' + i % 26)).arg(QChar('a' + i / 26 % 26)).arg(i);
}

// One register, built once: 20 banks with 10,000 cheques each.
QString registerFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("register.Orv"));
        auto db = createChequeDatabase(file, "bench");
        Transaction tx(*db);
        for (int b = 0; b < Banks; ++b) {
            ChequeLayout bank;
            bank.code = b + 1;
            bank.name = QStringLiteral("Bank %1").arg(b);
            bank.chequeStart = 100000;
            bank.chequeEnd = 100000 + ChequesPerBank * 2;
            if (!BankStore(*db).insert(bank))
                qFatal("bank insert failed");
            for (int i = 0; i < ChequesPerBank; ++i) {
                Cheque c;
                c.bankName = bank.name;
                c.number = 100000 + i;
                c.payTo = payee(b * ChequesPerBank + i);
                c.amountPaise = 12345;
                if (!ChequeStore(*db).insert(c))
                    qFatal("cheque insert failed");
            }
        }
        if (!tx.commit())
            qFatal("commit failed");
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
        benchmark::DoNotOptimize(ChequeStore(db).nextChequeNo(QStringLiteral("Bank 7")).value());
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

BENCHMARK(BM_NextChequeNo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PayeeCompletion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmountInWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenKeyedFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
