// How commits reach the disk is the plant's choice, kept in the database as Oracle's COMMIT_WAIT: every
// connection that opens the file follows it, and anything but NOWAIT keeps the durable default.
#include "fixture.h"

#include <QString>

using db::Connection;

namespace {

int synchronousOf(Connection& c) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db::sqliteHandle(c), "PRAGMA synchronous", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, &sqlite3_finalize);
    return st && sqlite3_step(st.get()) == SQLITE_ROW ? sqlite3_column_int(st.get(), 0) : -1;
}

constexpr int kFull = 2;   // the log is synced at every commit
constexpr int kNormal = 1; // synced at checkpoints only

struct Choice {
    const char* what;
    const char* setUp; // SQLite text run on the file first
    int synchronous;
};

const Choice choices[] = {
    {"NoParameterTable", "", kFull},
    {"NoCommitWaitRow", "CREATE TABLE ORA_PARAMETER (NAME TEXT PRIMARY KEY, VALUE TEXT NOT NULL);", kFull},
    {"Wait",
     "CREATE TABLE ORA_PARAMETER (NAME TEXT PRIMARY KEY, VALUE TEXT NOT NULL);"
     "INSERT INTO ORA_PARAMETER VALUES ('COMMIT_WAIT', 'WAIT')",
     kFull},
    {"NoWait",
     "CREATE TABLE ORA_PARAMETER (NAME TEXT PRIMARY KEY, VALUE TEXT NOT NULL);"
     "INSERT INTO ORA_PARAMETER VALUES ('COMMIT_WAIT', 'NOWAIT')",
     kNormal},
    {"NoWaitInLowerCase",
     "CREATE TABLE ORA_PARAMETER (NAME TEXT PRIMARY KEY, VALUE TEXT NOT NULL);"
     "INSERT INTO ORA_PARAMETER VALUES ('commit_wait', 'nowait')",
     kNormal},
    {"AnUnknownValueKeepsTheDurableDefault",
     "CREATE TABLE ORA_PARAMETER (NAME TEXT PRIMARY KEY, VALUE TEXT NOT NULL);"
     "INSERT INTO ORA_PARAMETER VALUES ('COMMIT_WAIT', 'SOMETIMES')",
     kFull},
};

void PrintTo(const Choice& c, std::ostream* os) {
    *os << c.what;
}

class CommitWait : public DbFixture, public ::testing::WithParamInterface<Choice> {};

TEST_P(CommitWait, EveryConnectionFollowsThePlantsChoice) {
    if (*GetParam().setUp) {
        auto first = Connection::open(db::Session::defaultSession(), path, QString(), QString());
        first->executeRaw(QString::fromLatin1(GetParam().setUp));
    }
    auto a = Connection::open(db::Session::defaultSession(), path, QString(), QString());
    auto b = Connection::open(db::Session::defaultSession(), path, QString(), QString());
    EXPECT_EQ(synchronousOf(*a), GetParam().synchronous);
    EXPECT_EQ(synchronousOf(*b), GetParam().synchronous);
}

INSTANTIATE_TEST_SUITE_P(Choices, CommitWait, ::testing::ValuesIn(choices),
                         [](const auto& tested) { return std::string(tested.param.what); });

} // namespace
