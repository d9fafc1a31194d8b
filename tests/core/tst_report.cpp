// The report engine: value formats, layout into pages, and the PDF read back.
#include "core/report/reportlayout.h"
#include "core/report/reportpainter.h"
#include "support/reportfixture.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <limits>

// Registers the optional decimal with Qt's meta-type system so QTest::addColumn and QFETCH can
// carry it as a data column; without it the decimalParse rows would not compile.
Q_DECLARE_METATYPE(std::optional<Decimal>)

namespace {

// Sets the size with setPointSizeF, so later checks on pointSizeF compare exactly against the
// asked size, e.g. the 12.0 checked in growingAndShrinkingBoxes.
QFont arial(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

// Uses the C locale so separators do not follow the machine's settings. The report has one detail
// field named "value", bound to the given column, 240 high in a 300 band. sumIsExact adds its own
// footer to it.
Report oneColumnReport(const QString& column)
{
    Report report;
    report.locale = QLocale::c();
    const QFont font = arial(10);
    report.detail.height = 300;
    report.detail.items.push_back(ReportItem::field(QStringLiteral("value"), {0, 0, 2000, 240}, column, font));
    return report;
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies rows to the slot of the same
// name, which reads them with QFETCH.
class TestReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // As these rows pair them, a Decimal holds the digits as one integer and the count of digits
    // after the point, so "12.50" keeps its trailing zero as {1250, 2}. Blanks around the text and
    // a missing digit on either side of the point are accepted. Eighteen digits parse but nineteen
    // do not, even though that 19-digit value is below the qint64 maximum, so the limit is a digit
    // count. Exponents, group separators, a lone point, empty text and words give no value.
    void decimalParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Decimal>>("expected");
        QTest::newRow("paise") << "12.50" << std::optional(Decimal{1250, 2});
        QTest::newRow("negative whole") << "-3" << std::optional(Decimal{-3, 0});
        QTest::newRow("blanks and point only decimals") << " .5 " << std::optional(Decimal{5, 1});
        QTest::newRow("trailing point") << "12." << std::optional(Decimal{12, 0});
        QTest::newRow("eighteen digits") << "123456789012345678" << std::optional(Decimal{123456789012345678, 0});
        QTest::newRow("nineteen digits") << "1234567890123456789" << std::optional<Decimal>();
        QTest::newRow("exponent") << "1e5" << std::optional<Decimal>();
        QTest::newRow("grouped") << "1,234" << std::optional<Decimal>();
        QTest::newRow("point alone") << "." << std::optional<Decimal>();
        QTest::newRow("empty") << "" << std::optional<Decimal>();
        QTest::newRow("words") << "rent" << std::optional<Decimal>();
    }
    void decimalParse()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Decimal>, expected);
        // Comparing the optionals means a row expecting nothing fails if parse returns any value.
        QCOMPARE(Decimal::parse(text), expected);
    }

    // Formats and locales travel as int and locale name, so no extra meta-types are needed. The
    // rounding rows show half away from zero at the second decimal: 1.005 gives 1.01 and -1.005
    // gives -1.01. 999.995 rounds to 1000.00 before grouping, giving "1,000.00". Because the
    // Decimal is exact, 1.005 really is a tie here. Plain drops trailing zeros and the point but
    // still uses the locale's decimal mark, as "1234,5" for de_DE shows.
    void formatNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        const int grouped = int(NumberFormat::Grouped2), xx = int(NumberFormat::XXGrouped2);
        const int fixed = int(NumberFormat::Fixed2), plain = int(NumberFormat::Plain);
        QTest::newRow("grouped millions") << "1234567.5" << grouped << "C" << "1,234,567.50";
        QTest::newRow("grouped below thousand") << "999" << grouped << "C" << "999.00";
        QTest::newRow("grouped paise only") << "0.05" << grouped << "C" << "0.05";
        QTest::newRow("grouped negative") << "-1234.5" << grouped << "C" << "-1,234.50";
        QTest::newRow("grouped rounds half up") << "1.005" << grouped << "C" << "1.01";
        QTest::newRow("grouped rounds half away below zero") << "-1.005" << grouped << "C" << "-1.01";
        QTest::newRow("grouped carries into thousands") << "999.995" << grouped << "C" << "1,000.00";
        QTest::newRow("grouped by the locale") << "1234567.5" << grouped << "de_DE" << "1.234.567,50";
        QTest::newRow("XX") << "1234.5" << xx << "C" << "XX1,234.50";
        QTest::newRow("fixed") << "1234567.5" << fixed << "C" << "1234567.50";
        QTest::newRow("plain drops trailing zeros") << "1234.50" << plain << "C" << "1234.5";
        QTest::newRow("plain whole") << "1200.00" << plain << "C" << "1200";
        QTest::newRow("plain zero") << "0.00" << plain << "C" << "0";
        QTest::newRow("plain no grouping") << "1234567" << plain << "C" << "1234567";
        QTest::newRow("plain by the locale") << "1234.5" << plain << "de_DE" << "1234,5";
    }
    void formatNumber()
    {
        QFETCH(QString, number);
        QFETCH(int, format);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // Every number in the rows is a valid decimal, so the parsed optional is dereferenced
        // without a check.
        QCOMPARE(::formatNumber(*Decimal::parse(number), NumberFormat(format), QLocale(locale)), expected);
    }

    // Decimal::paise(123450) is 1234.50, which General shows as "1234.5". A string that parses as
    // a number is formatted like one, while words pass through unchanged. The double 0.1 + 0.2 is
    // slightly above 0.3 but still prints "0.30" at two places. A null variant gives an empty
    // text. A typed but null bool also gives an empty text, which differs from false ("No"). An
    // integer flag of 1 reads as true.
    void formatValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        const QVariant amount = QVariant::fromValue(Decimal::paise(123450));
        const QDate date(2024, 3, 5);
        QTest::newRow("amount grouped") << amount << int(ValueFormat::Grouped2) << "1,234.50";
        QTest::newRow("amount plain") << amount << int(ValueFormat::General) << "1234.5";
        QTest::newRow("remark that reads as a number") << QVariant(QStringLiteral("12")) << int(ValueFormat::Grouped2)
                                                       << "12.00";
        QTest::newRow("remark of words") << QVariant(QStringLiteral("rent")) << int(ValueFormat::Grouped2) << "rent";
        QTest::newRow("floating value exactly") << QVariant(0.1 + 0.2) << int(ValueFormat::Fixed2) << "0.30";
        QTest::newRow("null") << QVariant() << int(ValueFormat::Grouped2) << "";
        QTest::newRow("day month year") << QVariant(date) << int(ValueFormat::DayMonthYear) << "05/03/2024";
        QTest::newRow("short date") << QVariant(date) << int(ValueFormat::ShortDate) << "5 Mar 2024";
        QTest::newRow("long date") << QVariant(date) << int(ValueFormat::LongDate) << "Tuesday, 5 March 2024";
        QTest::newRow("general date") << QVariant(date) << int(ValueFormat::General) << "5 Mar 2024";
        QTest::newRow("yes") << QVariant(true) << int(ValueFormat::YesNo) << "Yes";
        QTest::newRow("no") << QVariant(false) << int(ValueFormat::YesNo) << "No";
        QTest::newRow("no value") << QVariant(QMetaType::fromType<bool>()) << int(ValueFormat::YesNo) << "";
        QTest::newRow("yes from a stored flag") << QVariant(qint64(1)) << int(ValueFormat::YesNo) << "Yes";
    }
    void formatValue()
    {
        QFETCH(QVariant, value);
        QFETCH(int, format);
        QFETCH(QString, expected);
        // All rows use the C locale, so month and day names come out in English.
        QCOMPARE(::formatValue(value, ValueFormat(format), QLocale::c()), expected);
    }

    // A few hundred rows: every row once and in order, the headers and footers where they belong,
    // nothing over the page footer, the total only after the last row.
    void manyRowsOverPages()
    {
        // Adds a 500-high report header and a 300-high page footer to the fixture's report, so the
        // first page has less room for rows than the later ones.
        Report report = registerLikeReport();
        QFont font(QStringLiteral("Arial"));
        report.reportHeader.height = 500;
        report.reportHeader.items.push_back(ReportItem::literal(QStringLiteral("RH"), {0, 0, 3000, 240}, QStringLiteral("Ledger"), font));
        report.pageFooter.height = 300;
        report.pageFooter.items.push_back(ReportItem::literal(QStringLiteral("PF"), {0, 0, 3000, 240}, QStringLiteral("Footer"), font));
        const int rowCount = 300;
        const ReportLayout layout = layoutReport(report, registerLikeRows(rowCount));
        QVERIFY(layout.error.isEmpty());
        // 11906 by 16838 is A4 in twips (1440 to the inch), which shows the layout works in twips.
        QCOMPARE(layout.pageSize.toSize(), QSize(11906, 16838));  // A4 portrait
        QVERIFY(layout.pages.size() >= 5);

        // The page footer's top is expected 100 plus its 300 height above the page bottom. For A4
        // that is 16838 - 400 = 16438.
        const double footerTop = layout.pageSize.height() - 100 - 300;
        // The fixture's rows number their cheques up from 100000, one by one, and the loop below
        // checks them in that order.
        int expectedNo = 100000;
        for (size_t p = 0; p < layout.pages.size(); ++p) {
            const ReportPage& page = layout.pages[p];
            // Page headers start 300 down the page. On the first page the 500-high report header
            // comes first, so the page header starts at 800 there.
            const double headerTop = p == 0 ? 300 + 500 : 300;
            QCOMPARE(page.named(QStringLiteral("RH")).size(), p == 0 ? 1u : 0u);
            QCOMPARE(page.named(QStringLiteral("Label1")).size(), 1u);
            // Label1 sits 144 in from the page header's corner, and the left edge of that header
            // is 100: on page 0 that is (244, 944).
            QCOMPARE(page.first(QStringLiteral("Label1"))->rect.topLeft(), QPointF(100 + 144, headerTop + 144));
            QCOMPARE(page.first(QStringLiteral("Label1"))->text, report.title);
            // Each page must carry the same long-form date text, so the page header is laid out
            // again on every page, not copied from one row's data.
            QCOMPARE(page.first(QStringLiteral("Label8"))->text, QStringLiteral("Tuesday, 5 March 2024"));
            QCOMPARE(page.named(QStringLiteral("PF")).size(), 1u);
            QCOMPARE(page.first(QStringLiteral("PF"))->rect.top(), footerTop);

            const auto rows = page.named(QStringLiteral("txtChq_No"));
            QVERIFY(!rows.empty());
            // The first row on each page starts 1035 below that page's header top.
            QCOMPARE(rows.front()->rect.top(), headerTop + 1035);
            double lastBottom = 0;
            // 288 is taken as a row's height: each row must start no higher than the previous
            // row's top plus 288, so rows never overlap.
            for (const PlacedItem* row : rows) {
                QCOMPARE(row->text, QString::number(expectedNo++));
                QVERIFY(row->rect.top() >= lastBottom);
                lastBottom = row->rect.top() + 288;
            }
            QVERIFY2(lastBottom <= footerTop, qPrintable(QStringLiteral("page %1 runs into its footer").arg(p)));
            // A page ends only when the next row would not fit.
            if (p + 1 < layout.pages.size())
                QVERIFY(lastBottom + 288 > footerTop);
        }
        // Every row number appeared exactly once across all pages, with none lost at a page break.
        QCOMPARE(expectedNo, 100000 + rowCount);

        std::vector<int> totalPages;
        // allNamed collects the named item from all pages and fills totalPages with the page index
        // of each one found.
        const auto totals = allNamed(layout, QStringLiteral("Function1"), &totalPages);
        QCOMPARE(totals.size(), 1u);
        // The single total appears on the last page and directly below its last row.
        QCOMPARE(totalPages.front(), int(layout.pages.size()) - 1);
        const auto lastRows = layout.pages.back().named(QStringLiteral("txtChq_No"));
        QCOMPARE(totals.front()->rect.top(), lastRows.back()->rect.top() + 288);
        // 300 amounts of 100 to 399 paise.
        QCOMPARE(totals.front()->text, QStringLiteral("748.5"));
    }

    // Even with no rows, one page is produced. Three rows without a footer make three pages, with
    // none left empty. With a footer, its total needs a fourth page, because a break follows every
    // row.
    void newPageAfterEachRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("withFooter");
        QTest::addColumn<int>("pages");
        QTest::newRow("no row") << 0 << false << 1;
        QTest::newRow("no row, footer") << 0 << true << 1;
        QTest::newRow("one row") << 1 << false << 1;
        QTest::newRow("three rows, no page left empty") << 3 << false << 3;
        QTest::newRow("three rows, footer on a page of its own") << 3 << true << 4;
    }
    void newPageAfterEachRow()
    {
        QFETCH(int, rows);
        QFETCH(bool, withFooter);
        QFETCH(int, pages);
        Report report = registerLikeReport();
        // Forces a page break after every detail row.
        report.detail.newPageAfter = true;
        // An empty Band removes the report footer and with it the total Function1.
        if (!withFooter)
            report.reportFooter = Band();
        const ReportLayout layout = layoutReport(report, registerLikeRows(rows));
        QCOMPARE(int(layout.pages.size()), pages);
        for (int p = 0; p < pages; ++p) {
            // The first `rows` pages hold one row each, and any page after them holds only the
            // footer.
            const bool rowPage = p < rows;
            QCOMPARE(layout.pages[size_t(p)].named(QStringLiteral("txtChq_No")).size(), rowPage ? 1u : 0u);
            // The page header is laid out on every page, including a page with no row or only the
            // footer.
            QCOMPARE(layout.pages[size_t(p)].named(QStringLiteral("Label1")).size(), 1u);
        }
        QCOMPARE(allNamed(layout, QStringLiteral("Function1")).size(), withFooter ? 1u : 0u);
    }

    // A growing box wraps and pushes its band (and so the next row) down; a box that does not
    // grow keeps one line at its size and place, in a smaller size of its font when too wide.
    void growingAndShrinkingBoxes()
    {
        Report report;
        report.locale = QLocale::c();
        QFont font = arial(12);
        font.setItalic(true);
        report.detail.height = 300;
        // The growing box sits 20 into the band and is 300 high. The shrinking box beside it keeps
        // the default fit and aligns to the right.
        ReportItem grows = ReportItem::field(QStringLiteral("grows"), {100, 20, 2500, 300}, QStringLiteral("text"), font);
        grows.fit = TextFit::Grow;
        report.detail.items.push_back(grows);
        ReportItem shrinks = ReportItem::field(QStringLiteral("shrinks"), {3000, 20, 2500, 240}, QStringLiteral("text"), font);
        shrinks.alignment = Qt::AlignRight;
        report.detail.items.push_back(shrinks);
        // Two rows: the long text first, so the second row shows where a grown band ends, and then
        // a short one.
        RowSet rows({QStringLiteral("Text")});
        const QString longText = QStringLiteral("Sri Venkateswara Engineering and Construction Works Private Limited");
        rows.append({longText});
        rows.append({QStringLiteral("Short")});
        const ReportLayout layout = layoutReport(report, rows);
        QCOMPARE(layout.pages.size(), 1u);
        const auto grown = layout.pages[0].named(QStringLiteral("grows"));
        const auto shrunk = layout.pages[0].named(QStringLiteral("shrinks"));
        QCOMPARE(grown.size(), 2u);

        const PlacedItem& first = *grown[0];
        // The long text must wrap into three or more lines, and the joined lines must equal it, so
        // wrapping breaks only at spaces and loses no words.
        QVERIFY2(first.lines.size() >= 3, qPrintable(first.lines.join(QLatin1Char('|'))));
        QCOMPARE(first.lines.join(QLatin1Char(' ')), longText);
        QVERIFY(first.lineHeight < 300);
        // The grown box's height is its line count times lineHeight, while its corner and width
        // stay as designed.
        QCOMPARE(first.rect, QRectF(100, 20, 2500, first.lines.size() * first.lineHeight));
        QCOMPARE(first.font, font);
        // The band grew to hold the box: the next row starts below it.
        QCOMPARE(grown[1]->rect.top(), first.rect.bottom() + 20);
        // The box that does not grow moves down with its row all the same.
        QCOMPARE(shrunk[1]->rect.top(), grown[1]->rect.top());
        // A short text keeps the design height.
        QCOMPARE(grown[1]->rect.height(), 300.0);
        QCOMPARE(grown[1]->lines, QStringList{QStringLiteral("Short")});

        const PlacedItem& small = *shrunk[0];
        // The shrunk box keeps all of the long text on one line, in its original rectangle and
        // alignment.
        QCOMPARE(small.lines, QStringList{longText});
        QCOMPARE(small.rect, QRectF(3000, 20, 2500, 240));
        QCOMPARE(small.alignment, Qt::AlignRight);
        QVERIFY(small.font.pointSizeF() < 12);
        QString why;
        // fitsBox confirms that the text fits the box at the reduced size; `why` carries the
        // reason if it does not.
        QVERIFY2(fitsBox(small, font, &why), qPrintable(why));
        // Setting the size back to 12 must give the original font, so italic, family and the rest
        // were kept.
        QFont same = small.font;
        same.setPointSizeF(12);
        QCOMPARE(same, font);  // only the size changed
        // The short text needs no shrinking and keeps size 12.
        QCOMPARE(shrunk[1]->font.pointSizeF(), 12.0);
    }

    // What stands below a grown box moves down with it, line or text, and the band grows by as
    // much; what stands beside it stays. A band of fixed places moves nothing but still grows.
    void grownBoxMovesWhatIsBelow_data()
    {
        QTest::addColumn<bool>("fixedPlaces");
        QTest::newRow("report band") << false;
        QTest::newRow("fixed places") << true;
    }
    void grownBoxMovesWhatIsBelow()
    {
        QFETCH(bool, fixedPlaces);
        Report report;
        report.locale = QLocale::c();
        const QFont font = arial(10);
        // The report header band is used, 900 high, holding a growing title at its top.
        Band& band = report.reportHeader;
        band.height = 900;
        band.fixedPlaces = fixedPlaces;
        ReportItem title = ReportItem::literal(QStringLiteral("title"), {0, 0, 2000, 240},
            QStringLiteral("Report for Bank Sri Venkateswara Co-operative Bank Limited"), font);
        title.fit = TextFit::Grow;
        // "below" is added before the title, so its move must not depend on the order of the
        // band's items.
        band.items.push_back(ReportItem::literal(QStringLiteral("below"), {0, 300, 2000, 240}, QStringLiteral("On"), font));
        band.items.push_back(title);
        // "beside" starts at 2500, to the right of the title's 0 to 2000 span, so it lies beside
        // the title rather than below it and must keep its place.
        band.items.push_back(ReportItem::literal(QStringLiteral("beside"), {2500, 0, 2000, 400}, QStringLiteral("x"), font));
        // A horizontal rule at 800, below the title, checks that lines move like texts.
        band.items.push_back(ReportItem::line(QStringLiteral("rule"), {0, 800}, {5000, 800}));
        report.detail.items.push_back(ReportItem::literal(QStringLiteral("row"), {0, 0, 2000, 240}, QStringLiteral("1"), font));
        RowSet rows({QStringLiteral("x")});
        rows.append({1});
        const ReportPage page = layoutReport(report, rows).pages.front();
        // The growth is the title's laid-out height minus its designed 240.
        const double growth = page.first(QStringLiteral("title"))->rect.height() - 240;
        QVERIFY(growth > 0);
        // With fixed places nothing moves. The band still grows in both cases, so the detail row
        // starts at 900 plus growth either way.
        const double moved = fixedPlaces ? 0 : growth;
        QCOMPARE(page.first(QStringLiteral("below"))->rect.top(), 300 + moved);
        QCOMPARE(page.first(QStringLiteral("rule"))->rect.top(), 800 + moved);
        QCOMPARE(page.first(QStringLiteral("beside"))->rect.top(), 0.0);
        QCOMPARE(page.first(QStringLiteral("row"))->rect.top(), 900 + growth);
    }

    // Lines under a growing box: a rule anchored to the band's bottom moves down by as much as the
    // box grew, a stretching vertical (drawn either way) reaches down as far, the rest and an
    // ungrown row keep the design places; the next row starts under the grown band.
    void linesFollowGrownRow_data()
    {
        // The one-line row gives a growth of 0, so every check below falls back to the design
        // positions.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("wrapped") << "Sri Venkateswara Engineering and Construction Works Private Limited" << true;
        QTest::newRow("one line") << "Short" << false;
    }
    void linesFollowGrownRow()
    {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        Report report;
        report.locale = QLocale::c();
        const QFont font = arial(10);
        Band& row = report.detail;
        // The band is 288 high and the box 240, which leaves 48 under the box that the bottom rule
        // must keep.
        row.height = 288;
        ReportItem box = ReportItem::field(QStringLiteral("box"), {100, 0, 2000, 240}, QStringLiteral("text"), font);
        box.fit = TextFit::Grow;
        row.items.push_back(box);
        // "top" has no anchor, "rule" is anchored to the band's bottom, and "down" and "up"
        // stretch. "up" is drawn from its low end to its high end, so stretching must find the
        // lower point whatever the drawing order. "fixed" has no anchor either.
        row.items.push_back(ReportItem::line(QStringLiteral("top"), {0, 0}, {3000, 0}));
        row.items.push_back(ReportItem::line(QStringLiteral("rule"), {0, 288}, {3000, 288}, LineAnchor::Bottom));
        row.items.push_back(ReportItem::line(QStringLiteral("down"), {0, 0}, {0, 285}, LineAnchor::Stretch));
        row.items.push_back(ReportItem::line(QStringLiteral("up"), {3000, 285}, {3000, 0}, LineAnchor::Stretch));
        row.items.push_back(ReportItem::line(QStringLiteral("fixed"), {2100, 0}, {2100, 285}));
        RowSet rows({QStringLiteral("text")});
        rows.append({text});
        rows.append({QStringLiteral("next")});
        const ReportLayout layout = layoutReport(report, rows);
        QCOMPARE(layout.pages.size(), 1u);
        const ReportPage& page = layout.pages[0];
        // Returns the rectangle of the first item with that name on the page, which belongs to the
        // first row.
        auto at = [&](const char* name) { return page.named(QLatin1String(name)).front()->rect; };

        const QRectF grown = at("box");
        QCOMPARE(grown.top(), 0.0);
        const double growth = grown.height() - 240;
        // The box grows exactly when the text wraps.
        QCOMPARE(growth > 0, wraps);
        QCOMPARE(at("top"), QRectF(QPointF(0, 0), QPointF(3000, 0)));
        QCOMPARE(at("rule"), QRectF(QPointF(0, 288 + growth), QPointF(3000, 288 + growth)));
        QCOMPARE(at("down"), QRectF(QPointF(0, 0), QPointF(0, 285 + growth)));
        // The stretched vertical keeps its drawn order: its first point, the lower one, is the one
        // moved down.
        QCOMPARE(at("up"), QRectF(QPointF(3000, 285 + growth), QPointF(3000, 0)));
        QCOMPARE(at("fixed"), QRectF(QPointF(2100, 0), QPointF(2100, 285)));
        // The rule stays clear of the text: the space under the box is kept.
        QCOMPARE(at("rule").top() - grown.bottom(), 288.0 - 240);
        const auto boxes = page.named(QStringLiteral("box"));
        // The second row starts under the grown first band. Its rule lies at 2 * 288 + growth,
        // because "next" does not wrap.
        QCOMPARE(boxes[1]->rect.top(), 288 + growth);
        QCOMPARE(page.named(QStringLiteral("rule"))[1]->rect.top(), 2 * 288 + growth);
    }

    void sumIsExact_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("fits");
        // Builds a cell from a paise count, so each amount is exact.
        const auto paise = [](qint64 p) { return QVariant::fromValue(Decimal::paise(p)); };
        // 10 + 20 paise is exactly 0.30, shown as "0.3".
        QTest::newRow("paise") << QVariantList{paise(10), paise(20)} << "0.3" << true;
        // 150 paise plus the string "2.5" makes 4.00, shown as "4". The null cell and "rent" add
        // nothing.
        QTest::newRow("no value and words left out")
            << QVariantList{paise(150), QVariant(), QVariant(QStringLiteral("rent")), QVariant(QStringLiteral("2.5"))}
            << "4" << true;
        QTest::newRow("no rows") << QVariantList{} << "0" << true;
        // The qint64 maximum plus one paisa overflows. The sum then shows an empty text, and the
        // layout reports an error instead of a wrapped value.
        QTest::newRow("too large") << QVariantList{paise(std::numeric_limits<qint64>::max()), paise(1)} << "" << false;
    }
    void sumIsExact()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, total);
        QFETCH(bool, fits);
        Report report = oneColumnReport(QStringLiteral("Amount"));
        report.reportFooter.height = 300;
        // A literal with empty text whose source is switched to Sum, so its text comes only from
        // the summed column.
        ReportItem sum = ReportItem::literal(QStringLiteral("sum"), {0, 0, 2000, 240}, {}, QFont());
        sum.source = TextSource::Sum;
        sum.column = QStringLiteral("amount");  // columns are found without regard to case
        report.reportFooter.items.push_back(sum);
        RowSet rows({QStringLiteral("Amount")});
        for (const QVariant& v : values)
            rows.append({v});
        const ReportLayout layout = layoutReport(report, rows);
        QCOMPARE(allNamed(layout, QStringLiteral("sum")).front()->text, total);
        // The layout's error is empty exactly when the sum fits.
        QCOMPARE(layout.error.isEmpty(), fits);
    }

    // Every text of a two-page report, read back from the PDF, starts where the layout put it:
    // left-aligned texts by their left edge, right-aligned ones by their right edge, and the top
    // of the glyph box at the box's top.
    void pdfPlacesEveryText()
    {
        // The temporary directory and the PDF written into it are removed when the test returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("register.pdf"));
        // Seventy rows are enough to spill onto a second page, so per-page placement in the PDF is
        // exercised.
        const ReportLayout layout = layoutReport(registerLikeReport(), registerLikeRows(70));
        QCOMPARE(layout.pages.size(), 2u);
        const Status written = writePdf(layout, path, QStringLiteral("Register"));
        QVERIFY2(written.ok(), qPrintable(written.error()));
        QString error;
        // pdfWords reads the words back out of the written file, with their positions, and fills
        // error when it cannot.
        const std::vector<PdfWord> words = pdfWords(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        int checked = 0;
        for (size_t p = 0; p < layout.pages.size(); ++p) {
            for (const PlacedItem& item : layout.pages[p].items) {
                // Lines and empty texts draw no words, so there is nothing to find for them.
                if (item.kind != ItemKind::Text || item.lines.isEmpty())
                    continue;
                QString why;
                // pdfShowsAt looks for the item's text on page p at the place the layout gave it,
                // and fills `why` when it is not found.
                QVERIFY2(pdfShowsAt(words, int(p), item, &why), qPrintable(why));
                ++checked;
            }
        }
        // Requiring more than 560 checks, at least eight per row, keeps the test from passing when
        // the loop finds almost no text.
        QVERIFY(checked > 70 * 8);
    }

    void pdfFailureIsReported()
    {
        QTemporaryDir dir;
        // The file sits under folders that are never created, so writing must fail.
        const QString path = dir.filePath(QStringLiteral("missing/folder/report.pdf"));
        const Status written = writePdf(layoutReport(registerLikeReport(), registerLikeRows(3)), path);
        QVERIFY(!written.ok());
        // The error text names the path, and no partial file is left behind.
        QVERIFY2(written.error().contains(path), qPrintable(written.error()));
        QVERIFY(!QFile::exists(path));
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp and not in a
// header.
TELQUOR_TEST_MAIN(TestReport)
#include "tst_report.moc"
