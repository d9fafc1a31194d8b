#pragma once
#include "backupwindow.h"
#include "printing/printingwindows.h"
#include "setup/setupwindows.h"

#include <QMainWindow>

#include <memory>

class Connection;
class QAction;
class QLabel;
class QMdiArea;
class QToolBar;
class Settings;
class Workspace;

// The main window (MDIForm1): holds the working windows as child windows, opens them from its
// menus and toolbar, and backs the database file up into AutoBackup when it is closed.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // programFolder: where the help program is looked for (the program's own folder).
    MainWindow(Connection& connection, Settings& settings, const QString& programFolder,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    Workspace& workspace() const { return *workspace_; }

Q_SIGNALS:
    // The toolbar's Exit: the program ends at once, without the close handling.
    void exitRequested();
    // The window has closed and its backup has run: the program ends.
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void refreshStatusBar();
    void lockMenus(bool locked);

    void openBanks(BankListKind kind);
    void openBackup(BackupWindow::Mode mode);
    void openAbout();
    void openChequeList();
    void openPrintDialog();
    void openReport(ReportWindow report);
    void startHelp();
    void exit();

    Connection& connection_;
    Settings& settings_;
    QString programFolder_;
    QMdiArea* area_;
    std::unique_ptr<Workspace> workspace_;
    QToolBar* toolBarMain_ = nullptr;
    QAction* mnuMaster_ = nullptr;
    QAction* mnuEntry_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuReport_ = nullptr;
    QAction* mnuUtility_ = nullptr;
    QLabel* panels_[6] = {};
    bool exiting_ = false;
};
