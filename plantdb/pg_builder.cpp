#include "db/error.h"
#include "db/postgres/oracle_compat.h"
#include "db/postgres/pg_handle.h"
#include "generator.h"
#include "installation_settings.h"
#include "pg_copy.h"
#include "pg_logins.h"
#include "pg_schema.h"
#include "pg_server.h"
#include "plantdb.h"
#include "scripts.h"
#include "security.h"
#include "sqlite_file.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimeZone>
#include <libpq-fe.h>

namespace plantdb {

namespace {

using db::postgres::PgHandle;

void say(const BuildOptions& options, const QString& line) {
    if (options.progress)
        options.progress(line);
}

void quiet(void*, const PGresult*) {}

std::unique_ptr<PgHandle> connect(const QString& target) {
    try {
        auto c = PgHandle::open(target, QString(), QString());
        // the server's notices (what a DROP ... CASCADE took along) are no news to the builder
        PQsetNoticeReceiver(c->raw(), &quiet, nullptr);
        return c;
    } catch (const db::Error& e) {
        throw BuildError(QStringLiteral("Cannot connect to the server: %1").arg(e.message()));
    }
}

db::Value scalar(PgHandle& c, const QString& sql, const std::vector<db::Value>& args = {}) {
    const db::CursorPtr r = c.select(sql, args);
    return r->step() ? r->column(0) : db::Value();
}

// Another database of the server to create or drop the plant's from: the usual maintenance one, else the
// template every server has.
std::unique_ptr<PgHandle> maintenance(const QString& uri) {
    try {
        return PgHandle::open(pg::withDatabase(uri, QStringLiteral("postgres")), QString(), QString());
    } catch (const db::Error&) {
        return connect(pg::withDatabase(uri, QStringLiteral("template1")));
    }
}

QString quotedName(PgHandle& c, const QString& name) {
    return scalar(c, QStringLiteral("SELECT quote_ident($1)"), {db::Value::text(name)}).asText();
}

// Creates the database when the server has none of that name; true when it did.
bool ensureDatabase(const QString& uri, const QString& name) {
    const auto admin = maintenance(uri);
    if (!scalar(*admin, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = $1"),
                {db::Value::text(name)})
             .isNull())
        return false;
    try {
        admin->executeRaw(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                                         "LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'")
                              .arg(quotedName(*admin, name)));
        // SYSDATE is the plant's time: the zone of the machine that builds it, until the server says
        // otherwise
        const QByteArray zone = QTimeZone::systemTimeZoneId();
        if (!zone.isEmpty() &&
            !scalar(*admin, QStringLiteral("SELECT 1 FROM pg_timezone_names WHERE name = $1"),
                    {db::Value::text(QString::fromUtf8(zone))})
                 .isNull())
            admin->executeRaw(
                QStringLiteral("ALTER DATABASE %1 SET timezone = %2")
                    .arg(quotedName(*admin, name), scalar(*admin, QStringLiteral("SELECT quote_literal($1)"),
                                                          {db::Value::text(QString::fromUtf8(zone))})
                                                       .asText()));
    } catch (const db::Error& e) {
        throw BuildError(QStringLiteral("Cannot create the database %1: %2").arg(name, e.message()));
    }
    return true;
}

void dropDatabase(const QString& uri, const QString& name) {
    try {
        const auto admin = maintenance(uri);
        admin->executeRaw(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quotedName(*admin, name)));
    } catch (...) {
        // the build's own failure is what the caller reports
    }
}

// The module compares and upper-cases Portuguese text: the database must be UTF-8 with a character type
// that knows its letters.
void checkCharacters(PgHandle& c, const QString& name) {
    const QString encoding = scalar(c, QStringLiteral("SELECT current_setting('server_encoding')")).asText();
    const QString upper =
        scalar(c, QStringLiteral("SELECT upper($1)"), {db::Value::text(QStringLiteral("fígado"))}).asText();
    if (encoding != QLatin1String("UTF8") || upper != QStringLiteral("FÍGADO"))
        throw BuildError(
            QStringLiteral("The database %1 has the encoding %2, under which UPPER('fígado') is '%3', "
                           "not 'FÍGADO'; create it with ENCODING 'UTF8' and LC_CTYPE 'C.UTF-8'")
                .arg(name, encoding, upper));
}

// What the database holds besides what every database has.
qint64 userObjects(PgHandle& c) {
    return scalar(c, QStringLiteral(
                         "SELECT (SELECT count(*) FROM pg_namespace WHERE nspname NOT IN ('public', "
                         "'oracle_compat', "
                         "'information_schema') AND nspname NOT LIKE 'pg\\_%') + "
                         "(SELECT count(*) FROM pg_class k JOIN pg_namespace n ON n.oid = k.relnamespace "
                         "WHERE n.nspname = 'public') + "
                         "(SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                         "WHERE n.nspname = 'public')"))
        .asInteger();
}

QStringList routineSchemas(const QString& script) {
    static const QRegularExpression create(QStringLiteral(R"(CREATE SCHEMA (\w+);)"));
    QStringList out{QStringLiteral("korva")};
    for (auto it = create.globalMatch(script); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// The objects of a plant that --force replaces; anything else in the database stays.
QString dropPlant(const pg::Schema& schema, const QStringList& routines) {
    QString sql;
    QStringList schemas = schema.schemas();
    for (const QString& s : routines)
        if (!schemas.contains(s))
            schemas << s;
    for (const QString& s : schemas)
        sql += QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE;\n").arg(s);
    for (const pg::Table& t : schema.tables)
        if (t.schema == QLatin1String("public"))
            sql += QStringLiteral("DROP TABLE IF EXISTS %1 CASCADE;\n").arg(t.qualified());
    sql += QStringLiteral("DROP FUNCTION IF EXISTS public.ora_set_role(varchar, varchar);\n"
                          "DROP FUNCTION IF EXISTS public.ora_role_challenge(varchar);\n"
                          "DROP FUNCTION IF EXISTS public.ora_hmac(bytea, bytea);\n"
                          "DROP TABLE IF EXISTS public.ora_role_challenge;\n");
    return sql;
}

// The file side of the build, in memory: the same scripts give the same schema and rows.
SqliteFile source(const BuildOptions& options, const InstallationSettings& settings) {
    SqliteFile file = SqliteFile::memory();
    file.exec(QStringLiteral("BEGIN"));
    file.exec(scripts::tables());
    file.exec(scripts::indexes());
    file.exec(scripts::routines());
    if (options.content != Content::Empty)
        file.exec(scripts::reference());
    if (options.content == Content::Demo)
        file.exec(scripts::demo());
    installLogins(file, settings);
    file.exec(QStringLiteral("COMMIT"));
    return file;
}

BuildResult fill(PgHandle& c, const BuildOptions& options, const InstallationSettings& settings) {
    BuildResult result;
    SqliteFile file = source(options, settings);
    const pg::Schema schema = pg::readSchema(file);
    const QString routines = scripts::text(QStringLiteral("postgres/routines.sql"));
    const QStringList routineSchemaNames = routineSchemas(routines);

    c.executeRaw(QStringLiteral("BEGIN"));
    if (options.replaceExisting)
        c.executeRaw(dropPlant(schema, routineSchemaNames));
    c.executeRaw(schema.createTables());
    pg::CopySinks sinks(c.raw(), schema);
    result.rows = pg::copyTables(file, sinks, schema);
    if (options.content == Content::Generated) {
        say(options, QStringLiteral("generating %1 boxes (seed %2)").arg(options.boxes).arg(options.seed));
        const GeneratorStats stats = generateBoxes(sinks, options.boxes, options.seed, [&](std::int64_t n) {
            say(options, QStringLiteral("  %1 boxes").arg(n));
        });
        result.boxes = stats.boxes;
        result.rows += stats.rows;
    }
    sinks.flush();
    say(options, QStringLiteral("building keys and indexes"));
    c.executeRaw(schema.createKeys());
    // The driver's functions for translated statements: made here by the owner, so that the logins, which
    // may create nothing, find them.
    c.executeRaw(db::postgres::oracleCompatScript());
    c.executeRaw(routines);
    c.executeRaw(scripts::text(QStringLiteral("postgres/security.sql")));
    c.executeRaw(pg::grants(schema, routineSchemaNames));
    c.executeRaw(QStringLiteral("COMMIT"));
    // Unlike the file, the server's planner needs the tables' statistics to search the large ones.
    say(options, QStringLiteral("analyzing"));
    c.executeRaw(QStringLiteral("ANALYZE"));
    return result;
}

} // namespace

bool isServerUri(const QString& target) {
    return target.startsWith(QLatin1String("postgresql://")) ||
           target.startsWith(QLatin1String("postgres://"));
}

BuildResult createServerDatabase(const QString& uri, const BuildOptions& options,
                                 const InstallationSettings& settings) {
    QElapsedTimer timer;
    timer.start();
    if (options.content == Content::Generated && options.boxes < 0)
        throw BuildError(QStringLiteral("The number of boxes cannot be negative"));
    const QString name = pg::databaseOf(uri);
    if (name.isEmpty())
        throw BuildError(QStringLiteral("The server address names no database"));

    const bool created = ensureDatabase(uri, name);
    BuildResult result;
    try {
        const auto c = connect(uri);
        checkCharacters(*c, name);
        if (!created && !options.replaceExisting && userObjects(*c) > 0)
            throw BuildError(
                QStringLiteral("The database %1 is not empty; it is left as it is (add --force to "
                               "replace the plant in it)")
                    .arg(name));
        const QString note = pg::installRoles(*c, settings);
        try {
            result = fill(*c, options, settings);
        } catch (const db::Error& e) {
            throw BuildError(e.message());
        }
        result.note = note;
        result.fileSize =
            scalar(*c, QStringLiteral("SELECT pg_database_size(current_database())")).asInteger();
    } catch (...) {
        if (created)
            dropDatabase(uri, name);
        throw;
    }
    result.milliseconds = timer.elapsed();
    return result;
}

} // namespace plantdb
