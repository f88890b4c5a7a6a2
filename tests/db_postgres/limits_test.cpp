// No wait on the server is without bound: a held lock, a statement that runs away, a listener that never
// answers, a login over the server's or the role's limit of sessions, a server gone silent under an idle
// station.
#include "delay_proxy.h"
#include "error.h"
#include "pg_test_server.h"
#include "postgres/pg_handle.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using db::Value;
using db::postgres::PgHandle;

QString errorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const db::Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

class PgLimits : public ::testing::Test {
protected:
    pgtest::ScratchDatabase db{QStringLiteral("limits")};
};

TEST_F(PgLimits, AHeldLockEndsTheWaitWithOra00054AfterTheLockLimit) {
    pgtest::adminExec(db.uri(), QStringLiteral("CREATE TABLE caixa (id int)"));
    PGconn* holder = PQconnectdb(db.uri().toUtf8().constData());
    ASSERT_EQ(PQstatus(holder), CONNECTION_OK);
    pgtest::exec(holder, QStringLiteral("BEGIN"));
    pgtest::exec(holder, QStringLiteral("LOCK TABLE caixa IN ACCESS EXCLUSIVE MODE"));

    auto station = PgHandle::open(db.uri(), {}, {}, db::ServerLimits{10, 500, 30000});
    QElapsedTimer waited;
    waited.start();
    const QString error = errorOf([&] { station->select(QStringLiteral("SELECT id FROM caixa"), {}); });
    EXPECT_TRUE(error.startsWith(QLatin1String("ORA-00054"))) << error.toStdString();
    EXPECT_GE(waited.elapsed(), 400);
    EXPECT_LT(waited.elapsed(), 5000);
    EXPECT_TRUE(station->isOpen()) << "the station reads on once the lock goes";
    PQfinish(holder);
    EXPECT_FALSE(station->select(QStringLiteral("SELECT id FROM caixa"), {})->step());
}

TEST_F(PgLimits, AStatementOverItsLimitEndsWithOra01013AndTheDefaultsHold) {
    auto station = PgHandle::open(db.uri(), {}, {}, db::ServerLimits{10, 2000, 300});
    const QString error = errorOf([&] { station->select(QStringLiteral("SELECT pg_sleep(5)"), {}); });
    EXPECT_TRUE(error.startsWith(QLatin1String("ORA-01013"))) << error.toStdString();

    auto defaults = PgHandle::open(db.uri(), {}, {}, db::ServerLimits{});
    auto shown = defaults->select(
        QStringLiteral("SELECT current_setting('lock_timeout'), current_setting('statement_timeout')"), {});
    ASSERT_TRUE(shown->step());
    EXPECT_EQ(shown->column(0), Value::text(QStringLiteral("2s")));
    EXPECT_EQ(shown->column(1), Value::text(QStringLiteral("30s")));
    auto tool = PgHandle::open(db.uri(), {}, {});
    auto unbounded = tool->select(QStringLiteral("SELECT current_setting('statement_timeout')"), {});
    ASSERT_TRUE(unbounded->step());
    EXPECT_EQ(unbounded->column(0), Value::text(QStringLiteral("0"))) << "a plant's build is not cut short";
}

// The kernel completes the handshake for a socket that listens; nobody ever answers the login.
TEST_F(PgLimits, AListenerThatNeverAnswersEndsTheLoginAfterTheConnectLimit) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QString uri = QStringLiteral("postgresql://127.0.0.1:%1/plant").arg(ntohs(address.sin_port));
    QElapsedTimer waited;
    waited.start();
    const QString error = errorOf([&] {
        PgHandle::open(uri, QStringLiteral("KORVA"), QStringLiteral("x"), {2, 2000, 30000});
    });
    ::close(fd);
    EXPECT_TRUE(error.startsWith(QLatin1String("ORA-12170"))) << error.toStdString();
    EXPECT_LT(waited.elapsed(), 8000);
}

TEST_F(PgLimits, ALoginOverTheRolesLimitOfSessionsIsTooManySessions) {
    pgtest::adminExec(db.uri(), QStringLiteral("DROP ROLE IF EXISTS limits_login"));
    pgtest::adminExec(db.uri(),
                      QStringLiteral("CREATE ROLE limits_login LOGIN PASSWORD 'certa' CONNECTION LIMIT 0"));
    const QString uri = db.uri().section(QStringLiteral("&user="), 0, 0);
    const QString error =
        errorOf([&] { PgHandle::open(uri, QStringLiteral("limits_login"), QStringLiteral("certa")); });
    pgtest::adminExec(db.uri(), QStringLiteral("DROP ROLE limits_login"));
    EXPECT_TRUE(error.startsWith(QLatin1String("ORA-02391"))) << error.toStdString();
}

// A server that goes silent (a cable pulled, a switch off) answers no probe: the client's TCP keepalives
// find it while the station idles, as no statement is waiting to time out. They hold on a connection over
// TCP; a URI's own values win.
TEST_F(PgLimits, AConnectionOverTcpProbesAnIdleServerUnlessTheUriSaysOtherwise) {
    DelayProxy proxy(db.uri(), 0);
    const auto option = [](PgHandle& handle, int level, int name) {
        int value = -1;
        socklen_t size = sizeof value;
        EXPECT_EQ(::getsockopt(PQsocket(handle.raw()), level, name, &value, &size), 0);
        return value;
    };
    auto station = PgHandle::open(proxy.through(db.uri()), {}, {}, db::ServerLimits{});
    EXPECT_EQ(option(*station, SOL_SOCKET, SO_KEEPALIVE), 1);
    EXPECT_EQ(option(*station, IPPROTO_TCP, TCP_KEEPIDLE), 10);
    EXPECT_EQ(option(*station, IPPROTO_TCP, TCP_KEEPINTVL), 5);
    EXPECT_EQ(option(*station, IPPROTO_TCP, TCP_KEEPCNT), 3);

    QString own = proxy.through(db.uri());
    own += own.contains(u'?') ? u'&' : u'?';
    own += QStringLiteral("keepalives_idle=60");
    auto configured = PgHandle::open(own, {}, {}, db::ServerLimits{});
    EXPECT_EQ(option(*configured, IPPROTO_TCP, TCP_KEEPIDLE), 60);
    EXPECT_EQ(option(*configured, IPPROTO_TCP, TCP_KEEPCNT), 3);
}

} // namespace
