// Where each item of a cheque prints and in which font, and the cheque report built on it.
#include "core/amountwords.h"
#include "core/chequeplacement.h"
#include "core/report/reportlayout.h"
#include "core/report/reportpainter.h"
#include "support/reportfixture.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QTemporaryDir>

// Registering FontSpec as a metatype lets it serve as a QTest data column in fonts_data and be
// read back with QFETCH in fonts.
Q_DECLARE_METATYPE(FontSpec)

namespace {

// A bank with every place stored and no font row.
ChequeLayout bankLayout()
{
    ChequeLayout layout = defaultChequeLayout(1, QStringLiteral("State Bank"));
    layout.positions[ItemAmountWords2] = {640.0, 1600.0};
    layout.positions[ItemChequeNo] = {1000.0, 2600.0};
    // With the company name shown, the company name and signatory items stay visible unless a test
    // turns this off, as visibility's "no company name" row does.
    layout.showCompanyName = true;
    return layout;
}

// One ordinary cheque whose fields the texts test reads back: 123450 paise prints as "1,234.50",
// the date as "05/03/2024" and the number as "100234".
ChequeRow chequeRow()
{
    ChequeRow row;
    Cheque& c = row.cheque;
    c.bankName = QStringLiteral("State Bank");
    c.number = 100234;
    c.date = QDate(2024, 3, 5);
    c.type = QStringLiteral("A/c Payee Only");
    c.payTo = QStringLiteral("Mahalaxmi Traders");
    c.amountPaise = 123450;
    c.amt1 = QStringLiteral("One Thousand Two Hundred");
    c.amt2 = QStringLiteral("Thirty Four and Fifty Paise Only");
    // printNo true keeps the cheque number item visible; the "no cheque number" visibility row
    // clears it to hide txtchqno.
    c.printNo = true;
    row.companyName = QStringLiteral("Orvantis Exports");
    row.signBy = QStringLiteral("Director");
    return row;
}

// Wide enough that the payee box at its design font cannot hold it on one line, so it is shrunk;
// doubled in textsFitTheirBoxes_data, it would need less than the floor size and wraps instead.
const QString LongPayee = QStringLiteral(
    "Sri Venkateswara Engineering and Construction Works Private Limited, Unit II, Industrial Estate, Guindy");

// A cheque of 9999999.90, whose second words line is the longest there is.
ChequeRow largestCheque(const QString& payee)
{
    // Builds on chequeRow, so company, signatory, type and date stay as there; only the amount,
    // its words and the payee change.
    ChequeRow row = chequeRow();
    // The two words lines come from amountInWords itself, so the tests measure lines split the way
    // the program splits them, not hand-typed text.
    const Result<AmountWords> words = amountInWords(QStringLiteral("9999999.90"));
    // 999999990 paise is 9999999.90, the amount whose words were just built.
    row.cheque.amountPaise = 999999990;
    row.cheque.amountWords = words->words;
    row.cheque.amt1 = words->line1;
    row.cheque.amt2 = words->line2;
    row.cheque.payTo = payee;
    return row;
}

// Keeps placement order, and the visibility test compares whole lists, so each expected list in
// visibility_data must name hidden items in the order placeCheque stores them.
QStringList hiddenNames(const ChequePlacement& placement)
{
    QStringList hidden;
    for (const ReportItem& item : placement.items) {
        if (!item.visible)
            hidden << item.name;
    }
    return hidden;
}

} // namespace

class TestChequePlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row sets the stored left and top of the part's layout item, where a null QVariant means
    // nothing stored, and gives the rect placeCheque must return; a missing coordinate falls back
    // alone, e.g. "payee left missing" keeps top 437.76 but takes left 864.
    void positions_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QVariant>("left");
        QTest::addColumn<QVariant>("top");
        QTest::addColumn<QRectF>("rect");
        // A default-constructed QVariant is null, which positions turns into std::nullopt.
        const QVariant none;
        auto row = [](const char* name, ChequePart part, QVariant left, QVariant top, QRectF rect) {
            QTest::newRow(name) << int(part) << left << top << rect;
        };
        row("payee stored", ChequePart::PayTo, 1497.6, 437.76, {1497.6, 437.76, 8928, 288});
        row("payee left missing", ChequePart::PayTo, none, 437.76, {864, 437.76, 8928, 288});
        row("payee top missing", ChequePart::PayTo, 1497.6, none, {1497.6, 720, 8928, 288});
        row("payee nothing stored", ChequePart::PayTo, none, none, {864, 720, 8928, 288});
        row("date", ChequePart::Date, 9457.92, 0.0, {9457.92, 0, 1875, 285});
        row("words line 1", ChequePart::AmountWords1, 1751.04, 1128.96, {1751.04, 1128.96, 6345, 240});
        row("words line 2", ChequePart::AmountWords2, 640.0, 1600.0, {640, 1600, 6480, 240});
        row("amount", ChequePart::Amount, 8864.64, 1342.08, {8864.64, 1342.08, 2307, 285});
        // The XX amount sits at the amount's stored place but is 2310 wide against the amount's
        // 2307.
        row("amount with XX at the amount's place", ChequePart::AmountXX, 8864.64, 1342.08, {8864.64, 1342.08, 2310, 285});
        // With the amount's left not stored, the XX amount falls back to left 8504.
        row("amount with XX, left missing", ChequePart::AmountXX, none, 1342.08, {8504, 1342.08, 2310, 285});
        row("cheque number", ChequePart::ChequeNo, 1000.0, 2600.0, {1000, 2600, 2160, 240});
        row("company name", ChequePart::CompanyName, 8461.44, 2234.88, {8461.44, 2234.88, 3345, 285});
        row("signatory takes the company box's width", ChequePart::SignBy, 8426.88, 3225.6, {8426.88, 3225.6, 3345, 285});
        row("type", ChequePart::ChequeType, 17.28, 0.0, {17.28, 0, 2448, 285});
        // Built from two points, this rect has zero height; 2948 is 500 plus the 2448 width of the
        // type box.
        row("upper line along the type's top", ChequePart::Line1, 500.0, 700.0, {QPointF(500, 700), QPointF(2948, 700)});
        // The lower line lies 288 below the stored top: 700 + 288 = 988.
        row("lower line 288 below", ChequePart::Line2, 500.0, 700.0, {QPointF(500, 988), QPointF(2948, 988)});
        // With no top stored, the type's design top applies, 0 as the "type" row shows, so the
        // lower line lands at 0 + 288 = 288.
        row("lines follow the type's design top", ChequePart::Line2, 500.0, none, {QPointF(500, 288), QPointF(2948, 288)});
    }
    void positions()
    {
        QFETCH(int, part);
        QFETCH(QVariant, left);
        QFETCH(QVariant, top);
        QFETCH(QRectF, rect);
        ChequeLayout layout = bankLayout();
        // The slot is picked through the part's layoutItem, so parts that share an item, like the
        // amount and the XX amount, are moved through the same stored position.
        ItemPosition& stored = layout.positions[size_t(chequePartDesign(ChequePart(part)).layoutItem)];
        // A null column becomes nullopt, so placeCheque falls back to the design place for that
        // coordinate.
        stored.left = left.isNull() ? std::nullopt : std::optional(left.toDouble());
        stored.top = top.isNull() ? std::nullopt : std::optional(top.toDouble());
        const ChequePlacement placement = placeCheque(layout, ChequeFonts(), chequeRow());
        QCOMPARE(placement[ChequePart(part)].rect, rect);
    }

    // The font column is a comma-separated list of name, size, bold, italic, strikeout, underline
    // and colour; an empty field keeps the design's value, so ",20" changes only the size.
    void fonts_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("fontString");  // null: the column holds no value
        QTest::addColumn<FontSpec>("expected");
        // The amount's design font, the base of most rows below: Arial 14.25 bold.
        const FontSpec amount{QStringLiteral("Arial"), 14.25, true};
        const FontSpec arial12{QStringLiteral("Arial"), 12};
        // Copies a spec and applies one change to the copy, so each expected value reads as the
        // design plus a difference.
        auto with = [](FontSpec spec, auto change) { change(spec); return spec; };
        const int a = int(ChequePart::Amount);
        // A null string and an empty string both leave the design font untouched.
        QTest::newRow("no value: design") << a << QString() << amount;
        QTest::newRow("empty: design") << a << QStringLiteral("") << amount;
        QTest::newRow("name") << a << QStringLiteral("Courier New") << with(amount, [](FontSpec& s) { s.name = QStringLiteral("Courier New"); });
        QTest::newRow("size") << a << QStringLiteral(",20") << with(amount, [](FontSpec& s) { s.size = 20; });
        QTest::newRow("bold") << a << QStringLiteral(",,False") << with(amount, [](FontSpec& s) { s.bold = false; });
        QTest::newRow("italic") << a << QStringLiteral(",,,True") << with(amount, [](FontSpec& s) { s.italic = true; });
        QTest::newRow("strikethrough") << a << QStringLiteral(",,,,True") << with(amount, [](FontSpec& s) { s.strikeout = true; });
        QTest::newRow("underline") << a << QStringLiteral(",,,,,True") << with(amount, [](FontSpec& s) { s.underline = true; });
        QTest::newRow("colour") << a << QStringLiteral(",,,,,,255") << with(amount, [](FontSpec& s) { s.colour = 255; });
        // "big" is no number, so only the size field is skipped while the name and bold fields
        // still apply.
        QTest::newRow("unusable size skipped, the rest applied") << a << QStringLiteral("Times,big,False")
            << with(amount, [](FontSpec& s) { s.name = QStringLiteral("Times"); s.bold = false; });
        // Fields past the second are absent, so the design's bold survives.
        QTest::newRow("two parts keep the design's bold") << a << QStringLiteral("Arial,14")
            << with(amount, [](FontSpec& s) { s.size = 14; });
        QTest::newRow("two parts on a plain design") << int(ChequePart::Date) << QStringLiteral("Arial,14")
            << with(arial12, [](FontSpec& s) { s.size = 14; });
        QTest::newRow("whole string") << int(ChequePart::PayTo) << QStringLiteral("Courier New,10,True,True,True,True,16711680")
            << FontSpec{QStringLiteral("Courier New"), 10, true, true, true, true, 16711680};
        QTest::newRow("second words line takes the first's font") << int(ChequePart::AmountWords2) << QStringLiteral("Times,11")
            << FontSpec{QStringLiteral("Times"), 11};
        // The XX amount reads the amount's font column, so a size set there reaches it.
        QTest::newRow("amount with XX shares the amount's font") << int(ChequePart::AmountXX) << QStringLiteral(",16")
            << with(amount, [](FontSpec& s) { s.size = 16; });
        QTest::newRow("cheque number design") << int(ChequePart::ChequeNo) << QString()
            << FontSpec{QStringLiteral("Verdana"), 9};
    }
    // Every font column is filled with a distinctive font before the part's own column is set, so
    // any value read from the wrong column shows up in the comparison.
    void fonts()
    {
        QFETCH(int, part);
        QFETCH(QString, fontString);
        QFETCH(FontSpec, expected);
        ChequeFonts fonts;
        // The item laid out before each one carries a font of its own, which must not spill over.
        fonts.fonts.fill(QStringLiteral("Symbol,30,True,True,True,True,65280"));
        const int fontItem = chequePartDesign(ChequePart(part)).fontItem;
        fonts.fonts[size_t(fontItem)] = fontString;
        const ReportItem item = placeCheque(bankLayout(), fonts, chequeRow())[ChequePart(part)];
        QCOMPARE(FontSpec::fromFont(item.font, item.colour), expected);
    }

    // With an empty ChequeFonts, every text item must carry exactly its part's design font and
    // colour.
    void noFontRowKeepsDesignFonts()
    {
        const ChequePlacement placement = placeCheque(bankLayout(), ChequeFonts(), chequeRow());
        for (const ReportItem& item : placement.items) {
            // Lines carry no font worth checking, so only text items are compared.
            if (item.kind != ItemKind::Text)
                continue;
            // The item's index in placement.items is taken as its ChequePart, which holds because
            // placeCheque stores one item per part in ChequePart order.
            const ChequePartDesign& design = chequePartDesign(ChequePart(&item - placement.items.data()));
            QCOMPARE(FontSpec::fromFont(item.font, item.colour), design.font);
        }
    }

    void visibility_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("printNo");
        QTest::addColumn<bool>("xx");
        QTest::addColumn<bool>("showCompany");
        QTest::addColumn<QStringList>("hidden");
        // The type text and both lines, hidden together for a bearer cheque.
        const QStringList crossing{QStringLiteral("txtChq_type"), QStringLiteral("line1"), QStringLiteral("line2")};
        // "text1" is hidden whenever xxBeforeAmount is off, and txtAmount whenever it is on, so
        // exactly one of the two amount items prints.
        const QString plainAmount = QStringLiteral("text1");
        QTest::newRow("account payee") << "A/c Payee Only" << true << false << true << QStringList{plainAmount};
        // The type is matched as "Berer" without regard to case, as the next two rows show; the
        // spelling "Bearer" is not matched and keeps the crossing.
        QTest::newRow("Berer") << "Berer" << true << false << true << crossing + QStringList{plainAmount};
        QTest::newRow("berer") << "berer" << true << false << true << crossing + QStringList{plainAmount};
        QTest::newRow("BERER") << "BERER" << true << false << true << crossing + QStringList{plainAmount};
        QTest::newRow("Bearer keeps the crossing") << "Bearer" << true << false << true << QStringList{plainAmount};
        QTest::newRow("no cheque number") << "A/c Payee Only" << false << false << true
                                          << QStringList{QStringLiteral("text1"), QStringLiteral("txtchqno")};
        QTest::newRow("XX before the amount") << "A/c Payee Only" << true << true << true
                                              << QStringList{QStringLiteral("txtAmount")};
        // Turning the company name off hides the signatory as well.
        QTest::newRow("no company name") << "A/c Payee Only" << true << false << false
            << QStringList{plainAmount, QStringLiteral("txtCompany_Name"), QStringLiteral("txtSign_by")};
    }
    // Each row changes only the layout flag, the cheque's type and printNo, and the XX option, on
    // top of the shared bank layout and cheque.
    void visibility()
    {
        QFETCH(QString, type);
        QFETCH(bool, printNo);
        QFETCH(bool, xx);
        QFETCH(bool, showCompany);
        QFETCH(QStringList, hidden);
        ChequeLayout layout = bankLayout();
        layout.showCompanyName = showCompany;
        ChequeRow row = chequeRow();
        row.cheque.type = type;
        row.cheque.printNo = printNo;
        ChequePlacementOptions options;
        options.xxBeforeAmount = xx;
        QCOMPARE(hiddenNames(placeCheque(layout, ChequeFonts(), row, options)), hidden);
    }

    void texts_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("xx");
        QTest::addColumn<QString>("text");
        // 123450 paise gives a thousands separator and two decimals.
        QTest::newRow("amount") << int(ChequePart::Amount) << false << "1,234.50";
        QTest::newRow("amount with XX") << int(ChequePart::AmountXX) << true << "XX1,234.50";
        // Day first: 5 March 2024 prints as 05/03/2024.
        QTest::newRow("date") << int(ChequePart::Date) << false << "05/03/2024";
        QTest::newRow("cheque number") << int(ChequePart::ChequeNo) << false << "100234";
        QTest::newRow("type") << int(ChequePart::ChequeType) << false << "A/c Payee Only";
        QTest::newRow("words line 2") << int(ChequePart::AmountWords2) << false << "Thirty Four and Fifty Paise Only";
        QTest::newRow("company name") << int(ChequePart::CompanyName) << false << "Orvantis Exports";
        QTest::newRow("signatory") << int(ChequePart::SignBy) << false << "Director";
    }
    // The test also demands visibility, so the XX row must switch the option on, or its item would
    // be hidden.
    void texts()
    {
        QFETCH(int, part);
        QFETCH(bool, xx);
        QFETCH(QString, text);
        ChequePlacementOptions options;
        options.xxBeforeAmount = xx;
        const ReportItem item = placeCheque(bankLayout(), ChequeFonts(), chequeRow(), options)[ChequePart(part)];
        QVERIFY(item.visible);
        QCOMPARE(item.text, text);
    }

    // 140 * 16 = 2240 replaces the company name's width, while the signatory keeps the 3345 design
    // width, so the option does not reach it.
    void widenedCompanyName()
    {
        ChequePlacementOptions options;
        options.companyNameWidth = 140.0 * 16;
        const ChequePlacement placement = placeCheque(bankLayout(), ChequeFonts(), chequeRow(), options);
        QCOMPARE(placement[ChequePart::CompanyName].rect.width(), 2240.0);
        QCOMPARE(placement[ChequePart::SignBy].rect.width(), 3345.0);
    }

    // Each cheque on a page of its own, full landscape paper, items at their places from the
    // paper's corner, each cheque by its own type and Printno.
    void chequeReportPages()
    {
        ChequeRow bearer = chequeRow();
        bearer.cheque.type = QStringLiteral("Berer");
        bearer.cheque.number = 100235;
        bearer.cheque.printNo = false;
        bearer.cheque.payTo = QStringLiteral("Sri Venkateswara Engineering and Construction Works Private Limited, "
                                             "Unit II, Industrial Estate, Guindy");
        bearer.cheque.amt1 = QStringLiteral("Ninety Nine Crores Ninety Nine Lacs Ninety Nine Thousand Nine Hundred Ninety");
        const std::vector<ChequeRow> rows{chequeRow(), bearer};
        const ChequeLayout layout = bankLayout();
        // chequeReport builds the report from the rows, and layoutReport places it on pages, one
        // per cheque.
        const ReportLayout pages = layoutReport(chequeReport(layout, ChequeFonts(), rows));
        QCOMPARE(pages.pages.size(), 2u);
        QCOMPARE(pages.pageSize.toSize(), QSize(16838, 11906));  // A4 across

        const ReportPage& first = pages.pages[0];
        const ChequePlacement expected = placeCheque(layout, ChequeFonts(), rows[0]);
        for (const ReportItem& item : expected.items) {
            // An item is on the page exactly when the placement marks it visible, looked up by
            // name.
            QCOMPARE(first.first(item.name) != nullptr, item.visible);
            if (!item.visible)
                continue;
            // Only the top-left is compared, since the report may size a text differently from the
            // placement box.
            QCOMPARE(first.first(item.name)->rect.topLeft(), item.rect.topLeft());
        }
        // The first cheque is "A/c Payee Only" with printNo set, so its crossing line and number
        // print.
        QVERIFY(first.first(QStringLiteral("line1")) && first.first(QStringLiteral("txtchqno")));

        const ReportPage& second = pages.pages[1];
        QVERIFY(!second.first(QStringLiteral("txtChq_type")) && !second.first(QStringLiteral("line1"))
                && !second.first(QStringLiteral("line2")) && !second.first(QStringLiteral("txtchqno")));
        // Too wide for their boxes: whole, on one line, at their places.
        const PlacedItem& payee = *second.first(QStringLiteral("txtPay_to"));
        QCOMPARE(payee.lines, QStringList{bearer.cheque.payTo});
        // The payee keeps the bank's box exactly, though its text is wider.
        QCOMPARE(payee.rect, QRectF(1497.6, 437.76, 8928, 288));
        const PlacedItem& words = *second.first(QStringLiteral("txtamt1"));
        QCOMPARE(words.lines, QStringList{bearer.cheque.amt1});
        QCOMPARE(words.rect, QRectF(1751.04, 1128.96, 6345, 240));
    }

    // Nothing on the leaf is cut: a text too wide for its box prints whole on one line at its
    // place in the largest smaller size of its font that fits; a payee that would need less than
    // 6 pt wraps at its own font instead, over what lies below but moving nothing.
    void textsFitTheirBoxes_data()
    {
        // Each row picks a part, a payee and that part's font column, and states whether the text
        // is kept as is, shrunk to one line or wrapped.
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("fontString");  // the part's font column
        QTest::addColumn<QString>("fit");         // kept, shrunk or wrapped
        const int words1 = int(ChequePart::AmountWords1);
        const int words2 = int(ChequePart::AmountWords2);
        const int payTo = int(ChequePart::PayTo);
        const QString shortPayee = QStringLiteral("Mahalaxmi Traders");
        QTest::newRow("words line 2 in the design font") << words2 << shortPayee << "" << "shrunk";
        QTest::newRow("words line 2 in 12 pt bold") << words2 << shortPayee << "Arial,12,True" << "shrunk";
        QTest::newRow("words line 1 in 48 pt italic blue") << words1 << shortPayee << "Arial,48,False,True,False,False,16711680"
                                                           << "shrunk";
        QTest::newRow("words line 1 that fits") << words1 << shortPayee << "" << "kept";
        QTest::newRow("payee that fits") << payTo << shortPayee << "" << "kept";
        QTest::newRow("long payee on one line") << payTo << LongPayee << "" << "shrunk";
        // Two long payees joined would need less than the floor size, so the payee wraps at its
        // own size.
        QTest::newRow("payee below 6 pt wraps") << payTo << (LongPayee + QLatin1Char(' ') + LongPayee) << "" << "wrapped";
        QTest::newRow("amount in 30 pt") << int(ChequePart::Amount) << shortPayee << "Arial,30" << "shrunk";
        QTest::newRow("amount with XX in 30 pt") << int(ChequePart::AmountXX) << shortPayee << "Arial,30" << "shrunk";
        QTest::newRow("cheque number in 40 pt") << int(ChequePart::ChequeNo) << shortPayee << "Verdana,40" << "shrunk";
    }
    void textsFitTheirBoxes()
    {
        QFETCH(int, part);
        QFETCH(QString, payee);
        QFETCH(QString, fontString);
        QFETCH(QString, fit);
        ChequeFonts fonts;
        // Only the tested part's font column is set; every other column stays empty and so on its
        // design font.
        fonts.fonts[size_t(chequePartDesign(ChequePart(part)).fontItem)] = fontString;
        ChequePlacementOptions options;
        // The XX option is on only for the XX amount row, so that item is visible and the plain
        // one hidden.
        options.xxBeforeAmount = part == int(ChequePart::AmountXX);
        const ChequeRow row = largestCheque(payee);
        const ChequePlacement placement = placeCheque(bankLayout(), fonts, row, options);
        const ReportItem& item = placement[ChequePart(part)];
        // The same row, fonts and options are laid out as a report, and the placed item is found
        // by the placement's name for it.
        const ReportPage page = layoutReport(chequeReport(bankLayout(), fonts, {row}, options)).pages.front();
        const PlacedItem& placed = *page.first(item.name);

        QCOMPARE(placed.rect.topLeft(), item.rect.topLeft());
        QCOMPARE(placed.colour, item.colour);
        // Setting the placed font to the placement's size and comparing shows that the size is the
        // only thing fitting may change.
        QFont sized = placed.font;
        sized.setPointSizeF(item.font.pointSizeF());
        QCOMPARE(sized, item.font);  // nothing but the size changes
        QString why;
        QVERIFY2(fitsBox(placed, item.font, &why), qPrintable(why));
        // The text's width at the placement font decides the expected outcome: wider than the box
        // means shrunk.
        const double width = twipsWide(item.font, item.text);
        if (fit == QLatin1String("wrapped")) {
            // Even at ShrinkThenGrowFloor the text is wider than the box, which is what makes
            // wrapping, not shrinking, the case here.
            QFont floor = item.font;
            floor.setPointSizeF(ShrinkThenGrowFloor);
            QVERIFY(twipsWide(floor, item.text) > item.rect.width());
            QVERIFY2(placed.lines.size() >= 2, qPrintable(placed.lines.join(QLatin1Char('|'))));
            QCOMPARE(placed.lines.join(QLatin1Char(' ')), item.text);
            // A wrapped payee keeps its full size and grows taller instead.
            QCOMPARE(placed.font.pointSizeF(), item.font.pointSizeF());
            QVERIFY(placed.rect.height() > item.rect.height());
            // The leaf's places are the bank's: what lies below stays.
            QCOMPARE(page.first(QStringLiteral("txtamt1"))->rect.topLeft(),
                     placement[ChequePart::AmountWords1].rect.topLeft());
            return;
        }
        QCOMPARE(placed.lines, QStringList{item.text});
        QCOMPARE(placed.rect, item.rect);
        // Shrinking happens exactly when the text is wider than its box.
        QCOMPARE(width > item.rect.width(), fit == QLatin1String("shrunk"));
        QCOMPARE(placed.font.pointSizeF() < item.font.pointSizeF(), fit == QLatin1String("shrunk"));
        // A payee is never shrunk below the floor; below it, it wraps.
        if (part == int(ChequePart::PayTo))
            QVERIFY(placed.font.pointSizeF() >= ShrinkThenGrowFloor);
    }

    // The PDF of a cheque of 9999999.90 with its words in 12 pt bold and a long payee: the second
    // words line whole, up to "Paise Only", every word of it and of the payee within its box.
    void fittedTextsInPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cheque.pdf"));
        ChequeFonts fonts;
        fonts.fonts[ItemAmountWords1] = QStringLiteral("Arial,12,True");
        const ReportLayout layout = layoutReport(chequeReport(bankLayout(), fonts, {largestCheque(LongPayee)}));
        const Status written = writePdf(layout, path);
        QVERIFY2(written.ok(), qPrintable(written.error()));
        QString error;
        const std::vector<PdfWord> words = pdfWords(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Rects are in twips and PDF boxes in points, hence each division by 20.
        for (const char* name : {"txtamt2", "txtPay_to"}) {
            const PlacedItem& item = *layout.pages[0].first(QLatin1String(name));
            QStringList line;
            for (const PdfWord& w : words) {
                // A word belongs to the item if its top lies within 1 pt of the box's top and its
                // left within the box, allowing 1 pt to the left.
                if (w.page != 0 || qAbs(w.box.top() - item.rect.top() / 20) >= 1.0
                    || w.box.left() < item.rect.left() / 20 - 1 || w.box.left() >= item.rect.right() / 20)
                    continue;
                // Any word that starts in the box but runs past its right edge fails the test.
                if (w.box.right() > item.rect.right() / 20)
                    QFAIL(qPrintable(QStringLiteral("%1: \"%2\" ends at %3 pt, past the box's %4 pt")
                                         .arg(QLatin1String(name), w.text).arg(w.box.right()).arg(item.rect.right() / 20)));
                line << w.text;
            }
            // simplified() collapses the item's repeated and trailing spaces to match the
            // single-space join of the PDF's words.
            QCOMPARE(line.join(QLatin1Char(' ')), item.lines.front().simplified());
        }
        // The words line's text carries a double space and a trailing space, which the PDF
        // comparison above cannot see.
        QVERIFY(layout.pages[0].first(QStringLiteral("txtamt2"))->text.endsWith(QLatin1String("Paise  Only ")));
    }

    // Even with no rows the report gives one page, with nothing on it.
    void noChequeGivesOneEmptyPage()
    {
        const ReportLayout pages = layoutReport(chequeReport(bankLayout(), ChequeFonts(), {}));
        QCOMPARE(pages.pages.size(), 1u);
        QVERIFY(pages.pages[0].items.empty());
    }

    // One cheque as a PDF: every text where the layout put it, within a point.
    void chequePdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cheque.pdf"));
        ChequeFonts fonts;
        // A payee font of its own checks that font columns reach the PDF.
        fonts.fonts[ItemPayTo] = QStringLiteral("Courier New,13");
        const ReportLayout layout = layoutReport(chequeReport(bankLayout(), fonts, {chequeRow()}));
        const Status written = writePdf(layout, path);
        QVERIFY2(written.ok(), qPrintable(written.error()));
        QString error;
        const std::vector<PdfWord> words = pdfWords(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        int texts = 0;
        for (const PlacedItem& item : layout.pages[0].items) {
            if (item.kind != ItemKind::Text)
                continue;
            QString why;
            // pdfShowsAt looks up the item's text among the page-0 words and reports in why where
            // it differs.
            QVERIFY2(pdfShowsAt(words, 0, item, &why), qPrintable(why));
            ++texts;
        }
        QCOMPARE(texts, 9);  // all but the hidden XX amount and the two lines
    }
};

TELQUOR_TEST_MAIN(TestChequePlacement)
#include "tst_chequeplacement.moc"
