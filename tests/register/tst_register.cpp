// The cheque list and the cheque entry window, driven through the real windows on a real
// temporary database.
#include "core/bankservice.h"
#include "core/bankstore.h"
#include "core/chequeservice.h"
#include "core/chequestore.h"
#include "register/chequeentrywindow.h"
#include "register/chequelistwindow.h"
#include "register/registerwindows.h"
#include "widgets/listgrid.h"
#include "widgets/messages.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// The second name sorts before the first. Tests use this to check that the entry window lists and
// proposes banks by name, not by code.
const QString State = QStringLiteral("State Bank");
const QString Canara = QStringLiteral("Canara Bank");

// Each test builds a fresh database and host window in a temporary workspace. The constructor
// discards any messages recorded during that setup, so message checks see only what the test
// itself caused.
struct Fixture {
    Fixture()
    {
        ws.createDatabase();
        host = std::make_unique<TestHost>(ws);
        Messages::takeShown();
    }
    Database& db() { return ws.connection->db(); }
    // The bank's cheque range defaults to 1001 to 1050. Add proposes the range start when the bank
    // has no cheques, and otherwise the number after those stored: with 1001 stored it proposes
    // 1002.
    void addBank(qint64 code, const QString& name, qint64 start = 1001, qint64 end = 1050)
    {
        ChequeLayout layout = defaultChequeLayout(code, name);
        layout.chequeStart = start;
        layout.chequeEnd = end;
        if (!BankStore(db()).insert(layout))
            qFatal("cannot add bank");
    }
    // Every cheque added here has 150050 paise, dated 9 March 2024. Tests compare against these
    // values: the amount shows as "1500.5" and the date as "09/03/2024". qFatal ends the whole run
    // if the insert fails.
    void addCheque(const QString& bank, qint64 number, const QString& payee, const QString& type = "Berer")
    {
        Cheque c;
        c.bankName = bank;
        c.number = number;
        c.payTo = payee;
        c.type = type;
        c.date = QDate(2024, 3, 9);
        c.amountPaise = 150050;
        c.amountWords = QStringLiteral("One Thousand Five Hundred and Fifty Paise  Only ");
        if (!ChequeStore(db()).insert(c))
            qFatal("cannot add cheque");
    }
    // Both readers go through ws.reopen() rather than the window's connection. A check therefore
    // reflects what is in the database, not what a window believes it wrote.
    std::optional<Cheque> stored(const QString& bank, qint64 number)
    {
        return ChequeStore(*ws.reopen()).find(bank, number).value();
    }
    qint64 storedCount() { return ChequeStore(*ws.reopen()).listCount(ChequeListOrder::ByNumber, {}).value(); }

    ChequeListWindow* list() { return host->workspace->window<ChequeListWindow>(); }
    ChequeEntryWindow* entry() { return host->workspace->window<ChequeEntryWindow>(); }
    ListGrid* grid() { return list()->grid(); }
    QPushButton* listButton(const char* name) { return list()->findChild<QPushButton*>(QLatin1String(name)); }
    template <class W = QLineEdit>
    W* box(const char* name) { return entry()->findChild<W*>(QLatin1String(name)); }
    // The entry window's controls are found by object name, used as they stand: Combo3 bank,
    // Combo1 type, Combo2_0 payee, MaskEdBox1 date, Text1_1 amount, Text1_2 words, Text1_3 number,
    // Command1 OK, Command2 Print.
    QComboBox* bankBox() { return box<QComboBox>("Combo3"); }
    QComboBox* typeBox() { return box<QComboBox>("Combo1"); }
    QComboBox* payeeBox() { return box<QComboBox>("Combo2_0"); }
    QLineEdit* dateBox() { return box("MaskEdBox1"); }
    QLineEdit* amountBox() { return box("Text1_1"); }
    QLineEdit* wordsBox() { return box("Text1_2"); }
    QLineEdit* numberBox() { return box("Text1_3"); }
    QPushButton* ok() { return box<QPushButton>("Command1"); }
    QPushButton* print() { return box<QPushButton>("Command2"); }
    QString frameCaption() { return box<QGroupBox>("Frame1")->title(); }
    // Column c's cell texts as gridColumn gives them. Tests compare these in order, so both
    // filtering and sorting are checked.
    QStringList column(int c) { return gridColumn(*grid(), c); }
    void openList() { openChequeList(*host->workspace); }
    // Opens the entry window from the list's row as the user would.
    void openEntry(const char* button, int row = 0)
    {
        openList();
        grid()->setCurrentCell(row, 0);
        listButton(button)->click();
    }
    // Fills what a freshly opened Add leaves empty.
    void fillAdd(const QString& payee = QStringLiteral("Mehta Traders"), const QString& amount = QStringLiteral("250"))
    {
        // Bank, number and date are left as Add proposed them. A fresh Add followed by fillAdd can
        // therefore be saved with OK.
        typeBox()->setCurrentIndex(0);
        payeeBox()->setEditText(payee);
        amountBox()->setText(amount);
    }
    // Records the cheques the shell's printer would get.
    QList<ChequeKey> printed;
    void installPrinter()
    {
        host->workspace->printCheque = [this](const ChequeKey& key) { printed.append(key); };
    }

    TestWorkspace ws;
    std::unique_ptr<TestHost> host;
};

// Tests use this to check where OK, Enter or Tab left the keyboard focus.
QWidget* focused()
{
    return QApplication::focusWidget();
}

} // namespace

class TestRegister : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- the cheque list ----

    void emptyListShowsOneBlankRow()
    {
        Fixture f;
        f.openList();
        // An empty register still shows one blank row, so a selection and the buttons always have
        // a row to act on.
        QCOMPARE(f.grid()->rowCount(), 1);
        QCOMPARE(f.grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Party Name"));
        // Delete on the blank row refuses with a message and asks no confirmation.
        f.listButton("cmdDelete")->click();
        QCOMPARE(shownTexts(), QStringList{"Select Proper Row"});
        // View of the blank row shows no cheque.
        f.listButton("cmdView")->click();
        // Opening the entry window unloads the list. Only one of the two is loaded at a time.
        QVERIFY(!f.list()->isLoaded());
        QVERIFY(f.entry()->isLoaded());
        QCOMPARE(f.entry()->mode(), EditMode::View);
        // With no cheque behind the window, every box stays empty.
        QCOMPARE(f.entry()->storedCheque(), std::nullopt);
        QCOMPARE(f.amountBox()->text(), QString());
    }

    void searchTypedIntoTheGrid_data()
    {
        // Each row gives the grid column typed into, the keys, the column's texts afterwards, the
        // selected row afterwards, and the modifiers held while typing.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");  // "\x1b" stands for Esc
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

        const Qt::KeyboardModifiers none;
        // Without a search, the number column sorts by value: 2, 10, 10, 15, 101. As text, "101"
        // would come before "15". The two cheques numbered 10 belong to different banks.
        QTest::newRow("no search: numbers as numbers")
            << 0 << "" << QStringList{"2", "10", "10", "15", "101"} << 0 << none;
        // Typing "1" keeps the numbers that begin with 1 and keeps them in numeric order. Only 2
        // drops out.
        QTest::newRow("number prefix in numeric order") << 0 << "1" << QStringList{"10", "10", "15", "101"} << 0 << none;
        QTest::newRow("payee, either case") << 1 << "rA" << QStringList{"Ramesh", "ravi"} << 0 << none;
        // The typed apostrophes do not end as a search for the literal text "'o'", which no payee
        // holds. The one payee with an apostrophe is shown.
        QTest::newRow("apostrophe swallowed") << 1 << "'o'" << QStringList{"O'Brien"} << 0 << none;
        QTest::newRow("bank") << 2 << "can" << QStringList{"Canara Bank"} << 0 << none;
        // The Esc goes in as a key, not as search text. The expected list keeps as many rows as
        // "r" matched, two, with row 1 selected.
        QTest::newRow("control character matches nothing")
            << 1 << "r\x1b" << QStringList{"", ""} << 1 << none;  // the rows "r" found, blank
        // A chord that is no shortcut of the window never types into the search.
        const QStringList everyPayee{"Apex", "O'Brien", "Ramesh", "ravi", "Zeta Mills"};
        // These rows also show how the payee column sorts: case is ignored, so the lowercase payee
        // falls between the two that begin with R and Z.
        QTest::newRow("Alt chord") << 1 << "zq" << everyPayee << 0 << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Ctrl chord") << 1 << "zq" << everyPayee << 0 << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void searchTypedIntoTheGrid()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        QFETCH(int, currentRow);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Fixture f;
        f.addBank(1, State);
        f.addBank(2, Canara);
        f.addCheque(State, 10, QStringLiteral("Ramesh"));
        f.addCheque(Canara, 10, QStringLiteral("Zeta Mills"));
        f.addCheque(State, 2, QStringLiteral("O'Brien"));
        f.addCheque(State, 101, QStringLiteral("ravi"));
        f.addCheque(State, 15, QStringLiteral("Apex"));
        f.openList();
        // The column of the current cell decides which field the typed keys search.
        f.grid()->setCurrentCell(0, column);
        // Every key goes through QTest as a real key press: Esc as Key_Escape, and the rest as
        // text with the row's modifiers held.
        for (QChar c : keys) {
            if (c == QChar(0x1b))
                QTest::keyClick(f.grid(), Qt::Key_Escape);
            else
                QTest::keyClicks(f.grid(), QString(c), modifiers);
        }
        QCOMPARE(f.column(column), shown);
        QCOMPARE(f.grid()->selectedRow(), currentRow);
    }

    void deleteTakesOneBanksChequeAndEachOpeningStartsAfresh()
    {
        Fixture f;
        f.addBank(1, State);
        f.addBank(2, Canara);
        f.addCheque(State, 7, QStringLiteral("Ramesh"));
        f.addCheque(Canara, 7, QStringLiteral("Mehta"));
        f.openList();
        QCOMPARE(f.column(2), (QStringList{"Canara Bank", "State Bank"}));  // equal numbers follow the payee
        f.grid()->setCurrentCell(0, 0);
        // queueAnswer sets the reply the next confirmation box will give. The No leaves both
        // cheques stored.
        Messages::queueAnswer(Messages::Answer::No);
        f.listButton("cmdDelete")->click();
        QCOMPARE(f.storedCount(), 2);
        Messages::queueAnswer(Messages::Answer::Yes);
        // The Yes deletes only the selected row's bank and number pair. The other bank's cheque
        // with the same number, 7, stays, as the two stored() checks show.
        f.listButton("cmdDelete")->click();
        QCOMPARE(shownTexts(), (QStringList{"Sure To Delete", "Sure To Delete"}));
        QVERIFY(!f.stored(Canara, 7));
        QVERIFY(f.stored(State, 7));
        QCOMPARE(f.column(2), QStringList{"State Bank"});

        // A search left behind is gone at the next opening.
        QTest::keyClicks(f.grid(), QStringLiteral("9"));
        f.list()->unload();
        f.openList();
        QCOMPARE(f.grid()->searchText(), QString());
        QCOMPARE(f.column(0), QStringList{"7"});
    }

    void listFollowsChangesMadeElsewhere()
    {
        Fixture f;
        f.addBank(1, State);
        f.openList();
        ChequeEntry e{State, "Berer", "01/02/2025", "Ramesh", "10", "1001", ""};
        // The cheque is added and removed through ChequeService on the shared connection, without
        // touching the list window. The list still refreshes itself, and goes back to one blank
        // row when the register empties.
        QVERIFY(ChequeService(*f.ws.connection).add(e).ok());
        QCOMPARE(f.column(0), QStringList{"1001"});
        QVERIFY(ChequeService(*f.ws.connection).remove({State, 1001}));
        QCOMPARE(f.column(0), QStringList{""});
    }

    // ---- the entry window: opening and filling ----

    void addShowsTheFirstBankByNameAndItsNextNumber()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("Zeta Bank"), 5001, 5100);
        f.addBank(2, QStringLiteral("Alpha Bank"), 1001, 1050);
        f.addCheque(QStringLiteral("Alpha Bank"), 1001, QStringLiteral("Ramesh"));
        // Add proposes the bank that comes first by name, though it has code 2. Its stored 1001
        // makes the proposed number 1002. The date defaults to today in dd/MM/yyyy, and no type is
        // chosen, so the user must pick one.
        f.openEntry("cmdAdd");
        QVERIFY(!f.list()->isLoaded());
        QCOMPARE(f.bankBox()->currentText(), QStringLiteral("Alpha Bank"));
        QCOMPARE(f.frameCaption(), QStringLiteral("Alpha Bank"));
        QCOMPARE(f.numberBox()->text(), QStringLiteral("1002"));
        QCOMPARE(f.dateBox()->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(f.typeBox()->currentIndex(), -1);

        // Another bank replaces a typed number by its own next one.
        f.numberBox()->setText(QStringLiteral("1234"));
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a
        // user's choice would. Its handler replaces the typed 1234 with the new bank's range
        // start, 5001, since that bank holds no cheques.
        f.bankBox()->setCurrentIndex(1);
        Q_EMIT f.bankBox()->activated(1);
        QCOMPARE(f.frameCaption(), QStringLiteral("Zeta Bank"));
        QCOMPARE(f.numberBox()->text(), QStringLiteral("5001"));

        // Coming back to the window with the number cleared proposes it again.
        f.numberBox()->clear();
        // Switching to another subwindow and back reactivates the entry window. Activation refills
        // the emptied number box with the proposal.
        auto* other = f.host->area->addSubWindow(new QWidget);
        other->show();
        f.host->area->setActiveSubWindow(other);
        f.host->area->setActiveSubWindow(f.entry()->subWindow());
        QCOMPARE(f.numberBox()->text(), QStringLiteral("5001"));

        // The calendar puts its date into the date box.
        f.box<QDateEdit>("DTPicker1")->setDate(QDate(2025, 12, 31));
        // The date picker's date is written into the text box in dd/MM/yyyy.
        QCOMPARE(f.dateBox()->text(), QStringLiteral("31/12/2025"));
        // F4 in the date box opens the calendar, as it opens a list: the keyboard reaches it too.
        QTest::keyClick(f.dateBox(), Qt::Key_F4);
        // QTRY_VERIFY waits because the calendar popup appears after the key event is handled. Its
        // window is closed afterwards so it does not linger into later tests.
        QTRY_VERIFY(f.box<QDateEdit>("DTPicker1")->calendarWidget()->isVisible());
        f.box<QDateEdit>("DTPicker1")->calendarWidget()->window()->close();
    }

    void modifyLoadsTheSelectedBanksChequeAsStored()
    {
        Fixture f;
        f.addBank(1, State);
        f.addBank(2, Canara);
        // The type is stored in a different case from the type list. The View later in this test
        // uses it to show that the type is matched exactly.
        f.addCheque(State, 10, QStringLiteral("Ramesh"), QStringLiteral("berer"));  // a type in other case
        f.addCheque(Canara, 10, QStringLiteral("Mehta"), QStringLiteral("A/c Payee Only"));
        f.openEntry("cmdModify", 0);  // Mehta comes first: equal numbers follow the payee
        QCOMPARE(f.entry()->storedCheque(), (std::optional<ChequeKey>(ChequeKey{Canara, 10})));
        QCOMPARE(f.frameCaption(), Canara);
        QCOMPARE(f.payeeBox()->currentText(), QStringLiteral("Mehta"));
        QCOMPARE(f.typeBox()->currentText(), QStringLiteral("A/c Payee Only"));
        // The amount shows as rupees without trailing zeros: 150050 paise is 1500.50, shown as
        // "1500.5".
        QCOMPARE(f.dateBox()->text(), QStringLiteral("09/03/2024"));  // the stored date, not today's
        QCOMPARE(f.amountBox()->text(), QStringLiteral("1500.5"));
        QCOMPARE(f.wordsBox()->text(), QStringLiteral("One Thousand Five Hundred and Fifty Paise  Only "));
        // In Modify, the number and bank, which identify the stored cheque, cannot be changed.
        QVERIFY(!f.numberBox()->isEnabled());
        QVERIFY(!f.bankBox()->isEnabled());
        // The earlier payees fill the box's list when the user comes to it; the payee stays.
        f.payeeBox()->setFocus();
        // The payee list is filled only when the box gets the focus, here with the two payees
        // stored so far. Filling it does not replace the loaded payee.
        QCOMPARE(f.payeeBox()->count(), 2);
        QCOMPARE(f.payeeBox()->currentText(), QStringLiteral("Mehta"));

        // OK stores 99 as 9900 paise for the loaded bank and number only. The other bank's cheque
        // with the same number keeps 150050. A successful save disables OK.
        f.amountBox()->setText(QStringLiteral("99"));
        f.ok()->click();
        QVERIFY(!f.ok()->isEnabled());
        QCOMPARE(f.stored(Canara, 10)->amountPaise, std::optional<qint64>(9900));
        QCOMPARE(f.stored(State, 10)->amountPaise, std::optional<qint64>(150050));

        // A type the list does not hold exactly leaves the type list empty.
        f.entry()->unload();
        // Row 1 is the other bank's cheque. Its type differs in case from the list's entry, so the
        // type box shows no selection.
        f.openEntry("cmdView", 1);
        QCOMPARE(f.payeeBox()->currentText(), QStringLiteral("Ramesh"));
        QCOMPARE(f.typeBox()->currentIndex(), -1);
    }

    // View and Modify show a cheque exactly as stored, also what an older file holds that the
    // boxes would not take when typing. OK refuses an amount the window cannot take, naming it,
    // and otherwise keeps what it did not change.
    void storedValuesShowAsStored_data()
    {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("amount");   // as shown
        QTest::addColumn<QString>("refused");  // the start of OK's message; empty when OK saves
        const QString rent = QStringLiteral("rent");
        // In this data, -50000 paise shows as "-500" and 1234567875 paise as "12345678.75". Both
        // amounts make OK refuse. A negative cheque number and a 300-character remark are shown as
        // stored and do not stop OK.
        QTest::newRow("amount below zero") << qint64(-50000) << qint64(1001) << rent << "-500"
                                           << "The amount -500 is below zero";
        QTest::newRow("amount longer than the box") << qint64(1234567875) << qint64(1001) << rent << "12345678.75"
                                                    << "The amount 12345678.75 is longer";
        QTest::newRow("cheque number below zero") << qint64(150050) << qint64(-7) << rent << "1500.5" << "";
        QTest::newRow("remark longer than the box") << qint64(150050) << qint64(1001) << QString(300, QLatin1Char('r'))
                                                    << "1500.5" << "";
    }
    void storedValuesShowAsStored()
    {
        QFETCH(qint64, paise);
        QFETCH(qint64, number);
        QFETCH(QString, remark);
        QFETCH(QString, amount);
        QFETCH(QString, refused);
        Fixture f;
        f.addBank(1, State);
        Cheque c;
        c.bankName = State;
        c.number = number;
        c.payTo = QStringLiteral("O'Brien & Co");
        c.type = QStringLiteral("Berer");
        c.date = QDate(2024, 3, 9);
        c.amountPaise = paise;
        c.amountWords = QStringLiteral("Words As Stored Only ");
        c.remark = remark;
        QVERIFY(ChequeStore(f.db()).insert(c));

        // Both modes must show the same stored values. View is unloaded before Modify opens, so
        // the loop leaves the Modify window open for the OK below.
        for (const char* mode : {"cmdView", "cmdModify"}) {
            f.openEntry(mode);
            QCOMPARE(f.amountBox()->text(), amount);
            QCOMPARE(f.wordsBox()->text(), c.amountWords);
            QCOMPARE(f.numberBox()->text(), QString::number(number));
            QCOMPARE(f.box("txtremark")->text(), remark);
            QCOMPARE(f.payeeBox()->currentText(), c.payTo);
            QCOMPARE(f.typeBox()->currentText(), c.type);
            QCOMPARE(f.dateBox()->text(), QStringLiteral("09/03/2024"));
            if (qstrcmp(mode, "cmdView") == 0)
                f.entry()->unload();
        }
        f.ok()->click();
        const Cheque stored = f.stored(State, number).value();
        // When OK saves, no message is shown and the amount and remark are kept. The words are
        // rewritten from the amount and shown in the words box.
        if (refused.isEmpty()) {
            QCOMPARE(shownTexts(), QStringList());
            QCOMPARE(stored.amountPaise, c.amountPaise);
            QCOMPARE(stored.remark, remark);
            // The words saved are the amount's own, and the window shows them.
            QCOMPARE(f.wordsBox()->text(), stored.amountWords);
        } else {
            // When OK refuses, exactly one message is shown, beginning with text that names the
            // amount. The focus goes to the amount box, OK stays enabled, and the stored cheque is
            // unchanged.
            const QStringList shown = shownTexts();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown[0].startsWith(refused), qPrintable(shown[0]));
            QCOMPARE(focused(), f.amountBox());
            QVERIFY(f.ok()->isEnabled());
            QCOMPARE(stored, c);
        }
    }

    // A cheque filed under a bank that is not in the bank list (an older file's) shows, and
    // every refusal says what is true: the bank must be added under Master > Bank first.
    void chequeOfABankNotInTheListSaysToAddTheBank()
    {
        Fixture f;
        f.addBank(1, State);
        const QString lost = QStringLiteral("Lost Bank");
        f.addCheque(lost, 1001, QStringLiteral("Ramesh"));
        f.installPrinter();
        // The message must be exactly one. It must mention that the bank is not in the bank list
        // and name the Master > Bank menu, without asking to try again.
        auto saysToAddTheBank = [](const QStringList& shown) {
            return shown.size() == 1 && shown[0].contains(QStringLiteral("not in the bank list"))
                && shown[0].contains(QStringLiteral("Master > Bank")) && !shown[0].contains(QStringLiteral("again"));
        };

        f.openEntry("cmdView");
        // View still opens the cheque, with its bank's name as the frame caption, though that bank
        // is not in the list.
        QCOMPARE(f.frameCaption(), lost);
        f.amountBox()->setText(QStringLiteral("99"));
        // Print is refused with the same message, even from View.
        f.print()->click();
        QVERIFY(saysToAddTheBank(shownTexts()));
        f.entry()->unload();

        f.openEntry("cmdModify");
        f.amountBox()->setText(QStringLiteral("99"));
        // Modify's OK is refused, the amount of 150050 is left as stored, and OK stays enabled for
        // another try.
        f.ok()->click();
        QVERIFY(saysToAddTheBank(shownTexts()));
        QVERIFY(f.ok()->isEnabled());
        QCOMPARE(f.stored(lost, 1001)->amountPaise, std::optional<qint64>(150050));
        // Done as told, the same OK saves.
        QVERIFY(BankService(*f.ws.connection).addBank(QStringLiteral("2"), lost));
        f.ok()->click();
        QVERIFY(!f.ok()->isEnabled());
        QCOMPARE(f.stored(lost, 1001)->amountPaise, std::optional<qint64>(9900));
    }

    void wordsFollowTheAmountAndKeysAreFiltered()
    {
        Fixture f;
        f.addBank(1, State);
        f.openEntry("cmdAdd");
        f.amountBox()->setFocus();
        // The amount box drops the letter, so "1a5" becomes "15". The words follow every edit:
        // "Fifteen Only " first, then "One Only " once Backspace leaves "1".
        QTest::keyClicks(f.amountBox(), QStringLiteral("1a5"));
        QCOMPARE(f.amountBox()->text(), QStringLiteral("15"));
        QCOMPARE(f.wordsBox()->text(), QStringLiteral("Fifteen Only "));
        QTest::keyClick(f.amountBox(), Qt::Key_Backspace);
        QCOMPARE(f.wordsBox()->text(), QStringLiteral("One Only "));
        f.numberBox()->clear();
        // The number box takes only digits, so "7x" becomes "7". The payee box takes the
        // apostrophe and the ampersand as typed.
        QTest::keyClicks(f.numberBox(), QStringLiteral("7x"));
        QCOMPARE(f.numberBox()->text(), QStringLiteral("7"));
        QTest::keyClicks(f.payeeBox()->lineEdit(), QStringLiteral("O'Brien & Co"));
        QCOMPARE(f.payeeBox()->currentText(), QStringLiteral("O'Brien & Co"));
    }

    // A paste longer than the remark box takes is refused whole, rather than cut and saved cut.
    void remarkPasteTooLongIsRefusedWhole()
    {
        Fixture f;
        f.addBank(1, State);
        f.openEntry("cmdAdd");
        f.fillAdd();
        QLineEdit* remark = f.box("txtremark");
        remark->setText(QStringLiteral("rent "));
        QGuiApplication::clipboard()->setText(QString(300, QLatin1Char('r')));
        // The 300-character paste is refused whole and the text stays "rent ". The short paste
        // goes in at the cursor, which setText left at the end, giving "rent for March".
        QTest::keyClick(remark, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(remark->text(), QStringLiteral("rent "));
        QGuiApplication::clipboard()->setText(QStringLiteral("for March"));
        QTest::keyClick(remark, Qt::Key_V, Qt::ControlModifier);
        // Add saves under the range start 1001 and shows no message.
        f.ok()->click();
        QCOMPARE(shownTexts(), QStringList());
        QCOMPARE(f.stored(State, 1001)->remark, QStringLiteral("rent for March"));
    }

    void enterMovesThroughTheFields_data()
    {
        QTest::addColumn<bool>("modify");
        QTest::addColumn<QStringList>("order");
        // These are the object names the focus visits on each Return. Modify's list leaves out the
        // bank and the number, which are disabled there.
        QTest::newRow("Add") << false
                             << QStringList{"Combo3", "Combo1", "MaskEdBox1", "Combo2_0", "Text1_1", "Text1_3", "Command1"};
        QTest::newRow("Modify") << true << QStringList{"Combo1", "MaskEdBox1", "Combo2_0", "Text1_1", "Command1"};
    }
    void enterMovesThroughTheFields()
    {
        QFETCH(bool, modify);
        QFETCH(QStringList, order);
        Fixture f;
        f.addBank(1, State);
        f.addCheque(State, 1001, QStringLiteral("Ramesh"));
        f.openEntry(modify ? "cmdModify" : "cmdAdd");
        // The main window must be active for QApplication::focusWidget to report the entry
        // window's fields and for key presses to reach them.
        f.host->main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.host->main.get()));
        f.entry()->findChild<QWidget*>(order.first())->setFocus();
        QStringList visited;
        // Each step records the focused widget and then presses Return on it. No Return follows
        // the last field.
        for (int i = 0; i < order.size(); ++i) {
            QWidget* at = focused();
            // The payee box's edit line stands for the box.
            if (at && qobject_cast<QComboBox*>(at->parentWidget()))
                at = at->parentWidget();
            visited << (at ? at->objectName() : QString());
            if (i + 1 < order.size())
                QTest::keyClick(at, Qt::Key_Return);
        }
        QCOMPARE(visited, order);
    }

    // The calendar's picker is reached through F4 in the date box only: Tab from Cancel goes
    // on to the check box and the remark, and no key lands in the picker unseen.
    void tabPassesTheHiddenCalendar()
    {
        Fixture f;
        f.addBank(1, State);
        f.openEntry("cmdAdd");
        f.host->main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.host->main.get()));
        // The date is kept so that, after the "7" keys below, it is clear none of them reached the
        // picker.
        const QString date = f.dateBox()->text();
        f.entry()->findChild<QWidget*>(QStringLiteral("Command3"))->setFocus();
        QStringList visited;
        // Two Tabs go from Cancel (Command3), with a "7" typed into whatever holds the focus after
        // each. The focus goes to Check1 and then to txtremark, never into the calendar.
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            visited << (focused() ? focused()->objectName() : QString());
            QTest::keyClicks(focused(), QStringLiteral("7"));
        }
        QCOMPARE(visited, (QStringList{"Check1", "txtremark"}));
        QCOMPARE(f.dateBox()->text(), date);
    }

    void bankBoxFollowsBankChangesMadeElsewhere()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("Alpha Bank"));
        f.addBank(2, State);
        f.addCheque(State, 1001, QStringLiteral("Ramesh"));
        // BankService writes through the same connection the window uses, so the window sees its
        // changes while open.
        BankService banks(*f.ws.connection);
        auto bankNames = [&f] {
            QStringList names;
            for (int i = 0; i < f.bankBox()->count(); ++i)
                names << f.bankBox()->itemText(i);
            return names;
        };

        // Add: a new bank appears and the choice and the typed number stay.
        f.openEntry("cmdAdd");
        f.fillAdd();
        f.numberBox()->setText(QStringLiteral("1007"));
        // The new bank with code "3" is inserted in name order between the other two. The chosen
        // bank and the typed 1007 stay.
        QVERIFY(banks.addBank(QStringLiteral("3"), QStringLiteral("Canara Bank")));
        QCOMPARE(bankNames(), (QStringList{"Alpha Bank", "Canara Bank", "State Bank"}));
        QCOMPARE(f.bankBox()->currentText(), QStringLiteral("Alpha Bank"));
        QCOMPARE(f.numberBox()->text(), QStringLiteral("1007"));
        // The chosen bank renamed: no bank is chosen, and OK asks for one.
        QVERIFY(banks.renameBank(1, QStringLiteral("Apex Bank")));
        QCOMPARE(bankNames(), (QStringList{"Apex Bank", "Canara Bank", "State Bank"}));
        QCOMPARE(f.bankBox()->currentIndex(), -1);
        QCOMPARE(f.frameCaption(), QString());
        f.ok()->click();
        QCOMPARE(shownTexts(), QStringList{"Select Bank"});
        QCOMPARE(focused(), f.bankBox());
        QCOMPARE(f.storedCount(), 1);

        // Modify: the loaded cheque's bank renamed meanwhile; OK refuses and writes nothing.
        f.entry()->unload();
        f.openEntry("cmdModify");
        QCOMPARE(f.frameCaption(), State);
        f.amountBox()->setText(QStringLiteral("99"));
        // After the loaded cheque's bank, code 2, is renamed, the box loses its choice while the
        // caption keeps the old name. The stored cheque now sits under the new name, and OK
        // refuses rather than writing.
        QVERIFY(banks.renameBank(2, QStringLiteral("State Bank of India")));
        QCOMPARE(f.bankBox()->currentIndex(), -1);
        QCOMPARE(f.frameCaption(), State);
        f.ok()->click();
        const QStringList shown = shownTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(QStringLiteral("renamed or deleted")), qPrintable(shown[0]));
        QVERIFY(f.ok()->isEnabled());
        QCOMPARE(f.stored(QStringLiteral("State Bank of India"), 1001)->amountPaise, std::optional<qint64>(150050));
    }

    // ---- the entry window: saving ----

    void okChecksInOrderAndPointsAtTheField()
    {
        Fixture f;
        // With no bank at all, this first OK gives "Select Bank".
        f.openEntry("cmdAdd");  // no bank at all
        f.ok()->click();
        f.addBank(1, State);
        f.entry()->unload();
        f.openEntry("cmdAdd");
        // Each OK stops at the first field still wrong and shows one message, in the order type,
        // payee, amount, number, date. Where the test checks, the focus moves to that field.
        f.ok()->click();
        QCOMPARE(focused(), f.typeBox());
        f.typeBox()->setCurrentIndex(1);
        f.ok()->click();
        f.payeeBox()->setEditText(QStringLiteral("Ramesh"));
        f.ok()->click();
        QCOMPARE(focused(), f.amountBox());
        // "12." counts as an amount: it is saved later as 1200 paise, with the words "Twelve Only
        // ".
        f.amountBox()->setText(QStringLiteral("12."));
        f.numberBox()->clear();
        f.ok()->click();
        f.numberBox()->setText(QStringLiteral("12.5"));
        f.ok()->click();
        QCOMPARE(focused(), f.numberBox());
        f.numberBox()->setText(QStringLiteral("1001"));
        // 31/02/2025 is not a real date, so OK refuses it.
        f.dateBox()->setText(QStringLiteral("31/02/2025"));
        f.ok()->click();
        QCOMPARE(focused(), f.dateBox());
        const QStringList shown = shownTexts();
        QCOMPARE(shown.mid(0, 5), (QStringList{"Select Bank", "Select Type", "Select Pay to", "Enter Amount",
                                               "Enter Cheque No"}));
        QVERIFY(shown[5].startsWith(QStringLiteral("The cheque number must be a whole number")));
        QVERIFY(shown[6].startsWith(QStringLiteral("The date must be")));
        QCOMPARE(f.storedCount(), 0);
        QVERIFY(f.ok()->isEnabled());

        // With a valid date, the save goes through with no message and OK is disabled. Type index
        // 1 was stored as "Berer", and amt1 holds the same words as amountWords.
        f.dateBox()->setText(QStringLiteral("28/02/2025"));
        f.ok()->click();
        QCOMPARE(shownTexts(), QStringList());
        QVERIFY(!f.ok()->isEnabled());
        const Cheque saved = f.stored(State, 1001).value();
        QCOMPARE(saved.amountPaise, std::optional<qint64>(1200));
        QCOMPARE(saved.amountWords, QStringLiteral("Twelve Only "));
        QCOMPARE(saved.amt1, QStringLiteral("Twelve Only "));
        QCOMPARE(saved.type, QStringLiteral("Berer"));
        QCOMPARE(saved.date, QDate(2025, 2, 28));
    }

    void duplicateNumberIsRefusedInItsBankOnly()
    {
        Fixture f;
        // Both banks share the range 1 to 100. Add starts on the bank that comes first by name.
        // Number 5 is refused in the bank at index 1, which already holds it, and saved in the
        // bank at index 0.
        f.addBank(1, State, 1, 100);
        f.addBank(2, Canara, 1, 100);
        f.addCheque(State, 5, QStringLiteral("Ramesh"));
        f.openEntry("cmdAdd");
        QCOMPARE(f.bankBox()->currentText(), Canara);
        f.fillAdd();
        f.bankBox()->setCurrentIndex(1);
        Q_EMIT f.bankBox()->activated(1);
        f.numberBox()->setText(QStringLiteral("5"));
        f.ok()->click();
        QCOMPARE(shownTexts(), QStringList{"Cheque NO All Ready Exist"});
        QVERIFY(f.ok()->isEnabled());
        f.bankBox()->setCurrentIndex(0);
        Q_EMIT f.bankBox()->activated(0);
        f.numberBox()->setText(QStringLiteral("5"));
        f.ok()->click();
        QVERIFY(!f.ok()->isEnabled());
        QCOMPARE(f.stored(Canara, 5)->payTo, QStringLiteral("Mehta Traders"));
    }

    void viewWritesNothing()
    {
        Fixture f;
        f.addBank(1, State);
        f.addCheque(State, 1001, QStringLiteral("Ramesh"));
        f.openEntry("cmdView");
        // View's OK writes nothing and stays enabled: the stored amount stays 150050.
        f.amountBox()->setText(QStringLiteral("5"));
        f.ok()->click();
        QVERIFY(f.ok()->isEnabled());
        QCOMPARE(f.stored(State, 1001)->amountPaise, std::optional<qint64>(150050));
    }

    void newPayeeThatBeginsAnEarlierOneIsKept()
    {
        Fixture f;
        f.addBank(1, State);
        f.addCheque(State, 1001, QStringLiteral("Ramesh"));
        f.openEntry("cmdAdd");
        QLineEdit* payee = f.payeeBox()->lineEdit();
        f.payeeBox()->setFocus();
        // Keys go where the keyboard sends them: to the combo, which holds the focus.
        QCOMPARE(focused(), f.payeeBox());
        // Typing "ram" completes to the earlier payee and selects the completed rest. Delete
        // removes that selection, leaving "Ram".
        QTest::keyClicks(focused(), QStringLiteral("ram"));
        QCOMPARE(payee->text(), QStringLiteral("Ramesh"));  // completion still fills in
        QCOMPARE(payee->selectedText(), QStringLiteral("esh"));
        QTest::keyClick(focused(), Qt::Key_Delete);
        QCOMPARE(payee->text(), QStringLiteral("Ram"));
        f.typeBox()->setCurrentIndex(0);
        // Leaving the box keeps "Ram" rather than the earlier payee. It is saved under the next
        // number, 1002, since 1001 is taken.
        f.amountBox()->setFocus();  // the payee box loses the focus
        f.amountBox()->setText(QStringLiteral("10"));
        f.ok()->click();
        QCOMPARE(f.stored(State, 1002)->payTo, QStringLiteral("Ram"));
    }

    void modifyOfAVanishedChequeSaysSoAndWritesNothing()
    {
        Fixture f;
        f.addBank(1, State);
        f.addCheque(State, 1001, QStringLiteral("Ramesh"));
        f.openEntry("cmdModify");
        // The cheque is removed after the window loaded it. OK notices, shows one message and does
        // not create the cheque again.
        QVERIFY(ChequeService(*f.ws.connection).remove({State, 1001}));
        f.ok()->click();
        const QStringList shown = shownTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].contains(QStringLiteral("no longer in the register")));
        QVERIFY(f.ok()->isEnabled());
        QCOMPARE(f.storedCount(), 0);
    }

    // Modify handed the blank row of an empty list has no cheque to change: OK says that, not
    // that a bank went missing, and stores nothing.
    void modifyOfTheBlankRowSaysThereIsNoCheque()
    {
        Fixture f;
        f.addBank(1, State);
        f.openEntry("cmdModify");
        // Modify opened on an empty list's blank row has no stored cheque. Filling every field
        // still does not let OK save.
        QCOMPARE(f.entry()->storedCheque(), std::nullopt);
        f.fillAdd();
        f.numberBox()->setText(QStringLiteral("1001"));
        f.ok()->click();
        QCOMPARE(shownTexts(), QStringList{"There is no cheque to change: choose one in the cheque list."});
        QVERIFY(f.ok()->isEnabled());
        QCOMPARE(f.storedCount(), 0);
    }

    // ---- the entry window: printing and cancelling ----

    void printAsksToSaveAnUnsavedCheque()
    {
        Fixture f;
        f.addBank(1, State);
        f.openEntry("cmdAdd");
        // Without printCheque installed, Print is disabled. The window is unloaded so the next Add
        // opens with the printer hook in place.
        QVERIFY(!f.print()->isEnabled());  // no cheque printer in this program yet
        f.entry()->unload();
        f.installPrinter();
        f.openEntry("cmdAdd");
        f.fillAdd();
        // Check1 is what sets printXXBeforeAmount, as the check after the print confirms. The No
        // answer leaves the window open with nothing saved or printed.
        f.entry()->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        Messages::queueAnswer(Messages::Answer::No);
        f.print()->click();
        QCOMPARE(shownTexts(), QStringList{"Save the cheque before printing it?"});
        QVERIFY(f.entry()->isLoaded());
        QVERIFY(f.printed.isEmpty());
        QCOMPARE(f.storedCount(), 0);

        // The Yes answer saves the cheque and then prints it, sending 1001 to the printer. The
        // entry window then closes.
        Messages::queueAnswer(Messages::Answer::Yes);
        f.print()->click();
        QCOMPARE(f.printed, (QList<ChequeKey>{{State, 1001}}));
        QVERIFY(!f.entry()->isLoaded());
        QVERIFY(!f.list()->isLoaded());  // Print does not go back to the list
        QVERIFY(f.host->workspace->printXXBeforeAmount);
        QVERIFY(f.stored(State, 1001));
    }

    void printOfASavedUnchangedChequeAsksNothing()
    {
        Fixture f;
        f.addBank(1, State);
        f.addCheque(State, 1001, QStringLiteral("Ramesh"));
        f.installPrinter();
        // The flag is set before the print so the test can show that this print resets it.
        f.host->workspace->printXXBeforeAmount = true;
        f.openEntry("cmdModify");
        // A stored cheque opened in Modify and left unchanged is printed without asking to save
        // first.
        f.print()->click();
        QCOMPARE(shownTexts(), QStringList());
        QCOMPARE(f.printed, (QList<ChequeKey>{{State, 1001}}));
        QVERIFY(!f.host->workspace->printXXBeforeAmount);

        // Changed after its save: asked again, and the save rewrites the same cheque.
        f.openEntry("cmdAdd");
        f.fillAdd();
        f.ok()->click();
        f.amountBox()->setText(QStringLiteral("300"));
        Messages::queueAnswer(Messages::Answer::Yes);
        f.print()->click();
        QCOMPARE(shownTexts(), QStringList{"Save the cheque before printing it?"});
        QCOMPARE(f.printed.last(), (ChequeKey{State, 1002}));
        QCOMPARE(f.stored(State, 1002)->amountPaise, std::optional<qint64>(30000));
        QCOMPARE(f.storedCount(), 2);
    }

    void cancelGoesBackToTheList()
    {
        Fixture f;
        f.addBank(1, State);
        f.openEntry("cmdAdd");
        // Cancel (Command3) unloads the entry window and loads the list again.
        f.entry()->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        QVERIFY(!f.entry()->isLoaded());
        QVERIFY(f.list()->isLoaded());
    }
};

TELQUOR_TEST_MAIN(TestRegister)
#include "tst_register.moc"
