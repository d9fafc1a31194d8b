// Settings: shipped values, the login password kept only as a salted hash.
#include "core/password.h"
#include "core/settings.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

// Each slot builds its own Settings on a file inside a fresh QTemporaryDir, so no test sees values
// written by another.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The INI file does not exist yet, so every value read here is the shipped one.
    void shippedValues()
    {
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("s.ini")));
        QCOMPARE(settings.value(Settings::DatabaseFileName), QStringLiteral("cheque.Orv"));
        QCOMPARE(settings.databasePassword(), QByteArray("wT57Q3X86J4"));
        QCOMPARE(settings.value(Settings::ProductTitle), QStringLiteral("Telquor"));
        QCOMPARE(settings.value(Settings::LoginDefaultPassword), QString());
        // With no folder set, the database is looked for beside the program's executable.
        QCOMPARE(settings.databaseFolder(), QCoreApplication::applicationDirPath());
        // The login check compares exact text only: a change of letter case fails, and so does an
        // empty string.
        QVERIFY(settings.checkLoginPassword(QStringLiteral("admin")));
        QVERIFY(!settings.checkLoginPassword(QStringLiteral("Admin")));
        QVERIFY(!settings.checkLoginPassword(QString()));
    }

    void hashesAreSaltedAndChecked()
    {
        // Two hashes of the same password differ, so each make draws its own salt.
        const QString a = PasswordHash::make(QStringLiteral("secret"));
        const QString b = PasswordHash::make(QStringLiteral("secret"));
        QVERIFY(a != b);
        QVERIFY(!a.contains(QLatin1String("secret")));
        QVERIFY(PasswordHash::verify(QStringLiteral("secret"), a));
        QVERIFY(!PasswordHash::verify(QStringLiteral("secreT"), a));
        // The plain password is not accepted as a stored hash, so a plain value left in the file
        // never verifies as itself.
        QVERIFY(!PasswordHash::verify(QStringLiteral("secret"), QStringLiteral("secret")));
    }

    // A user who writes a plain password into the file finds it hashed at the next start.
    void plainPasswordIsReplacedByItsHash()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("s.ini"));
        {
            // This block closes before Settings opens the file, so QSettings has written the plain
            // value to disk by then.
            QSettings raw(file, QSettings::IniFormat);
            raw.setValue(QStringLiteral("Login/Password"), QStringLiteral("new pass"));
        }
        Settings settings(file);
        // The plain value is only hashed when this is called; the raw bytes are read back
        // afterwards to show that the text no longer appears anywhere in the file.
        settings.hashPlainLoginPassword();
        QVERIFY(settings.checkLoginPassword(QStringLiteral("new pass")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("new pass"));
    }

    // A setting written into the file the README names is the one the program uses.
    void readmeNamesTheFileTheProgramReads()
    {
        QFile readme(QFINDTESTDATA("../../README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        // The capture takes everything after `~/.config/` up to the closing backtick, for example
        // `Telquor/settings.ini`.
        const QRegularExpressionMatch named =
            QRegularExpression(QStringLiteral("Settings live in `~/\\.config/([^`]+)`")).match(QString::fromUtf8(readme.readAll()));
        QVERIFY(named.hasMatch());
        // ~/.config: where a user's INI settings live on Linux when XDG_CONFIG_HOME is not set.
        QTemporaryDir home;
        const QString config = home.filePath(QStringLiteral(".config"));
        // This moves the user-scope INI location into the temporary home for the whole test
        // process. A default-constructed Settings then resolves there.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
        const QString path = config + QLatin1Char('/') + named.captured(1);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("[Login]\nDefaultUserName=Written There\n");
        file.close();

        // With no file given, Settings must pick the same path that the README names.
        Settings settings;
        QCOMPARE(settings.value(Settings::LoginDefaultUserName), QStringLiteral("Written There"));
        QCOMPARE(settings.fileName(), path);
    }
};

TELQUOR_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
