// A writer killed outright (SIGKILL: no clean-up runs) loses its open transaction and nothing else.
#include "fixture.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using db::Connection;

namespace {

constexpr int kRowsPerBatch = 50;
constexpr int kOpenBatch = 999;

std::shared_ptr<Connection> connect(const QString& path) {
    return Connection::open(db::Session::defaultSession(), path, QString(), QString());
}

void writeBatch(Connection& c, int batch) {
    c.executeRaw(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO \"S.BATCH\" SELECT %2, i, hex(randomblob(300)) FROM n")
            .arg(kRowsPerBatch)
            .arg(batch));
}

void tell(int fd, int value) {
    if (::write(fd, &value, sizeof value) != sizeof value)
        ::_exit(3);
}

// The writer: commits batches, telling each one after its commit. With `stopInside` it then opens a
// transaction big enough to spill into the log, says so and waits there to be killed; otherwise it goes on
// committing until it is killed. It ends with 4 when its connection does not sync as `synchronous` says.
[[noreturn]] void writer(const QString& path, int fd, bool stopInside, int synchronous) {
    try {
        auto c = connect(path);
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(db::sqliteHandle(*c), "PRAGMA synchronous", -1, &raw, nullptr);
        const bool syncs =
            raw && sqlite3_step(raw) == SQLITE_ROW && sqlite3_column_int(raw, 0) == synchronous;
        sqlite3_finalize(raw);
        if (!syncs)
            ::_exit(4);
        c->executeRaw(QStringLiteral("PRAGMA cache_size = 20"));
        for (int batch = 1;; ++batch) {
            if (stopInside && batch > 20) {
                c->executeRaw(QStringLiteral("BEGIN"));
                for (int i = 0; i < 40; ++i)
                    writeBatch(*c, kOpenBatch);
                tell(fd, -1);
                for (;;)
                    ::pause();
            }
            c->executeRaw(QStringLiteral("BEGIN"));
            writeBatch(*c, batch);
            c->executeRaw(QStringLiteral("COMMIT"));
            tell(fd, batch);
        }
    } catch (...) {
        ::_exit(2);
    }
}

struct Kill {
    const char* when;
    bool stopInside;
    int reportsBeforeKill; // used when the writer is killed while it goes on committing
};

void PrintTo(const Kill& k, std::ostream* os) {
    *os << k.when;
}

// With NOWAIT a commit is in the operating system's hands only: a killed program must lose nothing it
// committed either way (a power cut is another matter).
class KilledWriter : public DbFixture, public ::testing::WithParamInterface<std::tuple<Kill, const char*>> {
protected:
    const Kill& kill() const { return std::get<0>(GetParam()); }
};

TEST_P(KilledWriter, LosesOnlyItsOpenTransaction) {
    connect(path)->executeRaw(
        QStringLiteral("CREATE TABLE \"S.BATCH\" (BATCH INTEGER, N INTEGER, PAD TEXT);"
                       "CREATE TABLE ORA_PARAMETER (NAME TEXT PRIMARY KEY, VALUE TEXT NOT NULL);"
                       "INSERT INTO ORA_PARAMETER VALUES ('COMMIT_WAIT', '%1')")
            .arg(QString::fromLatin1(std::get<1>(GetParam()))));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        writer(path, fds[1], kill().stopInside, std::get<1>(GetParam()) == std::string("NOWAIT") ? 1 : 2);
    }
    ::close(fds[1]);
    int lastCommitted = 0;
    int reports = 0;
    int value = 0;
    while (::read(fds[0], &value, sizeof value) == sizeof value) {
        if (value < 0)
            break;
        lastCommitted = value;
        if (!kill().stopInside && ++reports == kill().reportsBeforeKill)
            break;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // What it told between the last read and the kill: a fast writer commits several batches meanwhile.
    while (value >= 0 && ::read(fds[0], &value, sizeof value) == sizeof value)
        if (value > 0)
            lastCommitted = value;
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
    ASSERT_GT(lastCommitted, 0);

    auto c = connect(path);
    auto check = c->prepareSelect(QStringLiteral("select * from pragma_integrity_check"), {});
    ASSERT_TRUE(check->step());
    EXPECT_EQ(check->column(0).asText(), QStringLiteral("ok"));
    check.reset();
    // Every batch is whole or absent; every one the writer saw committed is there, and at most the one it
    // committed but had no time to tell follows them.
    auto batches = c->prepareSelect(
        QStringLiteral("select batch, count(*) from s.batch group by batch order by batch"), {});
    int expected = 1;
    while (batches->step()) {
        const auto batch = batches->column(0).asInteger();
        EXPECT_EQ(batch, expected);
        EXPECT_EQ(batches->column(1).asInteger(), kRowsPerBatch) << "batch " << batch;
        ++expected;
    }
    if (kill().stopInside) {
        EXPECT_EQ(expected - 1, lastCommitted);
    }
    EXPECT_GE(expected - 1, lastCommitted);
    EXPECT_LE(expected - 1, lastCommitted + 1);
    EXPECT_LT(expected - 1, kOpenBatch);
}

const Kill kills[] = {
    {"inside_a_transaction", true, 0},
    {"while_committing", false, 30},
};

INSTANTIATE_TEST_SUITE_P(Writers, KilledWriter,
                         ::testing::Combine(::testing::ValuesIn(kills), ::testing::Values("WAIT", "NOWAIT")),
                         [](const auto& tested) {
                             return std::string(std::get<0>(tested.param).when) + "_commit_" +
                                    std::get<1>(tested.param);
                         });

} // namespace
