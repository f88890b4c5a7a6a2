#include "database.h"

#include "connection.h"
#include "error.h"
#include "query.h"

namespace db {

Database::Database(QObject* parent, Session* session)
    : QObject(parent), m_session(session ? session : &Session::defaultSession()) {}

Database::~Database() {
    try {
        close();
    } catch (...) {
    }
    m_session->unregisterDatabase(this);
}

void Database::setDatabaseName(const QString& alias) {
    if (alias.compare(m_alias, Qt::CaseInsensitive) == 0) {
        m_alias = alias;
        return;
    }
    if (connected())
        throw Error(QStringLiteral("Cannot perform this operation on an open database"));
    m_session->unregisterDatabase(this);
    m_session->registerDatabase(alias, this);
    m_alias = alias;
}

void Database::setParams(const QStringList& lines) {
    if (m_attached)
        throw Error(QStringLiteral("Cannot perform this operation on an open database"));
    m_params = lines;
}

void Database::setParamsText(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    setParams(lines);
}

QString Database::paramValue(const QString& name) const {
    for (const QString& line : m_params) {
        const int eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

bool Database::connected() const {
    return m_connection && m_connection->isOpen();
}

void Database::open() {
    if (connected())
        return;
    if (m_attached && m_connection && m_connection->lost())
        throw ConnectionLost(ora::kNotConnected,
                             QStringLiteral("the server went away under the adopted connection"));
    if (m_attached)
        throw Error(ora::kNotConnected, QStringLiteral("the adopted connection was closed by its owner"));
    if (m_driver.compare(QLatin1String("ORACLE"), Qt::CaseInsensitive) != 0 &&
        m_driver.compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("Unknown database driver: %1").arg(m_driver));
    auto c = Connection::open(*m_session, paramValue(QStringLiteral("SERVER NAME")),
                              paramValue(QStringLiteral("USER NAME")), paramValue(QStringLiteral("PASSWORD")),
                              ServerLimits::fromParams(m_params));
    m_connection = c;
    m_handle = Session::registerConnection(c);
    if (m_afterConnect) {
        try {
            m_afterConnect();
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::closeQueries() {
    // Closing a query may run its after-close handler, which may touch the list.
    const QList<Query*> queries = m_queries;
    for (Query* q : queries)
        if (m_queries.contains(q))
            q->close();
}

void Database::close() {
    closeQueries();
    if (!m_connection)
        return;
    if (m_attached) {
        m_attached = false;
    } else {
        Session::unregisterConnection(m_handle);
        m_connection->close();
    }
    m_connection.reset();
    m_handle = 0;
}

void Database::attachHandle(Handle handle) {
    auto c = Session::connectionForHandle(handle);
    if (&c->session() != m_session)
        throw Error(QStringLiteral("Database handle owned by a different session"));
    close();
    m_connection = std::move(c);
    m_handle = handle;
    m_attached = true;
}

void Database::detachHandle() {
    if (!m_attached)
        return;
    closeQueries();
    m_attached = false;
    m_connection.reset();
    m_handle = 0;
}

std::shared_ptr<Connection> Database::connection() {
    if (m_attached && m_connection && m_connection->lost())
        throw ConnectionLost(ora::kNotConnected,
                             QStringLiteral("the server went away under the adopted connection"));
    if (m_attached && (!m_connection || !m_connection->isOpen()))
        throw Error(ora::kNotConnected);
    if (!connected())
        open();
    return m_connection;
}

void Database::registerQuery(Query* query) {
    if (!m_queries.contains(query))
        m_queries.append(query);
}

void Database::unregisterQuery(Query* query) {
    m_queries.removeAll(query);
}

} // namespace db
