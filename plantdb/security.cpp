#include "security.h"

#include "installation_settings.h"
#include "sqlite_file.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace plantdb {

QString passwordHash(const QString& salt, const QString& password) {
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString randomSalt() {
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

void installLogins(SqliteFile& file, const InstallationSettings& settings) {
    if (settings.userName.trimmed().isEmpty() || settings.password.isEmpty() ||
        settings.rolePassword.isEmpty())
        throw BuildError(
            QStringLiteral("The installation settings lack the user name, the password or the role "
                           "password; fill them before building the database"));
    auto store = [&](std::string_view table, const QString& name, const QString& password) {
        const QString salt = randomSalt();
        Statement st = file.prepare(std::string("INSERT OR REPLACE INTO ") + std::string(table) +
                                    " (NAME, SALT, PASSWORD_HASH) VALUES (?1, ?2, ?3)");
        st.insert(name, salt, passwordHash(salt, password));
    };
    store("ORA_ROLE", QString::fromLatin1(kRoleName), settings.rolePassword);
    store("ORA_USER", settings.userName.trimmed().toUpper(), settings.password);
}

} // namespace plantdb
