/*
 * Benchmark support for building data, painting and running. fillRegister writes banks and their
 * cheques into a database inside one transaction. drawBare paints an already laid-out report
 * straight into a PDF with a plain QPainter, as the baseline for the engine's own painting.
 * sendKey delivers a single key press to a widget. runWindowBenchmarks sets up a QApplication the
 * way the tests do, then runs the benchmarks named on the command line.
 */
#include "benchdata.h"

#include "core/bankstore.h"
#include "core/chequestore.h"
#include "core/database.h"
#include "core/report/reportlayout.h"
#include "core/units.h"
#include "support/testsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>

namespace {

// "Ab Traders n": names spread over the alphabet, so a two-letter prefix finds one in 676.
QString traderName(int n)
{
    // The first letter cycles with n and the second with n / 26, so the two-letter prefix repeats
    // every 676 names: n = 0 gives "Aa Traders 0" and n = 27 gives "Bb Traders 27".
    return QStringLiteral("%1%2 Traders %3").arg(QChar('A' + n % 26)).arg(QChar('a' + n / 26 % 26)).arg(n);
}

} // namespace

void fillRegister(Database& db, int banks, int chequesPerBank)
{
    // Every insert runs inside this transaction, and any failed insert ends the program through
    // qFatal, so a partial register is never committed.
    Transaction tx(db);
    for (int b = 0; b < banks; ++b) {
        ChequeLayout bank = defaultChequeLayout(b + 1, QStringLiteral("Bank %1").arg(b));
        bank.chequeStart = 100000;
        // The cheque book covers twice as many numbers as are inserted, so with 10000 cheques it
        // runs from 100000 to 120000.
        bank.chequeEnd = 100000 + chequesPerBank * 2;
        if (!BankStore(db).insert(bank))
            qFatal("bank insert failed");
        ChequeStore cheques(db);
        for (int i = 0; i < chequesPerBank; ++i) {
            Cheque c;
            c.bankName = bank.name;
            c.number = 100000 + i;
            c.date = QDate(2024, 1, 1).addDays(i % 366);
            // The payee index counts across all banks, so payees never repeat: bank 2 with 10000
            // cheques per bank and i = 5 gives index 20005.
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

void drawBare(const ReportLayout& layout, const QString& path)
{
    QPdfWriter writer(path);
    // The scale computed below turns the layout's coordinates, taken to be in twips, into device
    // units of the writer.
    writer.setResolution(1440);
    writer.setPageLayout(layout.pageLayout);
    QPainter painter(&writer);
    const double scale = writer.logicalDpiY() / Units::TwipsPerInch;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        // The writer already holds a first page, so a new page is started only before the second
        // and every later one.
        if (p > 0)
            writer.newPage();
        for (const PlacedItem& item : layout.pages[p].items) {
            // A line item runs from its rect's top-left corner to its bottom-right corner.
            if (item.kind == ItemKind::Line) {
                painter.drawLine(item.rect.topLeft() * scale, item.rect.bottomRight() * scale);
                continue;
            }
            painter.setFont(item.font);
            // The i-th text line gets its own band lineHeight tall, starting at top + i *
            // lineHeight. TextDontClip lets text wider than the band still show in full.
            for (int i = 0; i < item.lines.size(); ++i)
                painter.drawText(QRectF(item.rect.left() * scale, (item.rect.top() + i * item.lineHeight) * scale,
                                        item.rect.width() * scale, item.lineHeight * scale),
                                 int(item.alignment) | Qt::AlignTop | Qt::TextDontClip, item.lines[i]);
        }
    }
}

void sendKey(QWidget* to, Qt::Key key, const QString& text)
{
    // Only the press is sent; no key release follows it.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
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
    // atExit runs after the benchmark library shuts down but while the application object still
    // exists.
    if (atExit)
        atExit();
    return 0;
}
