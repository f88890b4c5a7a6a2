#pragma once

#include <QString>
#include <QStringList>

struct InstallationSettings;

namespace db::postgres {
class PgHandle;
}

namespace plantdb::pg {

struct Schema;

// The server's roles for a plant: KORVA_USER (no login) holds the plant's privileges, and the settings'
// user is a login role (by password, SCRAM) and a member of it, so it can log in and read. Roles belong
// to the whole server: each is made once and kept. A new login gets the settings' password; a login that
// exists (another plant on the server shares it) is reused when the settings hold its password and refused
// otherwise, never given another password, which would lock the other plant's stations out. The login is
// named exactly as the settings write it, since the module logs in with that name.
// Runs outside the build's transaction. Refuses a superuser, or the role that builds, as the login.
// Returns what it did with an existing login, or an empty text.
QString installRoles(db::postgres::PgHandle& c, const InstallationSettings& settings);

// Inside the build: what KORVA_USER may do with the plant, and nobody else.
QString grants(const Schema& schema, const QStringList& routineSchemas);

// The server's role for an Oracle role name: unquoted names are lower case there.
QString roleName(const QString& oracleName);

} // namespace plantdb::pg
