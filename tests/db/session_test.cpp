/*
 * Covers the life of a connection: finding a Database by alias, logging in, lending the connection
 * to another Database through a handle, and closing. A Database that opened its connection owns
 * it, while one that attached a handle only borrows it, and the tests check what each side sees
 * when the other goes away. Failures are compared by message text through one helper.
 */
#include "db/error.h"
#include "fixture.h"

using db::Database;
using db::Query;
using db::Session;

namespace {
// Returns an empty string when nothing was thrown, so a missing error fails the comparison with
// the expected text. Exceptions of other types pass through to the test framework.
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        return e.message();
    }
    return {};
}
} // namespace

TEST_F(DbFixture, AliasIsCaseInsensitiveAndUnique) {
    EXPECT_EQ(Session::defaultSession().findDatabase(QStringLiteral("TEST_BASE")), database.get());
    Database other;
    // The fixture already holds this alias in another case, and both belong to the default
    // session.
    EXPECT_THROW(other.setDatabaseName(QStringLiteral("test_BASE")), db::Error);
}

TEST_F(DbFixture, AQueryWithoutADatabaseNameIsRefusedByName) {
    Query q;
    q.setSqlText(QStringLiteral("select count(*) from s.item"));
    EXPECT_EQ(errorOf([&] { q.open(); }), QStringLiteral("The query has no database name"));
    q.setDatabaseName(QStringLiteral("Unknown_Base"));
    // The message repeats the name as it was given, not folded to one case.
    EXPECT_EQ(errorOf([&] { q.open(); }), QStringLiteral("Unknown database: Unknown_Base"));
}

TEST_F(DbFixture, QueryOpeningAClosedDatabaseLogsInAndRunsAfterConnect) {
    int afterConnect = 0;
    database->setAfterConnect([&] { ++afterConnect; });
    std::unique_ptr<Query> q(makeQuery(QStringLiteral("select count(*) n from s.item")));
    q->open();
    EXPECT_TRUE(database->connected());
    // The query's open triggers the login, and the hook has run exactly once by the time it
    // returns.
    EXPECT_EQ(afterConnect, 1);
    EXPECT_EQ(q->field(QStringLiteral("N")).asInteger(), 5000);
}

TEST_F(DbFixture, FailingAfterConnectFailsTheLogin) {
    database->setAfterConnect(
        [] { throw db::Error(QStringLiteral("ORA-01979: missing or invalid password")); });
    EXPECT_EQ(errorOf([&] { database->open(); }), QStringLiteral("ORA-01979: missing or invalid password"));
    // The hook runs when the connection already exists, so its exception must also undo the login.
    EXPECT_FALSE(database->connected());
}

TEST_F(DbFixture, MissingFileIsAClearError) {
    database->setParams({QStringLiteral("SERVER NAME=") + dir.filePath(QStringLiteral("nothing.db"))});
    // SQLite by default creates a file that is not there; a wrong path must give this error
    // instead of an empty database.
    EXPECT_TRUE(errorOf([&] { database->open(); }).startsWith(QStringLiteral("ORA-12154")));
}

TEST_F(DbFixture, AttachDetachAndParameterListRules) {
    Database host;
    host.setDatabaseName(QStringLiteral("HOST"));
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    const db::Handle h = host.handle();

    int afterConnect = 0;
    database->setAfterConnect([&] { ++afterConnect; });
    database->attachHandle(h);
    EXPECT_TRUE(database->attached());
    EXPECT_EQ(afterConnect, 0); // an attach is no login
    // Parameters are locked while a borrowed connection is attached, just as after a login. The
    // same call succeeds below once the handle is detached.
    EXPECT_EQ(errorOf([&] { database->setParams({}); }),
              QStringLiteral("Cannot perform this operation on an open database"));

    std::unique_ptr<Query> q(makeQuery(QStringLiteral("select name from s.item where id = 2")));
    q->open();
    database->detachHandle();
    EXPECT_FALSE(q->active());     // closed with the connection it ran on
    EXPECT_TRUE(host.connected()); // the owner's connection stays open
    // This list names no file, and attaching still works because the connection comes with the
    // handle. The query closed by the detach can then be opened again as it is.
    database->setParams({QStringLiteral("LANGUAGE=2")});
    database->attachHandle(h);
    q->open();
    EXPECT_EQ(q->field(0).asText(), QStringLiteral("item 2"));
    q->close();
    database.reset(); // destroying the borrower never closes the owner's connection
    EXPECT_TRUE(host.connected());
}

TEST_F(DbFixture, HandlesOfOtherSessionsAndForgedValuesAreRefused) {
    Session other(QStringLiteral("Other"));
    Database foreign(nullptr, &other);
    foreign.setDatabaseName(QStringLiteral("F"));
    foreign.setParams({QStringLiteral("SERVER NAME=") + path});
    foreign.open();
    // The handle is valid and its owner is open; the session alone is the reason for refusal,
    // hence a message different from the one for invalid handles.
    EXPECT_EQ(errorOf([&] { database->attachHandle(foreign.handle()); }),
              QStringLiteral("Database handle owned by a different session"));
    EXPECT_FALSE(database->connected());

    // The last value is the address of a live Database. It must fail as invalid too, so a handle
    // cannot be just that object's address.
    for (db::Handle forged :
         {db::Handle(0), db::Handle(1), db::Handle(0xdeadbeef), reinterpret_cast<db::Handle>(&foreign)})
        EXPECT_TRUE(errorOf([&] {
                        database->attachHandle(forged);
                    }).startsWith(QStringLiteral("Invalid database handle")));

    // The value is taken while the owner is open; closing the owner ends its validity even though
    // the object still exists.
    const db::Handle stale = foreign.handle();
    foreign.close();
    EXPECT_TRUE(errorOf([&] {
                    database->attachHandle(stale);
                }).startsWith(QStringLiteral("Invalid database handle")));
}

TEST_F(DbFixture, OwnerClosingUnderABorrowerGivesNotConnected) {
    Database host;
    host.setDatabaseName(QStringLiteral("HOST"));
    host.setParams({QStringLiteral("SERVER NAME=") + path});
    host.open();
    database->attachHandle(host.handle());
    host.close();
    std::unique_ptr<Query> q(makeQuery(QStringLiteral("select 1 from s.item")));
    // The alias is still registered, so the query finds its Database and fails only on the lost
    // connection, with ORA-03114 and not as an unknown database.
    EXPECT_TRUE(errorOf([&] { q->open(); }).startsWith(QStringLiteral("ORA-03114")));
}

TEST_F(DbFixture, ClosingTheDatabaseClosesItsQueriesFirst) {
    std::unique_ptr<Query> a(makeQuery(QStringLiteral("select id from s.item")));
    std::unique_ptr<Query> b(makeQuery(QStringLiteral("select name from s.item")));
    int closed = 0;
    QObject::connect(a.get(), &Query::afterClose, [&] { ++closed; });
    QObject::connect(b.get(), &Query::afterClose, [&] { ++closed; });
    a->open();
    b->open();
    database->close();
    // Both queries still had rows to fetch when the database closed, and each must announce its
    // own closing once.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(a->active());
    EXPECT_FALSE(b->active());
}
