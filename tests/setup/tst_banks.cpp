// The bank list and the bank editor, driven through the real windows on a real database.
#include "core/bankservice.h"
#include "core/bankstore.h"
#include "core/chequestore.h"
#include "core/fontstore.h"
#include "core/units.h"
#include "widgets/homepagelogo.h"
#include "widgets/listgrid.h"
#include "widgets/messages.h"
#include "setup/bankeditorwindow.h"
#include "setup/banklistwindow.h"
#include "setup/chequelayoutwindow.h"
#include "setup/setupwindows.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Each test builds its own Fixture, so every slot starts from a newly created database and a new
// host. The widget helpers look windows and children up again on every call, because the tests
// unload and reload the same window objects between steps.
struct Fixture {
    Fixture()
    {
        // The database is created before the host is built, because the host is constructed from
        // the workspace and the database must already exist.
        ws.createDatabase();
        host = std::make_unique<TestHost>(ws);
        // Discards whatever messages the setup recorded, so a test's later checks of shown texts
        // see only what its own steps produced.
        Messages::takeShown();
    }
    Database& db() { return ws.connection->db(); }
    // Stores the same default cheque layout that the editor's Add produces, so a bank seeded here
    // matches one added through the window (see the comparison in
    // addStoresTheBankWithItsDefaultLayout). qFatal stops the whole run if the insert fails.
    void addBank(qint64 code, const QString& name)
    {
        if (!BankStore(db()).insert(defaultChequeLayout(code, name)))
            qFatal("cannot add bank");
    }
    // The bank name is stored exactly as given. Tests pass other letter cases here to check that
    // cheques are matched to banks regardless of case.
    void addCheque(const QString& bank, qint64 number)
    {
        Cheque cheque;
        cheque.bankName = bank;
        cheque.number = number;
        cheque.payTo = QStringLiteral("Payee");
        if (!ChequeStore(db()).insert(cheque))
            qFatal("cannot add cheque");
    }
    // Only the exact text "Cheque" selects the cheque kind; any other text opens the bank kind.
    BankListWindow* openList(const QString& kind = QStringLiteral("Bank"))
    {
        openBankList(*host->workspace, kind == QLatin1String("Cheque") ? BankListKind::Cheque : BankListKind::Bank);
        return list();
    }
    BankListWindow* list() { return host->workspace->window<BankListWindow>(); }
    BankEditorWindow* editor() { return host->workspace->window<BankEditorWindow>(); }
    // The list's grid is the child named Fl1; column() reads one of its columns through
    // gridColumn.
    ListGrid* grid() { return list()->findChild<ListGrid*>(QStringLiteral("Fl1")); }
    QPushButton* listButton(const char* name) { return list()->findChild<QPushButton*>(QLatin1String(name)); }
    // The code box is the line edit named Text2 and the name box is Text1. The expected-focus
    // strings in the data tables use these object names.
    QLineEdit* codeBox() { return editor()->findChild<QLineEdit*>(QStringLiteral("Text2")); }
    QLineEdit* nameBox() { return editor()->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QPushButton* editorButton(const char* name) { return editor()->findChild<QPushButton*>(QLatin1String(name)); }
    QStringList column(int c) { return gridColumn(*grid(), c); }
    // Opens the editor from the list as the user would.
    void openEditor(const char* button, int row = 0)
    {
        openList();
        grid()->setCurrentCell(row, 0);
        listButton(button)->click();
    }
    // The banks as a fresh look at the file sees them.
    QStringList bankNames() { return bankNamesIn(*ws.reopen()); }

    // ws is declared before host, so host is destroyed first and never outlives the workspace it
    // was built from.
    TestWorkspace ws;
    std::unique_ptr<TestHost> host;
};

} // namespace

class TestBanks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With no banks the grid still shows one blank row. Delete and Modify refuse it, but View
    // opens the editor.
    void emptyTableShowsOneBlankRow()
    {
        Fixture f;
        BankListWindow* list = f.openList();
        QCOMPARE(f.grid()->rowCount(), 1);
        QCOMPARE(f.grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Bank Code"));
        QCOMPARE(f.grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bank Name"));
        f.listButton("cmdDelete")->click();
        f.listButton("cmdModify")->click();
        QCOMPARE(shownTexts(), (QStringList{"Select Proper Row", "Select Proper Row"}));
        QVERIFY(list->isLoaded());

        // View hands over an empty key: the editor shows no bank.
        f.listButton("cmdView")->click();
        // Pressing View hands over from the list to the editor, and the list unloads.
        QVERIFY(!list->isLoaded());
        QCOMPARE(f.editor()->mode(), EditMode::View);
        QCOMPARE(f.editor()->requestedCode(), std::nullopt);
        QVERIFY(f.editor()->isLoaded());
        // With no bank requested, the code box shows 1, the same value Add proposes on an empty
        // table.
        QCOMPARE(f.codeBox()->text(), QStringLiteral("1"));
        QCOMPARE(f.nameBox()->text(), QString());
        f.editorButton("Command1")->click();  // not "Please Enter Bank Name" in a box that is disabled
        // Only one message appears, and it is the no-row message from the OK press.
        QCOMPARE(shownTexts(), QStringList{"Select Proper Row"});
        QCOMPARE(f.bankNames(), QStringList());
    }

    void searchTypedIntoTheGrid()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.addBank(10, QStringLiteral("syndicate bank"));
        f.addBank(2, QStringLiteral("Canara Bank"));
        f.addBank(11, QStringLiteral("100% Bank"));
        f.addBank(3, QStringLiteral("Saraswat Bank"));
        f.openList();
        ListGrid* grid = f.grid();
        // Codes sort as numbers, so 10 and 11 come after 3 rather than after 1.
        QCOMPARE(f.column(0), (QStringList{"1", "2", "3", "10", "11"}));

        QTest::keyClicks(grid, "1");  // codes match as text
        // Typing "1" keeps the rows whose codes 1, 10 and 11 contain a 1 as text, and drops 2 and
        // 3.
        QCOMPARE(f.column(0), (QStringList{"1", "10", "11"}));

        grid->setCurrentCell(0, 1);  // into the name column: by name, search dropped
        QCOMPARE(grid->searchText(), QString());
        QCOMPARE(f.column(1), (QStringList{"100% Bank", "Canara Bank", "Saraswat Bank", "State Bank", "syndicate bank"}));

        // The apostrophe and bracket are dropped, so only S enters the search. Lowercase
        // "syndicate bank" still matches, which shows the match ignores case.
        QTest::keyClicks(grid, "'S[");
        QCOMPARE(grid->searchText(), QStringLiteral("S"));
        QCOMPARE(f.column(1), (QStringList{"Saraswat Bank", "State Bank", "syndicate bank"}));
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
        // The first match, Saraswat Bank, becomes current, and column 0 of the selection gives its
        // code, 3.
        QCOMPARE(grid->selectedText(0), QStringLiteral("3"));

        QTest::keyClicks(grid, "x");  // nothing matches: blank rows, the last one current
        QCOMPARE(f.column(1), (QStringList{"", "", ""}));
        QCOMPARE(grid->selectedRow(), 2);
        // Delete on the blank row refuses in the same way it does on an empty table.
        f.listButton("cmdDelete")->click();
        QCOMPARE(shownTexts(), QStringList{"Select Proper Row"});

        // The "x" made the search "Sx". Two backspaces empty it, and the third finds nothing to
        // remove.
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(grid, Qt::Key_Backspace);  // on an empty search: stays empty
        QCOMPARE(grid->searchText(), QString());
        // With the search empty, all five banks return and the first row is selected.
        QCOMPARE(f.column(1).size(), 5);
        QCOMPARE(grid->selectedRow(), 0);

        QTest::keyClicks(grid, "100%");  // "%" is a plain character
        QCOMPARE(f.column(1), QStringList{"100% Bank"});

        // Enter moves to View and drops the search; the rows stay until the next keystroke.
        QVERIFY(QTest::qWaitForWindowActive(f.host->main.get()));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        // QTRY_VERIFY polls because the focus change may only take effect after the key event has
        // been handled.
        QTRY_VERIFY(f.listButton("cmdView")->hasFocus());
        QCOMPARE(grid->searchText(), QString());
        QCOMPARE(f.column(1), QStringList{"100% Bank"});
    }

    // Closing the list unloads it and releases the menu lock. Reopening it clears the search typed
    // earlier and restores the sort by code.
    void eachOpeningStartsAfresh()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.addBank(2, QStringLiteral("Canara Bank"));
        f.openList();
        // Moving into the name column sorts by name; the "c" then filters the rows to Canara Bank.
        f.grid()->setCurrentCell(0, 1);
        QTest::keyClicks(f.grid(), "c");
        f.listButton("cmdClose")->click();
        QVERIFY(!f.list()->isLoaded());
        QVERIFY(!f.host->workspace->menusLocked());
        f.openList();
        QCOMPARE(f.grid()->searchText(), QString());
        QCOMPARE(f.grid()->sortColumn(), 0);
        QCOMPARE(f.column(0), (QStringList{"1", "2"}));
        QVERIFY(f.grid()->hasFocus() || f.list()->focusWidget() == f.grid());
    }

    // The lefts are in twips and are converted to pixels below. The Cheque kind moves View,
    // Modify, Delete and Close to the right and hides Add.
    void buttonPlacesOfTheTwoKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QList<int>>("lefts");  // View, Modify, Delete, Close, Add (-1: hidden)
        QTest::newRow("Bank") << "Bank" << "Bank Detail" << QList<int>{135, 3045, 4500, 5955, 1590};
        QTest::newRow("Cheque") << "Cheque" << "Cheque SetUp" << QList<int>{975, 2445, 3900, 5355, -1};
    }
    void buttonPlacesOfTheTwoKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, heading);
        QFETCH(QList<int>, lefts);
        Fixture f;
        // Open in the other kind first: the window object is reused and must be re-arranged.
        f.openList(kind == QLatin1String("Bank") ? QStringLiteral("Cheque") : QStringLiteral("Bank"))->unload();
        BankListWindow* list = f.openList(kind);
        QCOMPARE(list->findChild<QLabel*>(QStringLiteral("Label1"))->text(), heading);
        // Twips are converted at the window's logical dpi. At 96 dpi, with 1440 twips to the inch,
        // 135 twips becomes 9 px and 1455 twips becomes 97 px.
        const double dpi = list->logicalDpiX();
        auto px = [dpi](int twips) { return qRound(Units::twipsToPixels(twips, dpi)); };
        const char* names[] = {"cmdView", "cmdModify", "cmdDelete", "cmdClose", "cmdAdd"};
        for (int i = 0; i < 5; ++i) {
            QPushButton* button = f.listButton(names[i]);
            // A hidden button is checked only for visibility; its geometry is not compared.
            QCOMPARE(button->isVisible(), lefts[i] >= 0);
            if (lefts[i] < 0)
                continue;
            // Every shown button has the same top (240), width (1455) and height (495) in twips;
            // only the left differs.
            QCOMPARE(button->geometry(), QRect(px(lefts[i]), px(240), px(1455), px(495)));
        }
    }

    // The open list shows a bank added, renamed or deleted elsewhere without being reopened.
    void openListFollowsChangesMadeElsewhere()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.openList();
        // These changes go through the service on the same connection, not through the windows,
        // and the grid, which is never reopened, still reflects each one.
        BankService banks(*f.ws.connection);
        QVERIFY(banks.addBank(QStringLiteral("2"), QStringLiteral("Canara Bank")).ok());
        QCOMPARE(f.column(1), (QStringList{"State Bank", "Canara Bank"}));
        QVERIFY(banks.renameBank(1, QStringLiteral("SBI")).ok());
        QCOMPARE(f.column(1), (QStringList{"SBI", "Canara Bank"}));
        QVERIFY(banks.deleteBank(2).ok());
        QCOMPARE(f.column(1), QStringList{"SBI"});
        // No message is shown for changes made this way.
        QVERIFY(Messages::takeShown().isEmpty());
    }

    void deleteOnlyBanksWithoutCheques()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.addBank(2, QStringLiteral("Canara Bank"));
        f.addCheque(QStringLiteral("STATE BANK"), 1001);  // one cheque, other letter case
        ChequeFonts fonts;
        fonts.bankName = QStringLiteral("Canara Bank");
        QVERIFY(FontStore(f.db()).save(fonts).ok());
        BankListWindow* list = f.openList(QStringLiteral("Cheque"));  // Delete works alike in both kinds

        // The first row is State Bank, and the cheque was stored as "STATE BANK". After the user
        // confirms, the delete is still refused, so the cheque check ignores letter case.
        Messages::queueAnswer(Messages::Answer::Yes);
        f.listButton("cmdDelete")->click();
        QCOMPARE(shownTexts(), (QStringList{"Sure To Delete", "Can't Delete. Related Entry Exist"}));

        f.grid()->setCurrentCell(1, 0);
        // Answering No at the confirmation leaves both banks in place.
        Messages::queueAnswer(Messages::Answer::No);
        f.listButton("cmdDelete")->click();
        QCOMPARE(shownTexts(), QStringList{"Sure To Delete"});
        QCOMPARE(f.bankNames(), (QStringList{"1 State Bank", "2 Canara Bank"}));

        // Canara Bank has only a font row and no cheques, so it is deleted. The list stays loaded
        // and keeps its Cheque heading.
        Messages::queueAnswer(Messages::Answer::Yes);
        f.listButton("cmdDelete")->click();
        QCOMPARE(shownTexts(), QStringList{"Sure To Delete"});
        QCOMPARE(f.bankNames(), QStringList{"1 State Bank"});
        QVERIFY(list->isLoaded());
        QCOMPARE(f.column(0), QStringList{"1"});
        QCOMPARE(list->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Cheque SetUp"));
        // The font row stays for a bank added later under the same name.
        QVERIFY(FontStore(*f.ws.reopen()).find(QStringLiteral("Canara Bank")).value().has_value());
    }

    // Dropping the Cheque table makes the cheque count fail. The delete then shows the
    // confirmation followed by an error that starts "The bank was not deleted", and the bank row
    // stays.
    void deleteKeepsTheBankWhenChequesCannotBeChecked()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.openList();
        QVERIFY(f.db().exec("DROP TABLE Cheque").ok());
        Messages::queueAnswer(Messages::Answer::Yes);
        f.listButton("cmdDelete")->click();
        const QStringList shown = shownTexts();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[1].startsWith(QStringLiteral("The bank was not deleted")));
        QCOMPARE(bankNamesIn(f.db()), QStringList{"1 State Bank"});
    }

    // The proposed code is the highest stored code plus one: {3, 7, 5} gives 7 + 1 = 8, {0} gives
    // 1, and an empty table also gives 1.
    void addProposesTheNextCode_data()
    {
        QTest::addColumn<QList<qint64>>("codes");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("empty table") << QList<qint64>{} << "1";
        QTest::newRow("highest 7") << QList<qint64>{3, 7, 5} << "8";
        QTest::newRow("highest 0") << QList<qint64>{0} << "1";
    }
    void addProposesTheNextCode()
    {
        QFETCH(QList<qint64>, codes);
        QFETCH(QString, proposed);
        Fixture f;
        for (qint64 code : codes)
            f.addBank(code, QStringLiteral("Bank %1").arg(code));
        f.openList();
        f.listButton("cmdAdd")->click();
        QCOMPARE(f.editor()->mode(), EditMode::Add);
        QVERIFY(!f.list()->isLoaded());
        QVERIFY(f.editor()->isLoaded());
        QCOMPARE(f.codeBox()->text(), proposed);
        QCOMPARE(f.nameBox()->text(), QString());
        // In Add the code box is editable, unlike in Modify.
        QVERIFY(f.codeBox()->isEnabled() && !f.codeBox()->isReadOnly());
    }

    // The code text is read for its number: blanks are removed (" 4 5" gives 45), leading digits
    // are kept ("12abc" gives 12), and text with no digits gives 0.
    void addStoresTheBankWithItsDefaultLayout_data()
    {
        QTest::addColumn<QString>("codeText");
        QTest::addColumn<qint64>("code");
        QTest::newRow("proposed") << "2" << qint64(2);
        QTest::newRow("leading number") << "12abc" << qint64(12);
        QTest::newRow("no number") << "abc" << qint64(0);
        QTest::newRow("blanks ignored") << " 4 5" << qint64(45);
    }
    void addStoresTheBankWithItsDefaultLayout()
    {
        QFETCH(QString, codeText);
        QFETCH(qint64, code);
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.openEditor("cmdAdd");
        f.codeBox()->setText(codeText);
        // The name is trimmed before it is stored, as the comparison with the default layout for
        // "Canara Bank" shows.
        f.nameBox()->setText(QStringLiteral("  Canara Bank "));
        f.editorButton("Command1")->click();
        QCOMPARE(shownTexts(), QStringList());
        // A successful Add closes the editor and brings the list back, showing the new code.
        QVERIFY(!f.editor()->isLoaded());
        QVERIFY(f.list()->isLoaded());
        QVERIFY(f.list()->isVisible());
        QVERIFY(f.column(0).contains(QString::number(code)));

        // Reading through a reopened connection checks what actually reached the file.
        const auto stored = BankStore(*f.ws.reopen()).findByCode(code);
        QVERIFY(stored.ok() && stored.value().has_value());
        QCOMPARE(*stored.value(), defaultChequeLayout(code, QStringLiteral("Canara Bank")));
        const ItemPosition payTo = stored.value()->positions[ItemPayTo];
        // The default layout sets the pay-to position, shown here in centimetres, and leaves the
        // cheque number's left position unset.
        QCOMPARE(Units::twipsToCmText(*payTo.left), QStringLiteral("2.60"));
        QCOMPARE(Units::twipsToCmText(*payTo.top), QStringLiteral("0.76"));
        QVERIFY(!stored.value()->positions[ItemChequeNo].left.has_value());
        // Adding a bank creates no font row for it.
        QVERIFY(!FontStore(*f.ws.reopen()).find(QStringLiteral("Canara Bank")).value().has_value());
    }

    // Duplicate names are found after trimming and regardless of case (" STATE bank" clashes with
    // State Bank). Twenty nines exceed the qint64 maximum of about 9.2e18, which has 19 digits, so
    // that code is reported as too large.
    void addRefusesBadInput_data()
    {
        QTest::addColumn<QString>("codeText");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << "2" << "" << "Please Enter Bank Name" << "Text1";
        QTest::newRow("blank name") << "2" << "   " << "Please Enter Bank Name" << "Text1";
        QTest::newRow("no code") << "" << "Canara Bank" << "Please Enter Bank Code" << "Text2";
        QTest::newRow("name in other case") << "2" << " STATE bank" << "Duplicate Bank Name. Enter Different Name."
                                            << "Text1";
        QTest::newRow("code taken") << "1" << "Canara Bank" << "Bank Code 1 is used by another bank. Enter Different Code."
                                    << "Text2";
        QTest::newRow("code too large") << "99999999999999999999" << "Canara Bank" << "The Bank Code is too large."
                                        << "Text2";
    }
    void addRefusesBadInput()
    {
        QFETCH(QString, codeText);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.openEditor("cmdAdd");
        QVERIFY(QTest::qWaitForWindowActive(f.host->main.get()));
        f.codeBox()->setText(codeText);
        f.nameBox()->setText(name);
        f.editorButton("Command1")->click();
        // Each refusal shows one message, keeps the editor open and moves focus to the box that
        // needs fixing.
        QCOMPARE(shownTexts(), QStringList{message});
        QVERIFY(f.editor()->isLoaded());
        // Focus may settle after the click returns, so the check polls.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(f.bankNames(), QStringList{"1 State Bank"});
    }

    // An SQLite trigger on ChequeSetup aborts the write with the text "refused". The editor shows
    // its own message with the database error on a second line.
    void refusedWriteKeepsTheEditorOpen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("message");
        QTest::newRow("insert") << "cmdAdd" << "BEFORE INSERT" << "The bank could not be saved.\nrefused";
        QTest::newRow("rename") << "cmdModify" << "BEFORE UPDATE" << "The bank could not be renamed.\nrefused";
    }
    void refusedWriteKeepsTheEditorOpen()
    {
        QFETCH(QString, button);
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        // One table name serves both rows, since both Add and rename are refused by a trigger on
        // ChequeSetup.
        const QString sql = QStringLiteral("CREATE TRIGGER refuse %1 ON ChequeSetup BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(trigger);
        QVERIFY(f.db().exec(sql.toUtf8().constData()).ok());
        // For Add, the code box holds the proposed 2; for Modify, row 0 selects State Bank.
        f.openEditor(button.toLatin1().constData());
        f.nameBox()->setText(QStringLiteral("Canara Bank"));
        f.editorButton("Command1")->click();
        QCOMPARE(shownTexts(), QStringList{message});
        QVERIFY(f.editor()->isLoaded());
        // The list stays unloaded because the failed write never closed the editor.
        QVERIFY(!f.list()->isLoaded());
        QCOMPARE(f.bankNames(), QStringList{"1 State Bank"});
    }

    // Renaming moves cheques stored under the old name in any letter case and leaves the other
    // bank's cheques alone. It moves the font row to the new name, replacing a stale row already
    // stored under that name.
    void renameCarriesChequesAndFonts()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.addBank(2, QStringLiteral("Canara Bank"));
        f.addCheque(QStringLiteral("State Bank"), 1001);
        f.addCheque(QStringLiteral("state bank"), 1002);
        f.addCheque(QStringLiteral("Canara Bank"), 1001);
        ChequeFonts fonts;
        fonts.bankName = QStringLiteral("State Bank");
        fonts.fonts[ItemDate] = QStringLiteral("Arial,10,True,False,False,True,255");
        QVERIFY(FontStore(f.db()).save(fonts).ok());
        // A font row left by a deleted bank under the new name gives way.
        ChequeFonts stale;
        stale.bankName = QStringLiteral("SBI");
        QVERIFY(FontStore(f.db()).save(stale).ok());

        f.openEditor("cmdModify");
        // Modify hands the code of the selected row, 1, to the editor and locks the code box.
        QCOMPARE(f.editor()->requestedCode(), std::optional<qint64>(1));
        QCOMPARE(f.codeBox()->text(), QStringLiteral("1"));
        QCOMPARE(f.nameBox()->text(), QStringLiteral("State Bank"));
        QVERIFY(f.codeBox()->isReadOnly());
        // Taking another bank's name in other letter case is refused before anything is written.
        f.nameBox()->setText(QStringLiteral("CANARA bank"));
        f.editorButton("Command1")->click();
        QCOMPARE(shownTexts(), QStringList{"Duplicate Bank Name. Enter Different Name."});
        f.nameBox()->setText(QStringLiteral(" SBI "));
        f.editorButton("Command1")->click();
        QCOMPARE(shownTexts(), QStringList());
        QVERIFY(f.list()->isLoaded());

        auto db = f.ws.reopen();
        QCOMPARE(f.bankNames(), (QStringList{"1 SBI", "2 Canara Bank"}));
        // Both State Bank cheques, stored as "State Bank" and "state bank", now count under SBI.
        QCOMPARE(ChequeStore(*db).countForBank(QStringLiteral("SBI")).value(), qint64(2));
        QCOMPARE(ChequeStore(*db).countForBank(QStringLiteral("State Bank")).value(), qint64(0));
        QCOMPARE(ChequeStore(*db).countForBank(QStringLiteral("Canara Bank")).value(), qint64(1));
        const auto moved = FontStore(*db).find(QStringLiteral("SBI")).value();
        QVERIFY(moved.has_value());
        // The row under SBI carries State Bank's date font, not the empty stale row that was saved
        // first.
        QCOMPARE(moved->fonts[ItemDate], fonts.fonts[ItemDate]);
        QVERIFY(!FontStore(*db).find(QStringLiteral("State Bank")).value().has_value());
    }

    // A bank's own name in another case is not treated as a duplicate. The rename also rewrites
    // the bank name on its cheques to the new case.
    void renameToOwnNameInOtherCase()
    {
        Fixture f;
        f.addBank(4, QStringLiteral("state bank"));
        f.addCheque(QStringLiteral("state bank"), 7);
        f.openEditor("cmdModify");
        f.nameBox()->setText(QStringLiteral("State Bank"));
        f.editorButton("Command1")->click();
        QCOMPARE(shownTexts(), QStringList());
        QCOMPARE(f.bankNames(), QStringList{"4 State Bank"});
        QCOMPARE(ChequeStore(*f.ws.reopen()).find(QStringLiteral("State Bank"), 7).value()->bankName,
                 QStringLiteral("State Bank"));
    }

    void okWithoutABankChangesNothing()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.openList();
        // Code 9 is not in the table, so the editor opens with no bank to change and shows 1 in
        // the code box, just as it does for an empty View.
        openBankEditor(*f.host->workspace, EditMode::Modify, 9);  // gone since the list was read
        QCOMPARE(f.codeBox()->text(), QStringLiteral("1"));
        f.editorButton("Command1")->click();  // the empty name box is not what is wrong
        // With no bank loaded, OK reports the missing row whether the name box is empty or filled;
        // nothing is written and the editor stays open.
        QCOMPARE(shownTexts(), QStringList{"Select Proper Row"});
        f.nameBox()->setText(QStringLiteral("Other Bank"));
        f.editorButton("Command1")->click();
        QCOMPARE(shownTexts(), QStringList{"Select Proper Row"});
        QVERIFY(f.editor()->isLoaded());
        QCOMPARE(f.bankNames(), QStringList{"1 State Bank"});
    }

    void viewWritesNothing()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.openEditor("cmdView");
        QCOMPARE(f.editor()->mode(), EditMode::View);
        QCOMPARE(f.nameBox()->text(), QStringLiteral("State Bank"));
        // View disables both boxes, and OK only closes the editor, returning to the list.
        QVERIFY(!f.codeBox()->isEnabled() && !f.nameBox()->isEnabled());
        f.editorButton("Command1")->click();
        QCOMPARE(shownTexts(), QStringList());
        QVERIFY(!f.editor()->isLoaded());
        QVERIFY(f.list()->isLoaded());

        // The next Add finds the boxes usable again.
        f.listButton("cmdAdd")->click();
        // The boxes disabled by View are enabled again and cleared by the next Add.
        QVERIFY(f.codeBox()->isEnabled() && f.nameBox()->isEnabled());
        QCOMPARE(f.nameBox()->text(), QString());
        f.nameBox()->setText(QStringLiteral("Typed"));
        // Cancel discards the typed name and returns to the list without writing.
        f.editorButton("Command2")->click();  // Cancel
        QVERIFY(f.list()->isLoaded());
        QCOMPARE(f.bankNames(), QStringList{"1 State Bank"});
    }

    // The list locks the menus while it is open. Switching to the editor unloads the list, and
    // that also removes the lock.
    void editorHandOverAndLock()
    {
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.openList();
        QVERIFY(f.host->workspace->menusLocked());
        f.listButton("cmdModify")->click();
        // The list is gone while the editor is open, and with it the lock (a plain switch).
        QVERIFY(f.editor()->isLoaded());
        QVERIFY(!f.list()->isLoaded());
        QVERIFY(!f.host->workspace->menusLocked());

        // The list opened again from the menu goes when the editor becomes active again.
        f.openList();
        QVERIFY(f.list()->isLoaded());
        // Making the editor's sub-window active again unloads a list that was reopened from the
        // menu.
        f.host->area->setActiveSubWindow(f.editor()->subWindow());
        QVERIFY(!f.list()->isLoaded());
    }

    void enterMovesThroughTheEditor()
    {
        Fixture f;
        f.openEditor("cmdAdd");
        QVERIFY(QTest::qWaitForWindowActive(f.host->main.get()));
        f.codeBox()->setFocus();
        QTRY_VERIFY(f.codeBox()->hasFocus());
        // Enter moves focus from the code box to the name box, and from the name box to OK.
        QTest::keyClick(f.codeBox(), Qt::Key_Return);
        QTRY_VERIFY(f.nameBox()->hasFocus());
        QTest::keyClick(f.nameBox(), Qt::Key_Return);
        QTRY_VERIFY(f.editorButton("Command1")->hasFocus());
    }

    // By keyboard alone: the editor opens in the first box the user can change (the name in
    // Modify, where the code is locked; OK in View), Enter moves on to OK and presses it.
    void keyboardAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("typed");  // into the name box, at its end
        QTest::addColumn<QStringList>("banks");
        QTest::newRow("Add") << "cmdAdd" << "Text2" << "Canara Bank" << QStringList{"1 State Bank", "2 Canara Bank"};
        QTest::newRow("Modify") << "cmdModify" << "Text1" << " of India" << QStringList{"1 State Bank of India"};
        QTest::newRow("View") << "cmdView" << "Command1" << "" << QStringList{"1 State Bank"};
    }
    // Enter is pressed until focus reaches OK, and the typed text goes into the name box when it
    // has focus; one last Enter presses OK. In Add the proposed code 2 is kept. In Modify " of
    // India" is appended to State Bank. In View focus starts on OK, so the loop does not run.
    void keyboardAlone()
    {
        QFETCH(QString, button);
        QFETCH(QString, focus);
        QFETCH(QString, typed);
        QFETCH(QStringList, banks);
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        QVERIFY(QTest::qWaitForWindowActive(f.host->main.get()));
        f.openEditor(qPrintable(button));
        QTRY_VERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        while (QApplication::focusWidget() != f.editorButton("Command1")) {
            if (QApplication::focusWidget() == f.nameBox())
                QTest::keyClicks(f.nameBox(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(Messages::takeShown().isEmpty());
        QVERIFY(!f.editor()->isLoaded());
        QVERIFY(f.list()->isLoaded());
        QCOMPARE(f.bankNames(), banks);
    }

    // In the Cheque kind, Modify and View skip the bank editor and open the cheque layout window
    // on the selected bank; View mode is set only for View.
    void chequeKindHandsTheBankToTheLayoutWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mode");
        QTest::newRow("Modify") << "cmdModify" << "Modify";
        QTest::newRow("View") << "cmdView" << "View";
    }
    void chequeKindHandsTheBankToTheLayoutWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, mode);
        Fixture f;
        f.addBank(1, QStringLiteral("State Bank"));
        f.addBank(2, QStringLiteral("Canara Bank"));
        f.openList(QStringLiteral("Cheque"));
        f.grid()->setCurrentCell(1, 0);
        f.listButton(button.toLatin1().constData())->click();
        QVERIFY(!f.list()->isLoaded());
        // The list's sub-window is hidden, and no bank editor window is created.
        QVERIFY(!f.list()->subWindow()->isVisible());
        QVERIFY(!f.host->workspace->hasWindow<BankEditorWindow>());
        auto* layout = f.host->workspace->window<ChequeLayoutWindow>();
        QVERIFY(layout->isLoaded());
        QCOMPARE(layout->findChild<QComboBox*>(QStringLiteral("Combo3"))->currentText(), QStringLiteral("Canara Bank"));
        QCOMPARE(layout->isViewMode(), mode == QLatin1String("View"));
    }

    void logoOpensTheHomePage()
    {
        Fixture f;
        QList<QUrl> opened;
        // Replaces the URL opener so clicks are recorded instead of opening a browser.
        UrlOpener::set([&opened](const QUrl& url) { opened << url; });
        f.ws.settings->setValue(Settings::HomePageAddress, QStringLiteral("https://maker.example/home"));
        BankListWindow* list = f.openList();
        // Both logo labels are clicked, but the expected list holds one URL, the home page address
        // from settings, so exactly one of the two clicks opens it.
        QTest::mouseClick(list->findChild<QLabel*>(QStringLiteral("Picture2")), Qt::LeftButton);
        QTest::mouseClick(list->findChild<QLabel*>(QStringLiteral("Picture1")), Qt::LeftButton);
        // The opener is reset before the comparison, because a failing QCOMPARE returns at once
        // and would otherwise leave the lambda installed while it still refers to the local list.
        UrlOpener::set({});
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://maker.example/home"))});
    }
};

TELQUOR_TEST_MAIN(TestBanks)
#include "tst_banks.moc"
