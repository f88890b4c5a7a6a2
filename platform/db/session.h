#pragma once

#include "platformdb_export.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

namespace db {

class Connection;
class Database;

// The opaque value by which one party hands its open connection to another (pointer-sized).
using Handle = std::uintptr_t;

// A database session: the databases registered under their aliases and the connections opened in it.
// The registry of sessions and handles lives in this shared library, so a host and the module it loads
// see the same one.
class PLATFORMDB_EXPORT Session {
public:
    explicit Session(const QString& name);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static Session& defaultSession(); // named "Default"
    const QString& name() const { return m_name; }

    Database* findDatabase(const QString& alias) const; // case-insensitive
    Database& database(const QString& alias) const;     // throws db::Error when unknown

    // Registry of live connections by handle.
    static Handle registerConnection(const std::shared_ptr<Connection>& connection);
    static void unregisterConnection(Handle handle);
    // Throws db::Error when the value is no live handle; the value is never dereferenced.
    static std::shared_ptr<Connection> connectionForHandle(Handle handle);

private:
    friend class Database;
    void registerDatabase(const QString& alias, Database* database);
    void unregisterDatabase(Database* database);

    QString m_name;
    QHash<QString, Database*> m_databases;
};

} // namespace db
