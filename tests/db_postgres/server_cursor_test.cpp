// A select inside a transaction or on a host's connection, read from a cursor on the server: what the
// connection does meanwhile, how the cursor ends early, fails, or outlives the transaction it was read in.
#include "delay_proxy.h"
#include "error.h"
#include "pg_test_server.h"
#include "postgres/pg_handle.h"
#include "server_limits.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using db::Value;
using db::postgres::PgHandle;

struct PGconnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using HostConn = std::unique_ptr<PGconn, PGconnDeleter>;

// The sequence counts the rows the server has made so far: a row is made when it is fetched.
const char* const kCounted = "SELECT nextval('made') AS n FROM generate_series(1, 100000)";

class PgServerCursor : public ::testing::Test {
protected:
    void SetUp() override {
        m_db = std::make_unique<pgtest::ScratchDatabase>(QStringLiteral("cursor"));
        m_conn = PgHandle::open(m_db->uri(), {}, {}, db::ServerLimits{10, 2000, 30000});
        m_conn->executeRaw(QStringLiteral("CREATE SEQUENCE made; CREATE TABLE t (x int)"));
    }
    std::int64_t scalar(PgHandle& on, const QString& sql) {
        auto c = on.select(sql, {});
        EXPECT_TRUE(c->step()) << sql.toStdString();
        return c->column(0).asInteger();
    }
    std::int64_t made() { return scalar(*m_conn, QStringLiteral("SELECT last_value FROM made")); }
    // Named cursors open on the server besides the one asking; read through a stream, whose round trip
    // takes along the closing of those read to their end.
    static std::int64_t openCursors(PgHandle& on) {
        auto c = on.stream(QStringLiteral("SELECT count(*) FROM pg_cursors WHERE name <> '' AND statement "
                                          "NOT LIKE '%pg_cursors%'"),
                           {}, nullptr, nullptr);
        EXPECT_TRUE(c->step());
        return c->column(0).asInteger();
    }
    HostConn hostConnection() {
        HostConn h(PQconnectdb(m_db->uri().toUtf8().constData()));
        EXPECT_EQ(PQstatus(h.get()), CONNECTION_OK) << PQerrorMessage(h.get());
        return h;
    }
    static bool hostRuns(PGconn* host, const char* sql) {
        PGresult* r = PQexec(host, sql);
        const auto status = PQresultStatus(r);
        PQclear(r);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }
    // Steps to the end; the values read, and the failure's code if one came.
    static std::vector<std::int64_t> readAll(db::Cursor& rows, QString* code = nullptr) {
        std::vector<std::int64_t> read;
        try {
            while (rows.step())
                read.push_back(rows.column(0).asInteger());
        } catch (const db::Error& e) {
            if (code)
                *code = e.code();
            else
                ADD_FAILURE() << e.message().toStdString();
        }
        return read;
    }
    static bool inOrderFromOne(const std::vector<std::int64_t>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] != std::int64_t(i) + 1)
                return false;
        return true;
    }

    std::unique_ptr<pgtest::ScratchDatabase> m_db;
    std::unique_ptr<PgHandle> m_conn;
};

TEST_F(PgServerCursor, InsideATransactionTheFirstRowsComeBeforeTheLastAndStatementsRunBetween) {
    m_conn->executeRaw(QStringLiteral("BEGIN"));
    auto rows = m_conn->stream(QString::fromLatin1(kCounted), {}, nullptr, nullptr);
    ASSERT_TRUE(rows->step());
    EXPECT_EQ(rows->columnName(0), QStringLiteral("N"));
    EXPECT_EQ(rows->column(0).asInteger(), 1);
    EXPECT_LT(made(), 1000) << "the server made every row before the first was read";
    // The connection is free while the cursor waits: statements of ours run without reading its rest.
    m_conn->execute(QStringLiteral("INSERT INTO t VALUES (1)"), {});
    auto other =
        m_conn->stream(QStringLiteral("SELECT x FROM generate_series(1, 3) x"), {}, nullptr, nullptr);
    EXPECT_LT(made(), 1000);
    std::vector<std::int64_t> read{1};
    const std::vector<std::int64_t> rest = readAll(*rows);
    read.insert(read.end(), rest.begin(), rest.end());
    EXPECT_EQ(read.size(), 100000u);
    EXPECT_TRUE(inOrderFromOne(read));
    EXPECT_EQ(readAll(*other), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(openCursors(*m_conn), 0) << "a cursor read to its end stays open on the server";
    m_conn->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT count(*) FROM t")), 1);
}

TEST_F(PgServerCursor, ACursorLeftEarlyIsClosedAndTheTransactionGoesOn) {
    m_conn->executeRaw(QStringLiteral("BEGIN"));
    m_conn->execute(QStringLiteral("INSERT INTO t VALUES (1)"), {});
    QElapsedTimer clock;
    clock.start();
    {
        auto rows =
            m_conn->stream(QStringLiteral("SELECT x, repeat('x', 1000) FROM generate_series(1, 10000000) x"),
                           {}, nullptr, nullptr);
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(rows->step());
    }
    EXPECT_EQ(openCursors(*m_conn), 0);
    m_conn->execute(QStringLiteral("INSERT INTO t VALUES (2)"), {});
    EXPECT_LT(clock.elapsed(), 5000) << "the server made the ten million rows instead of stopping";
    m_conn->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT count(*) FROM t")), 2);
}

// Rows locked or changed by the select are all locked or changed at once, as a whole read does them;
// statements no cursor takes run as before.
TEST_F(PgServerCursor, ASelectThatLocksOrChangesRowsIsReadWhole) {
    m_conn->executeRaw(QStringLiteral("INSERT INTO t SELECT generate_series(1, 1000)"));
    m_conn->executeRaw(QStringLiteral("BEGIN"));
    auto locked =
        m_conn->stream(QStringLiteral("SELECT x FROM t ORDER BY x FOR UPDATE"), {}, nullptr, nullptr);
    ASSERT_TRUE(locked->step());
    HostConn other = hostConnection();
    EXPECT_FALSE(hostRuns(other.get(), "SELECT x FROM t WHERE x = 900 FOR UPDATE NOWAIT"))
        << "the last rows were not locked with the first";
    auto deleted = m_conn->stream(
        QStringLiteral("WITH d AS (DELETE FROM t WHERE x > 500 RETURNING x) SELECT count(*) FROM d"), {},
        nullptr, nullptr);
    ASSERT_TRUE(deleted->step());
    EXPECT_EQ(deleted->column(0).asInteger(), 500);
    auto shown = m_conn->stream(QStringLiteral("SHOW lock_timeout"), {}, nullptr, nullptr);
    ASSERT_TRUE(shown->step());
    EXPECT_EQ(shown->column(0).asText(), QStringLiteral("2s"));
    auto none = m_conn->stream(QStringLiteral("SELECT x AS y FROM t WHERE x < 0"), {}, nullptr, nullptr);
    EXPECT_EQ(none->columnCount(), 1);
    EXPECT_EQ(none->columnName(0), QStringLiteral("Y"));
    EXPECT_FALSE(none->step());
    m_conn->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT count(*) FROM t")), 500);
}

// The driver ending the transaction itself: the cursor's rest is read first, so that its rows are still
// there after, as an Oracle cursor's are.
TEST_F(PgServerCursor, OurOwnCommitOrRollbackReadsTheRestFirst) {
    for (const char* end : {"COMMIT", "ROLLBACK"}) {
        m_conn->executeRaw(QStringLiteral("BEGIN"));
        auto rows = m_conn->stream(QStringLiteral("SELECT x FROM generate_series(1, 5000) x ORDER BY x"), {},
                                   nullptr, nullptr);
        ASSERT_TRUE(rows->step());
        m_conn->executeRaw(QString::fromLatin1(end));
        EXPECT_FALSE(m_conn->inTransaction()) << end;
        std::vector<std::int64_t> read{rows->column(0).asInteger()};
        const std::vector<std::int64_t> rest = readAll(*rows);
        read.insert(read.end(), rest.begin(), rest.end());
        EXPECT_EQ(read.size(), 5000u) << end;
        EXPECT_TRUE(inOrderFromOne(read)) << end;
        EXPECT_EQ(openCursors(*m_conn), 0) << end;
    }
}

// A host ends its transaction on its own connection while our cursor waits: the rows fetched before are
// read, the next fetch fails as Oracle's does, and the host's connection goes on as the host left it.
TEST_F(PgServerCursor, AHostEndingItsTransactionBehindTheCursorMakesTheNextFetchOutOfSequence) {
    for (const char* end : {"COMMIT", "ROLLBACK", "COMMIT; BEGIN", "ROLLBACK TO SAVEPOINT host"}) {
        HostConn host = hostConnection();
        auto adopted = PgHandle::adopt(host.get());
        ASSERT_TRUE(hostRuns(host.get(), "BEGIN; INSERT INTO t VALUES (1); SAVEPOINT host"));
        auto rows =
            adopted->stream(QStringLiteral("SELECT x FROM generate_series(1, 5000) x"), {}, nullptr, nullptr);
        ASSERT_TRUE(rows->step());
        ASSERT_TRUE(hostRuns(host.get(), end)) << end;
        const PGTransactionStatusType hostLeft = PQtransactionStatus(host.get());
        QString code;
        std::vector<std::int64_t> read{rows->column(0).asInteger()};
        const std::vector<std::int64_t> rest = readAll(*rows, &code);
        read.insert(read.end(), rest.begin(), rest.end());
        EXPECT_EQ(code, QStringLiteral("ORA-01002")) << end;
        EXPECT_LT(read.size(), 5000u) << end;
        EXPECT_TRUE(inOrderFromOne(read)) << end;
        EXPECT_FALSE(rows->step()) << end;
        EXPECT_EQ(PQtransactionStatus(host.get()), hostLeft) << end;
        // Still usable, by us and by the host, whose open transaction commits what it wrote.
        EXPECT_EQ(scalar(*adopted, QStringLiteral("SELECT 7")), 7) << end;
        EXPECT_TRUE(hostRuns(host.get(), "INSERT INTO t VALUES (2)")) << end;
        if (hostLeft == PQTRANS_INTRANS) {
            EXPECT_TRUE(hostRuns(host.get(), "COMMIT")) << end;
        }
        EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_IDLE) << end;
        EXPECT_EQ(openCursors(*adopted), 0) << end;
    }
    // Each host kept exactly what it committed: the first row unless it rolled back, the second always.
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT count(*) FILTER (WHERE x = 1) FROM t")), 3);
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT count(*) FILTER (WHERE x = 2) FROM t")), 4);
}

// A host's statement fails and aborts its transaction while our cursor waits: the next fetch fails as any
// statement of ours would there, and once the host rolls back, its connection is as it was.
TEST_F(PgServerCursor, AHostsAbortedTransactionFailsTheNextFetchAsAnyStatement) {
    HostConn host = hostConnection();
    auto adopted = PgHandle::adopt(host.get());
    ASSERT_TRUE(hostRuns(host.get(), "BEGIN"));
    auto rows =
        adopted->stream(QStringLiteral("SELECT x FROM generate_series(1, 5000) x"), {}, nullptr, nullptr);
    ASSERT_TRUE(rows->step());
    EXPECT_FALSE(hostRuns(host.get(), "SELECT 1 / 0"));
    ASSERT_EQ(PQtransactionStatus(host.get()), PQTRANS_INERROR);
    QString whole;
    try {
        adopted->select(QStringLiteral("SELECT 1"), {});
    } catch (const db::Error& e) {
        whole = e.code();
    }
    QString code;
    const std::vector<std::int64_t> read = readAll(*rows, &code);
    EXPECT_FALSE(code.isEmpty());
    EXPECT_EQ(code, whole);
    EXPECT_EQ(read.size(), 255u); // the rest of the first batch
    rows.reset();
    EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_INERROR);
    EXPECT_TRUE(hostRuns(host.get(), "ROLLBACK"));
    EXPECT_EQ(scalar(*adopted, QStringLiteral("SELECT 7")), 7);
    EXPECT_EQ(openCursors(*adopted), 0);
    EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_IDLE);
}

TEST_F(PgServerCursor, AServerSessionEndedUnderTheCursorIsALostConnection) {
    m_conn->executeRaw(QStringLiteral("BEGIN"));
    const std::int64_t pid = scalar(*m_conn, QStringLiteral("SELECT pg_backend_pid()"));
    auto rows =
        m_conn->stream(QStringLiteral("SELECT x FROM generate_series(1, 5000) x"), {}, nullptr, nullptr);
    ASSERT_TRUE(rows->step());
    HostConn admin = hostConnection();
    const QByteArray terminate = "SELECT pg_terminate_backend(" + QByteArray::number(qlonglong(pid)) + ")";
    ASSERT_TRUE(hostRuns(admin.get(), terminate.constData()));
    QString code;
    const std::vector<std::int64_t> read = readAll(*rows, &code);
    EXPECT_EQ(code, QStringLiteral("ORA-03114"));
    ASSERT_EQ(read.size(), 255u); // the rest of the first batch, then nothing more
    EXPECT_EQ(read.front(), 2);
    EXPECT_EQ(read.back(), 256);
    EXPECT_TRUE(m_conn->lost());
    EXPECT_FALSE(rows->step());
    rows.reset();
    EXPECT_THROW(m_conn->select(QStringLiteral("SELECT 1"), {}), db::ConnectionLost);
}

// A fetch that fails inside a host's transaction fails with the error the select read whole would give,
// in the first batch or a later one, and the host's transaction is as usable as after that select.
TEST_F(PgServerCursor, AFailingFetchGivesTheWholeReadsErrorAndKeepsTheHostsTransaction) {
    for (const char* sql : {"SELECT 10 / (5 - x) FROM generate_series(1, 9) x",
                            "SELECT 10 / (2000 - x) FROM generate_series(1, 3000) x"}) {
        HostConn host = hostConnection();
        auto adopted = PgHandle::adopt(host.get());
        ASSERT_TRUE(hostRuns(host.get(), "BEGIN; INSERT INTO t VALUES (1)"));
        db::Error whole(QStringLiteral("<none>"));
        try {
            auto all = adopted->select(QString::fromLatin1(sql), {});
        } catch (const db::Error& e) {
            whole = e;
        }
        QString code = QStringLiteral("<none>");
        QString message;
        try {
            auto rows = adopted->stream(QString::fromLatin1(sql), {}, nullptr, nullptr);
            while (rows->step()) {
            }
        } catch (const db::Error& e) {
            code = e.code();
            message = e.message();
        }
        EXPECT_EQ(code, QStringLiteral("ORA-01476")) << sql;
        EXPECT_EQ(code, whole.code()) << sql;
        EXPECT_EQ(message, whole.message()) << sql;
        EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_INTRANS) << sql;
        EXPECT_TRUE(hostRuns(host.get(), "INSERT INTO t VALUES (2); COMMIT")) << sql;
    }
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT count(*) FROM t")), 4);
}

TEST_F(PgServerCursor, AFetchWaitsNoLongerThanTheStatementTimeOut) {
    m_conn = PgHandle::open(m_db->uri(), {}, {}, db::ServerLimits{10, 2000, 300});
    m_conn->executeRaw(QStringLiteral("BEGIN"));
    auto rows = m_conn->stream(
        QStringLiteral("SELECT x FROM generate_series(1, 1000) x WHERE x < 600 OR pg_sleep(5) IS NOT NULL"),
        {}, nullptr, nullptr);
    QElapsedTimer clock;
    clock.start();
    QString code;
    const std::vector<std::int64_t> read = readAll(*rows, &code);
    EXPECT_EQ(code, QStringLiteral("ORA-01013"));
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(inOrderFromOne(read));
    EXPECT_TRUE(m_conn->inTransaction());
    m_conn->execute(QStringLiteral("INSERT INTO t VALUES (1)"), {});
    m_conn->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT count(*) FROM t")), 1);
}

// On a host's connection outside a transaction the cursor holds its rows past its own statement: the
// host's connection is never busy with it nor left inside a transaction of ours, and the host's own
// transactions come and go around it.
TEST_F(PgServerCursor, OnAHostsConnectionOutsideATransactionTheHostRunsItsStatementsBetweenFetches) {
    HostConn host = hostConnection();
    auto adopted = PgHandle::adopt(host.get());
    auto rows =
        adopted->stream(QStringLiteral("SELECT x FROM generate_series(1, 20000) x"), {}, nullptr, nullptr);
    ASSERT_TRUE(rows->step());
    std::vector<std::int64_t> read{rows->column(0).asInteger()};
    EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_IDLE);
    EXPECT_TRUE(hostRuns(host.get(), "INSERT INTO t VALUES (1)"));
    EXPECT_TRUE(hostRuns(host.get(), "BEGIN; INSERT INTO t VALUES (2)"));
    for (int i = 0; i < 2000 && rows->step(); ++i)
        read.push_back(rows->column(0).asInteger());
    EXPECT_TRUE(hostRuns(host.get(), "ROLLBACK"));
    const std::vector<std::int64_t> rest = readAll(*rows);
    read.insert(read.end(), rest.begin(), rest.end());
    EXPECT_EQ(read.size(), 20000u);
    EXPECT_TRUE(inOrderFromOne(read));
    EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_IDLE);
    EXPECT_EQ(openCursors(*adopted), 0);
    {
        // Left early and let go with the handle: nothing of ours stays in the host's session.
        auto early = adopted->stream(QStringLiteral("SELECT x FROM generate_series(1, 20000) x"), {}, nullptr,
                                     nullptr);
        ASSERT_TRUE(early->step());
        adopted.reset();
        QString code;
        const std::vector<std::int64_t> fetched = readAll(*early, &code);
        EXPECT_EQ(code, QStringLiteral("ORA-03114"));
        EXPECT_LT(fetched.size(), 20000u);
    }
    PGresult* r = PQexec(host.get(), "SELECT count(*) FROM pg_cursors WHERE name <> ''");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "0");
    PQclear(r);
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT sum(x) FROM t")), 1);
}

// An earlier owner of the host's connection at the same address left a held cursor it could not close
// (the host's transaction had failed): our first cursor takes another name.
TEST_F(PgServerCursor, ACursorLeftByAnEarlierOwnerDoesNotStopOurs) {
    HostConn host = hostConnection();
    auto adopted = PgHandle::adopt(host.get());
    const QByteArray left = "DECLARE platformdb_" + QByteArray::number(quintptr(adopted.get()), 16) +
                            "_c1 CURSOR WITH HOLD FOR SELECT 1";
    ASSERT_TRUE(hostRuns(host.get(), left.constData()));
    for (const char* begin : {"SELECT 1", "BEGIN"}) {
        ASSERT_TRUE(hostRuns(host.get(), begin));
        auto rows =
            adopted->stream(QStringLiteral("SELECT x FROM generate_series(1, 3) x"), {}, nullptr, nullptr);
        EXPECT_EQ(readAll(*rows), (std::vector<std::int64_t>{1, 2, 3})) << begin;
    }
    EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_INTRANS);
    EXPECT_TRUE(hostRuns(host.get(), "COMMIT"));
}

// The label screen's statements on a host's connection are small selects read to their end: each waits
// for the server once, inside the host's transaction or not, its cursor closed along with the next one.
TEST_F(PgServerCursor, ASmallSelectOnAHostsConnectionWaitsForTheServerOnce) {
    DelayProxy proxy(m_db->uri(), 30);
    HostConn host(PQconnectdb(proxy.through(m_db->uri()).toUtf8().constData()));
    ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK) << PQerrorMessage(host.get());
    auto adopted = PgHandle::adopt(host.get());
    const auto tripsOfARead = [&] {
        const std::uint64_t before = proxy.roundTrips();
        auto rows = adopted->stream(QStringLiteral("SELECT x FROM generate_series(1, 10) x WHERE x > $1"),
                                    {Value::integer(0)}, nullptr, nullptr);
        EXPECT_EQ(readAll(*rows).size(), 10u);
        rows.reset();
        return proxy.roundTrips() - before;
    };
    tripsOfARead(); // prepared once, as any select is
    EXPECT_EQ(tripsOfARead(), 1u);
    EXPECT_EQ(tripsOfARead(), 1u);
    ASSERT_TRUE(hostRuns(host.get(), "BEGIN"));
    EXPECT_EQ(tripsOfARead(), 1u);
    EXPECT_EQ(tripsOfARead(), 1u);
    EXPECT_EQ(openCursors(*adopted), 0);
    EXPECT_TRUE(hostRuns(host.get(), "COMMIT"));
    // The last one read outside a transaction, then the handle let go inside the host's next: it is
    // closed then, and the host's transaction goes on.
    tripsOfARead();
    ASSERT_TRUE(hostRuns(host.get(), "BEGIN; INSERT INTO t VALUES (1)"));
    adopted.reset();
    PGresult* r = PQexec(host.get(), "SELECT count(*) FROM pg_cursors WHERE name <> ''");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "0");
    PQclear(r);
    EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_INTRANS);
    EXPECT_TRUE(hostRuns(host.get(), "COMMIT"));
    EXPECT_EQ(scalar(*m_conn, QStringLiteral("SELECT count(*) FROM t")), 1);
}

} // namespace
