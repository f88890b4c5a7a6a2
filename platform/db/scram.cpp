#include "scram.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace db::scram {

namespace {

QByteArray hmac(const QByteArray& key, const QByteArray& message) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray clientKey(const QString& password, int iterations, const QByteArray& salt) {
    const QByteArray salted = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                 password.toUtf8(), salt, iterations, 32);
    return hmac(salted, QByteArrayLiteral("Client Key"));
}

struct Parts {
    int iterations = 0;
    QByteArray salt;
    QByteArray storedKey;
};

bool parse(const QString& text, Parts& out) {
    const QStringList fields = text.split(u'$');
    if (fields.size() != 3 || fields[0] != QLatin1String("SCRAM-SHA-256"))
        return false;
    const QStringList count = fields[1].split(u':');
    const QStringList keys = fields[2].split(u':');
    if (count.size() != 2 || keys.size() != 2)
        return false;
    bool ok = false;
    out.iterations = count[0].toInt(&ok);
    out.salt = QByteArray::fromBase64(count[1].toLatin1());
    out.storedKey = QByteArray::fromBase64(keys[0].toLatin1());
    return ok && out.iterations > 0 && out.iterations <= 1000000 && !out.salt.isEmpty() &&
           out.storedKey.size() == 32;
}

QByteArray xorOf(const QByteArray& a, const QByteArray& b) {
    QByteArray out(a.size(), '\0');
    for (qsizetype i = 0; i < a.size(); ++i)
        out[i] = char(a[i] ^ b[i]);
    return out;
}

} // namespace

QString verifier(const QString& password, int iterations) {
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    const QByteArray salted = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                 password.toUtf8(), salt, iterations, 32);
    const QByteArray stored = sha256(hmac(salted, QByteArrayLiteral("Client Key")));
    const QByteArray server = hmac(salted, QByteArrayLiteral("Server Key"));
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(stored.toBase64()),
             QString::fromLatin1(server.toBase64()));
}

bool isVerifier(const QString& text) {
    Parts parts;
    return parse(text, parts);
}

bool matches(const QString& password, const QString& verifier) {
    Parts parts;
    if (!parse(verifier, parts))
        return false;
    const QByteArray stored = sha256(clientKey(password, parts.iterations, parts.salt));
    int difference = 0; // every byte compared, whatever the first one that differs
    for (qsizetype i = 0; i < stored.size(); ++i)
        difference |= stored[i] ^ parts.storedKey[i];
    return difference == 0;
}

QString proof(const QString& password, int iterations, const QByteArray& salt, const QString& nonce) {
    const QByteArray key = clientKey(password, iterations, salt);
    const QByteArray signature = hmac(sha256(key), nonce.toUtf8());
    return QString::fromLatin1(xorOf(key, signature).toBase64());
}

} // namespace db::scram
