/*
 * Builds plant databases once per program and gives tests private copies of them, as SQLite files
 * or PostgreSQL databases. A request for a template goes through a cache keyed by engine, box
 * count and secrets; a copy is then a file copy or a CREATE DATABASE from the template, and a
 * connection is set up on the copy's path or URI. The cache owns the templates until the program
 * ends, so references to them stay valid that long. Each copy drops its own server database, while
 * a copied file is left to the folder's owner.
 */
#include "plant_template.h"

#include "pg_test_server.h"
#include "plantdb.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <libpq-fe.h>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace testsupport {

namespace {

// A name no other program of the run uses.
QString databaseName(const QString& prefix) {
    // The process id separates programs running at once and the atomic counter separates calls
    // within one: process 4711 gets "plant_4711_1", then "plant_4711_2", whatever the prefix of
    // the earlier call was.
    static QAtomicInteger<int> counter;
    return QStringLiteral("%1_%2_%3")
        .arg(prefix)
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddRelaxed(1) + 1);
}

// Swallows every exception because destructors call it, and one that escaped there would end the
// program. FORCE disconnects sessions still on the database, which would otherwise make the drop
// fail.
void dropDatabase(const QString& name) {
    try {
        pgtest::adminExec(pgtest::serverUri(),
                          QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name));
    } catch (...) {
        // the server goes with the run, and whatever is left on it
    }
}

// Owns one built template: the folder with its file, or the server database, dropped on
// destruction. `database` stays empty for a file.
struct Built {
    QTemporaryDir dir;
    QString database; // on a server
    PlantTemplate plant;
    Built() = default;
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
    ~Built() {
        if (!database.isEmpty())
            dropDatabase(database);
    }
};

// Building a plant takes a while; one build of each kind serves the whole test program.
const PlantTemplate& build(Engine on, std::int64_t boxes, const InstallationSettings& secrets) {
    using Key = std::tuple<Engine, std::int64_t, QString, QString, QString>;
    // Held by pointer, so a template keeps its address as the map grows. Being static, the entries
    // are destroyed at normal program exit, which drops the server templates and removes the
    // folders.
    static std::map<Key, std::unique_ptr<Built>> built;
    // Only these three fields of the settings tell templates apart. A missing key is inserted with
    // an empty pointer; if the build throws, it stays empty and the next call tries again.
    auto& kept = built[Key(on, boxes, secrets.userName, secrets.password, secrets.rolePassword)];
    if (!kept) {
        auto b = std::make_unique<Built>();
        b->plant.settings = secrets;
        plantdb::BuildOptions options;
        options.content = boxes == 0 ? plantdb::Content::Demo : plantdb::Content::Generated;
        options.boxes = boxes;
        if (on == Engine::Postgres) {
            // the builder creates the database as plant-db does, with the plant's time zone; a failed build
            // drops it again
            const QString name = databaseName(QStringLiteral("template"));
            b->plant.path = pgtest::uriForDatabase(pgtest::serverUri(), name);
            plantdb::createServerDatabase(b->plant.path, options, b->plant.settings);
            // Noted only once the creation has succeeded, so that the destructor drops nothing
            // after a failed build.
            b->database = name;
        } else {
            if (!b->dir.isValid())
                throw std::runtime_error("no temporary folder for the plant template");
            b->plant.path = b->dir.filePath(QStringLiteral("template.db"));
            plantdb::createDatabase(b->plant.path, options, b->plant.settings);
        }
        kept = std::move(b);
    }
    return kept->plant;
}

InstallationSettings freshSecrets() {
    InstallationSettings s;
    if (onPostgres())
        s.userName = QStringLiteral("ETIQUETA_%1").arg(QCoreApplication::applicationPid());
    s.fillMissingSecrets();
    return s;
}

using PgConn = std::unique_ptr<PGconn, void (*)(PGconn*)>;
using PgResult = pgtest::Result;

PgResult pgExec(PGconn* c, const QString& sql, const QStringList& params = {}) {
    PgResult r = pgtest::exec(c, sql, params);
    const auto status = PQresultStatus(r.get());
    // A statement without rows ends in COMMAND_OK and one with rows in TUPLES_OK, even if it found
    // none; any other status becomes an exception carrying the statement and the server's message.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(sql.toStdString() + ": " + PQresultErrorMessage(r.get()));
    return r;
}

// A new database from the template. What ALTER DATABASE … SET made (the plant's time zone) belongs to the
// server, not to the template, so it is carried over setting by setting.
void cloneDatabase(const QString& templateName, const QString& name) {
    // Connects to the run's server URI, not to the template: PostgreSQL refuses to copy a database
    // that other sessions are using, so connections to the template must be closed by now.
    const PgConn c(PQconnectdb(pgtest::serverUri().toUtf8().constData()), &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(c.get()));
    pgExec(c.get(), QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name, templateName));
    // Each entry of setconfig is one "name=value" text, cut at its first '=', so a value may hold
    // further ones: "TimeZone=UTC" gives the name TimeZone and the literal 'UTC'. The server does
    // the quoting, since both parts go into the next statement as text. A setrole of 0 keeps to
    // settings made for the database as a whole, not for one role in it.
    const PgResult settings =
        pgExec(c.get(),
               QStringLiteral(
                   "SELECT quote_ident(split_part(s, '=', 1)), quote_literal(substr(s, strpos(s, '=') + 1)) "
                   "FROM pg_db_role_setting r JOIN pg_database d ON d.oid = r.setdatabase, "
                   "unnest(r.setconfig) s WHERE d.datname = $1 AND r.setrole = 0"),
               {templateName});
    // The three-argument arg() replaces all markers in one pass, so a '%' inside a value is not
    // taken for a marker.
    for (int i = 0; i < PQntuples(settings.get()); ++i)
        pgExec(c.get(), QStringLiteral("ALTER DATABASE \"%1\" SET %2 = %3")
                            .arg(name, QString::fromUtf8(PQgetvalue(settings.get(), i, 0)),
                                 QString::fromUtf8(PQgetvalue(settings.get(), i, 1))));
}

void sqliteExec(const QString& file, const QString& sql) {
    sqlite3* raw = nullptr;
    // Without the CREATE flag a wrong path is an error instead of a new empty database.
    const int opened = sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Takes the handle before the result is checked, because SQLite can return one even when
    // opening fails and it still has to be closed.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close);
    char* error = nullptr;
    if (opened != SQLITE_OK ||
        sqlite3_exec(db.get(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // `error` is null when the opening failed, so the text then comes from the handle. It is
        // copied before the buffer is freed.
        const std::string message = error ? error : sqlite3_errmsg(db.get());
        sqlite3_free(error);
        throw std::runtime_error(sql.toStdString() + ": " + message);
    }
}

} // namespace

const PlantTemplate& plantTemplate(std::int64_t boxes) {
    return plantTemplate(engine(), boxes);
}

const PlantTemplate& plantTemplate(Engine on, std::int64_t boxes) {
    // One set of fresh secrets per program, so that every kind is found again by them.
    static const InstallationSettings secrets = freshSecrets();
    return build(on, boxes, secrets);
}

const PlantTemplate& plantTemplate(const InstallationSettings& secrets) {
    return build(engine(), 0, secrets);
}

Engine engine() {
    // Read anew on each call and compared without regard to case; unset and empty both mean
    // SQLite.
    const QString name = qEnvironmentVariable("KORVA_TEST_ENGINE").toLower();
    if (name.isEmpty() || name == QLatin1String("sqlite"))
        return Engine::Sqlite;
    if (name == QLatin1String("postgres"))
        return Engine::Postgres;
    throw std::runtime_error("KORVA_TEST_ENGINE names no engine: " + name.toStdString());
}

QString copyPlant(const PlantTemplate& plant, const QString& folder, const QString& fileName) {
    if (plantdb::isServerUri(plant.path))
        throw std::runtime_error("a plant on a server is no file to copy: the test needs a PlantCopy");
    if (!QDir().mkpath(folder))
        throw std::runtime_error("no folder for the plant copy");
    const QString path = QDir(folder).filePath(fileName);
    // QFile::copy does not overwrite, so a second copy under the same name in the same folder
    // throws.
    if (!QFile::copy(plant.path, path))
        throw std::runtime_error("the plant template could not be copied");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Keeps a reference to the template, which must outlive the copy; those from plantTemplate do.
PlantCopy::PlantCopy(const PlantTemplate& plant, const QString& folder) : m_template(plant) {
    if (!plantdb::isServerUri(plant.path)) {
        m_serverName = copyPlant(plant, folder);
        return;
    }
    const QString name = databaseName(QStringLiteral("plant"));
    // The URI's path is "/template_4711_1"; dropping the slash leaves the name of the database to
    // copy.
    cloneDatabase(QUrl(plant.path).path().mid(1), name);
    m_database = name;
    m_serverName = pgtest::uriForDatabase(pgtest::serverUri(), name);
}

PlantCopy::~PlantCopy() {
    if (!m_database.isEmpty())
        dropDatabase(m_database);
}

// Login and secrets stay those of the template, since the copy was made with them; just the server
// name changes.
InstallationSettings PlantCopy::settings() const {
    InstallationSettings s = m_template.settings;
    s.serverName = m_serverName;
    return s;
}

// In the file the whole "KORVA_PCP.LOTE_ENTRADA" is one quoted table name, dot included. On the
// server it becomes korva_pcp.lote_entrada, unquoted, so that the dot separates schema and table.
void PlantCopy::dropTable(const QString& table) const {
    if (m_database.isEmpty())
        sqliteExec(m_serverName, QStringLiteral("DROP TABLE \"%1\"").arg(table));
    else
        pgtest::adminExec(m_serverName, QStringLiteral("DROP TABLE %1").arg(table.toLower()));
}

void PlantCopy::dropRoutine(const QString& routine) const {
    if (m_database.isEmpty()) {
        // A name that is not in the table deletes no row and raises no error, whereas the server's
        // DROP ROUTINE fails for an unknown one.
        sqliteExec(m_serverName, QStringLiteral("DELETE FROM ORA_ROUTINE WHERE NAME = '%1'").arg(routine));
        return;
    }
    QStringList parts = routine.toLower().split(u'.');
    if (parts.size() == 3)
        parts.removeFirst(); // OWNER.PACKAGE.ROUTINE is package.routine
    // KORVA.PKG_ERRO.MENSAGEM_ERRO arrives here as pkg_erro.mensagem_erro. No argument list is
    // given, so the name must belong to a single routine.
    pgtest::adminExec(m_serverName, QStringLiteral("DROP ROUTINE %1").arg(parts.join(u'.')));
}

std::unique_ptr<db::Database> connectPlant(const QString& path, const InstallationSettings& settings,
                                           const QString& alias, db::Session* session) {
    auto database = std::make_unique<db::Database>(nullptr, session);
    database->setDatabaseName(alias);
    // The server name carries a file path or a server URI alike.
    database->setParams({QStringLiteral("SERVER NAME=") + path,
                         QStringLiteral("USER NAME=") + settings.userName,
                         QStringLiteral("PASSWORD=") + settings.password});
    return database;
}

} // namespace testsupport
