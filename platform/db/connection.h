#pragma once

#include "oracle/functions.h"
#include "oracle/translator.h"
#include "params.h"
#include "value.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Session;

// One open connection to a development plant database file: the SQLite handle, its statement cache and
// the per-connection state that an Oracle session has (package variables, enabled roles, NLS settings).
// Only the thread that opened it may use it.
class Connection : public std::enable_shared_from_this<Connection>, private oracle::FunctionHost {
public:
    struct Prepared; // a checked-out prepared statement; back to the cache when released
    using PreparedPtr = std::unique_ptr<Prepared, void (*)(Prepared*)>;

    // Opens the file; the user name and password are checked when the database keeps logins.
    static std::shared_ptr<Connection> open(Session& session, const QString& path, const QString& user,
                                            const QString& password);
    ~Connection() override;

    Session& session() const { return *m_session; }
    bool isOpen() const { return m_db != nullptr; }
    void close();
    const QString& path() const { return m_path; }

    // Runs any statement: a select (rows discarded), DML, an anonymous block, SET ROLE or DDL.
    // Returns the number of rows changed by DML.
    int execute(const QString& oracleText, const ParamList& params);

    // Prepares (or takes from the cache) a select and binds its parameters; the caller steps it.
    PreparedPtr prepareSelect(const QString& oracleText, const ParamList& params);

    // Raw SQLite text, no translation: for schema scripts and tools.
    void executeRaw(const QString& sqliteText);

    // The file format this driver writes and reads (PRAGMA user_version): 2 keeps dates as BLOBs of
    // their stored form. Whoever builds a database file with logins stamps it.
    static constexpr int kFormatVersion = 2;

    // Whether the statement cache keeps this text (translated or prepared).
    bool caches(const QString& oracleText) const { return m_cache.contains(oracleText); }

    // Cost counters for benchmarks.
    std::uint64_t prepareCount() const { return m_prepareCount; }
    std::uint64_t translateCount() const { return m_translateCount; }

    // SYSDATE of this connection; tests may pin it.
    void setFixedSysdate(std::optional<QDateTime> dt) { m_fixedSysdate = std::move(dt); }
    QSet<QString> enabledRoles() const { return m_roles; }
    sqlite3* raw() const { return m_db; }

    // Stepping helpers for Prepared (used by Query).
    static bool step(Prepared& p); // true while a row is there
    static int columnCount(const Prepared& p);
    static QString columnName(const Prepared& p, int i);
    static Value column(const Prepared& p, int i);

private:
    Connection(Session& session, QString path);
    struct CacheEntry;

    const oracle::Translation& translation(const QString& text);
    CacheEntry& entry(const QString& text);
    sqlite3_stmt* prepareRaw(const QString& sqlite);
    void bind(sqlite3_stmt* stmt, const oracle::Statement& st,
              const std::function<Value(const QString&)>& lookup);
    PreparedPtr prepareStatement(const oracle::Statement& st,
                                 const std::function<Value(const QString&)>& lookup);
    int runStatement(const oracle::Statement& st, const std::function<Value(const QString&)>& lookup);
    void runBlock(const std::vector<oracle::BlockStep>& steps,
                  const std::function<Value(const QString&)>& lookup);
    void runBlockAtomically(const std::vector<oracle::BlockStep>& steps,
                            const std::function<Value(const QString&)>& lookup);
    void callProcedure(const QString& name, const std::vector<Value>& args);
    std::vector<Value> evaluateArguments(const oracle::Statement& st,
                                         const std::function<Value(const QString&)>& lookup);
    void setRole(const QString& role, const QString& password);
    void refreshCatalog();
    void checkFormat();
    void checkLogin(const QString& user, const QString& password);
    [[noreturn]] void fail(const QString& context) const;

    // oracle::FunctionHost
    Value callFunction(const QString& routine, const std::vector<Value>& args) override;
    QDateTime now() const override;
    QString nlsDateFormat() const override;
    QString sessionUser() const override { return m_user; }

    struct Routine {
        QString kind;
        QStringList params;
        QString body;
    };
    const Routine& routine(const QString& name);

    Session* m_session;
    QString m_path;
    QString m_user; // as Oracle keeps an unquoted login name: upper case
    sqlite3* m_db = nullptr;
    QHash<QString, std::shared_ptr<CacheEntry>> m_cache;
    QHash<QString, Routine> m_routines;
    QSet<QString> m_schemas;
    QSet<QString> m_routineNames;
    QSet<QString> m_roles;
    std::optional<QDateTime> m_fixedSysdate;
    std::uint64_t m_prepareCount = 0;
    std::uint64_t m_translateCount = 0;
    int m_callDepth = 0;
    mutable sqlite3_stmt* m_nlsStatement = nullptr;
};

} // namespace db
