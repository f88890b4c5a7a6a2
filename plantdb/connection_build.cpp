#include "db/connection.h"
#include "db/sqlite/sqlite_driver.h"
#include "plantdb.h"
#include "scripts.h"
#include "security.h"
#include "sqlite_file.h"

namespace plantdb {

namespace {

// A script either applies whole or not at all.
void runScript(db::Connection& connection, const QString& sql) {
    connection.executeRaw(QStringLiteral("SAVEPOINT plantdb_script"));
    try {
        connection.executeRaw(sql);
    } catch (...) {
        try {
            connection.executeRaw(QStringLiteral("ROLLBACK TO plantdb_script; RELEASE plantdb_script"));
        } catch (...) {
        }
        throw;
    }
    connection.executeRaw(QStringLiteral("RELEASE plantdb_script"));
}

} // namespace

void createSchema(db::Connection& connection) {
    // The routines come last: storing them makes the connection reread its catalogue.
    runScript(connection, scripts::tables() + scripts::indexes() + scripts::routines());
}

void loadReference(db::Connection& connection) {
    runScript(connection, scripts::reference());
}

void loadDemo(db::Connection& connection) {
    runScript(connection, scripts::demo());
}

void installLogins(db::Connection& connection, const InstallationSettings& settings) {
    SqliteFile file = SqliteFile::adopt(db::sqliteHandle(connection));
    installLogins(file, settings);
}

} // namespace plantdb
