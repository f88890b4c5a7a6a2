#include "pg_raw_statements.h"

#include "db/oracle/translator.h"
#include "db/postgres/pg_value.h"
#include "labelsql.h"

#include <QSet>
#include <libpq-fe.h>
#include <stdexcept>

namespace {

const QString kCompanyQuery = QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual");

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

[[noreturn]] void fail(PGconn* c, const QString& context) {
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(context, QString::fromUtf8(PQerrorMessage(c)).trimmed()).toStdString());
}

void check(PGconn* c, const Result& r, const QString& context) {
    const auto s = PQresultStatus(r.get());
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
        fail(c, context);
}

QSet<QString> column(PGconn* c, const char* sql) {
    Result r(PQexec(c, sql), &PQclear);
    check(c, r, QStringLiteral("cannot read the catalogue"));
    QSet<QString> out;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        out.insert(QString::fromUtf8(PQgetvalue(r.get(), i, 0)).toUpper());
    return out;
}

} // namespace

PgRawStatements::PgRawStatements(const QString& uri, const QString& user, const QString& password)
    : m_conn(nullptr, &PQfinish) {
    const QByteArray u = uri.toUtf8(), n = user.toUtf8(), p = password.toUtf8();
    const char* keys[] = {"dbname", "user", "password", "client_encoding", nullptr};
    const char* values[] = {u.constData(), n.constData(), p.constData(), "UTF8", nullptr};
    m_conn.reset(PQconnectdbParams(keys, values, 1));
    if (PQstatus(m_conn.get()) != CONNECTION_OK)
        fail(m_conn.get(), QStringLiteral("cannot log in"));
    // The catalogue as the driver reads it, so that the translations are the driver's.
    const QSet<QString> schemas = column(m_conn.get(), "SELECT nspname FROM pg_namespace");
    const QSet<QString> routines =
        column(m_conn.get(), "SELECT n.nspname || '.' || p.proname FROM pg_proc p JOIN pg_namespace n ON "
                             "n.oid = p.pronamespace WHERE n.nspname NOT IN ('pg_catalog', "
                             "'information_schema', 'oracle_compat')");
    m_catalog = {[=](const QString& s) { return schemas.contains(s); },
                 [=](const QString& r) { return routines.contains(r); }};
    m_layout = &prepare(QStringLiteral("layout"), labelsql::layoutQuery());
    m_company = &prepare(QStringLiteral("company"), kCompanyQuery);
    m_setting = &prepare(QStringLiteral("setting"), labelsql::labelNumberSetting());
    m_box = &prepare(QStringLiteral("box"), labelsql::boxQuery());
    m_history = &prepare(QStringLiteral("history"), labelsql::history());
}

PgRawStatements::~PgRawStatements() = default;

void PgRawStatements::setCompany(double company) {
    const QByteArray value = QByteArray::number(company);
    const char* params[] = {value.constData()};
    Result nls(PQexec(m_conn.get(), "SELECT korva.set_nls_parameters()"), &PQclear);
    check(m_conn.get(), nls, QStringLiteral("cannot set the date format"));
    Result r(PQexecParams(m_conn.get(), "SELECT pkg_korva.set_empresa($1::numeric)", 1, nullptr, params,
                          nullptr, nullptr, 0),
             &PQclear);
    check(m_conn.get(), r, QStringLiteral("cannot set the company"));
}

PgRawStatements::Prepared& PgRawStatements::prepare(const QString& name, const QString& oracleText) {
    const db::oracle::Translation t =
        db::oracle::translate(oracleText, m_catalog, db::oracle::Target{db::oracle::Engine::Postgres, {}});
    if (t.kind != db::oracle::Translation::Kind::Select)
        throw std::runtime_error("not a select: " + name.toStdString());
    auto p = std::make_unique<Prepared>();
    p->name = name;
    p->sql = t.statement.sql;
    p->params = t.statement.params;
    m_prepared.push_back(std::move(p));
    return *m_prepared.back();
}

QList<QPair<QString, QString>> PgRawStatements::statements() const {
    QList<QPair<QString, QString>> list;
    for (const auto& p : m_prepared)
        list.append({p->name, p->sql});
    return list;
}

void PgRawStatements::run(Prepared& p, const Values& values) {
    std::vector<db::postgres::BoundValue> bound;
    for (const QString& name : p.params)
        bound.push_back(db::postgres::bindValue(values.value(name), true));
    if (!p.ready) {
        // As the driver prepares them: a text takes the type of what it meets; where the server cannot
        // tell, texts and NULLs are text.
        for (const auto& b : bound)
            p.types.push_back(b.type == db::postgres::oid::kText ? 0 : b.type);
        const auto prepareAs = [&] {
            return Result(PQprepare(m_conn.get(), p.name.toUtf8().constData(), p.sql.toUtf8().constData(),
                                    int(p.types.size()), p.types.data()),
                          &PQclear);
        };
        Result r = prepareAs();
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
            for (std::size_t i = 0; i < p.types.size(); ++i)
                if (p.types[i] == 0)
                    p.types[i] = db::postgres::oid::kText;
            r = prepareAs();
        }
        check(m_conn.get(), r, QStringLiteral("cannot prepare the %1 statement").arg(p.name));
        p.ready = true;
    }
    std::vector<const char*> pointers;
    for (const auto& b : bound)
        pointers.push_back(b.null ? nullptr : b.text.constData());
    Result r(PQexecPrepared(m_conn.get(), p.name.toUtf8().constData(), int(pointers.size()), pointers.data(),
                            nullptr, nullptr, 1),
             &PQclear);
    check(m_conn.get(), r, QStringLiteral("cannot run the %1 statement").arg(p.name));
    if (m_trace)
        ++(*m_trace)[p.sql];
}

void PgRawStatements::decodeAndFind(const QString& text, const QString& numero) {
    const db::Value length = db::Value::floating(double(text.size()));
    const QString key = QStringLiteral("CAMPO_CHAVE");
    const QString col = QStringLiteral("COLUNA_RELACIONADA");
    // Every item of the length's layouts at once, as the reader asks for them.
    run(*m_layout, {{key, length}, {col, db::Value()}});
    run(*m_company, {});
    run(*m_setting, {{QStringLiteral("CODIGO_EMPRESA"), db::Value::floating(1)}});
    run(*m_box, {{QStringLiteral("NUMERO_CAIXA"), db::Value::text(numero)}});
    run(*m_history, {{QStringLiteral("NUMERO_CAIXA"), db::Value::text(numero)}});
}

Elapsed PgRawStatements::lookup(const QString& code, const QString& numero) {
    const Stopwatch clock;
    decodeAndFind(code, numero);
    return clock.elapsed();
}

QHash<QString, int> PgRawStatements::tracedLookup(const QString& code, const QString& numero) {
    QHash<QString, int> trace;
    m_trace = &trace;
    lookup(code, numero);
    m_trace = nullptr;
    return trace;
}
