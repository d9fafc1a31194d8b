// The cheque layout window on a real database: positions typed or dragged, fonts, the book
// range and saving.
#include "core/bankservice.h"
#include "core/bankstore.h"
#include "core/chequeplacement.h"
#include "core/fontstring.h"
#include "core/fontstore.h"
#include "core/report/reportlayout.h"
#include "widgets/childwindow.h"
#include "widgets/messages.h"
#include "setup/banklistwindow.h"
#include "setup/chequelayoutwindow.h"
#include "setup/chequepreview.h"
#include "setup/fontchooserdialog.h"
#include "setup/setupwindows.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>

namespace {

const QString Andhra = QStringLiteral("Andhra Bank");
const QString State = QStringLiteral("State Bank");
const QString Default = QString::fromLatin1(FontSpec::DefaultString);

// A bank as the bank editor adds it: seven items placed, none for the second words line and
// the cheque number.
ChequeLayout newBank(qint64 code, const QString& name)
{
    ChequeLayout bank;
    bank.code = code;
    bank.name = name;
    bank.positions[ItemChequeType] = {17.28, 0};
    bank.positions[ItemDate] = {9457.92, 0};
    bank.positions[ItemPayTo] = {1497.6, 437.76};
    bank.positions[ItemAmountWords1] = {1751.04, 1128.96};
    bank.positions[ItemAmount] = {8864.64, 1342.08};
    bank.positions[ItemCompanyName] = {8461.44, 2234.88};
    bank.positions[ItemSignBy] = {8426.88, 3225.6};
    return bank;
}

// Two banks: Andhra Bank, alphabetically first, fully set up with fonts of its own; State Bank
// fresh from the bank editor, without a font row.
struct Fixture {
    explicit Fixture(bool withBanks = true)
    {
        ws.createDatabase();
        Database& db = ws.connect().db();
        if (withBanks) {
            ChequeLayout andhra = newBank(1, Andhra);
            andhra.positions[ItemChequeNo] = {6912, 2880};
            andhra.positions[ItemAmountWords2] = {100, 1440};  // shown as 0.17, which is 97.92
            andhra.chequeStart = 100;
            andhra.chequeEnd = 149;
            andhra.companyName = QStringLiteral("Acme Traders");
            andhra.signBy = QStringLiteral("Proprietor");
            andhra.showCompanyName = true;
            QVERIFY2(BankStore(db).insert(andhra), "insert");
            QVERIFY2(BankStore(db).insert(newBank(2, State)), "insert");
            ChequeFonts fonts{Andhra, {}};
            for (int k = 0; k < FontItemCount; ++k)
                fonts.fonts[k] = QStringLiteral("Arial,%1,True,False,False,True,255").arg(10 + k);
            QVERIFY2(FontStore(db).save(fonts), "fonts");
        }
        host = std::make_unique<TestHost>(ws, QSize(1400, 900));
        Messages::takeShown();
    }

    ChequeLayoutWindow* open(const QString& bank, const char* mode = "Modify")
    {
        openChequeLayout(*host->workspace, qstrcmp(mode, "View") == 0 ? EditMode::View : EditMode::Modify, bank);
        return window();
    }
    ChequeLayoutWindow* window() { return host->workspace->window<ChequeLayoutWindow>(); }
    template <class W = QWidget>
    W* control(const QString& name)
    {
        W* w = window()->findChild<W*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(name); }
    QLineEdit* left(int item) { return box(QStringLiteral("Text1_%1").arg(item)); }
    QLineEdit* top(int item) { return box(QStringLiteral("Text2_%1").arg(item)); }
    ChequePreview* preview() { return control<ChequePreview>(QStringLiteral("Frame2")); }
    void click(const QString& name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    QWidget* okButton() { return control(QStringLiteral("Command1_0")); }
    void activate()
    {
        host->main->activateWindow();
        if (!QTest::qWaitForWindowActive(host->main.get()))
            qWarning("main window not active");
    }

    ChequeLayout stored(const QString& bank) const
    {
        auto db = ws.reopen();
        auto row = BankStore(*db).findByName(bank);
        if (!row || !row.value())
            qFatal("bank %s not stored", qPrintable(bank));
        return *row.value();
    }
    std::optional<ChequeFonts> storedFonts(const QString& bank) const
    {
        auto db = ws.reopen();
        auto row = FontStore(*db).find(bank);
        if (!row)
            qFatal("fonts unreadable");
        return row.value();
    }

    TestWorkspace ws;
    std::unique_ptr<TestHost> host;
};

// The font dialog the window opened, once it shows.
FontChooserDialog* fontDialog(ChequeLayoutWindow* window)
{
    auto* dialog = window->findChild<FontChooserDialog*>(QStringLiteral("cdbfont"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void closeDialog(FontChooserDialog* dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

int fontIndex(const char* column)
{
    for (int k = 0; k < FontItemCount; ++k) {
        if (qstrcmp(layoutItemInfo(k).fontColumn, column) == 0)
            return k;
    }
    qFatal("no font column %s", column);
}

} // namespace

class TestChequeLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Pixels and twips below are at the tests' fixed 96 DPI: 15 twips to the pixel.
        QCOMPARE(QApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    }

    void cleanup()
    {
        Messages::takeShown();
    }

    // The chosen bank shows its own layout only: the second words line and the cheque number,
    // which it has no position for, keep empty boxes and their labels' design places, although
    // the first bank (read when the window loads) has positions for both.
    void opensTheChosenBankAlone()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(State);
        QVERIFY(w->isLoaded());
        QCOMPARE(f.control<QComboBox>(QStringLiteral("Combo3"))->currentText(), State);
        QVERIFY(!f.control(QStringLiteral("Combo3"))->isEnabled());
        QCOMPARE(f.control<QGroupBox>(QStringLiteral("Frame1"))->title(), State);
        QCOMPARE(f.left(ItemPayTo)->text(), QStringLiteral("2.60"));
        QCOMPARE(f.top(ItemPayTo)->text(), QStringLiteral("0.76"));
        QCOMPARE(f.left(ItemChequeType)->text(), QStringLiteral("0.03"));
        QCOMPARE(f.preview()->position(ItemPayTo), QPointF(1497.6, 437.76));
        for (int item : {ItemChequeNo, ItemAmountWords2}) {
            QCOMPARE(f.left(item)->text(), QString());
            QCOMPARE(f.top(item)->text(), QString());
        }
        QCOMPARE(f.preview()->position(ItemChequeNo), QPointF(360, 2520));
        QCOMPARE(f.preview()->position(ItemAmountWords2), QPointF(360, 1440));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.box(QStringLiteral("Text3_%1").arg(i))->text(), QStringLiteral(" "));
        QVERIFY(!f.control<QCheckBox>(QStringLiteral("Check2"))->isChecked());
        QVERIFY(f.control(QStringLiteral("Frame4"))->isHidden());

        // Labels stand at their twips on the screen's real scale.
        QCOMPARE(f.preview()->size(), QSize(757, 267));
        QCOMPARE(f.preview()->label(ItemPayTo)->pos(), QPoint(100, 29));
    }

    // Each character typed moves the label at once; leaving the box rewrites its text.
    void typedPositions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<double>>("trail");  // the label's Left or Top after each key
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");  // the text once the focus has left
        QTest::addColumn<double>("twips");
        QTest::newRow("1 then 2 into an empty Left")
            << "Text1_7" << "12" << QList<double>{576, 6912} << "12" << "12.00" << 6912.0;
        QTest::newRow("a point into an empty box") << "Text1_8" << "." << QList<double>{0} << "0.00" << "0.00" << 0.0;
        QTest::newRow("a second point") << "Text2_7" << "1.2." << QList<double>{576, 576, 691.2, 691.2} << "1.20"
                                        << "1.20" << 691.2;
        QTest::newRow("emptied with Backspace")
            << "Text1_2" << "\b\b\b\b" << QList<double>{1497.6, 1152, 1152, 0} << "" << "0.00" << 0.0;
        QTest::newRow("Left 1.125 ties to even") << "Text1_7" << "1.125" << QList<double>{576, 576, 633.6, 645.12, 648}
                                                 << "1.125" << "1.12" << 645.12;
        QTest::newRow("Top 1.125 ties away from zero")
            << "Text2_7" << "1.125" << QList<double>{576, 576, 633.6, 645.12, 648} << "1.125" << "1.13" << 650.88;
        QTest::newRow("letters dropped") << "Text1_7" << "a3-" << QList<double>{360, 1728, 1728} << "3"
                                         << "3.00" << 1728.0;
    }
    void typedPositions()
    {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QList<double>, trail);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(double, twips);
        Fixture f;
        f.open(State);
        f.activate();
        QLineEdit* box = f.box(name);
        const int item = name.right(1).toInt();
        auto at = [&] { return name.startsWith(QLatin1String("Text1")) ? f.preview()->position(item).x()
                                                                        : f.preview()->position(item).y(); };
        box->setFocus();
        QVERIFY(box->hasFocus());
        box->end(false);
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(box, keys[i].toLatin1());
            QCOMPARE(at(), trail[i]);
        }
        QCOMPARE(box->text(), typed);
        f.box(QStringLiteral("Text3_0"))->setFocus();
        QCOMPARE(box->text(), left);
        QCOMPARE(at(), twips);
    }

    // A label lands where it is dropped less the point where it was grabbed, snapped to the
    // nearest 0.01 cm, and never left of or above the leaf.
    void drops_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QPoint>("grab");  // pixels inside the label
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("release");  // pixels inside the target
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QPointF>("position");
        // Words line 1 at 1751.04, 1128.96 (shown at the rounded pixels 117, 75): moved by 20 and
        // 10 pixels, 300 and 150 twips, from its exact place.
        QTest::newRow("short drag over itself") << int(ItemAmountWords1) << QPoint(10, 5) << "Label6_3"
                                                << QPoint(30, 15) << "3.56" << "2.22" << QPointF(2050.56, 1278.72);
        QTest::newRow("left of the leaf") << int(ItemPayTo) << QPoint(100, 5) << "Frame2" << QPoint(10, 60) << "0"
                                          << "1.43" << QPointF(0, 823.68);
        QTest::newRow("above the leaf") << int(ItemAmount) << QPoint(10, 15) << "Frame2" << QPoint(300, 2)
                                        << "7.55" << "0" << QPointF(4348.8, 0);
        // Released by the label that holds the mouse, beyond the leaf's left edge.
        QTest::newRow("off the leaf") << int(ItemPayTo) << QPoint(10, 5) << "Label6_2" << QPoint(-200, 5) << "2.60"
                                      << "0.76" << QPointF(1497.6, 437.76);
        // The second words line stands at its design place 360, 1440.
        QTest::newRow("on another label") << int(ItemChequeType) << QPoint(5, 5) << "Label6_8" << QPoint(200, 9)
                                          << "5.70" << "2.60" << QPointF(3283.2, 1497.6);
    }
    void drops()
    {
        QFETCH(int, item);
        QFETCH(QPoint, grab);
        QFETCH(QString, target);
        QFETCH(QPoint, release);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QPointF, position);
        Fixture f;
        f.open(State);
        QLabel* label = f.preview()->label(item);
        const QPointF others = f.preview()->position(ItemAmountWords2);
        QTest::mousePress(label, Qt::LeftButton, {}, grab);
        QTest::mouseMove(label, grab + QPoint(3, 3));
        QTest::mouseRelease(f.control(target), Qt::LeftButton, {}, release);
        QCOMPARE(f.left(item)->text(), left);
        QCOMPARE(f.top(item)->text(), top);
        QCOMPARE(f.preview()->position(item), position);
        if (item != ItemAmountWords2)
            QCOMPARE(f.preview()->position(ItemAmountWords2), others);
    }

    // Buttons count down the grid: 5 serves the company name, 6 the signatory, and 8 (the
    // second words line) opens no dialog. The first save gives the bank a font row.
    void fontButtonsServeTheirItems()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(State);
        const struct {
            int button;
            const char* column;
        } buttons[] = {{0, "fctype"}, {1, "fcdate"}, {2, "fpay"},     {3, "famtw"},
                       {4, "famt"},   {5, "fcomname"}, {6, "fsign"}, {7, "fchqno"}};
        for (const auto& b : buttons) {
            f.click(QStringLiteral("fctype_%1").arg(b.button));
            FontChooserDialog* dialog = fontDialog(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->spec().toString(), Default);
            dialog->findChild<QDoubleSpinBox*>(QStringLiteral("FontSize"))->setValue(20 + b.button);
            closeDialog(dialog, QDialogButtonBox::Ok);
            QVERIFY(!fontDialog(w));
        }
        f.click(QStringLiteral("fctype_8"));
        QVERIFY(!fontDialog(w));
        f.click(QStringLiteral("Command1_0"));
        QVERIFY(!w->isLoaded());

        const auto fonts = f.storedFonts(State);
        QVERIFY(fonts);
        for (const auto& b : buttons)
            QCOMPARE(fonts->fonts[fontIndex(b.column)],
                     QStringLiteral("Verdana,%1,False,False,False,False,0").arg(20 + b.button));
    }

    // The dialog opens on the item's font: the stored one, or the one chosen since.
    void fontDialogOpensOnTheItemsFont()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(Andhra);
        f.click(QStringLiteral("fctype_7"));
        FontChooserDialog* dialog = fontDialog(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->spec().toString(), f.storedFonts(Andhra)->fonts[fontIndex("fchqno")]);
        QCOMPARE(dialog->findChild<QCheckBox*>(QStringLiteral("FontUnderline"))->isChecked(), true);
        dialog->findChild<QCheckBox*>(QStringLiteral("FontItalic"))->setChecked(true);
        dialog->setColor(QColor(0, 0, 255));
        closeDialog(dialog, QDialogButtonBox::Ok);
        f.click(QStringLiteral("fctype_7"));
        QCOMPARE(fontDialog(w)->spec().toString(), QStringLiteral("Arial,17,True,True,False,True,16711680"));
        closeDialog(fontDialog(w), QDialogButtonBox::Ok);
    }

    // Cancel leaves the item's pending font as it was, even after a choice made before.
    void cancelledFontDialogChangesNothing()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(Andhra);
        f.click(QStringLiteral("fctype_0"));
        fontDialog(w)->findChild<QDoubleSpinBox*>(QStringLiteral("FontSize"))->setValue(12);
        closeDialog(fontDialog(w), QDialogButtonBox::Ok);
        f.click(QStringLiteral("fctype_0"));
        fontDialog(w)->findChild<QDoubleSpinBox*>(QStringLiteral("FontSize"))->setValue(30);
        fontDialog(w)->findChild<QCheckBox*>(QStringLiteral("FontBold"))->setChecked(false);
        closeDialog(fontDialog(w), QDialogButtonBox::Cancel);
        f.click(QStringLiteral("fctype_1"));  // never chosen: stays as stored
        closeDialog(fontDialog(w), QDialogButtonBox::Cancel);
        f.click(QStringLiteral("Command1_0"));
        const auto fonts = f.storedFonts(Andhra);
        QCOMPARE(fonts->fonts[fontIndex("fctype")], QStringLiteral("Arial,12,True,False,False,True,255"));
        QCOMPARE(fonts->fonts[fontIndex("fcdate")], QStringLiteral("Arial,11,True,False,False,True,255"));
    }

    // A bank's first save stores its own choices and the default for the rest, never the
    // fonts of the bank shown before it.
    void firstSaveStoresTheBanksOwnFonts()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(Andhra);
        f.click(QStringLiteral("Command1_1"));
        f.open(State);
        f.click(QStringLiteral("fctype_7"));
        fontDialog(w)->findChild<QCheckBox*>(QStringLiteral("FontBold"))->setChecked(true);
        closeDialog(fontDialog(w), QDialogButtonBox::Ok);
        f.click(QStringLiteral("Command1_0"));

        const auto fonts = f.storedFonts(State);
        QVERIFY(fonts);
        QCOMPARE(fonts->bankName, State);
        for (int k = 0; k < FontItemCount; ++k)
            QCOMPARE(fonts->fonts[k], k == fontIndex("fchqno") ? QStringLiteral("Verdana,8,True,False,False,False,0")
                                                               : Default);
        // Untouched positions are written as shown; boxes left empty store nothing.
        const ChequeLayout layout = f.stored(State);
        QCOMPARE(*layout.positions[ItemPayTo].left, 1497.6);
        QVERIFY(!layout.positions[ItemChequeNo].left && !layout.positions[ItemChequeNo].top);
        QVERIFY(!layout.positions[ItemAmountWords2].left && !layout.positions[ItemAmountWords2].top);
    }

    void bookFrameSaved_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QVariant>("storedStart");
        QTest::addColumn<QVariant>("storedEnd");
        QTest::addColumn<QString>("storedCompany");
        QTest::addColumn<QString>("storedSign");
        QTest::newRow("start equal to end") << State << "500" << "500" << "Acme" << "Partner" << true
                                            << QVariant(500) << QVariant(500) << "Acme" << "Partner";
        QTest::newRow("empty company name is one blank") << State << "1" << "50" << "" << "  " << true << QVariant(1)
                                                         << QVariant(50) << " " << " ";
        QTest::newRow("unticked keeps both texts") << Andhra << "100" << "149" << "Acme Traders " << " Proprietor"
                                                   << false << QVariant(100) << QVariant(149) << "Acme Traders "
                                                   << " Proprietor";
        QTest::newRow("empty range keeps the stored one") << Andhra << " " << "" << "Acme" << "Proprietor" << true
                                                          << QVariant(100) << QVariant(149) << "Acme" << "Proprietor";
        QTest::newRow("no range stays none") << State << " " << " " << "Acme" << "Partner" << false << QVariant()
                                             << QVariant() << "Acme" << "Partner";
    }
    void bookFrameSaved()
    {
        QFETCH(QString, bank);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, company);
        QFETCH(QString, sign);
        QFETCH(bool, ticked);
        QFETCH(QVariant, storedStart);
        QFETCH(QVariant, storedEnd);
        QFETCH(QString, storedCompany);
        QFETCH(QString, storedSign);
        Fixture f;
        f.open(bank);
        f.box(QStringLiteral("Text3_0"))->setText(start);
        f.box(QStringLiteral("Text3_1"))->setText(end);
        f.box(QStringLiteral("Text3_3"))->setText(company);
        f.box(QStringLiteral("Text3_2"))->setText(sign);
        auto* check = f.control<QCheckBox>(QStringLiteral("Check2"));
        if (check->isChecked() != ticked)
            QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(f.control(QStringLiteral("Frame4"))->isHidden(), !ticked);
        f.click(QStringLiteral("Command1_0"));
        QVERIFY(Messages::takeShown().isEmpty());

        const ChequeLayout layout = f.stored(bank);
        auto value = [](const std::optional<qint64>& n) { return n ? QVariant(int(*n)) : QVariant(); };
        QCOMPARE(value(layout.chequeStart), storedStart);
        QCOMPARE(value(layout.chequeEnd), storedEnd);
        QCOMPARE(layout.companyName, storedCompany);
        QCOMPARE(layout.signBy, storedSign);
        QCOMPARE(layout.showCompanyName, ticked);
    }

    // A range that is no whole number is refused with a message; nothing is written and the
    // window stays with what the user typed.
    void rangeThatIsNoNumberRefused()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(Andhra);
        f.box(QStringLiteral("Text3_1"))->setText(QStringLiteral("14a"));
        f.box(QStringLiteral("Text3_3"))->setText(QStringLiteral("Other Name"));
        f.click(QStringLiteral("Command1_0"));
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Ending Cheque No. must be a whole number."));
        QVERIFY(w->isLoaded());
        QCOMPARE(f.box(QStringLiteral("Text3_1"))->text(), QStringLiteral("14a"));
        QCOMPARE(f.stored(Andhra).companyName, QStringLiteral("Acme Traders"));
    }

    // A book whose start is above its end, typed or left from the stored range, is refused
    // naming the boxes; nothing is written and the focus goes to the start.
    void reversedRangeRefused_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("both typed") << "1050" << "1001";
        QTest::newRow("start above the stored end") << "150" << " ";
        QTest::newRow("end below the stored start") << "" << "99";
    }
    void reversedRangeRefused()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        Fixture f;
        const ChequeLayout before = f.stored(Andhra);
        ChequeLayoutWindow* w = f.open(Andhra);
        f.activate();
        f.box(QStringLiteral("Text3_0"))->setText(start);
        f.box(QStringLiteral("Text3_1"))->setText(end);
        f.box(QStringLiteral("Text3_3"))->setText(QStringLiteral("Other Name"));
        f.okButton()->setFocus();
        f.click(QStringLiteral("Command1_0"));
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Starting Cheque No. must not be above Ending Cheque No."));
        QVERIFY(w->isLoaded());
        QTRY_COMPARE(QApplication::focusWidget(), f.box(QStringLiteral("Text3_0")));
        QCOMPARE(f.stored(Andhra), before);
    }

    // A refused write leaves both rows as they were, says so, and keeps the window open.
    void refusedWriteChangesNothing()
    {
        Fixture f;
        QVERIFY(f.ws.connection->db().exec("CREATE TRIGGER no_fonts BEFORE INSERT ON fontsetup "
                                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        ChequeLayoutWindow* w = f.open(State);
        QTest::keyClicks(f.left(ItemChequeNo), QStringLiteral("3"));
        f.click(QStringLiteral("Command1_0"));
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QLatin1String("The cheque layout was not saved.")), qPrintable(shown[0].text));
        QVERIFY(shown[0].text.contains(QLatin1String("disk full")));
        QVERIFY(w->isLoaded());
        QCOMPARE(f.left(ItemChequeNo)->text(), QStringLiteral("3"));
        QVERIFY(!f.stored(State).positions[ItemChequeNo].left);
        QVERIFY(!f.storedFonts(State));
    }

    // The bank's code passed to another bank while the window was open (deleted, then a new
    // bank added with the freed code): its positions are not written into the new bank.
    void codeTakenOverByAnotherBankIsRefused()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(State);
        QTest::keyClicks(f.left(ItemChequeNo), QStringLiteral("3"));
        Database& db = f.ws.connection->db();
        QVERIFY(BankStore(db).remove(2));
        QVERIFY(BankStore(db).insert(newBank(2, QStringLiteral("Vijaya Bank"))));
        const ChequeLayout before = f.stored(QStringLiteral("Vijaya Bank"));
        f.click(QStringLiteral("Command1_0"));
        const auto shown = Messages::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(QLatin1String("renamed or replaced")), qPrintable(shown[0].text));
        QVERIFY(w->isLoaded());
        QCOMPARE(f.stored(QStringLiteral("Vijaya Bank")), before);
        QVERIFY(!f.storedFonts(QStringLiteral("Vijaya Bank")));
    }

    // View shows the layout and writes nothing, not even a font row for a bank without one.
    void viewWritesNothing()
    {
        Fixture f;
        const ChequeLayout andhraBefore = f.stored(Andhra);
        ChequeLayoutWindow* w = f.open(Andhra, "View");
        for (const char* name : {"Text1_0", "Text2_8", "Text3_0", "Text3_3", "fctype_0", "fctype_8", "Check2", "Frame2"})
            QVERIFY2(!f.control(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(f.control(QStringLiteral("Command1_0"))->isEnabled());
        QVERIFY(f.control(QStringLiteral("Command1_1"))->isEnabled());
        QCOMPARE(f.left(ItemAmountWords2)->text(), QStringLiteral("0.17"));
        const QPointF before = f.preview()->position(ItemPayTo);
        QTest::mousePress(f.preview()->label(ItemPayTo), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(f.preview(), Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(f.preview()->position(ItemPayTo), before);
        f.click(QStringLiteral("Command1_0"));
        QVERIFY(!w->isLoaded());
        QCOMPARE(f.stored(Andhra), andhraBefore);  // 100 twips is not rewritten as 97.92

        f.open(State, "View");
        f.click(QStringLiteral("Command1_0"));
        QVERIFY(!f.storedFonts(State));

        // Modify after View unlocks the window again.
        f.open(State);
        QVERIFY(f.left(0)->isEnabled() && f.preview()->isEnabled());
    }

    // With no bank in the table the window shows none, and OK writes nothing.
    void noBankWritesNothing()
    {
        Fixture f(false);
        ChequeLayoutWindow* w = f.open(QString());
        QCOMPARE(f.control<QComboBox>(QStringLiteral("Combo3"))->count(), 0);
        QTest::keyClicks(f.left(0), QStringLiteral("2"));
        f.click(QStringLiteral("fctype_0"));
        closeDialog(fontDialog(w), QDialogButtonBox::Ok);
        f.click(QStringLiteral("Command1_0"));
        QVERIFY(!w->isLoaded());
        QVERIFY(Messages::takeShown().isEmpty());
        QVERIFY(!f.storedFonts(QString()));
    }

    // A bank added or renamed while the window stayed open (the bank editor can run beside it)
    // is found when the bank list hands it over, and its layout is saved.
    void bankChangedWhileOpenIsShownAndSaved_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("bank");
        QTest::newRow("added") << "add" << "Canara Bank";
        QTest::newRow("renamed") << "rename" << "SBI";
    }
    void bankChangedWhileOpenIsShownAndSaved()
    {
        QFETCH(QString, change);
        QFETCH(QString, bank);
        Fixture f;
        ChequeLayoutWindow* w = f.open(Andhra);
        BankService banks(*f.ws.connection);
        QTest::keyClicks(f.left(ItemPayTo), QStringLiteral("5"));
        QVERIFY(change == QLatin1String("add") ? banks.addBank(QStringLiteral("3"), bank).ok()
                                               : banks.renameBank(2, bank).ok());
        // The open window learns the names at once and keeps what was typed for its own bank.
        auto* box = f.control<QComboBox>(QStringLiteral("Combo3"));
        QVERIFY(box->findText(bank) >= 0);
        QCOMPARE(box->currentText(), Andhra);
        QCOMPARE(f.left(ItemPayTo)->text(), QStringLiteral("2.605"));
        f.open(bank);
        QVERIFY(w->isLoaded());
        QCOMPARE(f.control<QComboBox>(QStringLiteral("Combo3"))->currentText(), bank);
        QCOMPARE(f.control<QGroupBox>(QStringLiteral("Frame1"))->title(), bank);
        QCOMPARE(f.left(ItemPayTo)->text(), QStringLiteral("2.60"));
        QTest::keyClicks(f.left(ItemChequeNo), QStringLiteral("3"));
        f.click(QStringLiteral("Command1_0"));
        QVERIFY(!w->isLoaded());
        QCOMPARE(f.stored(bank).positions[ItemChequeNo].left, std::optional<double>(1728.0));
        QVERIFY(f.storedFonts(bank));
    }

    // Positions typed but not saved survive switching to another child window and back;
    // Cancel drops them.
    void unsavedPositionsSurviveActivation()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(Andhra);
        QTest::keyClicks(f.left(ItemPayTo), QStringLiteral("5"));
        QCOMPARE(f.left(ItemPayTo)->text(), QStringLiteral("2.605"));
        auto* other = new QWidget;
        QMdiSubWindow* sub = f.host->area->addSubWindow(other);
        sub->show();
        f.host->area->setActiveSubWindow(sub);
        QCOMPARE(f.host->area->activeSubWindow(), sub);
        f.host->area->setActiveSubWindow(w->subWindow());
        QCOMPARE(f.host->area->activeSubWindow(), w->subWindow());
        QCOMPARE(f.left(ItemPayTo)->text(), QStringLiteral("2.605"));

        const ChequeLayout before = f.stored(Andhra);
        f.click(QStringLiteral("Command1_1"));
        QVERIFY(!w->isLoaded());
        QCOMPARE(f.stored(Andhra), before);
        QVERIFY(f.host->workspace->window<BankListWindow>()->isLoaded());  // back to the bank list
    }

    // Down the grid row by row without the second words line, then the book frame, OK and
    // Cancel, and that line last, Top before Left. Enter moves on from a position box only.
    void keyboardOrder()
    {
        Fixture f;
        f.open(Andhra);
        f.activate();
        QStringList expected;
        const char* rows[][3] = {{"Text1_0", "Text2_0", "fctype_0"}, {"Text1_1", "Text2_1", "fctype_1"},
                                 {"Text1_2", "Text2_2", "fctype_2"}, {"Text1_3", "Text2_3", "fctype_3"},
                                 {"Text1_4", "Text2_4", "fctype_4"}, {"Text1_6", "Text2_6", "fctype_5"},
                                 {"Text1_5", "Text2_5", "fctype_6"}, {"Text1_7", "Text2_7", "fctype_7"}};
        for (const auto& row : rows)
            for (const char* name : row)
                expected << QString::fromLatin1(name);
        expected << "Check2" << "Text3_3" << "Text3_2" << "Text3_0" << "Text3_1" << "Command1_0" << "Command1_1"
                 << "Text2_8" << "Text1_8" << "fctype_8";
        f.left(0)->setFocus();
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);

        f.left(ItemPayTo)->setFocus();
        QTest::keyClick(f.left(ItemPayTo), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.top(ItemPayTo));
        QLineEdit* start = f.box(QStringLiteral("Text3_0"));
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), start);
    }

    // The preview lays its sample cheque out as the cheque report does: each item at its
    // label's place, in the item's font as chosen, the company lines only when they print.
    void previewShowsWhatPrints()
    {
        Fixture f;
        ChequeLayoutWindow* w = f.open(Andhra);
        auto item = [&](const char* name) { return f.preview()->samplePage().first(QLatin1String(name)); };
        QCOMPARE(item("txtPay_to")->rect.topLeft(), f.preview()->position(ItemPayTo));
        QCOMPARE(item("txtPay_to")->font.pointSizeF(), 12.0);  // the stored "Arial,12,True,...,True,255"
        QVERIFY(item("txtPay_to")->font.underline());
        QCOMPARE(item("txtPay_to")->colour, QColor(255, 0, 0));
        QCOMPARE(item("txtCompany_Name")->text, QStringLiteral("Acme Traders"));

        f.left(ItemPayTo)->setText(QStringLiteral("2"));
        QCOMPARE(item("txtPay_to")->rect.left(), 1152.0);
        f.click(QStringLiteral("fctype_2"));
        fontDialog(w)->findChild<QDoubleSpinBox*>(QStringLiteral("FontSize"))->setValue(20);
        closeDialog(fontDialog(w), QDialogButtonBox::Ok);
        QCOMPARE(item("txtPay_to")->font.pointSizeF(), 20.0);
        f.control<QCheckBox>(QStringLiteral("Check2"))->setChecked(false);
        QVERIFY(!item("txtCompany_Name"));
        QVERIFY(!item("txtSign_by"));
    }

    // An item the bank stores no place for prints at the cheque's design place, wherever its
    // label stands; the sample shows it there too.
    void previewPlacesUnplacedItemsWherePrinted()
    {
        Fixture f;
        f.open(State);
        const ReportPage page = f.preview()->samplePage();
        const ChequePlacement printed = placeCheque(f.stored(State), {}, ChequeRow{});
        int compared = 0;
        for (const ReportItem& item : printed.items) {
            const PlacedItem* shown = page.first(item.name);
            if (!shown)
                continue;  // hidden on this bank's leaf
            QCOMPARE(shown->rect.topLeft(), item.rect.topLeft());
            ++compared;
        }
        QCOMPARE(compared, 9);  // not the "XX" amount nor the company lines
        QCOMPARE(page.first(QStringLiteral("txtchqno"))->rect.topLeft(), QPointF(1728, 2448));
        QCOMPARE(f.preview()->position(ItemChequeNo), QPointF(360, 2520));  // the label stays at its design place

        f.left(ItemChequeNo)->setText(QStringLiteral("1"));
        QCOMPARE(f.preview()->samplePage().first(QStringLiteral("txtchqno"))->rect.topLeft(), QPointF(576, 2448));
    }

    // The window opens with the focus in its first box, so that a digit typed at once lands
    // there; in View, where no box can change, on OK.
    void opensInItsFirstBox_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Modify") << "Modify" << "Text1_0";
        QTest::newRow("View") << "View" << "Command1_0";
    }
    void opensInItsFirstBox()
    {
        QFETCH(QString, mode);
        QFETCH(QString, focus);
        Fixture f;
        f.activate();
        for (const QString& bank : {State, Andhra}) {  // the second opening starts afresh too
            ChequeLayoutWindow* w = f.open(bank, qPrintable(mode));
            QTRY_VERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            f.box(QStringLiteral("Text3_1"))->setFocus();
            w->unload();
        }
        f.open(State, qPrintable(mode));
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(f.left(ItemChequeType)->text(), mode == QLatin1String("Modify") ? "0.033" : "0.03");
    }

    // Leaving a position box the user did not change leaves it as it is: an empty one stays
    // without value and OK stores none. A box the user emptied becomes 0.00 and stores 0.
    void leavingPositionBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");  // once Tab has left the box
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("empty, untouched") << "Text1_7" << "" << "" << QVariant();
        QTest::newRow("empty, typed into and emptied") << "Text2_7" << "5\b" << "0.00" << QVariant(0.0);
        QTest::newRow("stored, untouched") << "Text1_2" << "" << "2.60" << QVariant(1497.6);
        QTest::newRow("stored, emptied") << "Text2_2" << "\b\b\b\b" << "0.00" << QVariant(0.0);
    }
    void leavingPositionBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QVariant, stored);
        Fixture f;
        f.activate();
        ChequeLayoutWindow* w = f.open(State);
        QLineEdit* box = f.box(name);
        box->setFocus();
        box->end(false);
        for (QChar key : keys)
            QTest::keyClick(box, key.toLatin1());
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->text(), shown);
        QWidget* ok = f.okButton();
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(!w->isLoaded());
        const ItemPosition at = f.stored(State).positions[name.right(1).toInt()];
        const std::optional<double> value = name.startsWith(QLatin1String("Text1")) ? at.left : at.top;
        QCOMPARE(value.has_value(), stored.isValid());
        if (value)
            QCOMPARE(*value, stored.toDouble());
    }

    // A position an older file stored left of the leaf shows as stored, and OK keeps it.
    void storedNegativePositionShowsAndStaysAsStored()
    {
        Fixture f;
        const QString old = QStringLiteral("Old Bank");
        ChequeLayout bank = newBank(3, old);
        bank.positions[ItemChequeNo] = {-288, 2880};
        QVERIFY(BankStore(f.ws.connection->db()).insert(bank));
        f.activate();
        ChequeLayoutWindow* w = f.open(old);
        QCOMPARE(f.left(ItemChequeNo)->text(), QStringLiteral("-0.50"));
        QCOMPARE(f.preview()->position(ItemChequeNo), QPointF(-288, 2880));
        QTest::mouseClick(f.okButton(), Qt::LeftButton);
        QVERIFY(!w->isLoaded());
        QCOMPARE(f.stored(old).positions[ItemChequeNo].left, std::optional<double>(-288));
    }

    // By keyboard alone: Tab from the first box through every control to OK, then Enter. The
    // positions the bank never had (cheque number, second words line) stay without value.
    void keyboardAloneKeepsMissingPositions()
    {
        Fixture f;
        f.activate();
        ChequeLayoutWindow* w = f.open(State);
        QTRY_COMPARE(QApplication::focusWidget(), f.left(ItemChequeType));
        QWidget* ok = f.okButton();
        QSet<QWidget*> passed;
        for (int i = 0; i < 80 && !(QApplication::focusWidget() == ok && passed.contains(f.left(ItemAmountWords2)));
             ++i) {
            passed.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (int item : {ItemChequeNo, ItemAmountWords2}) {
            QVERIFY(passed.contains(f.left(item)) && passed.contains(f.top(item)));
            QCOMPARE(f.left(item)->text(), QString());
            QCOMPARE(f.top(item)->text(), QString());
        }
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!w->isLoaded());
        const ChequeLayout layout = f.stored(State);
        QCOMPARE(*layout.positions[ItemPayTo].left, 1497.6);
        for (int item : {ItemChequeNo, ItemAmountWords2})
            QVERIFY(!layout.positions[item].left && !layout.positions[item].top);
    }
};

TELQUOR_TEST_MAIN(TestChequeLayout)
#include "tst_chequelayout.moc"
