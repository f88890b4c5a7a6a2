#include "connection.h"

#include "error.h"
#include "postgres/postgres_connection.h"
#include "sqlite/sqlite_connection.h"

namespace db {

Connection::Connection(Session& session, QString path) : m_session(&session), m_path(std::move(path)) {}

Connection::~Connection() = default;

bool Connection::isServerName(const QString& serverName) {
    const QString s = serverName.trimmed();
    return s.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           s.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

std::shared_ptr<Connection> Connection::open(Session& session, const QString& serverName, const QString& user,
                                             const QString& password) {
    if (isServerName(serverName))
        return PostgresConnection::open(session, serverName.trimmed(), user, password);
    return SqliteConnection::open(session, serverName, user, password);
}

std::shared_ptr<Connection> Connection::adopt(Session& session, pg_conn* connection) {
    return PostgresConnection::adopt(session, connection);
}

Value boundValue(const ParamList& params, const QString& name) {
    const Param* p = params.find(name);
    if (!p || !p->bound)
        throw Error(QStringLiteral("No value for parameter '%1'").arg(name));
    return p->value;
}

} // namespace db
