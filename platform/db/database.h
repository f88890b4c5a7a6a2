#pragma once

#include "platformdb_export.h"
#include "session.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace db {

class Connection;
class Query;

// A database component: registered under an alias in its session; either logs in by itself with its
// parameter list (lines "name=value") or holds a handle that another party opened.
class PLATFORMDB_EXPORT Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject* parent = nullptr, Session* session = nullptr);
    ~Database() override; // lets go of an attached handle without closing it

    Session& session() const { return *m_session; }
    void setDatabaseName(const QString& alias);
    const QString& databaseName() const { return m_alias; }
    void setDriverName(const QString& driver) { m_driver = driver; }
    const QString& driverName() const { return m_driver; }

    const QStringList& params() const { return m_params; }
    void setParams(const QStringList& lines);      // fails while a handle is attached
    void setParamsText(const QString& text);       // one parameter a line
    QString paramValue(const QString& name) const; // empty when missing

    // After-connect handler: runs after a login by itself, never on an attach. Its failure fails the login.
    void setAfterConnect(std::function<void()> handler) { m_afterConnect = std::move(handler); }

    void open();  // logs in by itself (driver ORACLE: SERVER NAME is the plant database file)
    void close(); // closes every open query first
    bool connected() const;
    bool attached() const { return m_attached; }

    void attachHandle(Handle handle); // adopts a connection opened by another party
    void detachHandle();              // lets go of it without closing it
    Handle handle() const { return m_handle; }

    std::shared_ptr<Connection> connection(); // opens by itself when closed

    // Queries register themselves so that closing the database closes them.
    void registerQuery(Query* query);
    void unregisterQuery(Query* query);

private:
    void closeQueries();

    Session* m_session;
    QString m_alias;
    QString m_driver = QStringLiteral("ORACLE");
    QStringList m_params;
    std::function<void()> m_afterConnect;
    std::shared_ptr<Connection> m_connection;
    Handle m_handle = 0;
    bool m_attached = false;
    QList<Query*> m_queries;
};

} // namespace db
