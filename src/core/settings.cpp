/*
 * Reads and writes the program's settings through an INI-format QSettings, either the per-user
 * store or a file that is named. A key's stored name and shipped value both come from one table
 * indexed by Settings::Key. value falls back to the shipped value when the store lacks the key.
 * The login password is kept as a hash: checking and setting go through PasswordHash, and
 * hashPlainLoginPassword replaces a stored value that is not yet a hash.
 */
#include "settings.h"

#include "password.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// One setting: its key in the INI file, written as section/name, and the value used when the file
// has none.
struct Entry {
    const char* name;
    const char* shipped;
};

// One table of every setting and its shipped value.
const Entry Entries[Settings::KeyCount] = {
    {"Database/Folder", ""},  // empty: the program's own folder
    {"Database/FileName", "cheque.Orv"},
    {"Database/Password", "wT57Q3X86J4"},
    {"Login/UserName", "Admin"},
    // The shipped login password "admin", kept only as its salted hash.
    {"Login/Password",
     "pbkdf2-sha256$20000$5f1c2a9e7d3b4c60a18e92f3d4b5c6e7$"
     "793cf5ca93409c88a9a0045c84c13023ae7c47421a1aa3b8838d016f7a0483f5"},
    {"Login/DefaultUserName", "Admin"},
    {"Login/DefaultPassword", ""},
    {"Application/ProductTitle", "Telquor"},
    {"Application/ApplicationTitle", "Telquor Cheque Printing"},
    {"Application/HomePageAddress", "https://www.orvantis.example/"},
    {"Application/FeedbackPageAddress", "https://www.orvantis.example/feedback"},
    {"Maker/Name", "Orvantis Software"},
    {"Maker/Business", "Accounting and Cheque Printing Software"},
    {"Maker/Address", "12 Example Road, Pune 411001"},
    {"Maker/Phone", "+91 20 0000 0000"},
    {"Maker/Email", "support@orvantis.example"},
    {"Maker/Web", "www.orvantis.example"},
};

} // namespace

Settings::Settings()
    : store_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                         QStringLiteral("Telquor"), QStringLiteral("Cheque")))
{
}

Settings::Settings(const QString& iniFile)
    : store_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

const char* Settings::keyName(Key key)
{
    // The key indexes the table directly, so the table's rows must stay in the order of the Key
    // values.
    return Entries[key].name;
}

QString Settings::shippedValue(Key key)
{
    return QString::fromUtf8(Entries[key].shipped);
}

QString Settings::value(Key key) const
{
    return store_->value(QLatin1String(keyName(key)), shippedValue(key)).toString();
}

void Settings::setValue(Key key, const QString& value)
{
    store_->setValue(QLatin1String(keyName(key)), value);
}

void Settings::sync()
{
    store_->sync();
}

QString Settings::fileName() const
{
    return store_->fileName();
}

QString Settings::databaseFolder() const
{
    const QString folder = value(DatabaseFolder);
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

bool Settings::checkLoginPassword(const QString& password) const
{
    return PasswordHash::verify(password, value(LoginPassword));
}

void Settings::setLoginPassword(const QString& password)
{
    setValue(LoginPassword, PasswordHash::make(password));
}

void Settings::hashPlainLoginPassword()
{
    const QString stored = value(LoginPassword);
    // A stored value that is not in hash form is taken as a plain password, then hashed and
    // written to disk at once, so later checks compare against a hash.
    if (!PasswordHash::isHash(stored)) {
        setLoginPassword(stored);
        sync();
    }
}
