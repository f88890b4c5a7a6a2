// What a server brings that a file does not: a host's connection adopted inside its own transaction, and a
// server that goes away under an open connection.
#include "db/error.h"
#include "db/postgres/adopt.h"
#include "db/scram.h"
#include "db/session.h"
#include "engine_fixture.h"

#include <QFile>
#include <QProcess>
#include <libpq-fe.h>

namespace {

struct PGconnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using HostConn = std::unique_ptr<PGconn, PGconnDeleter>;

QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

QString hostScalar(PGconn* conn, const char* sql) {
    std::unique_ptr<PGresult, void (*)(PGresult*)> r(PQexec(conn, sql), &PQclear);
    EXPECT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQerrorMessage(conn);
    return PQntuples(r.get()) ? QString::fromUtf8(PQgetvalue(r.get(), 0, 0)) : QString();
}

bool hostExec(PGconn* conn, const char* sql) {
    std::unique_ptr<PGresult, void (*)(PGresult*)> r(PQexec(conn, sql), &PQclear);
    return PQresultStatus(r.get()) == PGRES_COMMAND_OK || PQresultStatus(r.get()) == PGRES_TUPLES_OK;
}

// A host's own connection, registered in the default session as a host registers it.
class HostTransaction : public ::testing::Test {
protected:
    void SetUp() override {
        m_scratch = std::make_unique<pgtest::ScratchDatabase>(QStringLiteral("host"));
        m_host.reset(PQconnectdb(m_scratch->uri().toUtf8().constData()));
        ASSERT_EQ(PQstatus(m_host.get()), CONNECTION_OK) << PQerrorMessage(m_host.get());
        ASSERT_TRUE(hostExec(m_host.get(), "CREATE SCHEMA korva; CREATE TABLE korva.caixa (numero numeric "
                                           "PRIMARY KEY, peso numeric)"));
        m_adopted = db::postgres::adopt(db::Session::defaultSession(), m_host.get());
        m_handle = db::Session::registerConnection(m_adopted);
        m_database = std::make_unique<db::Database>();
        m_database->setDatabaseName(QStringLiteral("Host_Base"));
        m_database->attachHandle(m_handle);
    }
    void TearDown() override {
        m_database.reset();
        db::Session::unregisterConnection(m_handle);
        m_adopted.reset();
        m_host.reset();
        m_scratch.reset();
    }

    int execute(const QString& oracle) {
        db::Query q;
        q.setDatabaseName(QStringLiteral("Host_Base"));
        q.setSqlText(oracle);
        q.execSql();
        return q.rowsAffected();
    }

    std::unique_ptr<pgtest::ScratchDatabase> m_scratch;
    HostConn m_host;
    std::shared_ptr<db::Connection> m_adopted;
    db::Handle m_handle = 0;
    std::unique_ptr<db::Database> m_database;
};

TEST_F(HostTransaction, AFailingStatementOrBlockLeavesTheHostsTransactionUsable) {
    ASSERT_TRUE(hostExec(m_host.get(), "BEGIN; INSERT INTO korva.caixa VALUES (1, 10)"));
    EXPECT_EQ(execute(QStringLiteral("INSERT INTO KORVA.CAIXA (NUMERO, PESO) VALUES (2, 20)")), 1);
    EXPECT_TRUE(errorOf([&] {
                    execute(QStringLiteral("INSERT INTO KORVA.CAIXA VALUES (1, 99)"));
                }).startsWith(QLatin1String("ORA-00001")));
    // A block is atomic: its first insert goes with its failing second one, the host's rows stay.
    EXPECT_TRUE(errorOf([&] {
                    execute(QStringLiteral("BEGIN INSERT INTO KORVA.CAIXA VALUES (3, 30); "
                                           "INSERT INTO KORVA.CAIXA VALUES (2, 0); END;"));
                }).startsWith(QLatin1String("ORA-00001")));
    EXPECT_EQ(execute(QStringLiteral("BEGIN INSERT INTO KORVA.CAIXA VALUES (4, 40); END;")), 0);
    EXPECT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_INTRANS);
    ASSERT_TRUE(hostExec(m_host.get(), "INSERT INTO korva.caixa VALUES (5, 50); COMMIT"));
    EXPECT_EQ(
        hostScalar(m_host.get(), "SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.caixa"),
        QStringLiteral("1,2,4,5"));
}

TEST_F(HostTransaction, TheAdoptedConnectionIsNeverClosedNorReconfigured) {
    const QString before =
        hostScalar(m_host.get(), "SELECT string_agg(name || '=' || setting, ';' ORDER BY name) "
                                 "FROM pg_settings WHERE source = 'session'");
    EXPECT_EQ(execute(QStringLiteral("INSERT INTO KORVA.CAIXA VALUES (1, 10)")), 1);
    m_database->close();
    m_database.reset();
    db::Session::unregisterConnection(m_handle);
    m_adopted.reset();
    ASSERT_EQ(PQstatus(m_host.get()), CONNECTION_OK);
    EXPECT_EQ(hostScalar(m_host.get(), "SELECT count(*) FROM korva.caixa"), QStringLiteral("1"));
    EXPECT_EQ(hostScalar(m_host.get(), "SELECT string_agg(name || '=' || setting, ';' ORDER BY name) "
                                       "FROM pg_settings WHERE source = 'session'"),
              before);
    // Our prepared statements went with us; the host's namespace of statement names is its own again.
    EXPECT_EQ(hostScalar(m_host.get(), "SELECT count(*) FROM pg_prepared_statements"), QStringLiteral("0"));
}

// A server of this test's own, started and stopped by the project's script.
QString startServer() {
    QProcess p;
    p.start(QStringLiteral(PLATFORMDB_PG_SCRIPT), {QStringLiteral("start")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error("scripts/pg start failed: " + p.readAllStandardError().toStdString());
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\n');
    return lines.last().trimmed();
}

void stopServer(const QString& uri) {
    QProcess p;
    p.start(QStringLiteral(PLATFORMDB_PG_SCRIPT), {QStringLiteral("stop"), uri});
    p.waitForFinished(60000);
}

TEST(ServerGone, AnOpenConnectionReportsItAndANewConnectionWorks) {
    const QString first = startServer();
    db::Database database;
    database.setDatabaseName(QStringLiteral("Gone_Base"));
    database.setParams({QStringLiteral("SERVER NAME=") + first});
    db::Query q;
    q.setDatabaseName(QStringLiteral("Gone_Base"));
    q.setSqlText(QStringLiteral("SELECT dummy FROM dual"));
    q.open();
    q.close();
    stopServer(first);
    const QString lost = errorOf([&] { q.open(); });
    EXPECT_TRUE(lost.startsWith(QLatin1String("ORA-03114"))) << lost.toStdString();
    EXPECT_FALSE(database.connected());
    const QString second = startServer();
    database.close();
    database.setParams({QStringLiteral("SERVER NAME=") + second});
    q.open();
    EXPECT_EQ(q.field(0).asText(), QStringLiteral("X"));
    q.close();
    database.close();
    stopServer(second);
}

} // namespace

// SET ROLE r IDENTIFIED BY p: the plant's own function checks the password on the server.
class RoleByPassword : public ::testing::Test {
protected:
    void SetUp() override {
        m_scratch = std::make_unique<pgtest::ScratchDatabase>(QStringLiteral("role"));
        m_role = m_scratch->name() + QStringLiteral("_user");
        QFile script(QStringLiteral(PLATFORMDB_PLANT_SECURITY_SQL));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        pgtest::adminExec(
            m_scratch->uri(),
            QStringLiteral("CREATE ROLE %1 NOLOGIN;"
                           "CREATE TABLE public.ora_role (name varchar PRIMARY KEY, salt varchar, "
                           "password_hash varchar);"
                           "INSERT INTO public.ora_role VALUES ('%2', 'scram', '%3');")
                    .arg(m_role, m_role.toUpper(), db::scram::verifier(QStringLiteral("segredo"))) +
                QString::fromUtf8(script.readAll()));
        m_database = std::make_unique<db::Database>();
        m_database->setDatabaseName(QStringLiteral("Role_Base"));
        m_database->setParams({QStringLiteral("SERVER NAME=") + m_scratch->uri()});
    }
    void TearDown() override {
        m_database.reset();
        m_scratch.reset();
        pgtest::adminExec(pgtest::serverUri(), QStringLiteral("DROP ROLE IF EXISTS %1").arg(m_role));
    }

    QString run(const QString& oracle) {
        return errorOf([&] {
            db::Query q;
            q.setDatabaseName(QStringLiteral("Role_Base"));
            q.setSqlText(oracle);
            q.execSql();
        });
    }
    QString currentUser() {
        db::Query q;
        q.setDatabaseName(QStringLiteral("Role_Base"));
        q.setSqlText(QStringLiteral("SELECT current_user FROM dual"));
        q.open();
        return q.field(0).asText();
    }

    std::unique_ptr<pgtest::ScratchDatabase> m_scratch;
    QString m_role;
    std::unique_ptr<db::Database> m_database;
};

TEST_F(RoleByPassword, AWrongPasswordIsRefusedByTheServerAndTheRightOneEnablesTheRole) {
    const QString before = currentUser();
    const QString setRole = QStringLiteral("SET ROLE %1 IDENTIFIED BY ").arg(m_role.toUpper());
    EXPECT_TRUE(run(setRole + QStringLiteral("errado")).startsWith(QLatin1String("ORA-01979")));
    EXPECT_TRUE(
        run(QStringLiteral("SET ROLE NINGUEM IDENTIFIED BY x")).startsWith(QLatin1String("ORA-01919")));
    EXPECT_EQ(currentUser(), before);
    EXPECT_FALSE(m_database->connection()->enabledRoles().contains(m_role.toUpper()));
    EXPECT_EQ(run(setRole + QStringLiteral("segredo")), QStringLiteral("<no error>"));
    EXPECT_EQ(currentUser(), m_role);
    EXPECT_TRUE(m_database->connection()->enabledRoles().contains(m_role.toUpper()));
    // The password is not kept in the statement cache.
    EXPECT_FALSE(m_database->connection()->caches(setRole + QStringLiteral("segredo")));
}
