// The three selection windows of the register reports, driven through their controls on a real
// database: what Print shows in the report windows, the refusals, a second Print.
#include "core/bankstore.h"
#include "core/chequestore.h"
#include "printing/bankselectionwindow.h"
#include "printing/payeereportwindow.h"
#include "printing/reportdatewindow.h"
#include "printing/registerreports.h"
#include "widgets/childwindow.h"
#include "widgets/messages.h"
#include "support/reportfixture.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a fresh database with three banks and eight cheques; every list and total the tests
// expect follows from these rows.
struct Fixture {
    Fixture()
    {
        ws.createDatabase();
        // The host is made only after the database exists, which is why it is held through a
        // unique_ptr rather than as a plain member.
        host = std::make_unique<TestHost>(ws);
        // The banks go in unsorted and with mixed case, so the box's case-blind sort is really
        // exercised.
        for (auto [code, name] : {std::pair{1, "State Bank"}, {2, "baker's Bank"}, {3, "Canara"}}) {
            if (!BankStore(db()).insert(defaultChequeLayout(code, QString::fromUtf8(name))))
                qFatal("cannot add bank");
        }
        // Amounts default to 100 paise, so State Bank's five cheques add to 150000 + 4 × 100 =
        // 150400 paise, the 1504 of the full report.
        add("State Bank", 99, "2023-12-31", "Zed");
        add("State Bank", 100, "2024-01-20", "O'Brien & Co", 150000);
        add("State Bank", 110, "2024-01-01", "Anand");
        add("State Bank", 120, "2024-01-31", "Anand");
        add("State Bank", 121, "2024-02-01", "Anand");
        // Number 110 exists under three bank names, so a report for one bank must not pick up the
        // others.
        add("Canara", 110, "2024-01-10", "O'Brien & Co", 25);
        add("Ghost Bank", 110, "2024-01-10", "Anand");  // no such bank in ChequeSetup
        add("baker's Bank", 5, "2024-01-05", "Anand");
        // Takes away whatever messages the setup showed, so each test's check of shown texts
        // starts from none.
        Messages::takeShown();
    }
    void add(const char* bank, qint64 number, const char* date, const char* payee, qint64 paise = 100)
    {
        Cheque c;
        c.bankName = QString::fromUtf8(bank);
        c.number = number;
        c.date = QDate::fromString(QLatin1String(date), Qt::ISODate);
        c.payTo = QString::fromUtf8(payee);
        c.amountPaise = paise;
        if (!ChequeStore(db()).insert(c))
            qFatal("cannot add cheque");
    }
    Database& db() { return ws.connection->db(); }
    Workspace& workspace() { return *host->workspace; }

    // The three selection windows, as the Report menu opens them.
    enum Which { ChequeNoWise, DateWise, PartyWise };
    // Each case opens the window the Report menu opens for it; PartyWise leaves the switch so that
    // every path ends in a return.
    ChildWindow* open(Which which)
    {
        switch (which) {
        case ChequeNoWise:
            return workspace().open<BankSelectionWindow>();
        case DateWise:
            return workspace().open<ReportDateWindow>();
        case PartyWise:
            break;
        }
        return workspace().open<PayeeReportWindow>();
    }
    template <class T>
    T* control(QWidget* window, const char* name)
    {
        // qFatal on a missing control stops the run instead of handing a null pointer to the test.
        T* found = window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void choose(QWidget* window, const QString& entry)
    {
        auto* box = control<QComboBox>(window, "Combo1");
        // This is an exact, case-sensitive match; a bank not in the box gives index -1 and leaves
        // nothing selected.
        box->setCurrentIndex(box->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
    void dates(QWidget* window, QDate from, QDate to)
    {
        control<QDateEdit>(window, "DTPicker1_0")->setDate(from);
        control<QDateEdit>(window, "DTPicker1_1")->setDate(to);
    }
    // Command1 is the Print button.
    void print(QWidget* window) { control<QPushButton>(window, "Command1")->click(); }

    // What the open report window of that kind lists: one column's texts, page after page.
    template <class W>
    QStringList shown(const char* column)
    {
        // A missing window yields a one-item list saying so, so the comparison fails with a
        // readable value instead of dereferencing null.
        if (!workspace().hasWindow<W>())
            return {QStringLiteral("no report")};
        return textsNamed(workspace().window<W>()->report(), QLatin1String(column));
    }
    template <class W>
    QString first(const char* name)
    {
        const auto& pages = workspace().window<W>()->report().pages;
        // An empty report or a missing item gives none instead of a null pointer.
        const PlacedItem* item = pages.empty() ? nullptr : pages.front().first(QLatin1String(name));
        return item ? item->text : QStringLiteral("none");
    }

    TestWorkspace ws;
    std::unique_ptr<TestHost> host;
};

} // namespace

class TestReportSelection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bankBoxOffersTheBanksOfTheSetup()
    {
        Fixture f;
        for (Fixture::Which which : {Fixture::ChequeNoWise, Fixture::DateWise}) {
            ChildWindow* window = f.open(which);
            QVERIFY(window);
            auto* box = f.control<QComboBox>(window, "Combo1");
            QStringList entries;
            for (int i = 0; i < box->count(); ++i)
                entries << box->itemText(i);
            // Sorted without regard to case; the cheque of no known bank brings no entry.
            QCOMPARE(entries, (QStringList{"baker's Bank", "Canara", "State Bank"}));
            // The first bank is selected, and the box cannot be typed into.
            QCOMPARE(box->currentIndex(), 0);
            QVERIFY(!box->isEditable());
            window->unload();
        }
    }

    void chequeNoWise_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("total");
        // All five State Bank cheques in number order, including those dated in Dec 2023 and Feb
        // 2024.
        const QStringList all{"99", "100", "110", "120", "121"};
        QTest::newRow("From blank") << "State Bank" << "" << "" << all << "Report for Bank State Bank" << "1504";
        // A From of spaces counts as blank, so the 110 in To is ignored and the whole bank is
        // listed.
        QTest::newRow("From of spaces") << "State Bank" << "   " << "110" << all << "Report for Bank State Bank"
                                        << "1504";
        QTest::newRow("100 to 120") << "State Bank" << "100" << "120" << QStringList{"100", "110", "120"}
                                    << "Report for Bank State Bank and Cheque Number From: 100 To 120" << "1502";
        // Only 120 and 121 remain, at 100 paise each, so the total is 2; the title shows the blank
        // To just as typed.
        QTest::newRow("blank To: from up") << "State Bank" << "120" << "" << QStringList{"120", "121"}
                                           << "Report for Bank State Bank and Cheque Number From: 120 To " << "2";
        // The bounds are not swapped, so nothing is listed and the total is 0.
        QTest::newRow("From above To") << "State Bank" << "120" << "100" << QStringList{}
                                       << "Report for Bank State Bank and Cheque Number From: 120 To 100" << "0";
        // Canara's cheque 110 holds 25 paise, shown as 0.25, and the other banks' 110s stay out.
        QTest::newRow("number in two banks") << "Canara" << "110" << "110" << QStringList{"110"}
                                             << "Report for Bank Canara and Cheque Number From: 110 To 110" << "0.25";
        // The apostrophe in the bank name reaches both the selection and the title unchanged.
        QTest::newRow("apostrophe") << "baker's Bank" << "" << "" << QStringList{"5"}
                                    << "Report for Bank baker's Bank" << "1";
    }
    void chequeNoWise()
    {
        QFETCH(QString, bank);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, numbers);
        QFETCH(QString, title);
        QFETCH(QString, total);
        Fixture f;
        ChildWindow* window = f.open(Fixture::ChequeNoWise);
        f.choose(window, bank);
        f.control<QLineEdit>(window, "Text1_0")->setText(from);
        f.control<QLineEdit>(window, "Text1_1")->setText(to);
        f.print(window);
        // A successful Print shows no message.
        QCOMPARE(shownTexts(), QStringList{});
        QCOMPARE(f.shown<RegisterReportWindow>("txtChq_No"), numbers);
        QCOMPARE(f.first<RegisterReportWindow>("Label1"), title);
        QCOMPARE(f.shown<RegisterReportWindow>("Function1"), QStringList{total});
        QVERIFY(f.workspace().window<RegisterReportWindow>()->isVisible());
        QCOMPARE(f.workspace().window<RegisterReportWindow>()->windowTitle(), QStringLiteral("Telquor"));
        // The selection window stays for another Print.
        QVERIFY(window->isLoaded());
    }

    void chequeNoWiseRefusesWhatIsNoWholeNumber_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        // 1O0 holds the letter O, not a zero.
        QTest::newRow("From") << "1O0" << "120" << "Text1_0" << "Chq. No From: must be a whole number.";
        QTest::newRow("To") << "100" << "12.0" << "Text1_1" << "Chq. No To: must be a whole number.";
        // A quote is refused like any other non-digit.
        QTest::newRow("quote") << "100'" << "" << "Text1_0" << "Chq. No From: must be a whole number.";
    }
    void chequeNoWiseRefusesWhatIsNoWholeNumber()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, box);
        QFETCH(QString, message);
        Fixture f;
        ChildWindow* window = f.open(Fixture::ChequeNoWise);
        f.control<QLineEdit>(window, "Text1_0")->setText(from);
        f.control<QLineEdit>(window, "Text1_1")->setText(to);
        f.print(window);
        // Exactly one message, naming the failing box, is shown, and no report window opens.
        QCOMPARE(shownTexts(), QStringList{message});
        QVERIFY(!f.workspace().hasWindow<RegisterReportWindow>());
        // Focus moves to the box that failed.
        QCOMPARE(QApplication::focusWidget()->objectName(), box);
    }

    void dateWise_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("numbers");
        // In number order; both bound days included.
        QTest::newRow("both bounds") << "State Bank" << QDate(2024, 1, 1) << QDate(2024, 1, 31)
                                     << QStringList{"100", "110", "120"};
        // A single day selects only the cheques of that day.
        QTest::newRow("one day") << "State Bank" << QDate(2024, 1, 20) << QDate(2024, 1, 20) << QStringList{"100"};
        // The dates are not swapped either, so nothing is listed.
        QTest::newRow("from after to") << "State Bank" << QDate(2024, 1, 31) << QDate(2024, 1, 1) << QStringList{};
        QTest::newRow("number in two banks") << "Canara" << QDate(2024, 1, 1) << QDate(2024, 1, 31)
                                             << QStringList{"110"};
        QTest::newRow("apostrophe") << "baker's Bank" << QDate(2024, 1, 5) << QDate(2024, 1, 5)
                                    << QStringList{"5"};
    }
    void dateWise()
    {
        QFETCH(QString, bank);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, numbers);
        Fixture f;
        ChildWindow* window = f.open(Fixture::DateWise);
        f.choose(window, bank);
        f.dates(window, from, to);
        f.print(window);
        QCOMPARE(f.shown<RegisterReportWindow>("txtChq_No"), numbers);
        // The title shows the dates in the default locale's short format.
        QCOMPARE(f.first<RegisterReportWindow>("Label1"),
                 QStringLiteral("Report for Bank %1 and Cheque Date From: %2 To %3")
                     .arg(bank, QLocale().toString(from, QLocale::ShortFormat),
                          QLocale().toString(to, QLocale::ShortFormat)));
    }

    // Nothing of an earlier Print carries over: after the report closed, and while it is open.
    void secondPrint()
    {
        Fixture f;
        ChildWindow* window = f.open(Fixture::ChequeNoWise);
        f.choose(window, QStringLiteral("State Bank"));
        f.control<QLineEdit>(window, "Text1_0")->setText(QStringLiteral("100"));
        f.control<QLineEdit>(window, "Text1_1")->setText(QStringLiteral("110"));
        f.print(window);
        QCOMPARE(f.shown<RegisterReportWindow>("txtChq_No"), (QStringList{"100", "110"}));
        RegisterReportWindow* report = f.workspace().window<RegisterReportWindow>();
        // Closing the report keeps the window object, and the next Print shows that same object
        // again.
        report->close();

        f.choose(window, QStringLiteral("Canara"));
        // A cleared From makes the second Print cover the whole Canara bank, even though To still
        // holds 110.
        f.control<QLineEdit>(window, "Text1_0")->clear();
        f.print(window);
        QCOMPARE(f.shown<RegisterReportWindow>("txtChq_No"), QStringList{"110"});
        QCOMPARE(f.first<RegisterReportWindow>("Label1"), QStringLiteral("Report for Bank Canara"));
        QVERIFY(report->isVisible());

        // The date window's Print takes over the one register report window.
        ChildWindow* byDate = f.open(Fixture::DateWise);
        f.choose(byDate, QStringLiteral("State Bank"));
        // The State Bank cheques dated 31 Dec and 1 Jan are 99 and 110.
        f.dates(byDate, QDate(2023, 12, 31), QDate(2024, 1, 1));
        f.print(byDate);
        QCOMPARE(f.workspace().window<RegisterReportWindow>(), report);
        QCOMPARE(f.shown<RegisterReportWindow>("txtChq_No"), (QStringList{"99", "110"}));
        // A new Print starts again at the first page.
        QCOMPARE(report->currentPage(), 0);
    }

    void payeeBoxHoldsOnePayeePerCheque()
    {
        Fixture f;
        ChildWindow* window = f.open(Fixture::PartyWise);
        auto* box = f.control<QComboBox>(window, "Combo1");
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        // There is one entry per cheque, sorted, from every bank including the unknown one, so
        // Anand's five cheques give five equal entries.
        QCOMPARE(entries, (QStringList{"Anand", "Anand", "Anand", "Anand", "Anand", "O'Brien & Co", "O'Brien & Co", "Zed"}));
        QCOMPARE(box->currentIndex(), 0);
        // Both dates start at today's date.
        QCOMPARE(f.control<QDateEdit>(window, "DTPicker1_0")->date(), QDate::currentDate());
        QCOMPARE(f.control<QDateEdit>(window, "DTPicker1_1")->date(), QDate::currentDate());

        // A cheque added while the window is open reaches the box.
        f.add("Canara", 7, "2024-01-02", "Bhatt");
        // The open window refills its box when the store's chequesChanged signal is emitted.
        Q_EMIT f.ws.connection->changes().chequesChanged();
        QCOMPARE(box->count(), 9);
        // After the refill the current entry is still Anand.
        QCOMPARE(box->currentText(), QStringLiteral("Anand"));
    }

    void payeeReport_data()
    {
        QTest::addColumn<int>("entry");  // which entry of the payee box
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("banks");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("sum");
        // Every bank, the cheque of no known bank too; by date.
        QTest::newRow("first of five entries") << 0 << QDate(2024, 1, 1) << QDate(2024, 1, 10)
                                               << QStringList{"State Bank", "baker's Bank", "Ghost Bank"}
                                               << QStringList{"110", "5", "110"} << "3";
        // Entries 0 and 4 are both Anand and give the same report, because the payee's text, not
        // the entry's position, selects the rows.
        QTest::newRow("last of five entries, same report") << 4 << QDate(2024, 1, 1) << QDate(2024, 1, 10)
                                                           << QStringList{"State Bank", "baker's Bank", "Ghost Bank"}
                                                           << QStringList{"110", "5", "110"} << "3";
        // Entry 5 is the first O'Brien & Co: 25 + 150000 paise give 1500.25, with the rows listed
        // by date.
        QTest::newRow("apostrophe, two banks") << 5 << QDate(2024, 1, 10) << QDate(2024, 1, 20)
                                               << QStringList{"Canara", "State Bank"} << QStringList{"110", "100"}
                                               << "1500.25";
        QTest::newRow("same day") << 5 << QDate(2024, 1, 20) << QDate(2024, 1, 20) << QStringList{"State Bank"}
                                  << QStringList{"100"} << "1500";
        // A From after To lists nothing and sums to 0.
        QTest::newRow("from after to") << 5 << QDate(2024, 1, 20) << QDate(2024, 1, 10) << QStringList{}
                                       << QStringList{} << "0";
    }
    void payeeReport()
    {
        QFETCH(int, entry);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, banks);
        QFETCH(QStringList, numbers);
        QFETCH(QString, sum);
        Fixture f;
        ChildWindow* window = f.open(Fixture::PartyWise);
        auto* box = f.control<QComboBox>(window, "Combo1");
        box->setCurrentIndex(entry);
        f.dates(window, from, to);
        f.print(window);
        QCOMPARE(shownTexts(), QStringList{});
        QCOMPARE(f.shown<PayeeReportListWindow>("Text2"), banks);
        QCOMPARE(f.shown<PayeeReportListWindow>("Text3"), numbers);
        QCOMPARE(f.shown<PayeeReportListWindow>("Function1"), QStringList{sum});
        QCOMPARE(f.first<PayeeReportListWindow>("Label6"), QStringLiteral("Report For ") + box->currentText());
        QCOMPARE(f.first<PayeeReportListWindow>("Label7"),
                 QStringLiteral("Date between %1 And %2")
                     .arg(QLocale().toString(from, QLocale::ShortFormat), QLocale().toString(to, QLocale::ShortFormat)));
        // The payee list window is expected under the object name customerlist.
        QCOMPARE(f.workspace().window<PayeeReportListWindow>()->objectName(), QStringLiteral("customerlist"));
        // The selection window stays loaded after Print, ready for another one.
        QVERIFY(window->isLoaded());
    }

    // Enter moves on through the tab order; Cancel unloads and lifts the menu lock.
    void keysAndCancel_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("BankSelection") << int(Fixture::ChequeNoWise)
                                       << QStringList{"Combo1", "Text1_0", "Text1_1", "Command1"};
        QTest::newRow("ReportDate") << int(Fixture::DateWise)
                                    << QStringList{"Combo1", "DTPicker1_0", "DTPicker1_1", "Command1"};
        QTest::newRow("Form1") << int(Fixture::PartyWise)
                               << QStringList{"Combo1", "DTPicker1_0", "DTPicker1_1", "Command1"};
    }
    void keysAndCancel()
    {
        QFETCH(int, which);
        QFETCH(QStringList, order);
        Fixture f;
        // Opening any of the selection windows locks the menus.
        ChildWindow* window = f.open(Fixture::Which(which));
        QVERIFY(f.workspace().menusLocked());
        // QTRY_COMPARE waits, because focus reaches the first control only after events have been
        // processed.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), order[0]);
        for (int i = 1; i < order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            // Return is expected to move focus to the next control in tab order.
            QTest::keyClick(focus, Qt::Key_Return);
            QWidget* now = QApplication::focusWidget();
            // A date picker's focus sits on its line edit.
            while (now && now->objectName().isEmpty())
                now = now->parentWidget();
            QCOMPARE(now ? now->objectName() : QString(), order[i]);
        }
        // Command2 is the Cancel button.
        f.control<QPushButton>(window, "Command2")->click();
        QVERIFY(!window->isLoaded());
        QVERIFY(!f.workspace().menusLocked());
    }
};

TELQUOR_TEST_MAIN(TestReportSelection)
#include "tst_reportselection.moc"
