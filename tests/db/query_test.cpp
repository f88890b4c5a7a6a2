/*
 * Drives a query from opening to closing against the fixture's 5000 rows: moving over fetched
 * rows, binding parameters, editing in memory and reporting errors. The queries find the fixture's
 * Database by alias and connect it on first use. Two tests go below the query to the connection's
 * counters, to show that a repeated statement is neither translated nor prepared again.
 */
#include "db/error.h"
#include "db/session.h"
#include "fixture.h"

using db::Query;
using db::Value;

TEST_F(DbFixture, NavigationOverFetchedRows) {
    std::unique_ptr<Query> q(
        makeQuery(QStringLiteral("select id, name from s.item where id <= 3 order by id")));
    q->open();
    EXPECT_TRUE(q->bof());
    EXPECT_FALSE(q->eof());
    QStringList seen;
    while (!q->eof()) {
        seen << q->field(QStringLiteral("NAME")).asText();
        q->next();
    }
    EXPECT_EQ(seen, (QStringList{"item 1", "item 2", "item 3"}));
    EXPECT_EQ(q->field(QStringLiteral("id")).asInteger(), 3); // stays on the last row
    // The next that reached eof did not leave row 3, so a single prior lands on 2.
    q->prior();
    EXPECT_EQ(q->field(0).asInteger(), 2);
    q->first();
    EXPECT_EQ(q->field(0).asInteger(), 1);
    // Moving back from the first row keeps no earlier row to show; it is what raises bof here.
    q->prior();
    EXPECT_TRUE(q->bof());
    q->last();
    EXPECT_EQ(q->field(0).asInteger(), 3);
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_EQ(q->fieldNames(), (QStringList{"ID", "NAME"}));
    EXPECT_THROW(q->field(QStringLiteral("missing")), db::Error);
}

TEST_F(DbFixture, EmptyResultIsEofAndBofWithNullFields) {
    std::unique_ptr<Query> q(makeQuery(QStringLiteral("select id from s.item where id < 0")));
    q->open();
    EXPECT_TRUE(q->isEmpty());
    EXPECT_TRUE(q->eof());
    EXPECT_TRUE(q->bof());
    EXPECT_TRUE(q->field(QStringLiteral("ID")).isNull());
    EXPECT_EQ(q->field(QStringLiteral("ID")).asInteger(), 0);
}

TEST_F(DbFixture, RowsComeOnDemand) {
    std::unique_ptr<Query> q(makeQuery(QStringLiteral("select id from s.item")));
    q->open();
    // Opening reads one row ahead, enough to tell an empty result from a filled one. The 100 rows
    // fetched next make 101.
    EXPECT_EQ(q->fetchedCount(), 1);
    EXPECT_TRUE(q->canFetchMore());
    EXPECT_EQ(q->fetchMore(100), 100);
    EXPECT_EQ(q->fetchedCount(), 101);
    // Positions count from 0, so 2999 is the row with id 3000. Asking for the record count then
    // reads the rest, which is why nothing is left to fetch afterwards.
    q->moveTo(2999);
    EXPECT_EQ(q->field(0).asInteger(), 3000);
    EXPECT_EQ(q->recordCount(), 5000);
    EXPECT_FALSE(q->canFetchMore());
}

TEST_F(DbFixture, OneNameIsOneValueAndTypedBinding) {
    std::unique_ptr<Query> q(makeQuery(QStringLiteral(
        "select count(*) n from s.item where id = :id or (id = :id + 1 and name = :name) or d = :d")));
    // Four placeholders but three names, since :id appears twice and takes one value. With 10
    // bound, the first condition finds row 10 and the second finds row 11 by id + 1 and its name,
    // giving 2; the date in 2000 matches nothing.
    EXPECT_EQ(q->params().count(), 3);
    q->setInteger(QStringLiteral("ID"), 10);
    q->setText(QStringLiteral("name"), QStringLiteral("item 11"));
    q->setDateTime(QStringLiteral("d"), db::toDayCount(QDateTime(QDate(2000, 1, 1), QTime(0, 0))));
    q->open();
    EXPECT_EQ(q->field(0).asInteger(), 2);
    q->close();
    // Only the date is set again; id and name keep their values over the close. The bound date
    // must compare equal to the stored blob, and as every row holds that date the count becomes
    // 5000.
    q->setDateTime(QStringLiteral("d"), db::toDayCount(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30))));
    q->open();
    EXPECT_EQ(q->field(0).asInteger(), 5000);
}

TEST_F(DbFixture, UnboundParameterIsAnErrorNotANull) {
    std::unique_ptr<Query> q(makeQuery(QStringLiteral("select id from s.item where id = :id")));
    EXPECT_THROW(q->open(), db::Error);
    // The failed open must leave the query closed, not half open.
    EXPECT_FALSE(q->active());
}

TEST_F(DbFixture, DatesReadAsDateTimes) {
    std::unique_ptr<Query> q(makeQuery(QStringLiteral("select d from s.item where id = 1")));
    q->open();
    // D is declared TEXT, so the DateTime type cannot come from the declared column type.
    EXPECT_EQ(q->field(0).type(), Value::Type::DateTime);
    EXPECT_EQ(q->field(0).asQDateTime(), QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
}

TEST_F(DbFixture, CachedUpdatesStayInMemory) {
    std::unique_ptr<Query> q(
        makeQuery(QStringLiteral("select id, name from s.item where id <= 2 order by id")));
    q->open();
    EXPECT_THROW(q->edit(), db::Error); // read-only unless cached updates are on
    q->close();
    // The switch is made while the query is closed, and the reopened result accepts the edit
    // refused above.
    q->setCachedUpdates(true);
    q->open();
    q->edit();
    q->setField(QStringLiteral("name"), Value::text(QStringLiteral("changed")));
    q->post();
    // Leaving the row and coming back shows that the posted value is kept with the fetched rows,
    // not just in an edit buffer. The second query reads the table itself and still finds the old
    // name.
    q->next();
    q->first();
    EXPECT_EQ(q->field(1).asText(), QStringLiteral("changed"));
    std::unique_ptr<Query> check(makeQuery(QStringLiteral("select name from s.item where id = 1")));
    check->open();
    EXPECT_EQ(check->field(0).asText(), QStringLiteral("item 1"));
}

TEST_F(DbFixture, RepeatedStatementsCostNoPrepare) {
    std::unique_ptr<Query> q(makeQuery(QStringLiteral("select name from s.item where id = :id")));
    q->setInteger(QStringLiteral("id"), 1);
    q->open();
    auto connection = database->connection();
    // The counters are read after the first open, which has already paid for one translation and
    // one prepare. The 48 runs that follow change only the bound value, so both counts must stand
    // still.
    const auto prepares = connection->prepareCount();
    const auto translations = connection->translateCount();
    for (int i = 2; i < 50; ++i) {
        q->close();
        q->setInteger(QStringLiteral("id"), i);
        q->open();
        EXPECT_EQ(q->field(0).asText(), QStringLiteral("item %1").arg(i));
    }
    EXPECT_EQ(connection->prepareCount(), prepares);
    EXPECT_EQ(connection->translateCount(), translations);
}

// Another connection adds a column under a cached select: SQLite prepares the statement again itself, the
// cache keeps it, and the cursor is described as the table is now as soon as it is handed out.
TEST_F(DbFixture, ACachedSelectFollowsItsChangedTableWithoutPreparingAgain) {
    auto connection = database->connection();
    const QString sql = QStringLiteral("select * from s.item where id = 1");
    // The returned cursor is dropped at once, so no read is in progress when the other connection
    // alters the table.
    connection->prepareSelect(sql, {});
    const auto prepares = connection->prepareCount();
    auto other = db::Connection::open(db::Session::defaultSession(), path, QString(), QString());
    other->executeRaw(QStringLiteral("ALTER TABLE \"S.ITEM\" ADD COLUMN EXTRA TEXT DEFAULT 'x'"));
    auto cursor = connection->prepareSelect(sql, {});
    // The fixture's four columns plus EXTRA make five, with the new one at index 4. The count is
    // checked before the first step because the description must already be current then.
    ASSERT_EQ(cursor->columnCount(), 5);
    EXPECT_EQ(cursor->columnName(4), QStringLiteral("EXTRA"));
    ASSERT_TRUE(cursor->step());
    EXPECT_EQ(cursor->column(1).asText(), QStringLiteral("item 1"));
    EXPECT_EQ(cursor->column(4).asText(), QStringLiteral("x"));
    EXPECT_FALSE(cursor->step());
    EXPECT_EQ(connection->prepareCount(), prepares);
}

TEST_F(DbFixture, ExecSqlChangesRowsAndReportsEngineErrorsWithOracleCodes) {
    std::unique_ptr<Query> q(makeQuery(QStringLiteral("update s.item set name = :n where id = 1")));
    q->setText(QStringLiteral("n"), QStringLiteral("renamed"));
    q->execSql();
    EXPECT_EQ(q->rowsAffected(), 1);
    std::unique_ptr<Query> bad(makeQuery(QStringLiteral("select * from s.missing")));
    try {
        bad->open();
        FAIL() << "no error";
    } catch (const db::Error& e) {
        // SQLite's own message for a missing table carries no Oracle code, so callers that look
        // for ORA-00942 depend on this prefix.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-00942"))) << e.message().toStdString();
    }
}
