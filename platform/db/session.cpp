#include "session.h"

#include "connection.h"
#include "database.h"
#include "error.h"

#include <QHash>
#include <mutex>

namespace db {

namespace {
// Handles are counters, not addresses: a stale or forged value finds nothing instead of memory.
struct HandleRegistry {
    std::mutex mutex;
    QHash<Handle, std::weak_ptr<Connection>> live;
    Handle next = 0x4B0000;
};
HandleRegistry& registry() {
    static HandleRegistry r;
    return r;
}
} // namespace

Session::Session(const QString& name) : m_name(name) {}

Session::~Session() = default;

Session& Session::defaultSession() {
    static Session s(QStringLiteral("Default"));
    return s;
}

Database* Session::findDatabase(const QString& alias) const {
    return m_databases.value(alias.toUpper(), nullptr);
}

Database& Session::database(const QString& alias) const {
    if (Database* d = findDatabase(alias))
        return *d;
    throw Error(QStringLiteral("Unknown database: %1").arg(alias));
}

void Session::registerDatabase(const QString& alias, Database* database) {
    const QString key = alias.toUpper();
    if (Database* other = m_databases.value(key, nullptr); other && other != database)
        throw Error(QStringLiteral("Duplicate database name '%1'").arg(alias));
    m_databases.insert(key, database);
}

void Session::unregisterDatabase(Database* database) {
    for (auto it = m_databases.begin(); it != m_databases.end();) {
        if (it.value() == database)
            it = m_databases.erase(it);
        else
            ++it;
    }
}

Handle Session::registerConnection(const std::shared_ptr<Connection>& connection) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    const Handle h = ++r.next;
    r.live.insert(h, connection);
    return h;
}

void Session::unregisterConnection(Handle handle) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.live.remove(handle);
}

std::shared_ptr<Connection> Session::connectionForHandle(Handle handle) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto c = r.live.value(handle).lock();
    if (!c || !c->isOpen())
        throw Error(QStringLiteral("Invalid database handle: %1 is not an open connection")
                        .arg(QStringLiteral("0x%1").arg(qulonglong(handle), 0, 16)));
    return c;
}

} // namespace db
