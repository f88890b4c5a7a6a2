#include "raw_statements.h"

#include "db/error.h"
#include "db/oracle/translator.h"
#include "db/sqlite/functions.h"
#include "db/stored_date.h"
#include "labelsql.h"
#include "statement_trace.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// The session context's question for the current company, asked before the label-number setting.
const QString kCompanyQuery = QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual");

[[noreturn]] void fail(sqlite3* db, const QString& context) {
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(context, QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}

QString columnText(sqlite3_stmt* st, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
}

// What the translator must know of the file, read as the session layer reads it.
struct CatalogNames {
    QSet<QString> schemas;
    QSet<QString> routines;
};

CatalogNames readCatalog(sqlite3* db) {
    CatalogNames names;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(
            db, "SELECT name FROM sqlite_master WHERE type IN ('table','view') AND instr(name,'.') > 0", -1,
            &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name = columnText(st, 0).toUpper();
            names.schemas.insert(name.left(name.indexOf(u'.')));
        }
    sqlite3_finalize(st);
    st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT NAME FROM ORA_ROUTINE", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name = columnText(st, 0).toUpper();
            names.routines.insert(name);
            names.schemas.insert(name.left(name.indexOf(u'.')));
        }
    sqlite3_finalize(st);
    return names;
}

sqlite3_stmt* prepareOnce(sqlite3* db, const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(st);
        fail(db, QStringLiteral("cannot prepare %1").arg(sql.simplified().left(60)));
    }
    return st;
}

// Binds as the session layer binds: numbers as they are, empty text as NULL, dates in their stored form.
void bindAll(sqlite3* db, sqlite3_stmt* st, const QStringList& params,
             const std::function<db::Value(const QString&)>& valueOf) {
    for (int i = 0; i < params.size(); ++i) {
        const db::Value v = valueOf(params.at(i));
        int rc = SQLITE_OK;
        switch (v.type()) {
        case db::Value::Type::Null:
            rc = sqlite3_bind_null(st, i + 1);
            break;
        case db::Value::Type::Integer:
            rc = sqlite3_bind_int64(st, i + 1, v.asInteger());
            break;
        case db::Value::Type::Float:
            rc = sqlite3_bind_double(st, i + 1, v.asFloat());
            break;
        case db::Value::Type::Text: {
            const QByteArray u = v.asText().toUtf8();
            rc = u.isEmpty() ? sqlite3_bind_null(st, i + 1)
                             : sqlite3_bind_text(st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            break;
        }
        case db::Value::Type::DateTime: {
            const QByteArray stored = db::storeddate::encode(db::storeddate::secondsOfDays(v.asDateTime()));
            rc = sqlite3_bind_blob(st, i + 1, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            fail(db, QStringLiteral("cannot bind"));
    }
}

} // namespace

// The functions' view of this handle. Stored functions run as the session layer runs them: the body read
// from the routine table once, translated once, prepared once, its parameters bound by name.
class RawStatements::Host : public db::oracle::FunctionHost {
public:
    ~Host() override { release(); }

    void attach(sqlite3* db, CatalogNames names) {
        m_db = db;
        m_names = std::move(names);
    }

    // Before the handle closes.
    void release() {
        for (const Routine& r : std::as_const(m_routines))
            sqlite3_finalize(r.stmt);
        m_routines.clear();
        sqlite3_finalize(m_nls);
        m_nls = nullptr;
    }

    db::Value callFunction(const QString& name, const std::vector<db::Value>& args) override {
        const Routine& r = routine(name.toUpper());
        if (std::size_t(r.params.size()) != args.size())
            throw db::Error(QStringLiteral("wrong number of arguments in call to '%1'").arg(name));
        bindAll(m_db, r.stmt, r.statementParams, [&](const QString& p) {
            const qsizetype i = r.params.indexOf(p);
            if (i < 0)
                throw db::Error(QStringLiteral("'%1' is not a parameter of '%2'").arg(p, name));
            return args[std::size_t(i)];
        });
        db::Value result;
        const int rc = sqlite3_step(r.stmt);
        if (rc == SQLITE_ROW)
            result = db::oracle::fromSqlite(sqlite3_column_value(r.stmt, 0));
        sqlite3_reset(r.stmt);
        sqlite3_clear_bindings(r.stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(m_db)));
        return result;
    }

    QDateTime now() const override { return QDateTime::currentDateTime(); }

    // Asked for every date written as text without a mask, as the session layer asks it.
    QString nlsDateFormat() const override {
        if (!m_nls)
            m_nls = prepareOnce(m_db, QStringLiteral("SELECT VALUE FROM ORA_PACKAGE_STATE WHERE NAME = "
                                                     "'NLS_DATE_FORMAT'"));
        QString format;
        if (sqlite3_step(m_nls) == SQLITE_ROW)
            format = columnText(m_nls, 0);
        sqlite3_reset(m_nls);
        return format.isEmpty() ? QStringLiteral("DD/MM/RR") : format;
    }

    db::oracle::Catalog catalog() const {
        return {[this](const QString& s) { return m_names.schemas.contains(s); },
                [this](const QString& r) { return m_names.routines.contains(r); }};
    }

private:
    struct Routine {
        QStringList params;          // the routine's, upper-cased
        QStringList statementParams; // of its translated body, in ?n order
        sqlite3_stmt* stmt = nullptr;
    };

    const Routine& routine(const QString& name) {
        auto it = m_routines.constFind(name);
        if (it != m_routines.constEnd())
            return *it;
        sqlite3_stmt* st = prepareOnce(m_db, QStringLiteral("SELECT KIND, PARAMS, BODY FROM ORA_ROUTINE "
                                                            "WHERE upper(NAME) = ?1"));
        const QByteArray u = name.toUtf8();
        sqlite3_bind_text(st, 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        const bool found = sqlite3_step(st) == SQLITE_ROW && columnText(st, 0).toUpper() == u"FUNCTION";
        Routine r;
        QString body;
        if (found) {
            for (const QString& p : columnText(st, 1).split(u',', Qt::SkipEmptyParts))
                r.params << p.trimmed().toUpper();
            body = columnText(st, 2);
        }
        sqlite3_finalize(st);
        if (!found)
            throw db::Error(QStringLiteral("no stored function %1").arg(name));
        const db::oracle::Translation t = db::oracle::translate(body, catalog());
        r.statementParams = t.statement.params;
        r.stmt = prepareOnce(m_db, t.statement.sql);
        return *m_routines.insert(name, r);
    }

    sqlite3* m_db = nullptr;
    CatalogNames m_names;
    QHash<QString, Routine> m_routines;
    mutable sqlite3_stmt* m_nls = nullptr;
};

RawStatements::RawStatements(const QString& path)
    : m_host(std::make_unique<Host>()), m_db(nullptr, &sqlite3_close_v2) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_db.reset(raw);
    if (rc != SQLITE_OK)
        fail(raw, QStringLiteral("cannot open %1").arg(path));
    // The session layer's settings of a connection that matter to these statements.
    if (sqlite3_exec(raw,
                     "PRAGMA case_sensitive_like = ON; "
                     "CREATE TEMP TABLE IF NOT EXISTS ORA_PACKAGE_STATE(NAME TEXT PRIMARY KEY, VALUE)",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(raw, QStringLiteral("cannot set the handle up"));
    db::oracle::registerFunctions(raw, m_host.get());
    m_host->attach(raw, readCatalog(raw));
    const db::oracle::Catalog catalog = m_host->catalog();
    m_layout = prepare(QStringLiteral("layout"), labelsql::layoutQuery(), catalog);
    m_company = prepare(QStringLiteral("company"), kCompanyQuery, catalog);
    m_setting = prepare(QStringLiteral("setting"), labelsql::labelNumberSetting(), catalog);
    m_box = prepare(QStringLiteral("box"), labelsql::boxQuery(), catalog);
    m_history = prepare(QStringLiteral("history"), labelsql::history(), catalog);
}

RawStatements::~RawStatements() {
    for (const Prepared& p : m_prepared)
        sqlite3_finalize(p.stmt);
    m_host->release();
}

void RawStatements::setPackageState(const QList<QPair<QString, db::Value>>& variables) {
    sqlite3* db = m_db.get();
    sqlite3_stmt* st =
        prepareOnce(db, QStringLiteral("INSERT OR REPLACE INTO ORA_PACKAGE_STATE (NAME, VALUE) "
                                       "VALUES (?1, ?2)"));
    for (const auto& [name, value] : variables) {
        bindAll(db, st, {QStringLiteral("NAME"), QStringLiteral("VALUE")},
                [&](const QString& p) { return p == u"NAME" ? db::Value::text(name) : value; });
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(st);
            fail(db, QStringLiteral("cannot set %1").arg(name));
        }
    }
    sqlite3_finalize(st);
}

RawStatements::Prepared RawStatements::prepare(const QString& name, const QString& oracleText,
                                               const db::oracle::Catalog& catalog) {
    const db::oracle::Translation translation = db::oracle::translate(oracleText, catalog);
    if (translation.kind != db::oracle::Translation::Kind::Select)
        throw std::runtime_error("not a select: " + name.toStdString());
    Prepared p{name, prepareOnce(m_db.get(), translation.statement.sql), translation.statement.params};
    m_prepared.push_back(p);
    return p;
}

QList<QPair<QString, QString>> RawStatements::statements() const {
    QList<QPair<QString, QString>> list;
    for (const Prepared& p : m_prepared)
        list.append({p.name, QString::fromUtf8(sqlite3_sql(p.stmt))});
    return list;
}

Elapsed RawStatements::select(const QString& name, const QString& oracleText, const Values& values) {
    auto it =
        std::find_if(m_prepared.begin(), m_prepared.end(), [&](const Prepared& p) { return p.name == name; });
    const Prepared p = it != m_prepared.end() ? *it : prepare(name, oracleText, m_host->catalog());
    const Stopwatch clock;
    run(p, values);
    return clock.elapsed();
}

void RawStatements::run(const Prepared& p, const Values& values) {
    bindAll(m_db.get(), p.stmt, p.params, [&](const QString& name) { return values.value(name); });
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(p.stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(p.stmt);
    sqlite3_clear_bindings(p.stmt);
    if (rc != SQLITE_DONE)
        fail(m_db.get(), QStringLiteral("cannot step the %1 statement").arg(p.name));
}

// The screen's decoding of one text and its box lookup, statement by statement.
void RawStatements::decodeAndFind(const QString& text, const QString& numero) {
    const db::Value length = db::Value::floating(double(text.size()));
    const QString key = QStringLiteral("CAMPO_CHAVE");
    const QString column = QStringLiteral("COLUNA_RELACIONADA");
    // Every item of the length's layouts at once, as the reader asks for them.
    run(m_layout, {{key, length}, {column, db::Value()}});
    run(m_company, {});
    run(m_setting, {{QStringLiteral("CODIGO_EMPRESA"), db::Value::floating(1)}});
    run(m_box, {{QStringLiteral("NUMERO_CAIXA"), db::Value::text(numero)}});
    run(m_history, {{QStringLiteral("NUMERO_CAIXA"), db::Value::text(numero)}});
}

Elapsed RawStatements::lookup(const QString& code, const QString& numero) {
    const Stopwatch clock;
    decodeAndFind(code, numero);
    return clock.elapsed();
}

QHash<QString, int> RawStatements::tracedLookup(const QString& code, const QString& numero) {
    return traceStatements(m_db.get(), [&] { lookup(code, numero); });
}
