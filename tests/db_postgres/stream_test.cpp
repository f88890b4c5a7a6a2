// A select whose rows arrive as they are read: what the connection does meanwhile, and how a stream ends
// early, fails halfway or waits too long.
#include "error.h"
#include "pg_test_server.h"
#include "postgres/pg_handle.h"
#include "server_limits.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using db::Value;
using db::postgres::PgHandle;

class PgStream : public ::testing::Test {
protected:
    void SetUp() override {
        m_db = std::make_unique<pgtest::ScratchDatabase>(QStringLiteral("stream"));
        m_conn = PgHandle::open(m_db->uri(), {}, {}, db::ServerLimits{10, 2000, 30000});
    }
    db::CursorPtr stream(const QString& sql, const std::vector<Value>& args = {}) {
        return m_conn->stream(sql, args, nullptr, nullptr);
    }
    std::int64_t scalar(const QString& sql) {
        auto c = m_conn->select(sql, {});
        EXPECT_TRUE(c->step());
        return c->column(0).asInteger();
    }

    std::unique_ptr<pgtest::ScratchDatabase> m_db;
    std::unique_ptr<PgHandle> m_conn;
};

TEST_F(PgStream, AStatementRunMeanwhileLeavesTheStreamItsRowsInOrder) {
    auto rows = stream(QStringLiteral("SELECT x FROM generate_series(1, 5000) x ORDER BY x"));
    ASSERT_TRUE(rows->step());
    EXPECT_EQ(rows->columnName(0), QStringLiteral("X"));
    EXPECT_EQ(rows->column(0).asInteger(), 1);
    // The connection is wanted by another statement: the stream's rest is read first.
    EXPECT_EQ(scalar(QStringLiteral("SELECT 42")), 42);
    auto second = stream(QStringLiteral("SELECT x FROM generate_series(1, 3) x"));
    std::int64_t expected = 2, count = 1;
    while (rows->step()) {
        EXPECT_EQ(rows->column(0).asInteger(), expected++);
        ++count;
    }
    EXPECT_EQ(count, 5000);
    std::int64_t secondSum = 0;
    while (second->step())
        secondSum += second->column(0).asInteger();
    EXPECT_EQ(secondSum, 6);
}

TEST_F(PgStream, AStreamLeftEarlyIsStoppedAndTheConnectionAnswersAtOnce) {
    {
        auto rows = stream(QStringLiteral("SELECT x, repeat('x', 1000) FROM generate_series(1, 10000000) x"));
        ASSERT_TRUE(rows->step());
        ASSERT_TRUE(rows->step());
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(scalar(QStringLiteral("SELECT 7")), 7);
    EXPECT_LT(clock.elapsed(), 5000) << "the server sent the ten million rows instead of stopping";
    EXPECT_FALSE(m_conn->inTransaction());
}

TEST_F(PgStream, AFailureHalfwayComesAfterTheRowsBeforeItWhetherReadOrSettled) {
    for (const bool settled : {false, true}) {
        auto rows = stream(QStringLiteral("SELECT 10 / (5 - x) FROM generate_series(1, 9) x"));
        if (settled) {
            EXPECT_EQ(scalar(QStringLiteral("SELECT 1")), 1);
        }
        int read = 0;
        QString code;
        try {
            while (rows->step())
                ++read;
        } catch (const db::Error& e) {
            code = e.code();
        }
        EXPECT_EQ(read, 4) << settled;
        EXPECT_EQ(code, QStringLiteral("ORA-01476")) << settled;
        EXPECT_FALSE(rows->step());
        EXPECT_EQ(scalar(QStringLiteral("SELECT 2")), 2) << settled;
    }
}

TEST_F(PgStream, AStreamReadSlowlyOutlivesTheStatementTimeOutButAWaitForARowDoesNot) {
    m_conn = PgHandle::open(m_db->uri(), {}, {}, db::ServerLimits{10, 2000, 300});
    {
        auto rows = stream(QStringLiteral("SELECT x FROM generate_series(1, 3) x"));
        ASSERT_TRUE(rows->step());
        QThread::msleep(500); // an operator looking at the first rows
        int rest = 0;
        while (rows->step())
            ++rest;
        EXPECT_EQ(rest, 2);
    }
    auto slow = stream(
        QStringLiteral("SELECT x FROM generate_series(1, 3) x WHERE x < 3 OR pg_sleep(5) IS NOT NULL"));
    QElapsedTimer clock;
    clock.start();
    QString code;
    try {
        while (slow->step()) {
        }
    } catch (const db::Error& e) {
        code = e.code();
    }
    EXPECT_EQ(code, QStringLiteral("ORA-01013"));
    EXPECT_LT(clock.elapsed(), 3000);
    // The server's own bound is back for the next statement.
    auto shown = m_conn->select(QStringLiteral("SHOW statement_timeout"), {});
    ASSERT_TRUE(shown->step());
    EXPECT_EQ(shown->column(0).asText(), QStringLiteral("300ms"));
}

TEST_F(PgStream, InsideATransactionAFailureKeepsItUsable) {
    m_conn->executeRaw(QStringLiteral("BEGIN"));
    m_conn->execute(QStringLiteral("CREATE TABLE t (x int)"), {});
    EXPECT_THROW(
        {
            auto rows = stream(QStringLiteral("SELECT 1 / (2 - x) FROM generate_series(1, 3) x"));
            while (rows->step()) {
            }
        },
        db::Error);
    m_conn->execute(QStringLiteral("INSERT INTO t VALUES (1)"), {});
    m_conn->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t")), 1);
}

} // namespace
