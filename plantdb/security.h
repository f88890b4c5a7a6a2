#pragma once

#include <QString>

struct InstallationSettings;

namespace plantdb {

class SqliteFile;

inline constexpr char kRoleName[] = "KORVA_USER";

// Stores the role KORVA_USER with the settings' role password and the settings' login, each as a
// SCRAM-SHA-256 verifier with a fresh salt (db/scram.h), replacing what was there. Fails when the settings
// lack a user, password or role password.
void installLogins(SqliteFile& file, const InstallationSettings& settings);

} // namespace plantdb
