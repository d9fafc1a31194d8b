#pragma once
#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;

// The program's settings with their shipped values. Stored by QSettings in INI form
// (on Linux ~/.config/Telquor/Cheque.ini: the INI form ends the name in .ini, not .conf);
// tests point it at a file of their own.
class Settings {
public:
    enum Key {
        DatabaseFolder,
        DatabaseFileName,
        DatabasePassword,
        LoginUserName,
        LoginPassword,
        LoginDefaultUserName,
        LoginDefaultPassword,
        ProductTitle,
        ApplicationTitle,
        HomePageAddress,
        FeedbackPageAddress,
        MakerName,
        MakerBusiness,
        MakerAddress,
        MakerPhone,
        MakerEmail,
        MakerWeb,
        KeyCount
    };

    // The user's own settings file, ~/.config/Telquor/Cheque.ini on Linux.
    Settings();
    // A settings file of the caller's (tests, tools).
    explicit Settings(const QString& iniFile);
    ~Settings();

    static const char* keyName(Key key);
    static QString shippedValue(Key key);

    QString value(Key key) const;
    void setValue(Key key, const QString& value);
    void sync();
    QString fileName() const;

    // The folder of the database file: the setting, or the program's folder when empty.
    QString databaseFolder() const;
    QByteArray databasePassword() const { return value(DatabasePassword).toUtf8(); }

    bool checkLoginPassword(const QString& password) const;
    void setLoginPassword(const QString& password);
    // A password written into the settings file in the clear is replaced by its hash.
    void hashPlainLoginPassword();

private:
    std::unique_ptr<QSettings> store_;
};
