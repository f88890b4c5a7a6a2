#pragma once

#include <QString>

struct InstallationSettings;

namespace plantdb {

class SqliteFile;

inline constexpr char kRoleName[] = "KORVA_USER";

// Lower-case hex SHA-256 of salt || password (UTF-8), as the driver checks it.
QString passwordHash(const QString& salt, const QString& password);
QString randomSalt();

// Stores the role KORVA_USER with the settings' role password and the settings' login, both hashed with a
// fresh salt, replacing what was there. Fails when the settings lack a user, password or role password.
void installLogins(SqliteFile& file, const InstallationSettings& settings);

} // namespace plantdb
