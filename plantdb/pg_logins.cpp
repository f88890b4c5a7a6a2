#include "pg_logins.h"

#include "build_error.h"
#include "db/error.h"
#include "db/postgres/pg_handle.h"
#include "installation_settings.h"
#include "pg_schema.h"
#include "security.h"

#include <libpq-fe.h>
#include <memory>

namespace plantdb::pg {

namespace {

using db::postgres::PgHandle;

QString identifier(PgHandle& c, const QString& name) {
    const QByteArray n = name.toUtf8();
    char* q = PQescapeIdentifier(c.raw(), n.constData(), std::size_t(n.size()));
    if (!q)
        throw BuildError(QStringLiteral("Cannot quote the name %1").arg(name));
    const QString out = QString::fromUtf8(q);
    PQfreemem(q);
    return out;
}

QString literal(PgHandle& c, const QByteArray& value) {
    char* q = PQescapeLiteral(c.raw(), value.constData(), std::size_t(value.size()));
    if (!q)
        throw BuildError(QStringLiteral("Cannot quote a value"));
    const QString out = QString::fromUtf8(q);
    PQfreemem(q);
    return out;
}

struct RoleState {
    bool exists = false;
    bool superuser = false;
};

RoleState role(PgHandle& c, const QString& name) {
    const db::CursorPtr r =
        c.select(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = $1"), {db::Value::text(name)});
    RoleState s;
    if (r->step()) {
        s.exists = true;
        s.superuser = r->column(0).asInteger() != 0;
    }
    return s;
}

// Two builds on one server may make the same role at once: the one that loses finds it made.
void createRole(PgHandle& c, const QString& name, const QString& attributes) {
    if (role(c, name).exists)
        return;
    try {
        c.executeRaw(QStringLiteral("CREATE ROLE %1 %2").arg(identifier(c, name), attributes));
    } catch (const db::Error&) {
        if (!role(c, name).exists)
            throw;
    }
}

QString currentUser(PgHandle& c) {
    const db::CursorPtr r = c.select(QStringLiteral("SELECT current_user::text"), {});
    return r->step() ? r->column(0).asText() : QString();
}

} // namespace

QString roleName(const QString& oracleName) {
    return oracleName.trimmed().toLower();
}

void installRoles(PgHandle& c, const InstallationSettings& settings) {
    // The module logs in with the settings' name as it is written; the server's names are exact.
    const QString login = settings.userName.trimmed();
    if (login.isEmpty() || settings.password.isEmpty() || settings.rolePassword.isEmpty())
        throw BuildError(
            QStringLiteral("The installation settings lack the user name, the password or the role "
                           "password; fill them before building the database"));
    const QString group = roleName(QString::fromLatin1(kRoleName));
    if (login == group || login == currentUser(c) || role(c, login).superuser)
        throw BuildError(QStringLiteral("The installation's user %1 is a superuser, the role that builds the "
                                        "plant or the plant's role; name a user of its own in the settings")
                             .arg(login));
    try {
        createRole(c, group, QStringLiteral("NOLOGIN"));
        createRole(c, login, QStringLiteral("LOGIN"));
        // The server keeps a SCRAM verifier made here: the password itself never reaches it.
        char* verifier = PQencryptPasswordConn(c.raw(), settings.password.toUtf8().constData(),
                                               login.toUtf8().constData(), "scram-sha-256");
        if (!verifier)
            throw BuildError(QStringLiteral("Cannot encrypt the login's password: %1")
                                 .arg(QString::fromUtf8(PQerrorMessage(c.raw())).trimmed()));
        const QByteArray v(verifier);
        PQfreemem(verifier);
        c.executeRaw(
            QStringLiteral("ALTER ROLE %1 LOGIN PASSWORD %2").arg(identifier(c, login), literal(c, v)));
        c.executeRaw(QStringLiteral("GRANT %1 TO %2").arg(identifier(c, group), identifier(c, login)));
    } catch (const db::Error& e) {
        throw BuildError(QStringLiteral("Cannot make the plant's roles: %1").arg(e.message()));
    }
}

QString grants(const Schema& schema, const QStringList& routineSchemas) {
    const QString group = roleName(QString::fromLatin1(kRoleName));
    QString sql;
    for (const QString& s : schema.schemas()) {
        sql += QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2;\n").arg(s, group);
        sql += QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2;\n")
                   .arg(s, group);
    }
    for (const QString& s : routineSchemas) {
        if (!schema.schemas().contains(s))
            sql += QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2;\n").arg(s, group);
        sql += QStringLiteral("REVOKE ALL ON ALL FUNCTIONS IN SCHEMA %1 FROM PUBLIC;\n").arg(s);
        sql += QStringLiteral("GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %1 TO %2;\n").arg(s, group);
    }
    // The routine table and the temporary tables' definitions are read by all; the role and login hashes
    // by the owner only.
    sql += QStringLiteral("GRANT SELECT ON public.ora_routine TO %1;\n").arg(group);
    sql += QStringLiteral("GRANT SELECT ON public.ora_temporary_table TO %1;\n").arg(group);
    sql +=
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.ora_set_role(varchar, varchar) TO %1;\n").arg(group);
    return sql;
}

} // namespace plantdb::pg
