#pragma once

#include "../connection.h"
#include "../oracle/translator.h"
#include "pg_handle.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace db {

// A connection to a plant database on a PostgreSQL server: Oracle statements translated for the server,
// the plant's stored routines run by the server itself (PL/pgSQL), package state kept by the server's
// session. An adopted connection stays its host's: never closed, never reconfigured.
class PgDriver final : public Connection {
public:
    static std::shared_ptr<PgDriver> open(Session& session, const QString& uri, const QString& user,
                                          const QString& password, const ServerLimits& limits = {});
    static std::shared_ptr<PgDriver> adopt(Session& session, pg_conn* connection);
    ~PgDriver() override;

    bool isOpen() const override;
    bool lost() const override { return m_pg && m_pg->lost(); }
    void close() override;
    CursorPtr prepareSelect(const QString& oracleText, const ParamList& params) override;
    void prepareSelects(const std::vector<Select>& selects, std::vector<CursorPtr>& out) override;
    void executeRaw(const QString& sql) override;
    void insertPrivateRows(const QString& table, const QStringList& columns,
                           const QList<QStringList>& rows) override;
    std::uint64_t prepareCount() const override;
    bool caches(const QString& oracleText) const override { return m_cache.contains(oracleText); }
    void setFixedSysdate(std::optional<QDateTime> dt) override;

private:
    PgDriver(Session& session, QString path, std::unique_ptr<postgres::PgHandle> pg);
    static std::shared_ptr<PgDriver> start(std::shared_ptr<PgDriver> c);

    // the steps of execute()
    void checkOpen() const override;
    const oracle::Translation& translation(const QString& text) override;
    int runStatement(const oracle::Statement& st, const ParamList& params) override;
    void runBlock(const oracle::Translation& tr, const ParamList& params) override;
    void setRole(const QString& role, const QString& password) override;
    void forgetTranslation(const QString& oracleText) override { m_cache.remove(oracleText); }
    void refreshCatalog() override;

    std::vector<Value> arguments(const oracle::Statement& st, const ParamList& params) const;
    void installCompatibility();
    QSet<QString> temporaryTables();

    // What is kept of one statement text.
    struct CacheEntry {
        oracle::Translation translation;
        postgres::PgHandle::ColumnNames columns; // a select's
    };
    CacheEntry& entry(const QString& oracleText);

    std::unique_ptr<postgres::PgHandle> m_pg;
    QHash<QString, CacheEntry> m_cache;
    QSet<QString> m_schemas;
    QSet<QString> m_routineNames;
    QSet<QString> m_temporaryTables;
};

} // namespace db
