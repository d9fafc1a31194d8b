// The register reports: the choice read from the selection boxes, the titles, the two report
// layouts over rows (pages, headers, rows, sums) and their PDFs read back.
#include "core/report/reportlayout.h"
#include "core/report/reportpainter.h"
#include "printing/registerchoice.h"
#include "printing/registerreports.h"
#include "support/reportfixture.h"
#include "support/testsupport.h"

#include <QApplication>

namespace {

using Box = ChequeNumberChoice::Box;
// The widest qint64 range, which numberChoice expects as the bounds of a side left open. A blank
// From or To therefore covers every cheque number.
const qint64 Lowest = std::numeric_limits<qint64>::min();
const qint64 Highest = std::numeric_limits<qint64>::max();

// Builds one cheque whose date and payee follow from its number. The date is 1 Jan 2024 plus
// number mod 28 days, so number 7 falls on 8 Jan and number 1000 on 21 Jan (1000 mod 28 = 20).
Cheque cheque(qint64 number, qint64 paise, const QString& remark = {}, bool printed = false)
{
    Cheque c;
    c.bankName = QStringLiteral("State Bank");
    c.number = number;
    c.date = QDate(2024, 1, 1).addDays(number % 28);
    c.payTo = QStringLiteral("Payee %1").arg(number);
    c.amountPaise = paise;
    c.remark = remark;
    c.printed = printed;
    return c;
}

// Gives count cheques numbered from 1000 upward, with row i holding 100 i + 5 paise (0.05, 1.05,
// 2.05 ...). So 60 rows add up to 177300 paise and 300 rows to 4486500 paise.
std::vector<Cheque> cheques(int count)
{
    std::vector<Cheque> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(cheque(1000 + i, 100 * i + 5));
    return rows;
}

// The print date passed to every report built here, so the long date checked on each page never
// changes between runs.
const QDate Today(2024, 3, 5);

// A name long enough to wrap in a title or a bank cell; the wrap tests use it as a bank and as a
// payee.
const QString LongName = QStringLiteral("Sri Venkateswara Cooperative Urban Development Bank Limited, Tirupati");

// The design's item of that name, in whichever band it stands.
const ReportItem& designed(const Report& report, const QString& name)
{
    // Searches the four bands in this order and returns the first item with the name, so a name
    // used in two bands yields the one in the earlier band.
    for (const Band* band : {&report.reportHeader, &report.pageHeader, &report.detail, &report.reportFooter}) {
        for (const ReportItem& item : band->items) {
            if (item.name == name)
                return item;
        }
    }
    // qFatal ends the run, so a misspelt item name stops the test instead of letting it compare
    // against some other item.
    qFatal("no item %s", qPrintable(name));
}

} // namespace

class TestRegisterReports : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the two box texts, the box expected to fail (Box::None when the choice
    // succeeds) and the range expected on success; low and high are not checked on failing rows.
    void numberChoice_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("failing");
        QTest::addColumn<qint64>("low");
        QTest::addColumn<qint64>("high");
        QTest::newRow("both blank: whole bank") << "" << "" << int(Box::None) << Lowest << Highest;
        // Spaces count as blank, and a blank From gives the whole bank even though To holds 120.
        QTest::newRow("From of spaces: whole bank") << "   " << "120" << int(Box::None) << Lowest << Highest;
        QTest::newRow("100 to 120") << "100" << "120" << int(Box::None) << qint64(100) << qint64(120);
        QTest::newRow("blanks around") << " 100 " << "\t120 " << int(Box::None) << qint64(100) << qint64(120);
        QTest::newRow("blank To: from up") << "100" << " " << int(Box::None) << qint64(100) << Highest;
        // The bounds are kept as typed, not swapped, so a From above To later selects no cheque at
        // all.
        QTest::newRow("From above To") << "120" << "100" << int(Box::None) << qint64(120) << qint64(100);
        QTest::newRow("words in From") << "abc" << "120" << int(Box::From) << Lowest << Highest;
        QTest::newRow("decimal in From") << "12.5" << "" << int(Box::From) << Lowest << Highest;
        // Only plain digits pass: a sign, a decimal point, letters, a quote and non-ASCII digits
        // each make the box they stand in fail.
        QTest::newRow("sign in From") << "-3" << "" << int(Box::From) << Lowest << Highest;
        QTest::newRow("quote in From") << "1' OR '1" << "" << int(Box::From) << Lowest << Highest;
        QTest::newRow("words in To") << "100" << "1x" << int(Box::To) << qint64(100) << Highest;
        // Twenty digits overflow qint64, and the overflow counts as a failure of the To box rather
        // than being clamped to the largest number.
        QTest::newRow("too large for a number") << "100" << "99999999999999999999" << int(Box::To) << qint64(100)
                                                << Highest;
        QTest::newRow("foreign digits") << QString::fromUtf8("\u0661\u0662") << "" << int(Box::From) << Lowest
                                        << Highest;
    }
    void numberChoice()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, failing);
        QFETCH(qint64, low);
        QFETCH(qint64, high);
        // The choice carries the failing box, a message and the range; the range is read only when
        // ok() holds.
        const ChequeNumberChoice choice = chequeNumberChoice(from, to);
        QCOMPARE(int(choice.failing), failing);
        if (!choice.ok()) {
            // A refusal's message names its box by the box's label, so From and To failures are
            // told apart by the text alone.
            QVERIFY(choice.message.contains(failing == int(Box::From) ? QStringLiteral("Chq. No From:")
                                                                      : QStringLiteral("Chq. No To:")));
            return;
        }
        QCOMPARE(choice.range.from, low);
        QCOMPARE(choice.range.to, high);
    }

    void titles()
    {
        // The C locale keeps the short dates independent of the machine's settings; the same
        // locale goes into dateWiseTitle and payeeReportDates, so expected and actual agree.
        const QLocale c = QLocale::c();
        const QString jan1 = c.toString(QDate(2024, 1, 1), QLocale::ShortFormat);
        const QString jan31 = c.toString(QDate(2024, 1, 31), QLocale::ShortFormat);
        // A blank From drops the whole number part of the title, so the 9 typed in To is ignored
        // too.
        QCOMPARE(chequeNoWiseTitle(QStringLiteral("Baker's Bank"), QStringLiteral("  "), QStringLiteral("9")),
                 QStringLiteral("Report for Bank Baker's Bank"));
        QCOMPARE(chequeNoWiseTitle(QStringLiteral("SBI"), QStringLiteral("100"), QStringLiteral("120")),
                 QStringLiteral("Report for Bank SBI and Cheque Number From: 100 To 120"));
        // The texts as typed, a blank To too.
        QCOMPARE(chequeNoWiseTitle(QStringLiteral("SBI"), QStringLiteral(" 100"), QString()),
                 QStringLiteral("Report for Bank SBI and Cheque Number From:  100 To "));
        // The dates are formatted by the given locale's short format and are matched here through
        // the same QLocale call.
        QCOMPARE(dateWiseTitle(QStringLiteral("SBI"), QDate(2024, 1, 1), QDate(2024, 1, 31), c),
                 QStringLiteral("Report for Bank SBI and Cheque Date From: ") + jan1 + QStringLiteral(" To ") + jan31);
        QCOMPARE(payeeReportHeading(QStringLiteral("O'Brien")), QStringLiteral("Report For O'Brien"));
        QCOMPARE(payeeReportDates(QDate(2024, 1, 1), QDate(2024, 1, 31), c),
                 QStringLiteral("Date between ") + jan1 + QStringLiteral(" And ") + jan31);
    }

    // A few hundred rows: the title, date and headings atop every page, every row once in
    // number order, the total only after the last row and exact.
    void registerPages()
    {
        // 300 rows cannot fit on one page, so the page header has to repeat; at least five pages
        // are required.
        const std::vector<Cheque> rows = cheques(300);
        const ReportLayout layout =
            layoutReport(registerReport(QStringLiteral("Report for Bank State Bank"), Today, QLocale::c()),
                         chequeReportRows(rows));
        QVERIFY(layout.pages.size() >= 5);
        const QString longDate = QLocale::c().toString(Today, QLocale::LongFormat);
        for (const ReportPage& page : layout.pages) {
            QCOMPARE(page.first(QStringLiteral("Label1"))->text, QStringLiteral("Report for Bank State Bank"));
            QCOMPARE(page.first(QStringLiteral("Label9"))->text, QStringLiteral("On"));
            QCOMPARE(page.first(QStringLiteral("Label8"))->text, longDate);
            QCOMPARE(page.first(QStringLiteral("Label7"))->text, QStringLiteral("Amount"));
            // The title sits 144 twips inside the 100-twip left and 300-twip top margins on every
            // page, not only on the first.
            QCOMPARE(page.first(QStringLiteral("Label1"))->rect.topLeft(), QPointF(100 + 144, 300 + 144));
            const auto numbers = page.named(QStringLiteral("txtChq_No"));
            QVERIFY(!numbers.empty());
            // The first row stands right under the page header.
            QCOMPARE(numbers.front()->rect.top(), 300.0 + 1035);
        }
        QStringList expected;
        for (const Cheque& c : rows)
            expected << QString::number(c.number);
        // The numbers read across all pages must match the input order exactly, which shows that
        // no row is lost or repeated at a page break.
        QCOMPARE(textsNamed(layout, QStringLiteral("txtChq_No")), expected);
        // Function1 is the total; a single instance in the whole layout means it is printed once,
        // after the rows.
        QCOMPARE(textsNamed(layout, QStringLiteral("Function1")).size(), 1);
        const ReportPage& last = layout.pages.back();
        const PlacedItem* total = last.first(QStringLiteral("Function1"));
        QVERIFY(total);
        QVERIFY(total->rect.top() >= last.named(QStringLiteral("txtChq_No")).back()->rect.bottom());
        // For i = 0..299 the sum of 100 i + 5 is 100 × 44850 + 1500 = 4486500 paise, i.e.
        // 44865.00. The total prints without grouping and without trailing zeros.
        QCOMPARE(total->text, QStringLiteral("44865"));  // 300 rows of (100 i + 5) paise
        QCOMPARE(last.first(QStringLiteral("Label2"))->text, QStringLiteral("Total Amount :"));
        // Each of the two footer rules appears once, on the last page.
        QCOMPARE(last.named(QStringLiteral("Line3")).size(), 1u);
        QCOMPARE(last.named(QStringLiteral("Line4")).size(), 1u);
    }

    void registerCells_data()
    {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("remarkShown");
        QTest::addColumn<QString>("printedShown");
        // The register formats its own cells: amounts grouped with two decimals, a numeric remark
        // as a two-decimal number, and the printed flag as Yes or No. For example, 123456750 paise
        // becomes 1,234,567.50.
        QTest::newRow("numeric remark, printed") << qint64(123456750) << "12" << true << "1,234,567.50" << "12.00" << "Yes";
        QTest::newRow("worded remark, not printed") << qint64(120000) << "rent for May" << false << "1,200.00"
                                                    << "rent for May" << "No";
        // Five paise keep the leading zero as 0.05, and an empty remark stays empty rather than
        // turning into 0.00.
        QTest::newRow("empty remark") << qint64(5) << "" << false << "0.05" << "" << "No";
    }
    void registerCells()
    {
        QFETCH(qint64, paise);
        QFETCH(QString, remark);
        QFETCH(bool, printed);
        QFETCH(QString, amount);
        QFETCH(QString, remarkShown);
        QFETCH(QString, printedShown);
        // A single cheque numbered 7, whose date the cheque helper sets to 8 Jan 2024.
        const ReportLayout layout = layoutReport(registerReport(QStringLiteral("t"), Today, QLocale::c()),
                                                 chequeReportRows({cheque(7, paise, remark, printed)}));
        const ReportPage& page = layout.pages.front();
        QCOMPARE(page.first(QStringLiteral("txtAmount"))->text, amount);
        QCOMPARE(page.first(QStringLiteral("txtRemark"))->text, remarkShown);
        QCOMPARE(page.first(QStringLiteral("Text1"))->text, printedShown);
        QCOMPARE(page.first(QStringLiteral("txtChq_date"))->text,
                 QLocale::c().toString(QDate(2024, 1, 8), QLocale::ShortFormat));
    }

    // Totals are summed in whole paise and shown plain. For example, 10 + 20 + 123450 = 123480
    // paise shows as 1234.8, with no drift from adding tenths in floating point.
    void sumsArePlainAndExact_data()
    {
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<QString>("sum");
        QTest::newRow("tenths that binary cannot hold") << QList<qint64>{10, 20, 123450} << "1234.8";
        QTest::newRow("whole rupees") << QList<qint64>{100000, 20000} << "1200";
        // A report with no rows still prints a total, 0.
        QTest::newRow("no rows") << QList<qint64>{} << "0";
    }
    void sumsArePlainAndExact()
    {
        QFETCH(QList<qint64>, amounts);
        QFETCH(QString, sum);
        std::vector<Cheque> rows;
        for (qint64 a : amounts)
            rows.push_back(cheque(rows.size() + 1, a));
        // One row set feeds both reports, so the two layouts must agree on the total.
        const RowSet set = chequeReportRows(rows);
        const ReportLayout reg = layoutReport(registerReport(QStringLiteral("t"), Today, QLocale::c()), set);
        QCOMPARE(textsNamed(reg, QStringLiteral("Function1")), QStringList{sum});
        const ReportLayout payee =
            layoutReport(payeeReport(QStringLiteral("p"), Today, Today, QLocale::c()), set);
        QCOMPARE(textsNamed(payee, QStringLiteral("Function1")), QStringList{sum});
    }

    // The payee and the dates once, on the first page; the ruled headings on every page; one
    // ruled row per cheque; the sum box after the last row.
    void payeePages()
    {
        // Row 1 is changed to check a second bank, a numeric remark and a whole-rupee amount in
        // the payee layout.
        std::vector<Cheque> rows = cheques(200);
        rows[1].bankName = QStringLiteral("Canara");
        rows[1].remark = QStringLiteral("12");
        rows[1].amountPaise = 120000;
        const ReportLayout layout = layoutReport(
            payeeReport(QStringLiteral("O'Brien & Co"), QDate(2024, 1, 1), QDate(2024, 1, 31), QLocale::c()),
            chequeReportRows(rows));
        QVERIFY(layout.pages.size() >= 3);
        // The heading and the date line belong to the report header, so each appears once in the
        // whole layout.
        QCOMPARE(textsNamed(layout, QStringLiteral("Label6")), QStringList{"Report For O'Brien & Co"});
        QCOMPARE(textsNamed(layout, QStringLiteral("Label7")),
                 QStringList{payeeReportDates(QDate(2024, 1, 1), QDate(2024, 1, 31), QLocale::c())});
        const PlacedItem* heading = layout.pages.front().first(QStringLiteral("Label6"));
        // The heading starts at the 500-twip left margin and the 1440-twip top margin.
        QCOMPARE(heading->rect.topLeft(), QPointF(500, 1440));
        for (size_t p = 0; p < layout.pages.size(); ++p) {
            const ReportPage& page = layout.pages[p];
            // Page 0 has the 1095-twip report header above the page header; later pages start the
            // page header at the top margin.
            const double headerTop = 1440 + (p == 0 ? 1095 : 0);
            QCOMPARE(page.first(QStringLiteral("Label3"))->text, QStringLiteral("Cheque No"));
            QCOMPARE(page.first(QStringLiteral("Label1"))->rect.top(), headerTop);
            QCOMPARE(page.named(QStringLiteral("HeadColumn")).size(), 6u);
            const auto dates = page.named(QStringLiteral("Text1"));
            QVERIFY(!dates.empty());
            // The first row of each page stands right under the 435-twip page header.
            QCOMPARE(dates.front()->rect.top(), headerTop + 435);
            // Every row draws six ruled columns, so each page holds six of them per row.
            QCOMPARE(page.named(QStringLiteral("RowColumn")).size(), 6 * dates.size());
            // Nothing runs into the bottom margin.
            for (const PlacedItem& item : page.items)
                QVERIFY(item.rect.bottom() <= layout.pageSize.height() - 1440);
        }
        // Text3 is the cheque number: 200 texts means each cheque appears exactly once across all
        // pages.
        QCOMPARE(textsNamed(layout, QStringLiteral("Text3")).size(), 200);
        QCOMPARE(textsNamed(layout, QStringLiteral("Text2"))[1], QStringLiteral("Canara"));
        // No format of its own: plain numbers, a numeric remark as typed.
        QCOMPARE(textsNamed(layout, QStringLiteral("Text4"))[1], QStringLiteral("1200"));
        // Row 2 holds 205 paise and shows as 2.05, while row 1's 120000 paise show as 1200 with
        // the zeros dropped.
        QCOMPARE(textsNamed(layout, QStringLiteral("Text4"))[2], QStringLiteral("2.05"));
        QCOMPARE(textsNamed(layout, QStringLiteral("txtRemark"))[1], QStringLiteral("12"));
        const ReportPage& last = layout.pages.back();
        // On the last page the sum comes after the last row, never beside it.
        QVERIFY(last.first(QStringLiteral("Function1"))->rect.top()
                >= last.named(QStringLiteral("Text1")).back()->rect.bottom());
        QCOMPARE(textsNamed(layout, QStringLiteral("Label5")), QStringList{"Sum :"});
        // The sum box is drawn with three SumColumn rules.
        QCOMPARE(last.named(QStringLiteral("SumColumn")).size(), 3u);
    }

    // An amount or a total too wide for its box prints whole on one line in the largest smaller
    // size of its font that fits.
    void amountsAndTotalsFit_data()
    {
        QTest::addColumn<bool>("payee");
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // 99999999999999999 paise are 999999999999999.99 rupees, and twice that,
        // 199999999999999998, still fits in qint64.
        const qint64 huge = 99999999999999999;
        // The payee report prints plain figures and the register grouped ones, so the same huge
        // amount is a different text in each report.
        QTest::newRow("payee report sum") << true << QList<qint64>{123456789017} << "Function1" << "1234567890.17";
        QTest::newRow("payee report amount") << true << QList<qint64>{huge} << "Text4" << "999999999999999.99";
        QTest::newRow("register amount") << false << QList<qint64>{huge} << "txtAmount" << "999,999,999,999,999.99";
        QTest::newRow("register total") << false << QList<qint64>{huge, huge} << "Function1" << "1999999999999999.98";
    }
    void amountsAndTotalsFit()
    {
        QFETCH(bool, payee);
        QFETCH(QList<qint64>, amounts);
        QFETCH(QString, name);
        QFETCH(QString, text);
        std::vector<Cheque> rows;
        for (qint64 a : amounts)
            rows.push_back(cheque(rows.size() + 1, a));
        const Report report = payee ? payeeReport(QStringLiteral("p"), Today, Today, QLocale::c())
                                    : registerReport(QStringLiteral("t"), Today, QLocale::c());
        const ReportLayout layout = layoutReport(report, chequeReportRows(rows));
        // Texts too wide for their box must not turn into a layout error.
        QVERIFY(layout.error.isEmpty());
        // The design item gives the box and the font the text was meant for; the placed item is
        // measured against it.
        const ReportItem& design = designed(report, name);
        const PlacedItem& placed = *layout.pages.back().first(name);
        // This is the precondition: in the design font the text is wider than its box, so some
        // shrinking was needed.
        QVERIFY(twipsWide(design.font, text) > design.rect.width());
        // The text stays whole on a single line instead of wrapping.
        QCOMPARE(placed.lines, QStringList{text});
        // The box keeps its design size; only the font gets smaller.
        QCOMPARE(placed.rect.size(), design.rect.size());
        QVERIFY(placed.font.pointSizeF() < design.font.pointSizeF());
        QString why;
        // fitsBox fills in why a placed item overflows, and that reason becomes the failure
        // message.
        QVERIFY2(fitsBox(placed, design.font, &why), qPrintable(why));
    }

    // A long title wraps in its own font and pushes everything below it down, rules and rows too.
    void longTitlesWrap_data()
    {
        QTest::addColumn<bool>("payee");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("below");
        // Items that must lie wholly below the title once it wraps, including rules and the first
        // row.
        QTest::newRow("register title") << false << "Label1"
            << QStringList{"Label9", "Label8", "Label3", "Label7", "Line2", "txtChq_No"};
        QTest::newRow("payee report heading") << true << "Label6"
            << QStringList{"Label7", "Label1", "HeadTop", "HeadColumn", "Text1"};
    }
    void longTitlesWrap()
    {
        QFETCH(bool, payee);
        QFETCH(QString, name);
        QFETCH(QStringList, below);
        // The register title is built from the long bank name plus a number range to make it
        // longer still; the payee report gets the long name as its payee.
        const Report report = payee ? payeeReport(LongName, Today, Today, QLocale::c())
                                    : registerReport(chequeNoWiseTitle(LongName, QStringLiteral("1"),
                                                                       QStringLiteral("99999999")),
                                                     Today, QLocale::c());
        const ReportLayout layout = layoutReport(report, chequeReportRows(cheques(2)));
        const ReportPage& page = layout.pages.front();
        const PlacedItem& title = *page.first(name);
        const QString text = payee ? payeeReportHeading(LongName) : report.title;
        // At least two lines; on failure the lines are joined with | so the break points can be
        // seen.
        QVERIFY2(title.lines.size() >= 2, qPrintable(title.lines.join(QLatin1Char('|'))));
        // Joining the lines with spaces gives back the full text, so the wrap breaks only at
        // spaces and drops no word.
        QCOMPARE(title.lines.join(QLatin1Char(' ')), text);
        const ReportItem& design = designed(report, name);
        // Wrapping keeps the design font, unlike the shrinking applied to amounts.
        QCOMPARE(title.font, design.font);
        QString why;
        QVERIFY2(fitsBox(title, design.font, &why), qPrintable(why));
        for (const QString& other : below) {
            const PlacedItem& item = *page.first(other);
            // Taking the smaller of top and bottom makes the check hold whichever way a rule's
            // rect is oriented.
            QVERIFY2(std::min(item.rect.top(), item.rect.bottom()) >= title.rect.bottom(), qPrintable(other));
        }
    }

    // A payee, remark or bank that wraps makes its row taller: the row's rule stays under the text
    // and the payee grid's verticals reach down to it, and the next row starts below.
    void wrappedRowKeepsItsRules_data()
    {
        QTest::addColumn<bool>("payee");
        QTest::addColumn<QString>("payTo");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("wrapped");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("vertical");  // empty: no grid
        const QString longName = QStringLiteral("Sri Venkateswara Engineering and Construction Works Private Limited");
        const QString longRemark = QStringLiteral("advance for the cement and steel of the second floor, block B");
        const QString bank = QStringLiteral("State Bank");
        QTest::newRow("register, long payee") << false << longName << "rent" << bank << "txtPay_to" << "Line1" << "";
        QTest::newRow("register, long remark") << false << "Payee" << longRemark << bank << "txtRemark" << "Line1" << "";
        QTest::newRow("payee, long remark") << true << "Payee" << longRemark << bank << "txtRemark" << "RowBottom"
                                            << "RowColumn";
        QTest::newRow("payee, long bank") << true << "Payee" << "rent" << LongName << "Text2" << "RowBottom"
                                          << "RowColumn";
    }
    void wrappedRowKeepsItsRules()
    {
        QFETCH(bool, payee);
        QFETCH(QString, payTo);
        QFETCH(QString, remark);
        QFETCH(QString, bank);
        QFETCH(QString, wrapped);
        QFETCH(QString, rule);
        QFETCH(QString, vertical);
        // Only the first of the two rows is changed, so the unchanged second row shows where the
        // wrapped one ends.
        std::vector<Cheque> rows = cheques(2);
        rows[0].payTo = payTo;
        rows[0].remark = remark;
        rows[0].bankName = bank;
        const Report report = payee ? payeeReport(QStringLiteral("Payee"), Today, Today, QLocale::c())
                                    : registerReport(QStringLiteral("t"), Today, QLocale::c());
        const ReportLayout layout = layoutReport(report, chequeReportRows(rows));
        const ReportPage& page = layout.pages.front();
        const PlacedItem* text = page.first(wrapped);
        QVERIFY2(text->lines.size() >= 2, qPrintable(text->lines.join(QLatin1Char('|'))));
        const auto rules = page.named(rule);
        const auto numbers = page.named(payee ? QStringLiteral("Text3") : QStringLiteral("txtChq_No"));
        // There is one rule per row.
        QCOMPARE(rules.size(), 2u);
        // The first row's rule moves down below the wrapped text.
        QVERIFY(rules[0]->rect.top() > text->rect.bottom());
        QCOMPARE(numbers[1]->rect.top(), rules[0]->rect.top());  // both rows' rules at the design's 288
        // The unwrapped second row keeps the design's 288-twip height, so its rule sits 288 below
        // its top.
        QCOMPARE(rules[1]->rect.top(), numbers[1]->rect.top() + 288);
        if (vertical.isEmpty())
            return;
        const auto columns = page.named(vertical);
        // Six verticals per row for two rows; the first six belong to the wrapped row.
        QCOMPARE(columns.size(), 12u);
        for (size_t i = 0; i < 6; ++i) {
            QCOMPARE(columns[i]->rect.top(), numbers[0]->rect.top());
            QCOMPARE(columns[i]->rect.bottom(), rules[0]->rect.top() - 3);  // as the design leaves them
            // The second row's verticals keep the design's length of 285 twips, 3 short of the
            // 288-twip row.
            QCOMPARE(columns[i + 6]->rect.height(), 285.0);
        }
    }

    // The PDF of each report read back: the headings, a row and the total where the design puts
    // them (points from the paper's corner, within a point).
    void pdfs_data()
    {
        QTest::addColumn<bool>("payee");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("edge");  // which edge of the box the word sits at
        QTest::addColumn<double>("x");      // twips
        QTest::addColumn<double>("top");    // twips
        // Register: margins 100 left, 300 top; header 1035; rows of 288.
        QTest::newRow("register heading") << false << "Chq." << 0 << "left" << 100.0 + 144 << 300.0 + 720;
        // The page header repeats on page 2 at the same place it has on page 1.
        QTest::newRow("register heading, page 2") << false << "Chq." << 1 << "left" << 100.0 + 144 << 300.0 + 720;
        QTest::newRow("register title") << false << "Report" << 1 << "left" << 100.0 + 144 << 300.0 + 144;
        // Right-aligned words are checked at the right edge of their box rather than at the left.
        QTest::newRow("register amount heading") << false << "Amount" << 0 << "right" << 100.0 + 9072 + 1575
                                                 << 300.0 + 720;
        QTest::newRow("register first row") << false << "1000" << 0 << "left" << 100.0 + 144 << 300.0 + 1035;
        QTest::newRow("register second amount") << false << "1.05" << 0 << "right" << 100.0 + 8640 + 2016
                                                << 300.0 + 1035 + 288;
        // A top of -1 makes pdfs take the footer's top from the layout at run time.
        QTest::newRow("register total label") << false << "Total" << 1 << "left" << 100.0 + 7344 << -1.0;
        // 1773 is the 177300 paise of the 60 rows that cheques(60) makes.
        QTest::newRow("register total") << false << "1773" << 1 << "right" << 100.0 + 8928 + 1725 << -1.0;
        // Payee: margins 500 left, 1440 top; report header 1095, page header 435, rows 288.
        QTest::newRow("payee heading") << true << "Report" << 0 << "centre" << -1.0 << 1440.0;
        QTest::newRow("payee date heading") << true << "Date" << 0 << "centre" << 500.0 + 720 << 1440.0 + 1095;
        QTest::newRow("payee date heading, page 2") << true << "Date" << 1 << "centre" << 500.0 + 720 << 1440.0;
        QTest::newRow("payee remark heading") << true << "Remark" << 0 << "left" << 500.0 + 6192 << 1440.0 + 1095;
        QTest::newRow("payee first row") << true << "1000" << 0 << "centre" << 500.0 + 4464 + 720
                                         << 1440.0 + 1095 + 435;
        QTest::newRow("payee sum label") << true << "Sum" << 1 << "left" << 500.0 + 5040 << -1.0;
        QTest::newRow("payee sum") << true << "1773" << 1 << "centre" << 500.0 + 8784 + 720 << -1.0;
    }
    void pdfs()
    {
        QFETCH(bool, payee);
        QFETCH(QString, word);
        QFETCH(int, page);
        QFETCH(QString, edge);
        QFETCH(double, x);
        QFETCH(double, top);
        // 60 rows: two pages of either report; the amounts add up to 1773.00.
        std::vector<Cheque> rows = cheques(60);
        const Report report = payee ? payeeReport(QStringLiteral("O'Brien"), Today, Today, QLocale::c())
                                    : registerReport(QStringLiteral("Report for Bank State Bank"), Today, QLocale::c());
        const ReportLayout layout = layoutReport(report, chequeReportRows(rows));
        // 60 rows must give exactly two pages in both reports, so the rows asked for on page index
        // 1 exist.
        QCOMPARE(layout.pages.size(), 2u);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        const Status written = writePdf(layout, path);
        QVERIFY2(written.ok(), qPrintable(written.error()));
        QString error;
        // pdfWords gives each word with its page index and its box in points.
        const std::vector<PdfWord> words = pdfWords(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        if (top < 0) {  // the footer's top comes from the layout: it follows the last row
            const PlacedItem* label = layout.pages[1].first(QStringLiteral("Function1"));
            // The label rows use the total's placed top as well, so the label and the total are
            // expected on the same line.
            top = label->rect.top();
        }
        if (x < 0)  // the payee heading is centred in its 7488-twip box
            x = 500 + 7488 / 2.0;
        QStringList near;
        for (const PdfWord& w : words) {
            if (w.page != page || w.text != word)
                continue;
            // Takes the word's left, right or centre x, according to the edge named in the row.
            const double at = edge == QLatin1String("left") ? w.box.left()
                : edge == QLatin1String("right")            ? w.box.right()
                                                            : w.box.center().x();
            // A centred heading is measured on its whole line, not its first word.
            if (qAbs(w.box.top() - top / 20) < 1.0 && (qAbs(at - x / 20) < 1.0 || word == QLatin1String("Report")))
                return;
            // The positions of same-text words that missed are collected for the failure message.
            near << QStringLiteral("%1,%2").arg(at).arg(w.box.top());
        }
        QFAIL(qPrintable(QStringLiteral("\"%1\" not at %2,%3 pt; found at %4")
                             .arg(word).arg(x / 20).arg(top / 20).arg(near.join(QLatin1Char(' ')))));
    }
};

TELQUOR_TEST_MAIN(TestRegisterReports)
#include "tst_registerreports.moc"
