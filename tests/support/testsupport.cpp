/*
 * Shared set-up for the widget tests: creating and opening a keyed cheque database in a temporary
 * folder, hosting child windows in a shown main window, whole-file reads and writes, and the
 * recorded message boxes. Nearly every failure stops the test program with qFatal instead of
 * returning, so a test cannot carry on with a half-made fixture. TestWorkspace owns the settings
 * and connection that TestHost's workspace borrows.
 */
#include "testsupport.h"

#include "core/bankstore.h"
#include "core/helperprocess.h"
#include "core/schema.h"
#include "widgets/listgrid.h"
#include "widgets/messages.h"

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <limits>

std::unique_ptr<Database> createChequeDatabase(const QString& path, const QByteArray& key)
{
    auto db = Database::create(path, key);
    if (!db)
        qFatal("cannot create %s: %s", qPrintable(path), qPrintable(db.error()));
    // The schema is created on the same open database before it is handed back.
    if (auto s = Schema::create(*db.value()); !s)
        qFatal("cannot create schema: %s", qPrintable(s.error()));
    return std::move(db.value());
}

QStringList bankNamesIn(Database& db)
{
    // Banks are requested in code order, which is the order of the returned names.
    const auto rows = BankStore(db).listRows(BankStore::Order::ByCode, {}, 0, std::numeric_limits<qint64>::max());
    if (!rows)
        qFatal("cannot list banks: %s", qPrintable(rows.error()));
    QStringList names;
    for (const BankStore::Row& row : *rows)
        names << QString::number(row.code) + QLatin1Char(' ') + row.name;
    return names;
}

QStringList gridColumn(const ListGrid& grid, int column)
{
    QStringList texts;
    for (int r = 0; r < grid.rowCount(); ++r)
        texts << grid.text(r, column);
    return texts;
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write is as fatal as a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

TestWorkspace::TestWorkspace()
{
    // The settings file lives in the temporary folder, and its database folder is set before the
    // Connection is built from these settings.
    settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.ini")));
    settings->setValue(Settings::DatabaseFolder, dir.path());
    connection = std::make_unique<Connection>(*settings);
}

void TestWorkspace::createDatabase()
{
    // The returned Database is destroyed at the end of the statement; connect() opens the file
    // afterwards.
    createChequeDatabase(databasePath(), settings->databasePassword());
}

Connection& TestWorkspace::connect()
{
    if (auto s = connection->open(); !s)
        qFatal("cannot open test database: %s", qPrintable(s.error()));
    return *connection;
}

std::unique_ptr<Database> TestWorkspace::reopen() const
{
    // Opens a second Database on the connection's file with the same password, independent of the
    // connection's own.
    auto db = Connection::openFile(connection->filePath(), settings->databasePassword());
    if (!db)
        qFatal("cannot re-open test database: %s", qPrintable(db.error()));
    return std::move(db.value());
}

TestHost::TestHost(TestWorkspace& ws, QSize size) : main(std::make_unique<QMainWindow>())
{
    if (!ws.connection->isOpen())
        ws.connect();
    area = new QMdiArea;
    main->setCentralWidget(area);
    main->resize(size);
    workspace = std::make_unique<Workspace>(area, *ws.connection, *ws.settings);
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get()))
        qWarning("test host window not exposed");
}

TestHost::~TestHost()
{
    // The workspace holds the area, which the main window owns through setCentralWidget, so the
    // workspace goes before the window.
    workspace.reset();
    main.reset();
}

void initTestProgram()
{
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
    // Static, so the redirected user settings folder exists until the test program ends.
    static QTemporaryDir userSettings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings.path());
    Messages::setTestMode(true);
    HelperProcess::setProgram(QStringLiteral(TELQUOR_HELPER));
}

QStringList shownTexts()
{
    QStringList texts;
    // takeShown hands over the recorded messages, so a second call returns only newer ones.
    for (const Messages::Shown& shown : Messages::takeShown())
        texts << shown.text;
    return texts;
}
