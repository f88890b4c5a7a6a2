#include "security.h"

#include "db/scram.h"
#include "installation_settings.h"
#include "sqlite_file.h"

namespace plantdb {

void installLogins(SqliteFile& file, const InstallationSettings& settings) {
    if (settings.userName.trimmed().isEmpty() || settings.password.isEmpty() ||
        settings.rolePassword.isEmpty())
        throw BuildError(
            QStringLiteral("The installation settings lack the user name, the password or the role "
                           "password; fill them before building the database"));
    // A SCRAM-SHA-256 verifier (PBKDF2-HMAC-SHA-256, 4096 rounds, a random salt of its own): the driver
    // checks a login against it, and the server proves a role password with it without receiving it.
    auto store = [&](std::string_view table, const QString& name, const QString& password) {
        Statement st = file.prepare(std::string("INSERT OR REPLACE INTO ") + std::string(table) +
                                    " (NAME, SALT, PASSWORD_HASH) VALUES (?1, ?2, ?3)");
        st.insert(name, QStringLiteral("scram"), db::scram::verifier(password));
    };
    store("ORA_ROLE", QString::fromLatin1(kRoleName), settings.rolePassword);
    store("ORA_USER", settings.userName.trimmed().toUpper(), settings.password);
}

} // namespace plantdb
