// The one unit that knows both drivers: which engine a server name means.
#include "connection.h"
#include "postgres/pg_driver.h"
#include "sqlite/sqlite_driver.h"

namespace db {

bool Connection::isServerName(const QString& serverName) {
    const QString s = serverName.trimmed();
    return s.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           s.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

std::shared_ptr<Connection> Connection::open(Session& session, const QString& serverName, const QString& user,
                                             const QString& password, const ServerLimits& limits) {
    if (isServerName(serverName))
        return PgDriver::open(session, serverName.trimmed(), user, password, limits);
    return SqliteDriver::open(session, serverName, user, password);
}

} // namespace db
