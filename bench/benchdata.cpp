#include "benchdata.h"

#include "core/bankstore.h"
#include "core/chequestore.h"
#include "core/database.h"
#include "support/testsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>

QString traderName(int n)
{
    return QStringLiteral("%1%2 Traders %3").arg(QChar('A' + n % 26)).arg(QChar('a' + n / 26 % 26)).arg(n);
}

void fillRegister(Database& db, int banks, int chequesPerBank)
{
    Transaction tx(db);
    for (int b = 0; b < banks; ++b) {
        ChequeLayout bank = defaultChequeLayout(b + 1, QStringLiteral("Bank %1").arg(b));
        bank.chequeStart = 100000;
        bank.chequeEnd = 100000 + chequesPerBank * 2;
        if (!BankStore(db).insert(bank))
            qFatal("bank insert failed");
        ChequeStore cheques(db);
        for (int i = 0; i < chequesPerBank; ++i) {
            Cheque c;
            c.bankName = bank.name;
            c.number = 100000 + i;
            c.date = QDate(2024, 1, 1).addDays(i % 366);
            c.payTo = traderName(b * chequesPerBank + i);
            c.amountPaise = 1000 + 7 * i;
            c.remark = i % 2 ? QStringLiteral("12") : QStringLiteral("office rent");
            if (!cheques.insert(c))
                qFatal("cheque insert failed");
        }
    }
    if (!tx.commit())
        qFatal("commit failed");
}

int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& atExit)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initTestProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (atExit)
        atExit();
    return 0;
}
