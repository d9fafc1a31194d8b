// Key filters, Enter to the next field and type-ahead completion on real widgets.
#include "core/chequestore.h"
#include "core/completionsource.h"
#include "widgets/autocomplete.h"
#include "widgets/keyfilters.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

// Drives real QLineEdit and QComboBox widgets with QTest key, mouse, clipboard and drag events,
// then checks the text, selection, caret and focus that the filters and the completion leave
// behind.
class TestInputs : public QObject {
    Q_OBJECT

    static void type(QWidget* w, const QString& keys)
    {
        // Each character is sent as its own key click, so the filter judges one keystroke at a
        // time as a typist would; a character outside Latin-1 becomes 0 under toLatin1 and cannot
        // be typed this way.
        for (QChar c : keys)
            QTest::keyClick(w, c.toLatin1());
    }

private Q_SLOTS:
    void filtersTypedKeys_data()
    {
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The letter is refused and the rest kept, so "12a.5" leaves "12.5".
        QTest::newRow("numeric") << true << "12a.5" << "12.5";
        // The numeric filter does not count points: both dots of "1..2" go in.
        QTest::newRow("numeric points") << true << "1..2" << "1..2";
        // The apostrophe and the ampersand are refused but the spaces around the ampersand stay,
        // which is why two spaces remain between OBrien and Co.
        QTest::newRow("alpha") << false << "O'Brien & Co" << "OBrien  Co";
        // Slash, minus, star, point and digits pass the alpha filter; the comma and both brackets
        // do not.
        QTest::newRow("alpha marks") << false << "A/c-1*2.x,(y)" << "A/c-1*2.xy";
    }
    void filtersTypedKeys()
    {
        QFETCH(bool, numeric);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QLineEdit box;
        // The same typed keys meet either the numeric or the alpha filter, chosen by the row.
        numeric ? setNumericFilter(&box) : setAlphaFilter(&box);
        type(&box, typed);
        QCOMPARE(box.text(), kept);
    }

    // What the program puts into a box shows as it is; a paste or a drop goes in whole or not
    // at all, whichever way it comes.
    void pastesAndDropsGoInWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("filter");  // numeric, alpha, or length alone (a remark)
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("shown");  // set by the program, caret at the start
        QTest::addColumn<bool>("selected");  // the shown text selected
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("dropped");  // a drop replaces no selection
        // Ten characters are one over the limit of nine and the minus is refused as well; either
        // way nothing of the paste goes in.
        QTest::newRow("minus and too long") << "numeric" << 9 << "" << false << "-1000000000" << "" << "";
        // Ten digits against a limit of nine: the paste is refused whole rather than cut to nine.
        QTest::newRow("too long") << "numeric" << 9 << "" << false << "1000000000" << "" << "";
        QTest::newRow("minus") << "numeric" << 9 << "9" << false << "-5" << "9" << "9";
        // The caret sits at 0, so "12.5" goes in before the shown "9" and gives "12.59".
        QTest::newRow("fits") << "numeric" << 9 << "9" << false << "12.5" << "12.59" << "12.59";
        // Eight given plus one shown is exactly nine, so the paste still fits.
        QTest::newRow("fills the box") << "numeric" << 9 << "9" << false << "12345678" << "123456789" << "123456789";
        // A paste replaces the selection, leaving "54321". A drop replaces nothing, so it would
        // add five characters to nine and is refused.
        QTest::newRow("over a selection") << "numeric" << 9 << "123456789" << true << "54321" << "54321" << "123456789";
        // A minus the program set stays on show; a paste of letters is refused and leaves it
        // alone.
        QTest::newRow("stored minus") << "numeric" << 9 << "-500" << false << "abc" << "-500" << "-500";
        QTest::newRow("alpha refused") << "alpha" << 32767 << "" << false << "O'Brien & Co" << "" << "";
        QTest::newRow("alpha taken") << "alpha" << 32767 << "" << false << "A/c-1*2. x" << "A/c-1*2. x" << "A/c-1*2. x";
        // An apostrophe set by the program is not removed; the typed "x" goes in at caret 0 in
        // front of it.
        QTest::newRow("stored apostrophe") << "alpha" << 32767 << "O'Brien" << false << "x" << "xO'Brien" << "xO'Brien";
        // The remark is 21 marked characters plus 234 letters, 255 in all, so it sits exactly at
        // the length limit and carries marks the alpha filter would refuse.
        const QString remark = QStringLiteral("O'Brien & Co, 5% off_") + QString(234, QLatin1Char('r'));  // 255
        QTest::newRow("remark too long") << "length" << 255 << "" << false << QString(300, QLatin1Char('r')) << ""
                                         << "";
        // 254 given plus the two shown makes 256, one over 255, so the paste is refused.
        QTest::newRow("remark one over") << "length" << 255 << "ab" << false << remark.left(254) << "ab" << "ab";
        QTest::newRow("remark fills the box") << "length" << 255 << "" << false << remark << remark << remark;
        // Pasting over the selected remark leaves "paid"; the drop would push 255 to 259 and is
        // refused.
        QTest::newRow("remark over a selection") << "length" << 255 << remark << true << "paid" << "paid" << remark;
        // With the limit raised to 300, the program's 300 characters fill the box, so one more "x"
        // is refused.
        QTest::newRow("stored remark longer") << "length" << 300 << QString(300, QLatin1Char('s')) << false << "x"
                                              << QString(300, QLatin1Char('s')) << QString(300, QLatin1Char('s'));
    }
    void pastesAndDropsGoInWholeOrNotAtAll()
    {
        QFETCH(QString, filter);
        QFETCH(int, maxLength);
        QFETCH(QString, shown);
        QFETCH(bool, selected);
        QFETCH(QString, given);
        QFETCH(QString, pasted);
        QFETCH(QString, dropped);

        // A shown parent window lets the context menu open as an active popup and gives
        // mapToGlobal a real place on screen.
        QWidget window;
        auto* box = new QLineEdit(&window);
        box->setMaxLength(maxLength);
        filter == QLatin1String("numeric") ? setNumericFilter(box)
        : filter == QLatin1String("alpha") ? setAlphaFilter(box)
                                           : setLengthFilter(box);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each way starts from the same state. The QCOMPARE checks that the program's own setText
        // passes the filter untouched, and caret 0 makes every paste land before the shown text.
        auto reset = [&] {
            box->setText(shown);
            QCOMPARE(box->text(), shown);
            box->setCursorPosition(0);
            if (selected)
                box->selectAll();
        };
        // One clipboard text serves all three paste ways and, through the mime data, the drop.
        QGuiApplication::clipboard()->setText(given);

        // Ctrl+V, Shift+Insert and the context menu's Paste action must all leave the same text.
        const std::function<void()> ways[] = {
            [&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); },
            [&] { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); },
            [&] {
                // A keyboard-reason context menu event opens the menu without a mouse; the menu is
                // then found as the active popup.
                QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(box, &menuEvent);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                const QList<QAction*> actions = menu->actions();
                // The Paste action is picked out by its mnemonic text "&Paste".
                auto paste = std::find_if(actions.begin(), actions.end(),
                                          [](QAction* a) { return a->text().startsWith(QLatin1String("&Paste")); });
                QVERIFY(paste != actions.end());
                (*paste)->trigger();
                // Closing the popup lets the next reset and paste work on the box and not on an
                // open menu.
                menu->close();
            },
        };
        for (const auto& paste : ways) {
            reset();
            paste();
            QCOMPARE(box->text(), pasted);
        }

        // The drop follows the pastes because it starts from the same reset state.
        reset();
        QMimeData data;
        data.setText(given);
        // The drop point is at x 0, half-way down the box, so the text lands at the start, as the
        // pastes do at caret 0.
        const QPoint at(0, box->height() / 2);
        // A drag-enter goes first, so the line edit has seen the drag come in before the drop
        // arrives.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QCOMPARE(box->text(), dropped);
    }

    // A letter typed into a selected number is dropped without deleting the number.
    void aRefusedKeyKeepsTheSelectedText()
    {
        QLineEdit box;
        setNumericFilter(&box);
        box.setText(QStringLiteral("100001"));
        box.selectAll();
        // The selection is kept even though a typed character would normally replace it.
        QTest::keyClick(&box, 'R');
        QCOMPARE(box.text(), QStringLiteral("100001"));
        QTest::keyClick(&box, '7');  // an admitted key still replaces the selection
        QCOMPARE(box.text(), QStringLiteral("7"));
    }

    // Return and keypad Enter both move focus to the next widget in the layout's tab order, and
    // neither key leaves a character behind.
    void enterMovesToTheNextField()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* amount = new QLineEdit;
        auto* remark = new QLineEdit;
        auto* ok = new QPushButton(QStringLiteral("OK"));
        layout->addWidget(amount);
        layout->addWidget(remark);
        layout->addWidget(ok);
        setNumericFilter(amount);
        moveFocusOnEnter(amount);
        moveFocusOnEnter(remark);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        amount->setFocus();
        // QTRY_VERIFY waits for the focus change to be delivered, since focus on a shown window
        // may not arrive at once.
        QTRY_VERIFY(amount->hasFocus());
        type(amount, QStringLiteral("12"));
        QTest::keyClick(amount, Qt::Key_Return);
        QTRY_VERIFY(remark->hasFocus());
        QCOMPARE(amount->text(), QStringLiteral("12"));
        // Keypad Enter on the remark box moves focus to the OK button, the next in order.
        QTest::keyClick(remark, Qt::Key_Enter);
        QTRY_VERIFY(ok->hasFocus());
    }

    // The completion sequence on a real box with Anand Traders, Anil Kumar and Bharat Steel.
    void completesAsTheUserTypes()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Connection& conn = ws.connect();
        qint64 number = 0;
        // Numbers 1 to 5 keep each cheque distinct under one bank. The lower-case "anand traders"
        // is never shown below: after "A" the completion is the capitalised spelling.
        for (const char* payee : {"Anand Traders", "Anil Kumar", "Bharat Steel", "O'Brien Co", "anand traders"}) {
            Cheque c;
            c.bankName = QStringLiteral("State Bank");
            c.number = ++number;
            c.payTo = QString::fromLatin1(payee);
            QVERIFY(ChequeStore(conn.db()).insert(c).ok());
        }
        GroupList source(conn, ChequeTextColumn::PayTo);

        QLineEdit box;
        AutoComplete complete(&box, source);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();

        // This checks the whole text, the selected suggested tail and the caret, which stays at
        // the end of what was typed.
        auto expect = [&](const char* text, const char* selected, int caret) {
            QCOMPARE(box.text(), QString::fromLatin1(text));
            QCOMPARE(box.selectedText(), QString::fromLatin1(selected));
            QCOMPARE(box.cursorPosition(), caret);
        };
        // "A" completes to "Anand Traders", with everything after the typed letter selected and
        // the caret at 1.
        QTest::keyClick(&box, 'A');
        expect("Anand Traders", "nand Traders", 1);
        QTest::keyClick(&box, 'n');
        expect("Anand Traders", "and Traders", 2);
        // "Ani" no longer fits Anand, so the completion switches to "Anil Kumar" with caret 3.
        QTest::keyClick(&box, 'i');
        expect("Anil Kumar", "l Kumar", 3);
        QTest::keyClick(&box, Qt::Key_Backspace);  // cut to Ani, remove i, complete An
        expect("Anand Traders", "and Traders", 2);
        // Delete removes only the selected tail and starts no new completion, leaving the bare
        // "An".
        QTest::keyClick(&box, Qt::Key_Delete);
        expect("An", "", 2);
        QTest::keyClick(&box, Qt::Key_Backspace);  // An loses its n and completes again
        expect("Anand Traders", "nand Traders", 1);
        QTest::keyClick(&box, Qt::Key_Backspace);  // cut to A, which Backspace removes
        expect("", "", 0);
        // Nothing is left pending once the keystrokes are handled.
        QVERIFY(!complete.busy());

        // With no stored payee starting with "x", the text stays as typed with nothing selected.
        QTest::keyClick(&box, 'x');
        expect("x", "", 1);
        box.clear();
        QTest::keyClick(&box, 'b');  // the stored spelling replaces the typed letter
        expect("Bharat Steel", "harat Steel", 1);
        box.clear();
        // No filter is set on this box, so the apostrophe is typed and "O'" completes to "O'Brien
        // Co".
        QTest::keyClicks(&box, QStringLiteral("O'"));
        expect("O'Brien Co", "Brien Co", 2);
    }

    // Completion on an editable combo goes through its line edit: text, selection and Backspace
    // behave as on a plain box.
    void completesAnEditableCombo()
    {
        TestWorkspace ws;
        ws.createDatabase();
        Connection& conn = ws.connect();
        Cheque c;
        c.bankName = QStringLiteral("State Bank");
        c.number = 1;
        c.payTo = QStringLiteral("Bharat Steel");
        QVERIFY(ChequeStore(conn.db()).insert(c).ok());
        GroupList source(conn, ChequeTextColumn::PayTo);

        QComboBox combo;
        combo.setEditable(true);
        AutoComplete complete(&combo, source);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QTest::keyClicks(combo.lineEdit(), QStringLiteral("Bh"));
        QCOMPARE(combo.currentText(), QStringLiteral("Bharat Steel"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("arat Steel"));

        // The keyboard sends its keys to the combo, which holds the focus for its edit line.
        combo.lineEdit()->clear();
        // From here the keys go to the combo itself, not its line edit, to show they still reach
        // the completion.
        combo.setFocus();
        QTest::keyClicks(&combo, QStringLiteral("Bh"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("arat Steel"));
        QTest::keyClick(&combo, Qt::Key_Delete);
        QCOMPARE(combo.currentText(), QStringLiteral("Bh"));
        QTest::keyClick(&combo, Qt::Key_Backspace);  // Bh loses its h and completes again
        QCOMPARE(combo.currentText(), QStringLiteral("Bharat Steel"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("harat Steel"));
        QVERIFY(!complete.busy());
    }
};

TELQUOR_TEST_MAIN(TestInputs)
#include "tst_inputs.moc"
