#pragma once

#include <QString>

namespace plantdb::pg {

// What plant-db reads from a postgresql:// URI. Throws BuildError for one that libpq cannot read.
QString databaseOf(const QString& uri);
// The same server and login, another database (a connection string that libpq reads).
QString withDatabase(const QString& uri, const QString& database);
// The URI without the user and password it may carry: what an installation's settings keep.
QString withoutLogin(const QString& uri);

} // namespace plantdb::pg
