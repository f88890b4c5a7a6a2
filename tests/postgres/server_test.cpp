// The throwaway server that scripts/pg starts for tests, benchmarks and CI.
#include "pg_test_server.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

namespace {

using ConnPtr = std::unique_ptr<PGconn, void (*)(PGconn*)>;
using ResultPtr = std::unique_ptr<PGresult, void (*)(PGresult*)>;

// PQconnectdb returns an object even when the login fails, so callers look at PQstatus, and
// PQfinish has to release it in either case.
ConnPtr connect(const QString& uri) {
    return ConnPtr(PQconnectdb(uri.toUtf8().constData()), &PQfinish);
}

// Returns the first column of a result that has exactly one row. Anything else becomes an "<error:
// ...>" text, so the caller's comparison fails with the server's message in view. An SQL null
// reads as an empty string.
QString scalar(PGconn* conn, const char* sql) {
    ResultPtr res(PQexec(conn, sql), &PQclear);
    if (PQresultStatus(res.get()) != PGRES_TUPLES_OK || PQntuples(res.get()) != 1)
        return QStringLiteral("<error: %1>").arg(QString::fromUtf8(PQerrorMessage(conn)));
    return QString::fromUtf8(PQgetvalue(res.get(), 0, 0));
}

struct ScriptRun {
    int exitCode;
    QString out;
    QString err;
};

// A process that crashed is given the code -1, since its exitCode() means nothing then.
ScriptRun runPg(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(SCRIPTS_PG_PATH), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString socketFolder(const QString& uri) {
    const int at = uri.indexOf(QLatin1String("host="));
    return at < 0 ? QString() : uri.mid(at + 5).section(u'&', 0, 0);
}

TEST(ThrowawayServer, IsUtf8WithAccentedUpperCaseAndNoDurability) {
    const ConnPtr conn = connect(pgtest::serverUri());
    ASSERT_EQ(PQstatus(conn.get()), CONNECTION_OK) << PQerrorMessage(conn.get());
    EXPECT_EQ(scalar(conn.get(), "SHOW server_encoding"), QStringLiteral("UTF8"));
    // Under the C locale upper() changes ASCII letters only and would leave the accented one
    // small, so this checks the locale as well as the encoding.
    EXPECT_EQ(scalar(conn.get(), "SELECT upper('fígado')"), QStringLiteral("FÍGADO"));
    EXPECT_EQ(scalar(conn.get(), "SHOW fsync"), QStringLiteral("off"));
    // An empty list means the server opens no TCP port and is reached through its Unix socket
    // alone.
    EXPECT_EQ(scalar(conn.get(), "SHOW listen_addresses"), QString());
    EXPECT_TRUE(scalar(conn.get(), "SHOW server_version").startsWith(QLatin1String("15.")));
}

TEST(ThrowawayServer, RolesOtherThanTheSuperuserNeedTheirPassword) {
    const QString server = pgtest::serverUri();
    // Roles belong to the whole server, not to one database, and this test leaves its role behind,
    // so a second run on the same server would fail at CREATE ROLE without the drop.
    pgtest::adminExec(server, QStringLiteral("DROP ROLE IF EXISTS server_test_login"));
    pgtest::adminExec(server, QStringLiteral("CREATE ROLE server_test_login LOGIN PASSWORD 'segredo'"));
    // Cutting at "&user=" keeps the socket folder and lets each attempt below add its own user and
    // password.
    const QString base = server.section(QStringLiteral("&user="), 0, 0);
    const ConnPtr without = connect(base + QStringLiteral("&user=server_test_login"));
    EXPECT_NE(PQstatus(without.get()), CONNECTION_OK);
    const ConnPtr wrong = connect(base + QStringLiteral("&user=server_test_login&password=errada"));
    EXPECT_NE(PQstatus(wrong.get()), CONNECTION_OK);
    const ConnPtr right = connect(base + QStringLiteral("&user=server_test_login&password=segredo"));
    EXPECT_EQ(PQstatus(right.get()), CONNECTION_OK) << PQerrorMessage(right.get());
}

TEST(ThrowawayServer, StartPrintsTheUriLastAndStopRemovesEverything) {
    const ScriptRun start = runPg({QStringLiteral("start")});
    ASSERT_EQ(start.exitCode, 0) << start.err.toStdString();
    // Other lines may come before the URI, so only the last one is taken, after trimming the final
    // line break.
    const QString uri = start.out.trimmed().section(u'\n', -1);
    ASSERT_TRUE(uri.startsWith(QLatin1String("postgresql://"))) << start.out.toStdString();
    const QString folder = socketFolder(uri);
    {
        // The inner block closes this connection before the server is told to stop.
        const ConnPtr conn = connect(uri);
        EXPECT_EQ(PQstatus(conn.get()), CONNECTION_OK) << PQerrorMessage(conn.get());
    }
    const ScriptRun stop = runPg({QStringLiteral("stop"), uri});
    EXPECT_EQ(stop.exitCode, 0) << stop.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The same URI that connected above must now be refused: a removed folder alone would not show
    // that the server is gone.
    const ConnPtr after = connect(uri);
    EXPECT_NE(PQstatus(after.get()), CONNECTION_OK);
}

TEST(ThrowawayServer, StopRemovesOnlyFoldersThatStartMade) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/pg.XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    // In turn: a folder in which no server was started, its parent reached through "..", a URI
    // without a host parameter, and text that is no URI. Each must end in a non-zero code with a
    // reason on stderr, and leave the folder standing.
    const struct {
        QString uri;
    } cases[] = {
        {QStringLiteral("postgresql:///postgres?host=%1&user=postgres").arg(dir.path())},
        {QStringLiteral("postgresql:///postgres?host=%1/..&user=postgres").arg(dir.path())},
        {QStringLiteral("postgresql://localhost/postgres")},
        {QStringLiteral("not a uri")},
    };
    for (const auto& c : cases) {
        const ScriptRun stop = runPg({QStringLiteral("stop"), c.uri});
        EXPECT_NE(stop.exitCode, 0) << c.uri.toStdString();
        EXPECT_FALSE(stop.err.isEmpty()) << c.uri.toStdString();
        EXPECT_TRUE(QFileInfo::exists(dir.path())) << c.uri.toStdString();
    }
}

} // namespace
