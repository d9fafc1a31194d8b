#pragma once
#include <QString>

// Salted PBKDF2-SHA256 password hashes, stored as "pbkdf2-sha256$iterations$salt$hash" (hex).
namespace PasswordHash {

QString make(const QString& password);
QString make(const QString& password, const QByteArray& salt, int iterations);
bool isHash(const QString& stored);
bool verify(const QString& password, const QString& stored);

} // namespace PasswordHash
