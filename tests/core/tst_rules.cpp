// Pure rules: amount in words, money, centimetres and twips, font strings, child placement.
#include "core/amountwords.h"
#include "core/fontstring.h"
#include "core/money.h"
#include "core/units.h"
#include "support/testsupport.h"

#include <QApplication>

class TestRules : public QObject {
    Q_OBJECT

    static QString dots(QString s) { return s.replace(QLatin1Char(' '), QChar(0xB7)); }
    // Expected texts below write each space as a middle dot, so doubled and trailing spaces are
    // visible. spaces() turns them back into real spaces, and dots() turns both sides into dots,
    // so any failure message shows where the spaces differ.
    static QString spaces(QString s) { return s.replace(QChar(0xB7), QLatin1Char(' ')); }

private Q_SLOTS:
    // Each row gives the full words and the two lines they are split into, and the two lines must
    // join back into the words. A double space is part of the expected output wherever a Hundred,
    // Thousand, Crores or Paise group has nothing after it. Lacs and Crores follow Indian grouping
    // (1,00,000 and 1,00,00,000). The rows pin the exact point where each text breaks.
    void amountInWords_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        // The amount text is also the row name.
        auto row = [](const char* amount, const char* words, const char* line1, const char* line2) {
            QTest::newRow(amount) << QString::fromLatin1(amount) << spaces(QString::fromUtf8(words))
                                  << spaces(QString::fromUtf8(line1)) << spaces(QString::fromUtf8(line2));
        };
        row("1", "One·Only·", "One·Only·", "");
        row("15", "Fifteen·Only·", "Fifteen·Only·", "");
        row("14", "Fourteen·Only·", "Fourteen·Only·", "");
        row("100", "One·Hundred··Only·", "One·Hundred··Only·", "");
        row("1000", "One·Thousand··Only·", "One·Thousand··Only·", "");
        row("1005", "One·Thousand·Five·Only·", "One·Thousand·Five·Only·", "");
        row("1234", "One·Thousand·Two·Hundred·Thirty·Four·Only·", "One·Thousand·Two·Hundred·", "Thirty·Four·Only·");
        row("173", "One·Hundred·Seventy·Three·Only·", "One·Hundred·Seventy·Three·Only·", "");
        row("323", "Three·Hundred·Twenty·Three·Only·", "Three·Hundred·Twenty·Three", "·Only·");
        row("123456", "One·Lacs·Twenty·Three·Thousand·Four·Hundred·Fifty·Six·Only·",
            "One·Lacs·Twenty·Three·Thousand·", "Four·Hundred·Fifty·Six·Only·");
        row("1000005", "Ten·Lacs·Five·Only·", "Ten·Lacs·Five·Only·", "");
        row("100000000", "Ten·Crores··Only·", "Ten·Crores··Only·", "");
        row("999999999",
            "Ninety·Nine·Crores·Ninety·Nine·Lacs·Ninety·Nine·Thousand·Nine·Hundred·Ninety·Nine·Only·",
            "Ninety·Nine·Crores·",
            "Ninety·Nine·Lacs·Ninety·Nine·Thousand·Nine·Hundred·Ninety·Nine·Only·");
        row("12345678.90",
            "One·Crores·Twenty·Three·Lacs·Forty·Five·Thousand·Six·Hundred·Seventy·Eight·and·Ninety·Paise··Only·",
            "One·Crores·Twenty·Three·Lacs·",
            "Forty·Five·Thousand·Six·Hundred·Seventy·Eight·and·Ninety·Paise··Only·");
        // Paise are hundredths of the amount.
        row("250.50", "Two·Hundred·Fifty·and·Fifty·Paise··Only·", "Two·Hundred·Fifty", "·and·Fifty·Paise··Only·");
        // One digit after the point counts as tens of paise, so ".5" is fifty paise, the same as
        // ".50".
        row("250.5", "Two·Hundred·Fifty·and·Fifty·Paise··Only·", "Two·Hundred·Fifty", "·and·Fifty·Paise··Only·");
        row("250.05", "Two·Hundred·Fifty·and·Five·Paise··Only·", "Two·Hundred·Fifty", "·and·Five·Paise··Only·");
        row("10.5", "Ten·and·Fifty·Paise··Only·", "Ten·and·Fifty·Paise··Only·", "");
        // An explicit ".00" still says "and Zero Paise", while "12." has no paise part at all.
        row("100.00", "One·Hundred··and·Zero·Paise··Only·", "One·Hundred··and·Zero·Paise·", "·Only·");
        // With no rupees the rupee part is empty, so the text begins with a space before "and".
        row("0.75", "·and·Seventy·Five·Paise··Only·", "·and·Seventy·Five·Paise··Only·", "");
        row(".5", "·and·Fifty·Paise··Only·", "·and·Fifty·Paise··Only·", "");
        row(".7", "·and·Seventy·Paise··Only·", "·and·Seventy·Paise··Only·", "");
        row("12.", "Twelve·Only·", "Twelve·Only·", "");
        // Empty text and zero give only " Only ".
        row("", "·Only·", "·Only·", "");
        row("0", "·Only·", "·Only·", "");
        // Leading zeros are ignored.
        row("007", "Seven·Only·", "Seven·Only·", "");
        row("101010", "One·Lacs·One·Thousand·Ten·Only·", "One·Lacs·One·Thousand·Ten·Only·", "");
        row("100121", "One·Lacs·One·Hundred·Twenty·One·Only·", "One·Lacs·One·Hundred·Twenty·One", "·Only·");
    }
    void amountInWords()
    {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        const auto result = ::amountInWords(amount);
        QVERIFY2(result.ok(), qPrintable(result.error()));
        QCOMPARE(dots(result->words), dots(words));
        QCOMPARE(dots(result->line1), dots(line1));
        QCOMPARE(dots(result->line2), dots(line2));
        // The break between the two lines loses and adds no characters.
        QCOMPARE(result->line1 + result->line2, result->words);
    }

    // Texts whose words could not agree with the figures are refused.
    void amountInWordsRefuses_data()
    {
        QTest::addColumn<QString>("amount");
        // Refused: a third decimal, a second point, letters after or instead of digits, a minus
        // sign, a blank inside the number, and ten digits. The largest accepted row, 999999999,
        // has nine.
        for (const char* text : {"12.345", "12.5.3", "12abc", "abc", "-5", "1234567890", "1 000"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void amountInWordsRefuses()
    {
        QFETCH(QString, amount);
        QVERIFY(!::amountInWords(amount).ok());
    }

    void numberWords()
    {
        // A table of the names of 0 to 99, indexed by value, with compound tens written as two
        // words.
        const QStringList& words = ::numberWords();
        QCOMPARE(words.size(), 100);
        QCOMPARE(words[0], QStringLiteral("Zero"));
        QCOMPARE(words[14], QStringLiteral("Fourteen"));
        QCOMPARE(words[21], QStringLiteral("Twenty One"));
        QCOMPARE(words[40], QStringLiteral("Forty"));
        QCOMPARE(words[99], QStringLiteral("Ninety Nine"));
    }

    void money()
    {
        // parsePaise reads up to two decimals into whole paise. "250.5" is 25050, and a leading or
        // trailing point is accepted. A third decimal, empty text or a lone point give no value.
        QCOMPARE(parsePaise(QStringLiteral("250.5")), std::optional<qint64>(25050));
        QCOMPARE(parsePaise(QStringLiteral(".05")), std::optional<qint64>(5));
        QCOMPARE(parsePaise(QStringLiteral("12.")), std::optional<qint64>(1200));
        QCOMPARE(parsePaise(QStringLiteral("12.345")), std::nullopt);
        QCOMPARE(parsePaise(QStringLiteral("")), std::nullopt);
        QCOMPARE(parsePaise(QStringLiteral(".")), std::nullopt);
        // formatRupees always shows two decimals, with a leading 0 below one rupee.
        QCOMPARE(formatRupees(123450), QStringLiteral("1234.50"));
        QCOMPARE(formatRupees(5), QStringLiteral("0.05"));
        // 0.1 + 0.2 in paise is exact.
        QCOMPARE(formatRupees(*parsePaise(QStringLiteral("0.1")) + *parsePaise(QStringLiteral("0.2"))),
                 QStringLiteral("0.30"));
        // The amount box drops trailing zeros only after the point.
        for (const auto& [paise, text] : {std::pair<qint64, const char*>{0, "0"}, {120000, "1200"}, {123450, "1234.5"},
                                          {123405, "1234.05"}, {-50, "-0.5"}, {-100005, "-1000.05"}})
            QCOMPARE(amountBoxText(paise), QString::fromLatin1(text));
    }

    // In these rows 576 twips make one centimetre, and results are rounded to two decimals with
    // ties to the even digit. 72 twips is 0.125 cm and gives 0.12, while 216 twips is 0.375 cm and
    // gives 0.38.
    void twipsToCentimetres_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("one cm") << 576.0 << "1.00";
        QTest::newRow("2.6 cm") << 1497.6 << "2.60";
        QTest::newRow("0.03 cm") << 17.28 << "0.03";
        QTest::newRow("tie to even") << 72.0 << "0.12";
        QTest::newRow("tie to even up") << 216.0 << "0.38";  // 0.375
        QTest::newRow("negative") << -576.0 << "-1.00";
    }
    void twipsToCentimetres()
    {
        QFETCH(double, twips);
        QFETCH(QString, text);
        QCOMPARE(Units::twipsToCmText(twips), text);
    }

    void centimetresToTwips()
    {
        // The expected values are computed as the same products, 2.6 * 576 and so on, so exact
        // comparison of doubles holds.
        QCOMPARE(Units::cmTextToTwips(QStringLiteral("2.6")), std::optional<double>(2.6 * 576));
        QCOMPARE(*Units::cmTextToTwips(QStringLiteral("0.03")), 0.03 * 576);
        QCOMPARE(Units::cmTextToTwips(QStringLiteral("0")), std::optional<double>(0.0));
        QCOMPARE(Units::cmTextToTwips(QStringLiteral(".5")), std::optional<double>(288.0));
        QCOMPARE(Units::cmTextToTwips(QStringLiteral("1.")), std::optional<double>(576.0));
        // Refused: empty text, a lone point, letters, a second point, and a comma used as the
        // decimal mark.
        for (const char* bad : {"", ".", "abc", "1.2.3", "1,5"})
            QCOMPARE(Units::cmTextToTwips(QString::fromLatin1(bad)), std::nullopt);
    }

    // A position box's text rewritten as its leading number: Left boxes round a tie to the
    // even digit, Top boxes away from zero.
    void positionBoxRewrite_data()
    {
        // leadingNumber takes the number at the start of the text, and cmText prints it to two
        // places with the chosen tie rule. 1.125 and 0.375 are exact in binary, so they are true
        // ties. Reading stops at a second point or a letter and skips blanks inside, so " 1 .5"
        // reads as 1.5. Text with no number reads as 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("tie") << "1.125" << "1.12" << "1.13";
        QTest::newRow("tie, odd digit") << "0.375" << "0.38" << "0.38";
        QTest::newRow("empty") << "" << "0.00" << "0.00";
        QTest::newRow("point") << "." << "0.00" << "0.00";
        QTest::newRow("second point") << "1.2.3" << "1.20" << "1.20";
        QTest::newRow("trailing point") << "12." << "12.00" << "12.00";
        QTest::newRow("blanks inside") << " 1 .5" << "1.50" << "1.50";
        QTest::newRow("letters stop it") << "3x4" << "3.00" << "3.00";
        QTest::newRow("negative") << "-0.125" << "-0.12" << "-0.13";
    }
    void positionBoxRewrite()
    {
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QCOMPARE(Units::cmText(Units::leadingNumber(text), Units::Ties::ToEven), left);
        QCOMPARE(Units::cmText(Units::leadingNumber(text), Units::Ties::AwayFromZero), top);
    }

    // With the arguments taken as outer width and height, then child width and height, each result
    // is half the size difference less 500 across and 1000 down: (12000 - 4000) / 2 - 500 = 3500
    // and (9000 - 6000) / 2 - 1000 = 500.
    void centerChild()
    {
        const Units::TwipPoint p = Units::centerChild(12000, 9000, 4000, 6000);
        QCOMPARE(p.left, 3500.0f);
        QCOMPARE(p.top, 500.0f);
        // A child larger than its parent gets negative offsets, and they are not clamped.
        const Units::TwipPoint big = Units::centerChild(4000, 3000, 6000, 6000);
        QCOMPARE(big.left, -1500.0f);
        QCOMPARE(big.top, -2500.0f);
    }

    void fontStrings()
    {
        // A default FontSpec and DefaultString convert both ways, so neither can change without
        // the other.
        const FontSpec defaults;
        QCOMPARE(defaults.toString(), QString::fromLatin1(FontSpec::DefaultString));
        QCOMPARE(FontSpec::fromString(QString::fromLatin1(FontSpec::DefaultString)), defaults);

        // The parts are name, size, bold, italic, strikeout, underline and colour, with flags
        // written as True or False.
        const FontSpec arial = FontSpec::fromString(QStringLiteral("Arial,10,True,False,False,True,255"));
        QCOMPARE(arial.name, QStringLiteral("Arial"));
        QCOMPARE(arial.size, 10.0);
        QVERIFY(arial.bold && !arial.italic && !arial.strikeout && arial.underline);
        // Colour 255 reads as red, and blue becomes 16711680 (0xFF0000), so red sits in the lowest
        // byte.
        QCOMPARE(arial.color(), QColor(Qt::red));
        QCOMPARE(colourValue(QColor(Qt::blue)), qint64(16711680));
        QCOMPARE(arial.toString(), QStringLiteral("Arial,10,True,False,False,True,255"));

        // Sizes print in their shortest form, without trailing zeros or a trailing point.
        QCOMPARE(fontSizeText(8.25), QStringLiteral("8.25"));
        QCOMPARE(fontSizeText(10.5), QStringLiteral("10.5"));
        QCOMPARE(fontSizeText(8), QStringLiteral("8"));
    }

    // Each part is read on its own; what is missing or unreadable keeps its value.
    void fontStringPartsApplyAlone()
    {
        FontSpec spec = FontSpec::fromString(QStringLiteral("Arial,12,True,True,True,True,255"));
        // The new name and the False for bold are applied. The unreadable size "x" and the four
        // missing parts keep their earlier values.
        spec.apply(QStringLiteral("Courier,x,False"));
        QCOMPARE(spec.name, QStringLiteral("Courier"));
        QCOMPARE(spec.size, 12.0);
        QVERIFY(!spec.bold);
        QVERIFY(spec.italic && spec.strikeout && spec.underline);
        QCOMPARE(spec.colour, qint64(255));

        // A comma in the name shifts every later part.
        QCOMPARE(splitFontString(QStringLiteral("Odd,Name,8,False,False,False,False,0")).size(), 8);
        // Splitting keeps blanks and empty parts, including trailing ones.
        QCOMPARE(splitFontString(QStringLiteral("a, b,,")), (QStringList{"a", " b", "", ""}));
    }
};

// The moc include below supplies the meta-object code for this file's Q_OBJECT class.
TELQUOR_TEST_MAIN(TestRules)
#include "tst_rules.moc"
