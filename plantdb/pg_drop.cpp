#include "build_error.h"
#include "db/error.h"
#include "db/postgres/pg_handle.h"
#include "drop.h"
#include "pg_logins.h"
#include "pg_server.h"

#include <QSet>
#include <libpq-fe.h>
#include <memory>

namespace plantdb {

namespace {

using db::postgres::PgHandle;

void quiet(void*, const PGresult*) {}

std::unique_ptr<PgHandle> open(const QString& target) {
    auto c = PgHandle::open(target, QString(), QString());
    PQsetNoticeReceiver(c->raw(), &quiet, nullptr);
    return c;
}

QStringList column(PgHandle& c, const QString& sql, const std::vector<db::Value>& args = {}) {
    QStringList out;
    const db::CursorPtr r = c.select(sql, args);
    while (r->step())
        out << r->column(0).asText();
    return out;
}

QString identifier(PgHandle& c, const QString& name) {
    return column(c, QStringLiteral("SELECT quote_ident($1)"), {db::Value::text(name)}).value(0);
}

// The plant's logins: the roles that are members of KORVA_USER and that its login table names.
QStringList loginsOf(PgHandle& c, const QString& group) {
    return column(c,
                  QStringLiteral("SELECT r.rolname::text FROM pg_roles r JOIN public.ora_user u "
                                 "ON upper(r.rolname) = upper(u.name) "
                                 "WHERE pg_has_role(r.oid, $1, 'MEMBER') AND r.rolname <> $1 ORDER BY 1"),
                  {db::Value::text(group)});
}

// The server's other databases where the group role holds a right or an object: the other plants.
QStringList otherPlants(PgHandle& c, const QString& group) {
    return column(c,
                  QStringLiteral("SELECT DISTINCT d.datname::text FROM pg_shdepend s "
                                 "JOIN pg_database d ON d.oid = s.dbid "
                                 "WHERE s.refclassid = 'pg_authid'::regclass "
                                 "AND s.refobjid = (SELECT oid FROM pg_roles WHERE rolname = $1) "
                                 "AND d.datname <> current_database() ORDER BY 1"),
                  {db::Value::text(group)});
}

} // namespace

DropPlan planServerDrop(const QString& uri) {
    DropPlan plan;
    plan.target = pg::withoutLogin(uri);
    plan.database = pg::databaseOf(uri);
    if (plan.database.isEmpty())
        throw BuildError(QStringLiteral("The server address names no database"));
    const QString group = pg::roleName(QStringLiteral("KORVA_USER"));
    try {
        const auto c = open(uri);
        if (column(*c, QStringLiteral("SELECT to_regclass('public.ora_user')::text")).value(0).isEmpty())
            throw BuildError(
                QStringLiteral("The database %1 holds no plant; it is left alone").arg(plan.database));
        const QStringList logins = loginsOf(*c, group);
        const QStringList others = otherPlants(*c, group);
        // A login another plant names stays; one whose plant cannot be read stays too.
        QSet<QString> usedElsewhere;
        QStringList unreadable;
        for (const QString& other : others) {
            try {
                const auto o = open(pg::withDatabase(uri, other));
                if (!column(*o, QStringLiteral("SELECT to_regclass('public.ora_user')::text"))
                         .value(0)
                         .isEmpty())
                    for (const QString& login : loginsOf(*o, group))
                        usedElsewhere.insert(login);
            } catch (const db::Error&) {
                unreadable << other;
            }
        }
        for (const QString& login : logins) {
            if (usedElsewhere.contains(login) || !unreadable.isEmpty())
                plan.keptRoles << QStringLiteral("%1 (a login of the plant in %2)")
                                      .arg(login,
                                           (usedElsewhere.contains(login) ? others : unreadable).join(", "));
            else
                plan.roles << login;
        }
        if (others.isEmpty())
            plan.roles << group;
        else
            plan.keptRoles << QStringLiteral("%1 (holds the plant in %2)").arg(group, others.join(", "));
    } catch (const db::Error& e) {
        throw BuildError(QStringLiteral("Cannot read the plant %1: %2").arg(plan.target, e.message()));
    }
    return plan;
}

void dropServer(const DropPlan& plan, const QString& uri) {
    std::unique_ptr<PgHandle> admin;
    try {
        admin = open(pg::withDatabase(uri, QStringLiteral("postgres")));
    } catch (const db::Error&) {
        try {
            admin = open(pg::withDatabase(uri, QStringLiteral("template1")));
        } catch (const db::Error& e) {
            throw BuildError(QStringLiteral("Cannot connect to the server: %1").arg(e.message()));
        }
    }
    // Without FORCE: a database that stations are connected to is refused, never pulled from under them.
    try {
        admin->executeRaw(QStringLiteral("DROP DATABASE %1").arg(identifier(*admin, plan.database)));
    } catch (const db::Error& e) {
        throw BuildError(QStringLiteral("Cannot drop the database %1 (close the stations connected to it "
                                        "first): %2")
                             .arg(plan.database, e.message()));
    }
    for (const QString& role : plan.roles) {
        try {
            admin->executeRaw(QStringLiteral("DROP ROLE IF EXISTS %1").arg(identifier(*admin, role)));
        } catch (const db::Error& e) {
            throw BuildError(QStringLiteral("The database %1 is dropped, but not the role %2: %3")
                                 .arg(plan.database, role, e.message()));
        }
    }
}

} // namespace plantdb
