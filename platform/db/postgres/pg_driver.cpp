#include "pg_driver.h"

#include "../error.h"
#include "../oracle/output.h"
#include "../scram.h"
#include "../stored_date.h"
#include "adopt.h"
#include "oracle_compat.h"
#include "pg_handle.h"
#include "pg_temporary.h"

#include <libpq-fe.h>

namespace db {

namespace {

// Statements that open, end or mark a transaction run as they are: a savepoint around them would end with
// them or outlive them.
bool isTransactionControl(const QString& sql) {
    static const QStringList words = {QStringLiteral("COMMIT"),    QStringLiteral("ROLLBACK"),
                                      QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"),
                                      QStringLiteral("BEGIN"),     QStringLiteral("END")};
    const QString first = sql.trimmed().section(u' ', 0, 0).toUpper();
    return words.contains(first);
}

QString sysdateLiteral(const std::optional<QDateTime>& fixed) {
    if (!fixed)
        return {};
    return QString::fromLatin1(storeddate::encode(storeddate::secondsOfDays(toDayCount(*fixed))));
}

} // namespace

PgDriver::PgDriver(Session& session, QString path, std::unique_ptr<postgres::PgHandle> pg)
    : CachingConnection(session, std::move(path)), m_pg(std::move(pg)) {}

PgDriver::~PgDriver() {
    close();
}

std::shared_ptr<PgDriver> PgDriver::open(Session& session, const QString& uri, const QString& user,
                                         const QString& password, const ServerLimits& limits) {
    auto pg = postgres::PgHandle::open(uri, user, password, limits);
    return start(std::shared_ptr<PgDriver>(new PgDriver(session, uri, std::move(pg))));
}

std::shared_ptr<PgDriver> PgDriver::adopt(Session& session, pg_conn* connection) {
    auto pg = postgres::PgHandle::adopt(connection);
    QString where;
    if (const char* db = PQdb(connection))
        where = QStringLiteral("postgresql:///") + QString::fromUtf8(db);
    return start(std::shared_ptr<PgDriver>(new PgDriver(session, where, std::move(pg))));
}

std::shared_ptr<PgDriver> PgDriver::start(std::shared_ptr<PgDriver> c) {
    try {
        c->installCompatibility();
        c->refreshCatalog();
    } catch (...) {
        c->close();
        throw;
    }
    return c;
}

bool PgDriver::isOpen() const {
    return m_pg && m_pg->isOpen();
}

void PgDriver::close() {
    if (m_pg)
        m_pg->close();
    forgetStatements();
}

void PgDriver::checkOpen() const {
    if (!m_pg || !m_pg->raw())
        throw ConnectionLost(ora::kNotConnected);
}

std::uint64_t PgDriver::prepareCount() const {
    return m_pg ? m_pg->prepareCount() : 0;
}

void PgDriver::setFixedSysdate(std::optional<QDateTime> dt) {
    Connection::setFixedSysdate(std::move(dt));
    forgetStatements(); // a pinned SYSDATE is written into the translations
}

void PgDriver::executeRaw(const QString& sql) {
    checkOpen();
    m_pg->executeRaw(sql);
    refreshCatalog();
}

void PgDriver::insertPrivateRows(const QString& table, const QStringList& columns,
                                 const QList<QStringList>& rows) {
    checkOpen();
    // The plant's temporary tables are this session's own copies, named as the translation names them.
    const QString name = m_temporaryTables.contains(table.toUpper())
                             ? QStringLiteral("pg_temp.") + oracle::quoteIdentifier(table.toLower())
                             : table.toLower();
    QStringList lowered;
    for (const QString& c : columns)
        lowered << c.trimmed().toLower();
    m_pg->copyRows(name, lowered, rows);
}

// The driver's functions, created when missing or older than this driver's. A connection in a host's
// transaction creates them inside a savepoint, so a failure leaves the host's transaction as it was.
void PgDriver::installCompatibility() {
    int found = 0;
    {
        auto version = m_pg->select(
            QStringLiteral("SELECT p.prosrc FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                           "WHERE n.nspname = 'oracle_compat' AND p.proname = 'version'"),
            {});
        if (version->step())
            found = version->column(0).asText().remove(QStringLiteral("SELECT")).trimmed().toInt();
    }
    if (found >= postgres::kOracleCompatVersion)
        return;
    const bool inHostTransaction = m_pg->inTransaction();
    try {
        if (inHostTransaction)
            m_pg->executeRaw(QStringLiteral("SAVEPOINT platformdb_compat"));
        m_pg->executeRaw(postgres::oracleCompatScript());
        if (inHostTransaction)
            m_pg->executeRaw(QStringLiteral("RELEASE SAVEPOINT platformdb_compat"));
    } catch (const Error& e) {
        if (inHostTransaction && m_pg->isOpen())
            PQclear(PQexec(m_pg->raw(), "ROLLBACK TO SAVEPOINT platformdb_compat; RELEASE SAVEPOINT "
                                        "platformdb_compat"));
        throw Error(ora::kProgramUnitNotFound,
                    QStringLiteral("the driver's functions in schema oracle_compat are missing or older, and "
                                   "this login could not create them: %1")
                        .arg(e.message()));
    }
}

void PgDriver::refreshCatalog() {
    forgetStatements();
    QSet<QString> schemas, routines;
    auto s = m_pg->select(QStringLiteral("SELECT upper(nspname) FROM pg_namespace"), {});
    while (s->step())
        schemas.insert(s->column(0).asText());
    auto r = m_pg->select(
        QStringLiteral("SELECT upper(n.nspname || '.' || p.proname) FROM pg_proc p JOIN pg_namespace n ON "
                       "n.oid = p.pronamespace WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', "
                       "'oracle_compat')"),
        {});
    while (r->step())
        routines.insert(r->column(0).asText());
    m_schemas = std::move(schemas);
    m_routineNames = std::move(routines);
    m_temporaryTables = temporaryTables();
}

// Oracle's global temporary tables that the plant defines: this session's own copies, made when missing.
// In a host's transaction they are made inside a savepoint, so a failure leaves it as it was.
QSet<QString> PgDriver::temporaryTables() {
    {
        auto catalogue =
            m_pg->select(QStringLiteral("SELECT to_regclass('public.ora_temporary_table') IS NOT NULL"), {});
        if (!catalogue->step() || catalogue->column(0).asInteger() == 0)
            return {};
    }
    QSet<QString> names;
    QStringList missing;
    auto defs = m_pg->select(
        QStringLiteral(
            "SELECT upper(t.name), t.columns, EXISTS (SELECT 1 FROM pg_class c WHERE c.relnamespace "
            "= pg_my_temp_schema() AND c.relname = lower(t.name)) FROM public.ora_temporary_table t"),
        {});
    while (defs->step()) {
        const QString name = defs->column(0).asText();
        names.insert(name);
        if (defs->column(2).asInteger() == 0)
            missing << postgres::createTemporaryTable(name, defs->column(1).asText());
    }
    if (missing.isEmpty())
        return names;
    const bool inHostTransaction = m_pg->inTransaction();
    try {
        if (inHostTransaction)
            m_pg->executeRaw(QStringLiteral("SAVEPOINT platformdb_temporary"));
        m_pg->executeRaw(missing.join(QStringLiteral(";\n")));
        if (inHostTransaction)
            m_pg->executeRaw(QStringLiteral("RELEASE SAVEPOINT platformdb_temporary"));
    } catch (const Error&) {
        if (inHostTransaction && m_pg->isOpen())
            PQclear(PQexec(m_pg->raw(), "ROLLBACK TO SAVEPOINT platformdb_temporary; RELEASE SAVEPOINT "
                                        "platformdb_temporary"));
        throw;
    }
    return names;
}

oracle::Translation PgDriver::translate(const QString& oracleText) {
    const oracle::Catalog catalog{[this](const QString& s) { return m_schemas.contains(s); },
                                  [this](const QString& r) { return m_routineNames.contains(r); },
                                  [this](const QString& t) { return m_temporaryTables.contains(t); }};
    return oracle::translate(oracleText, catalog,
                             oracle::Target{oracle::Engine::Postgres, sysdateLiteral(m_fixedSysdate)});
}

std::vector<Value> PgDriver::arguments(const oracle::Statement& st, const ParamList& params) const {
    std::vector<Value> out;
    out.reserve(std::size_t(st.params.size()));
    for (const QString& name : st.params)
        out.push_back(boundValue(params, name));
    return out;
}

CursorPtr PgDriver::prepareSelect(const QString& oracleText, const ParamList& params) {
    checkOpen();
    const EntryPtr entry = statement(oracleText);
    const oracle::Statement& st = entry->translation.statement;
    if (entry->translation.kind != oracle::Translation::Kind::Select)
        throw Error(ora::kNoRowsToFetch, QStringLiteral("the statement returns no rows"));
    // Oracle's names: the server folds aliases to lower case and cuts them at 63 bytes.
    return m_pg->stream(st.sql, arguments(st, params), &st, &entry->engine);
}

void PgDriver::prepareSelects(const std::vector<Select>& selects, std::vector<CursorPtr>& out) {
    checkOpen();
    if (selects.size() < 2)
        return Connection::prepareSelects(selects, out);
    std::vector<EntryPtr> entries;
    entries.reserve(selects.size());
    for (const Select& s : selects) {
        entries.push_back(statement(*s.oracleText));
        if (entries.back()->translation.kind != oracle::Translation::Kind::Select)
            return Connection::prepareSelects(selects, out); // fails where that statement comes
    }
    std::vector<postgres::PgHandle::Select> sent;
    sent.reserve(selects.size());
    for (std::size_t i = 0; i < selects.size(); ++i) {
        const oracle::Statement& st = entries[i]->translation.statement;
        sent.push_back({&st.sql, arguments(st, *selects[i].params), &st, &entries[i]->engine});
    }
    m_pg->selectMany(sent, out);
}

int PgDriver::runStatement(const oracle::Statement& st, const ParamList& params) {
    if (st.sql.trimmed().isEmpty())
        return 0;
    if (isTransactionControl(st.sql) && st.params.isEmpty()) {
        m_pg->executeRaw(st.sql);
        return 0;
    }
    return m_pg->execute(st.sql, arguments(st, params));
}

// A block is atomic, as Oracle rolls back an anonymous block that fails: inside a transaction through a
// savepoint, outside one as a transaction of its own.
void PgDriver::runBlock(const oracle::Translation& tr, const ParamList& params) {
    const bool nested = m_pg->inTransaction();
    m_pg->executeRaw(nested ? QStringLiteral("SAVEPOINT platformdb_block") : QStringLiteral("BEGIN"));
    try {
        for (const oracle::BlockStep& step : tr.steps)
            runStatement(step.statement, params);
    } catch (...) {
        if (m_pg->isOpen()) {
            const char* undo =
                nested ? "ROLLBACK TO SAVEPOINT platformdb_block; RELEASE SAVEPOINT platformdb_block"
                       : "ROLLBACK";
            PQclear(PQexec(m_pg->raw(), undo));
        }
        throw;
    }
    if (!m_pg->inTransaction())
        return; // the block committed or rolled back itself
    m_pg->executeRaw(nested ? QStringLiteral("RELEASE SAVEPOINT platformdb_block")
                            : QStringLiteral("COMMIT"));
}

// A role enabled by its password: the plant's own functions check a proof of it on the server (only they
// read the verifiers) and name the role, which the session then takes, as an Oracle session enables it.
void PgDriver::setRole(const QString& role, const QString& password) {
    // The server's challenge: the verifier's rounds and salt, and a nonce for this one answer. The
    // password stays here; the server gets a proof that a log reader cannot use again.
    auto challenge =
        m_pg->select(QStringLiteral("SELECT public.ora_role_challenge($1)"), {Value::text(role)});
    const QStringList parts = challenge->step() ? challenge->column(0).asText().split(u':') : QStringList();
    if (parts.size() != 3)
        throw Error(ora::kRolePasswordInvalid, {}, {role.toUpper()});
    const QString proof =
        scram::proof(password, parts[0].toInt(), QByteArray::fromBase64(parts[1].toLatin1()), parts[2]);
    auto named = m_pg->select(QStringLiteral("SELECT public.ora_set_role($1, $2)"),
                              {Value::text(role), Value::text(proof)});
    const QString name = named->step() ? named->column(0).asText() : QString();
    if (name.isEmpty())
        throw Error(ora::kRoleDoesNotExist, {}, {role.toUpper()});
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    m_pg->execute(QStringLiteral("SET ROLE \"") + quoted + u'"', {});
    m_roles.insert(role.toUpper());
}

std::shared_ptr<Connection> postgres::adopt(Session& session, pg_conn* connection) {
    return PgDriver::adopt(session, connection);
}

} // namespace db
