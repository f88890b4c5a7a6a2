#pragma once

#include "cursor.h"
#include "params.h"
#include "platformdb_export.h"
#include "server_limits.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace db {

namespace oracle {
struct Statement;
struct Translation;
} // namespace oracle

class Session;

// One open connection to a plant database, whatever engine holds it: its statement cache and the
// per-connection state that an Oracle session has (package variables, enabled roles, NLS settings).
// Statements are Oracle text; each driver runs them with Oracle's meaning. Only the thread that opened a
// connection may use it.
class PLATFORMDB_EXPORT Connection : public std::enable_shared_from_this<Connection> {
public:
    // A `postgresql://` (or `postgres://`) URI is a server; anything else is a plant database file.
    static bool isServerName(const QString& serverName);

    // Logs in by itself: to the server named by a URI, or opens the file; user and password are checked
    // when the database keeps logins. The one place that picks the engine (engine.cpp). A server's
    // connection waits no longer than `limits` say.
    static std::shared_ptr<Connection> open(Session& session, const QString& serverName, const QString& user,
                                            const QString& password, const ServerLimits& limits = {});

    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Session& session() const { return *m_session; }
    const QString& path() const { return m_path; } // the file or the server's URI
    virtual bool isOpen() const = 0;
    // Closed by the server's going away rather than by its owner.
    virtual bool lost() const { return false; }
    virtual void close() = 0; // an adopted connection is let go, not closed

    // Runs any statement: a select (rows discarded), DML, an anonymous block, SET ROLE or DDL.
    // Returns the number of rows changed by DML. The same on every engine; the steps are the engine's.
    int execute(const QString& oracleText, const ParamList& params);
    // A select with its parameters bound, ready to step.
    virtual CursorPtr prepareSelect(const QString& oracleText, const ParamList& params) = 0;
    // Several selects that need nothing of each other's rows, as few round trips to the engine as it
    // allows: `out` gets each one's cursor in order. A failing one throws its error, as prepareSelect
    // does; `out` then holds the cursors of those before it. Here one after another.
    struct Select {
        const QString* oracleText;
        const ParamList* params;
    };
    virtual void prepareSelects(const std::vector<Select>& selects, std::vector<CursorPtr>& out);
    // The engine's own text, no translation: for schema scripts and tools.
    virtual void executeRaw(const QString& engineText) = 0;

    // Rows that carry secrets, such as a host's handover rows with its login password: written so that no
    // statement text and no bound parameter holds them, since a server may log both. On a server they
    // travel as COPY data, which no logging option of the server writes; a file logs nothing, so its
    // driver inserts them. An empty text is NULL, as Oracle keeps it.
    virtual void insertPrivateRows(const QString& table, const QStringList& columns,
                                   const QList<QStringList>& rows);

    // Whether the statement cache keeps this text (translated or prepared).
    virtual bool caches(const QString& oracleText) const = 0;

    // Cost counters for benchmarks.
    virtual std::uint64_t prepareCount() const = 0;
    std::uint64_t translateCount() const { return m_translateCount; }

    // SYSDATE of this connection; tests may pin it.
    virtual void setFixedSysdate(std::optional<QDateTime> dt) { m_fixedSysdate = std::move(dt); }
    QSet<QString> enabledRoles() const { return m_roles; }

protected:
    Connection(Session& session, QString path);

    // The steps of execute().
    virtual void checkOpen() const = 0; // throws when the connection is closed or lost
    virtual const oracle::Translation& translation(const QString& oracleText) = 0;
    // DML, DDL or one step of a block: the number of rows changed.
    virtual int runStatement(const oracle::Statement& statement, const ParamList& params) = 0;
    // An anonymous block, atomic as Oracle runs one.
    virtual void runBlock(const oracle::Translation& block, const ParamList& params) = 0;
    virtual void setRole(const QString& role, const QString& password) = 0;
    virtual void forgetTranslation(const QString& oracleText) = 0;
    // After DDL: translations depend on the schemas and routines there are.
    virtual void refreshCatalog() = 0;

    Session* m_session;
    QString m_path;
    QSet<QString> m_roles;
    std::optional<QDateTime> m_fixedSysdate;
    std::uint64_t m_translateCount = 0;
};

// The value of each of a statement's parameters, by upper-cased name; a missing one throws naming it.
PLATFORMDB_EXPORT Value boundValue(const ParamList& params, const QString& name);

} // namespace db
