// plant-db create on a server: the database it makes or takes, what it refuses, and the tool's command.
#include "db/scram.h"
#include "engines.h"
#include "pg_test_server.h"
#include "plantdb.h"
#include "sqlite_file.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Sets only the content and leaves the other options at their defaults; a test that wants
// replaceExisting sets it on the result.
plantdb::BuildOptions content(plantdb::Content c) {
    plantdb::BuildOptions o;
    o.content = c;
    return o;
}

// Throws when the table is missing, because pgRows throws on a failed statement, so an answer of
// "0" also proves that the plant's tables are there.
QString boxCount(const QString& uri) {
    const engines::PgConn c = engines::connect(uri);
    return engines::pgScalar(c.get(), QStringLiteral("SELECT count(*) FROM korva_pcp.lote_entrada"));
}

// Asks through the server's own URI, since a connection to the named database would fail when it
// is absent. The count comes back as a bare number, hence the comparison with 1 without quotes.
bool databaseExists(const QString& name) {
    const engines::PgConn c = engines::connect(pgtest::serverUri());
    return engines::pgScalar(c.get(), QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = $1"),
                             {name}) == QLatin1String("1");
}

// A database name that the server does not have yet, dropped when the test is done.
class NewDatabase {
public:
    // The process id keeps test processes running at once apart, and the tag keeps the tests of
    // one process apart: tag "utf8" in process 4711 gives new_utf8_4711. Tags must be lower case,
    // because drop() writes the name unquoted and the server folds it, while databaseExists
    // compares it exactly.
    explicit NewDatabase(const char* tag)
        : m_name(QStringLiteral("new_%1_%2").arg(QLatin1String(tag)).arg(QCoreApplication::applicationPid())),
          m_uri(pgtest::uriForDatabase(pgtest::serverUri(), m_name)) {
        // A run that ended early may have left a database of this name, and the tests need it to
        // be missing.
        drop();
    }
    ~NewDatabase() { drop(); }
    NewDatabase(const NewDatabase&) = delete;
    NewDatabase& operator=(const NewDatabase&) = delete;
    const QString& name() const { return m_name; }
    const QString& uri() const { return m_uri; }

private:
    // Goes through the server's URI because a database cannot be dropped from a connection to
    // itself. FORCE ends sessions still open on it, and IF EXISTS covers a build that made no
    // database or already dropped it.
    void drop() {
        pgtest::adminExec(pgtest::serverUri(),
                          QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    }
    // Must stay declared before m_uri, which the constructor builds from it; members are
    // initialised in the order of declaration.
    QString m_name;
    QString m_uri;
};

TEST(PgBuild, CreatesAMissingDatabaseInUtf8WhereUpperKnowsPortuguese) {
    NewDatabase db("utf8");
    plantdb::createServerDatabase(db.uri(), content(plantdb::Content::Empty), engines::uniqueSettings());
    ASSERT_TRUE(databaseExists(db.name()));
    const engines::PgConn c = engines::connect(db.uri());
    // pgScalar puts text in quotes, so the expected value carries them too.
    EXPECT_EQ(engines::pgScalar(c.get(), QStringLiteral("SELECT current_setting('server_encoding')")),
              "'UTF8'");
    // Accents are tried both in the statement's own text and in a bound parameter. The three
    // columns come back as one row, joined by '|'.
    EXPECT_EQ(engines::pgRows(c.get(), QStringLiteral("SELECT upper('fígado'), lower('AÇÚCAR'), upper($1)"),
                              {QStringLiteral("coração")}),
              QStringList{QStringLiteral("'FÍGADO'|'açúcar'|'CORAÇÃO'")});
}

// An existing database whose text the module could not upper-case as Portuguese is refused, untouched.
TEST(PgBuild, RefusesADatabaseWithoutUtf8OrWhoseCharacterTypeKnowsNoAccents) {
    // The second case is UTF-8, which leaves the character type as the only reason to refuse it.
    // Under C only ASCII letters change case, so upper('fígado') gives 'FíGADO', with the í still
    // small.
    struct {
        const char* tag;
        const char* options;
    } const cases[] = {
        {"latin1", "ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'"},
        {"ctype_c", "ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        NewDatabase db(c.tag);
        // template0 is needed here: the server refuses an encoding or locale that differs from the
        // template's for any other template.
        pgtest::adminExec(pgtest::serverUri(), QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 %2")
                                                   .arg(db.name(), QLatin1String(c.options)));
        try {
            plantdb::createServerDatabase(db.uri(), content(plantdb::Content::Empty),
                                          engines::uniqueSettings());
            // Records the failure without leaving the test, so the second case still runs.
            ADD_FAILURE() << "a plant was built where upper('fígado') is not 'FÍGADO'";
        } catch (const plantdb::BuildError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("FÍGADO"))) << e.message().toStdString();
        }
        // Stops here if the database is gone, since the connection below would throw.
        // AFailedBuildDropsTheDatabaseItMade covers the opposite case.
        ASSERT_TRUE(databaseExists(db.name())) << "a database the build did not make is not dropped";
        const engines::PgConn conn = engines::connect(db.uri());
        EXPECT_EQ(engines::pgScalar(conn.get(), QStringLiteral("SELECT count(*) FROM pg_namespace WHERE "
                                                               "nspname LIKE 'korva%'")),
                  "0");
    }
}

TEST(PgBuild, TakesAnEmptyDatabaseAndRefusesOneThatHoldsAnything) {
    pgtest::ScratchDatabase db(QStringLiteral("refuse"));
    const InstallationSettings settings = engines::uniqueSettings();
    plantdb::createServerDatabase(db.uri(), content(plantdb::Content::Demo), settings);
    const QString demoBoxes = boxCount(db.uri());
    // Without demo boxes the comparison below would prove nothing: a plant wrongly rebuilt as
    // empty would count 0 as well.
    ASSERT_NE(demoBoxes, "0");

    try {
        // Asks for empty content over a demo plant, so a build that went through would show as a
        // count of 0.
        plantdb::createServerDatabase(db.uri(), content(plantdb::Content::Empty), settings);
        FAIL() << "a plant was built over a plant";
    } catch (const plantdb::BuildError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("is not empty"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String("--force"))) << e.message().toStdString();
    }
    EXPECT_EQ(boxCount(db.uri()), demoBoxes) << "the refused build left the plant as it was";

    pgtest::ScratchDatabase other(QStringLiteral("foreign"));
    // One table in public that has nothing to do with a plant is enough for the database to count
    // as not empty.
    pgtest::adminExec(other.uri(), QStringLiteral("CREATE TABLE public.notas (id int)"));
    EXPECT_THROW(plantdb::createServerDatabase(other.uri(), content(plantdb::Content::Empty), settings),
                 plantdb::BuildError);
}

TEST(PgBuild, ForceReplacesThePlantAndAFailedBuildChangesNothing) {
    pgtest::ScratchDatabase db(QStringLiteral("force"));
    const InstallationSettings settings = engines::uniqueSettings();
    plantdb::createServerDatabase(db.uri(), content(plantdb::Content::Demo), settings);
    const QString demoBoxes = boxCount(db.uri());

    plantdb::BuildOptions bad = content(plantdb::Content::Empty);
    bad.replaceExisting = true;
    // With replaceExisting set, the plant already there is no reason to refuse, so the failure
    // must come from the missing role password. The demo boxes must still be counted afterwards:
    // replacing the old plant may not outlast a build that fails.
    InstallationSettings noSecrets = settings;
    noSecrets.rolePassword.clear();
    EXPECT_THROW(plantdb::createServerDatabase(db.uri(), bad, noSecrets), plantdb::BuildError);
    EXPECT_EQ(boxCount(db.uri()), demoBoxes);

    // The same options as the failed attempt, now with complete settings. The count of 0 shows
    // that the demo rows went and that the new table exists.
    plantdb::BuildOptions replace = content(plantdb::Content::Empty);
    replace.replaceExisting = true;
    plantdb::createServerDatabase(db.uri(), replace, settings);
    EXPECT_EQ(boxCount(db.uri()), "0");
}

TEST(PgBuild, AFailedBuildDropsTheDatabaseItMade) {
    NewDatabase db("failed");
    InstallationSettings superuser = engines::uniqueSettings();
    // Names an existing superuser as the login the module would use, which the build must refuse
    // with a message that says so.
    superuser.userName = QStringLiteral("postgres");
    try {
        plantdb::createServerDatabase(db.uri(), content(plantdb::Content::Empty), superuser);
        FAIL() << "the superuser became the module's login";
    } catch (const plantdb::BuildError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("superuser"))) << e.message().toStdString();
    }
    // The database did not exist before the call, so the failed build has to take it away again,
    // unlike one that it found.
    EXPECT_FALSE(databaseExists(db.name()));
    // An empty database name must be refused as well; libpq by itself would fall back to a
    // database named after the user.
    EXPECT_THROW(plantdb::createServerDatabase(pgtest::uriForDatabase(pgtest::serverUri(), QString()),
                                               content(plantdb::Content::Empty), engines::uniqueSettings()),
                 plantdb::BuildError);
}

// The settings' user logs in by its password and reads the plant; the hashes of ORA_ROLE and ORA_USER
// are the owner's alone, and the role's password is checked by the server.
TEST(PgBuild, TheLoginReadsAndTheServerChecksTheRolePassword) {
    pgtest::ScratchDatabase db(QStringLiteral("login"));
    const InstallationSettings s = engines::uniqueSettings();
    plantdb::createServerDatabase(db.uri(), content(plantdb::Content::Demo), s);

    EXPECT_NE(PQstatus(engines::connectAs(db.uri(), s.userName, s.password + u'x').get()), CONNECTION_OK);
    const engines::PgConn login = engines::connectAs(db.uri(), s.userName, s.password);
    ASSERT_EQ(PQstatus(login.get()), CONNECTION_OK) << PQerrorMessage(login.get());
    EXPECT_EQ(engines::pgScalar(login.get(),
                                QStringLiteral("SELECT numero_caixa FROM korva_pcp.lote_entrada "
                                               "WHERE id_lote_entrada = $1"),
                                {QStringLiteral("1001")}),
              "'25031001001'");
    EXPECT_EQ(engines::pgScalar(login.get(), QStringLiteral("SELECT count(*) FROM ora_routine")), "7");
    EXPECT_FALSE(engines::pgError(login.get(), QStringLiteral("SELECT * FROM ora_role")).isEmpty());
    EXPECT_FALSE(engines::pgError(login.get(), QStringLiteral("SELECT * FROM ora_user")).isEmpty());

    // The station proves the role password against a one-time challenge: the password never travels.
    const auto answer = [&](const QString& role, const QString& password) {
        const QString challenge =
            engines::pgScalar(login.get(), QStringLiteral("SELECT ora_role_challenge($1)"), {role});
        const QStringList parts = challenge.mid(1, challenge.size() - 2).split(u':');
        return db::scram::proof(password, parts.value(0).toInt(),
                                QByteArray::fromBase64(parts.value(1).toLatin1()), parts.value(2));
    };
    const QString setRole = QStringLiteral("SELECT ora_set_role($1, $2)");
    const QString refused = QStringLiteral("ORA-01979: missing or invalid password for role 'KORVA_USER'");
    const QString right = answer(QStringLiteral("korva_user"), s.rolePassword);
    EXPECT_EQ(engines::pgScalar(login.get(), setRole, {QStringLiteral("korva_user"), right}), "'korva_user'");
    EXPECT_EQ(engines::pgError(login.get(), setRole, {QStringLiteral("KORVA_USER"), right}), refused)
        << "a proof serves once";
    EXPECT_EQ(engines::pgError(login.get(), setRole,
                               {QStringLiteral("KORVA_USER"),
                                answer(QStringLiteral("KORVA_USER"), s.rolePassword + u'X')}),
              refused);
    answer(QStringLiteral("KORVA_USER"), s.rolePassword);
    EXPECT_EQ(engines::pgError(login.get(), setRole, {QStringLiteral("KORVA_USER"), s.rolePassword}), refused)
        << "the password itself is no proof";
    EXPECT_EQ(engines::pgError(login.get(), setRole, {QStringLiteral("KORVA_USER"), QString()}), refused);
    EXPECT_EQ(engines::pgError(login.get(), QStringLiteral("SELECT ora_role_challenge($1)"),
                               {QStringLiteral("DBA")}),
              "ORA-01919: role 'DBA' does not exist");
    EXPECT_EQ(engines::pgError(login.get(), setRole, {QStringLiteral("DBA"), right}),
              "ORA-01919: role 'DBA' does not exist");
    EXPECT_FALSE(engines::pgError(login.get(), QStringLiteral("SELECT * FROM ora_role_challenge")).isEmpty());
    EXPECT_EQ(engines::pgError(login.get(), QStringLiteral("SET ROLE korva_user")), QString());
}

// Roles are the server's: a second plant shares the first one's login. Fresh settings (another password)
// are refused and change nothing, or every station of the first plant would be locked out; settings with
// the login's own password reuse it.
TEST(PgBuild, ASecondPlantReusesOrRefusesTheSharedLoginAndNeverResetsIt) {
    pgtest::ScratchDatabase first(QStringLiteral("first")), second(QStringLiteral("second"));
    const InstallationSettings s = engines::uniqueSettings();
    plantdb::createServerDatabase(first.uri(), content(plantdb::Content::Empty), s);

    InstallationSettings fresh = s;
    fresh.password.clear();
    fresh.rolePassword.clear();
    fresh.fillMissingSecrets();
    try {
        plantdb::createServerDatabase(second.uri(), content(plantdb::Content::Empty), fresh);
        ADD_FAILURE() << "built with another password for the shared login";
    } catch (const plantdb::BuildError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("already exists"))) << e.what();
    }
    EXPECT_EQ(PQstatus(engines::connectAs(first.uri(), s.userName, s.password).get()), CONNECTION_OK)
        << "the first plant's login still logs in";
    EXPECT_NE(PQstatus(engines::connectAs(first.uri(), s.userName, fresh.password).get()), CONNECTION_OK);

    const plantdb::BuildResult reused =
        plantdb::createServerDatabase(second.uri(), content(plantdb::Content::Empty), s);
    EXPECT_TRUE(reused.note.contains(QStringLiteral("reused"))) << reused.note.toStdString();
    EXPECT_EQ(PQstatus(engines::connectAs(second.uri(), s.userName, s.password).get()), CONNECTION_OK);
}

TEST(PgBuild, TheToolCreatesOnAServerAndRefusesTwice) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    NewDatabase db("tool");
    InstallationSettings s = engines::uniqueSettings();
    s.save(ini);
    // the login in the URI is the builder's; the settings keep the server without it
    QUrl uri(db.uri());
    QUrlQuery query(uri);
    query.removeAllQueryItems(QStringLiteral("user"));
    query.addQueryItem(QStringLiteral("user"), QStringLiteral("postgres"));
    uri.setQuery(query);

    auto run = [&](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(PLANT_DB_PATH), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return std::make_tuple(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                               QString::fromUtf8(p.readAllStandardError()));
    };
    const QStringList args = {QStringLiteral("create"), uri.toString(), QStringLiteral("--empty"),
                              QStringLiteral("--settings"), ini};
    const auto [code, out, err] = run(args);
    ASSERT_EQ(code, 0) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("created postgresql:"))) << out.toStdString();
    // the settings are edited where they are and the change is said, ServerName now naming the server
    EXPECT_TRUE(err.contains(QStringLiteral("plant-db: settings %1: set ServerName=postgresql:///").arg(ini)))
        << err.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("user=postgres"))) << out.toStdString();
    const QString saved = InstallationSettings::load(ini).serverName;
    EXPECT_TRUE(saved.startsWith(QLatin1String("postgresql:///") + db.name())) << saved.toStdString();
    EXPECT_FALSE(saved.contains(QLatin1String("user="))) << saved.toStdString();
    const auto [again, out2, err2] = run(args);
    EXPECT_NE(again, 0);
    EXPECT_TRUE(err2.contains(QLatin1String("is not empty"))) << err2.toStdString();
}

} // namespace
