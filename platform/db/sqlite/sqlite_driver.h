#pragma once

#include "../caching_connection.h"
#include "../oracle/translator.h"
#include "functions.h"
#include "platformdb_export.h"
#include "sqlite_handle.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

namespace sqlite {
// The prepared statements of one text that no cursor is running, finalized when the cache lets go of them.
struct IdleStatements {
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::vector<std::unique_ptr<sqlite3_stmt, Finalize>> idle;
};
} // namespace sqlite

// A connection to a plant database file: the SQLite handle, its prepared statements, the SQL functions
// that give Oracle's meaning and the runner of the stored routines the file keeps.
class SqliteDriver final : public CachingConnection<sqlite::IdleStatements>, private oracle::FunctionHost {
public:
    static std::shared_ptr<SqliteDriver> open(Session& session, const QString& path, const QString& user,
                                              const QString& password);
    ~SqliteDriver() override;

    bool isOpen() const override { return m_handle.isOpen(); }
    void close() override;
    CursorPtr prepareSelect(const QString& oracleText, const ParamList& params) override;
    void executeRaw(const QString& sqliteText) override;
    std::uint64_t prepareCount() const override { return m_handle.prepareCount(); }
    sqlite3* raw() const { return m_handle.raw(); }

    using CachedStatement = Entry;

private:
    SqliteDriver(Session& session, QString path);
    using Lookup = std::function<Value(const QString&)>;

    // the steps of execute()
    void checkOpen() const override;
    int runStatement(const oracle::Statement& st, const ParamList& params) override;
    void runBlock(const oracle::Translation& block, const ParamList& params) override;
    void setRole(const QString& role, const QString& password) override;
    void refreshCatalog() override;

    oracle::Translation translate(const QString& oracleText) override;
    CursorPtr cursorOf(EntryPtr entry, const oracle::Statement& st, const Lookup& lookup);
    sqlite3_stmt* prepareRaw(const QString& sqlite);
    void bind(sqlite3_stmt* stmt, const oracle::Statement& st, const Lookup& lookup);
    CursorPtr prepareStatement(const oracle::Statement& st, const Lookup& lookup);
    int runStatement(const oracle::Statement& st, const Lookup& lookup);
    void runBlock(const std::vector<oracle::BlockStep>& steps, const Lookup& lookup);
    void runBlockAtomically(const std::vector<oracle::BlockStep>& steps, const Lookup& lookup);
    void runBlockWithWriteLock(const std::vector<oracle::BlockStep>& steps, const Lookup& lookup, int waitMs);
    void callProcedure(const QString& name, const std::vector<Value>& args);
    std::vector<Value> evaluateArguments(const oracle::Statement& st, const Lookup& lookup);
    void checkFormat();
    void applyCommitWait();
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
    const Routine* findRoutine(const QString& name);
    const Routine& routine(const QString& name);
    const Routine& routineInSql(const QString& name);

    QString m_user; // as Oracle keeps an unquoted login name: upper case
    sqlite::SqliteHandle m_handle;
    QHash<QString, Routine> m_routines;
    QSet<QString> m_schemas;
    QSet<QString> m_routineNames;
    int m_callDepth = 0;
    mutable sqlite3_stmt* m_nlsStatement = nullptr;
};

// The SQLite handle of a connection to a file, for tools and tests that work on the file itself; throws
// db::Error for a connection of another engine.
PLATFORMDB_EXPORT sqlite3* sqliteHandle(Connection& connection);

} // namespace db
