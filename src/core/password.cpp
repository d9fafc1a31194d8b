/*
 * Makes and checks salted PBKDF2-SHA256 password hashes. make derives 32 bytes from the UTF-8
 * password and joins scheme, iteration count, hex salt and hex hash with '$'. verify splits a
 * stored string the same way, derives again with its salt and count, and compares the bytes.
 * isHash gates verify, so a stored value not in this form never matches any password.
 */
#include "password.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace PasswordHash {

namespace {
constexpr auto Scheme = "pbkdf2-sha256";
constexpr int DefaultIterations = 20000;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    // 32 bytes is SHA-256's output length, so the stored hash is 64 hex digits.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, 32);
}
} // namespace

QString make(const QString& password, const QByteArray& salt, int iterations)
{
    // With the default count and a 16-byte salt this gives "pbkdf2-sha256$20000$", then 32 hex
    // digits, "$" and 64 hex digits.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(Scheme))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(derive(password, salt, iterations).toHex()));
}

QString make(const QString& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // Writes the 16 bytes as four 32-bit words from the system generator, so every byte left
    // uninitialized above is set.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return make(password, salt, DefaultIterations);
}

bool isHash(const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    // Only the count, scheme and number of parts are checked here; the salt and hash text are read
    // by verify as they stand.
    return parts.size() == 4 && parts[0] == QLatin1String(Scheme) && parts[1].toInt() > 0;
}

bool verify(const QString& password, const QString& stored)
{
    if (!isHash(stored))
        return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    const QByteArray actual = derive(password, salt, parts[1].toInt());
    // A stored hash whose hex decodes to a different length never matches.
    if (actual.size() != expected.size())
        return false;
    unsigned char diff = 0;  // compare in constant time
    for (int i = 0; i < actual.size(); ++i)
        diff |= static_cast<unsigned char>(actual[i] ^ expected[i]);
    return diff == 0;
}

} // namespace PasswordHash
