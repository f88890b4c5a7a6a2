#include "pg_logins.h"

#include "build_error.h"
#include "db/error.h"
#include "db/postgres/pg_handle.h"
#include "db/scram.h"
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

// Whether the password is the existing login's: a superuser reads the server's verifier; any other builder
// tries to log in with it.
bool isLoginsPassword(PgHandle& c, const QString& login, const QString& password) {
    try {
        const db::CursorPtr r = c.select(
            QStringLiteral("SELECT rolpassword FROM pg_authid WHERE rolname = $1"), {db::Value::text(login)});
        if (r->step())
            return db::scram::matches(password, r->column(0).asText());
        return false;
    } catch (const db::Error&) {
        // no right to read the verifiers
    }
    const auto quoted = [](const char* v) {
        return QStringLiteral("'%1'").arg(QString::fromUtf8(v ? v : "")
                                              .replace(u'\\', QStringLiteral("\\\\"))
                                              .replace(u'\'', QStringLiteral("\\'")));
    };
    const QString where = QStringLiteral("host=%1 port=%2 dbname=%3")
                              .arg(quoted(PQhost(c.raw())), quoted(PQport(c.raw())), quoted(PQdb(c.raw())));
    try {
        PgHandle::open(where, login, password);
        return true;
    } catch (const db::Error&) {
        return false;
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

QString installRoles(PgHandle& c, const InstallationSettings& settings) {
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
    QString note;
    try {
        createRole(c, group, QStringLiteral("NOLOGIN"));
        if (role(c, login).exists) {
            if (!isLoginsPassword(c, login, settings.password))
                throw BuildError(
                    QStringLiteral(
                        "The login %1 already exists on this server (another plant shares it) with "
                        "another password than the settings' one; it is left as it is, and nothing "
                        "was built. Put its password into the settings (Password=) or name another "
                        "UserName")
                        .arg(login));
            c.executeRaw(QStringLiteral("GRANT %1 TO %2").arg(identifier(c, group), identifier(c, login)));
            return QStringLiteral("the login %1 already exists on this server with the settings' password: "
                                  "reused, its password unchanged")
                .arg(login);
        }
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
    return note;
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
    sql += QStringLiteral("GRANT EXECUTE ON FUNCTION public.ora_role_challenge(varchar) TO %1;\n").arg(group);
    sql +=
        QStringLiteral("GRANT EXECUTE ON FUNCTION public.ora_set_role(varchar, varchar) TO %1;\n").arg(group);
    return sql;
}

} // namespace plantdb::pg
