#pragma once
#include "core/connection.h"
#include "core/database.h"
#include "core/settings.h"
#include "widgets/workspace.h"

#include <QMainWindow>
#include <QMdiArea>

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ListGrid;

// A temporary folder with a settings file of its own whose database folder is the temporary
// folder; the real user's settings are never touched.
struct TestWorkspace {
    TestWorkspace();
    QString path(const QString& name) const { return dir.filePath(name); }
    // Path of the database file the settings name.
    QString databasePath() const { return path(QStringLiteral("cheque.Orv")); }
    // Creates an empty cheque database there with the configured password.
    void createDatabase();
    // Opens the configured database through the program connection.
    Connection& connect();
    // A fresh, separate look at the file (for checks after a window wrote).
    std::unique_ptr<Database> reopen() const;

    QTemporaryDir dir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Connection> connection;
};

// A main window with a child-window area and a workspace on the test's connection, standing in
// for the program's main window; it records the menu lock.
struct TestHost {
    explicit TestHost(TestWorkspace& ws, QSize size = QSize(1000, 700));
    ~TestHost();
    std::unique_ptr<QMainWindow> main;
    QMdiArea* area = nullptr;
    std::unique_ptr<Workspace> workspace;
};

// Creates a keyed empty cheque database at path.
std::unique_ptr<Database> createChequeDatabase(const QString& path, const QByteArray& key);

// Every bank as "code name", in code order.
QStringList bankNamesIn(Database& db);

// The texts of a grid's column, top to bottom.
QStringList gridColumn(const ListGrid& grid, int column);

// A file's bytes; stops the test program when it cannot be read, so a missing input never
// passes as empty.
QByteArray readBytes(const QString& path);
// Writes the file whole or stops the test program.
void writeBytes(const QString& path, const QByteArray& bytes);

// Set-up shared by every test program: C locale, message boxes recorded instead of shown,
// the user's settings folder redirected to a temporary one.
void initTestProgram();

#define TELQUOR_TEST_MAIN(TestObject)                                   \
    int main(int argc, char** argv)                                     \
    {                                                                   \
        QApplication app(argc, argv);                                   \
        initTestProgram();                                              \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }

// The texts of the message boxes shown since the last call, in order; takes them.
QStringList shownTexts();
