#pragma once

#include "../caching_connection.h"
#include "../oracle/translator.h"
#include "pg_handle.h"

#include <QSet>
#include <memory>

namespace db {

// A connection to a plant database on a PostgreSQL server: Oracle statements translated for the server,
// the plant's stored routines run by the server itself (PL/pgSQL), package state kept by the server's
// session. An adopted connection stays its host's: never closed, never reconfigured. What it keeps of a
// statement besides its translation: the names of a select's columns.
class PgDriver final : public CachingConnection<postgres::PgHandle::ColumnNames> {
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
    void setFixedSysdate(std::optional<QDateTime> dt) override;

private:
    PgDriver(Session& session, QString path, std::unique_ptr<postgres::PgHandle> pg);
    static std::shared_ptr<PgDriver> start(std::shared_ptr<PgDriver> c);

    // the steps of execute()
    void checkOpen() const override;
    oracle::Translation translate(const QString& oracleText) override;
    int runStatement(const oracle::Statement& st, const ParamList& params) override;
    void runBlock(const oracle::Translation& tr, const ParamList& params) override;
    void setRole(const QString& role, const QString& password) override;
    void refreshCatalog() override;

    std::vector<Value> arguments(const oracle::Statement& st, const ParamList& params) const;
    void installCompatibility();
    QSet<QString> temporaryTables();

    std::unique_ptr<postgres::PgHandle> m_pg;
    QSet<QString> m_schemas;
    QSet<QString> m_routineNames;
    QSet<QString> m_temporaryTables;
};

} // namespace db
