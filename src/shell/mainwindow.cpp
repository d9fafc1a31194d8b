/*
 * Builds the program's main window around an MDI area that holds the working windows. The
 * constructor creates the area and a Workspace over it, then the menus, toolbar and status bar. It
 * then sizes the window to the screen and opens the connection if it is not already open. Menu
 * items and toolbar buttons lead into the same open methods, which hand the work to the workspace.
 * The workspace's menusLockChanged signal drives lockMenus, while window activation enables
 * everything again except Print. Closing ends at once after Exit; otherwise it closes every
 * working window, runs the automatic backup and emits closed.
 */
#include "mainwindow.h"

#include "aboutwindow.h"
#include "backupwindow.h"
#include "lockkeys.h"
#include "widgets/messages.h"
#include "widgets/pictures.h"
#include "widgets/workspace.h"

#include "core/backupfiles.h"
#include "core/connection.h"
#include "core/settings.h"
#include "printing/printingwindows.h"
#include "register/registerwindows.h"
#include "setup/setupwindows.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace {

// Indexes into panels_, in the order the status bar adds its labels: three lock-key panels, then
// the wide Line panel holding the product text, then the date and time that refreshStatusBar
// fills.
enum Panel { Num, Caps, Scroll, Line, Date, Time };

// Creates an action owned by parent and gives it an object name; the caller still has to add it to
// a menu or a bar.
QAction* namedAction(QObject* parent, const char* name, const QString& text)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

MainWindow::MainWindow(Connection& connection, Settings& settings, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), connection_(connection), settings_(settings), programFolder_(programFolder)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(settings_.value(Settings::ProductTitle));
    setWindowIcon(Pictures::programIcon());

    area_ = new QMdiArea;
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setBackground(Pictures::workspaceBackground());
    setCentralWidget(area_);
    // The workspace must exist before the menus and toolbar are built, because every open method
    // they connect to goes through it. Its printCheque hook is pointed at the free printCheque
    // function with this same workspace.
    workspace_ = std::make_unique<Workspace>(area_, connection_, settings_);
    workspace_->printCheque = [this](const ChequeKey& cheque) { ::printCheque(*workspace_, cheque); };
    // The workspace reports its lock through menusLockChanged; event() lifts part of that lock
    // again whenever the window is activated.
    connect(workspace_.get(), &Workspace::menusLockChanged, this, &MainWindow::lockMenus);

    buildMenus();
    buildToolBar();
    buildStatusBar();
    // The working windows are large (the layout window shows a cheque leaf at full size):
    // the main window takes the whole screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize());
    else
        resize(1024, 720);

    // Opening is tried only when the connection is not already open. A failure is shown as a
    // warning, and the window is still built and shown.
    if (!connection_.isOpen()) {
        if (auto s = connection_.open(); !s)
            Messages::warning(this, s.error());
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* master = bar->addMenu(QStringLiteral("&Master"));
    master->setObjectName(QStringLiteral("mnuMaster"));
    // menuAction() is the action that stands for the whole menu in the bar; lockMenus and event()
    // enable and disable these kept actions, which greys the menu titles.
    mnuMaster_ = master->menuAction();
    QAction* bank = namedAction(master, "mnuBank", QStringLiteral("&Bank"));
    master->addAction(bank);
    connect(bank, &QAction::triggered, this, [this] { openBanks(BankListKind::Bank); });
    QAction* setup = namedAction(master, "mnuSetup", QStringLiteral("&Cheque Setup"));
    master->addAction(setup);
    connect(setup, &QAction::triggered, this, [this] { openBanks(BankListKind::Cheque); });

    // Entry and Print have no items: choosing the menu acts.
    mnuEntry_ = namedAction(bar, "mnuEntry", QStringLiteral("&Entry"));
    bar->addAction(mnuEntry_);
    connect(mnuEntry_, &QAction::triggered, this, &MainWindow::openChequeList);
    mnuPrint_ = namedAction(bar, "mnuPrint", QStringLiteral("&Print"));
    bar->addAction(mnuPrint_);
    connect(mnuPrint_, &QAction::triggered, this, &MainWindow::openPrintDialog);

    QMenu* report = bar->addMenu(QStringLiteral("&Report"));
    report->setObjectName(QStringLiteral("mnuReport"));
    mnuReport_ = report->menuAction();
    // One row per report item: object name, text, and the ReportWindow value that openReport
    // receives. The lambda captures that value, not the row, so the table may end with the
    // function.
    const struct {
        const char* name;
        const char* text;
        ReportWindow report;
    } reports[] = {{"mnuDateWise", "&Date Wise", ReportWindow::DateWise},
                   {"mnuChqNoWise", "&Cheque No Wise", ReportWindow::ChequeNoWise},
                   {"mnuPartyWise", "&Party Wise", ReportWindow::PartyWise},
                   {"mnuListToPrint", "&List To Print", ReportWindow::ListToPrint}};
    for (const auto& r : reports) {
        QAction* item = namedAction(report, r.name, QString::fromLatin1(r.text));
        report->addAction(item);
        connect(item, &QAction::triggered, this, [this, which = r.report] { openReport(which); });
    }

    QMenu* utility = bar->addMenu(QStringLiteral("&Utility"));
    utility->setObjectName(QStringLiteral("mnuUtility"));
    mnuUtility_ = utility->menuAction();
    QAction* backUp = namedAction(utility, "mnuBackUp", QStringLiteral("&Back Up"));
    QAction* restore = namedAction(utility, "mnuRestore", QStringLiteral("&Restore"));
    QAction* help = namedAction(utility, "mnuHelp", QStringLiteral("&Help"));
    QAction* about = namedAction(utility, "mnuAbout", QStringLiteral("&About"));
    utility->addActions({backUp, restore, help, about});
    connect(backUp, &QAction::triggered, this, [this] { openBackup(BackupWindow::Mode::Backup); });
    connect(restore, &QAction::triggered, this, [this] { openBackup(BackupWindow::Mode::Restore); });
    connect(help, &QAction::triggered, this, &MainWindow::startHelp);
    connect(about, &QAction::triggered, this, &MainWindow::openAbout);

    // The QMenu objects were named above; these lines give the same names to the menu actions kept
    // in the members.
    mnuMaster_->setObjectName(QStringLiteral("mnuMaster"));
    mnuReport_->setObjectName(QStringLiteral("mnuReport"));
    mnuUtility_->setObjectName(QStringLiteral("mnuUtility"));
}

void MainWindow::buildToolBar()
{
    toolBarMain_ = addToolBar(QStringLiteral("Toolbar"));
    toolBarMain_->setObjectName(QStringLiteral("toolBarMain"));
    toolBarMain_->setMovable(false);
    toolBarMain_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBarMain_->setIconSize(QSize(32, 32));
    using Pictures::Tool;
    // Each row pairs a toolbar button with the same handler as its menu item. Exit has no menu
    // item and goes to exit().
    const struct {
        const char* name;
        const char* text;
        Tool picture;
        std::function<void()> act;
    } buttons[] = {
        {"btnBank", "&Bank", Tool::Bank, [this] { openBanks(BankListKind::Bank); }},
        {"btnChequeSetup", "&Cheque Setup", Tool::ChequeSetup, [this] { openBanks(BankListKind::Cheque); }},
        {"btnEntry", "&Entry", Tool::Entry, [this] { openChequeList(); }},
        {"btnDataBackup", "&Data Backup", Tool::Backup, [this] { openBackup(BackupWindow::Mode::Backup); }},
        {"btnDataRestore", "Data Restore", Tool::Restore, [this] { openBackup(BackupWindow::Mode::Restore); }},
        {"btnHelp", "Help", Tool::Help, [this] { startHelp(); }},
        {"btnAbout", "About", Tool::About, [this] { openAbout(); }},
        {"btnExit", "Exit", Tool::Exit, [this] { exit(); }},
    };
    for (const auto& b : buttons) {
        QAction* action = namedAction(toolBarMain_, b.name, QString::fromLatin1(b.text));
        action->setIcon(Pictures::toolIcon(b.picture));
        toolBarMain_->addAction(action);
        // connect keeps its own copy of the std::function, so the buttons still work after the
        // local table is gone.
        connect(action, &QAction::triggered, this, b.act);
    }
}

void MainWindow::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // The texts follow Panel order; Date and Time start empty until refreshStatusBar fills them.
    const QString texts[] = {QStringLiteral("NUM"), QStringLiteral("CAPS"), QStringLiteral("SCRL"),
                             settings_.value(Settings::ProductTitle)
                                 + QStringLiteral(" - the cheque register and cheque printing of your business"),
                             QString(), QString()};
    for (int i = 0; i < 6; ++i) {
        panels_[i] = new QLabel(texts[i]);
        panels_[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setAlignment(Qt::AlignCenter);
        panels_[i]->setContentsMargins(6, 0, 6, 0);
        // Line is left-aligned and added with stretch 1, so it takes all the spare width while the
        // other panels keep their natural size.
        if (i == Line)
            panels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        bar->addPermanentWidget(panels_[i], i == Line ? 1 : 0);
    }
    // Ticks once a second to keep the lock keys, date and time current; the direct call at the end
    // fills them before the first tick.
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MainWindow::refreshStatusBar);
    clock->start(1000);
    refreshStatusBar();
}

void MainWindow::refreshStatusBar()
{
    // A lock key that is off is shown by disabling its panel, which greys the text rather than
    // removing it. Date and time use the default locale's short formats.
    const LockKeys keys = lockKeyStates();
    panels_[Num]->setEnabled(keys.num);
    panels_[Caps]->setEnabled(keys.caps);
    panels_[Scroll]->setEnabled(keys.scroll);
    const QLocale locale;
    panels_[Date]->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    panels_[Time]->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

void MainWindow::lockMenus(bool locked)
{
    // Locks or unlocks the toolbar and all five bar entries together, Print included.
    toolBarMain_->setEnabled(!locked);
    for (QAction* menu : {mnuMaster_, mnuEntry_, mnuPrint_, mnuReport_, mnuUtility_})
        menu->setEnabled(!locked);
}

bool MainWindow::event(QEvent* event)
{
    // Print is left as lockMenus last set it, so a locked Print stays disabled after activation.
    // Every event, this one included, still goes on to QMainWindow::event.
    if (event->type() == QEvent::WindowActivate) {
        // Activation lifts the lock for all but Print.
        toolBarMain_->setEnabled(true);
        for (QAction* menu : {mnuMaster_, mnuEntry_, mnuReport_, mnuUtility_})
            menu->setEnabled(true);
    }
    return QMainWindow::event(event);
}

void MainWindow::exit()
{
    // The flag makes closeEvent accept at once, without closing working windows or running the
    // backup. The receiver of exitRequested then ends the program.
    exiting_ = true;
    Q_EMIT exitRequested();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Leaving the event loop closes the shown windows; after Exit that runs no close handling.
    if (exiting_) {
        event->accept();
        return;
    }
    // Each working window is asked to close. One that refuses stays visible, and the close of the
    // main window is then ignored, so no backup runs and closed is not emitted.
    area_->closeAllSubWindows();
    for (const QMdiSubWindow* sub : area_->subWindowList()) {
        if (sub->isVisible()) {  // a working window refused to close
            event->ignore();
            return;
        }
    }
    // The backup runs only after every working window has closed. A failed backup is reported but
    // does not stop the close.
    if (auto s = Backup::autoBackup(connection_); !s)
        Messages::warning(this, QStringLiteral("The automatic backup of the database was not made.\n\n%1").arg(s.error()));
    event->accept();
    Q_EMIT closed();
}

void MainWindow::openBanks(BankListKind kind)
{
    ::openBankList(*workspace_, kind);
}

void MainWindow::openBackup(BackupWindow::Mode mode)
{
    // The mode is set before load(), so the window is loaded in the chosen mode.
    BackupWindow* backup = workspace_->window<BackupWindow>();
    backup->setMode(mode);
    backup->load();
}

void MainWindow::openAbout()
{
    workspace_->open<AboutWindow>();
}

void MainWindow::openChequeList()
{
    ::openChequeList(*workspace_);
}

void MainWindow::openPrintDialog()
{
    ::openPrintDialog(*workspace_);
}

void MainWindow::openReport(ReportWindow report)
{
    ::openReportWindow(*workspace_, report);
}

void MainWindow::startHelp()
{
    // Looks for an executable named chequehelp in programFolder_ and starts it detached, with that
    // folder as its working directory. A missing or non-executable file gives an information
    // message, and a failed start gives a warning.
    const QString help = QDir(programFolder_).filePath(QStringLiteral("chequehelp"));
    if (!QFileInfo(help).isExecutable()) {
        Messages::information(this, QStringLiteral("The help program \"%1\" was not found.")
                                        .arg(QDir::toNativeSeparators(help)));
        return;
    }
    if (!QProcess::startDetached(help, {}, programFolder_))
        Messages::warning(this, QStringLiteral("The help program \"%1\" could not be started.")
                                    .arg(QDir::toNativeSeparators(help)));
}
