// The DATE columns of a database file hold dates only, whenever and however their table was made, while
// the file itself stays readable and writable by programs without the driver.
#include "db/error.h"
#include "fixture.h"

#include <memory>

namespace {

class DateColumns : public DbFixture {
protected:
    int execute(const QString& oracle, const QString& text = {}) {
        std::unique_ptr<db::Query> q(makeQuery(oracle));
        if (!text.isNull())
            q->setText(QStringLiteral("T"), text);
        q->execSql();
        return q->rowsAffected();
    }
    // The storage class of each value the connection sees, joined by ",".
    QString storedTypes(const QString& sqliteText) {
        sqlite3* raw = db::sqliteHandle(*database->connection());
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(raw, sqliteText.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK)
            << sqlite3_errmsg(raw);
        QStringList out;
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out.join(u',');
    }
};

// Tables made while the connection is open: ordinary, without rowid (found by their key), temporary.
TEST_F(DateColumns, TablesMadeAfterTheConnectionOpenedAreGuardedToo) {
    const struct {
        const char* ddl;
        const char* table;
    } cases[] = {
        {"CREATE TABLE \"S.LATER\"(K TEXT, N INTEGER, D DATE, E DATE)", "S.LATER"},
        {"CREATE TABLE \"S.KEYED\"(K TEXT, N INTEGER, D DATE, E DATE, PRIMARY KEY (N, K)) WITHOUT ROWID",
         "S.KEYED"},
        {"CREATE TEMP TABLE \"S.SCRATCH\"(K TEXT, N INTEGER, D DATE, E DATE)", "S.SCRATCH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        database->connection()->executeRaw(QString::fromUtf8(c.ddl));
        const QString table = QString::fromUtf8(c.table).toLower();
        execute(QStringLiteral("insert into %1 (k, n, d, e) values ('a', 1, :t, null)").arg(table),
                QStringLiteral("15/03/2024"));
        execute(QStringLiteral("update %1 set e = '16/03/24' where k = 'a'").arg(table));
        EXPECT_EQ(storedTypes(QStringLiteral("SELECT typeof(D) || ' ' || D || ',' || typeof(E) || ' ' || E "
                                             "FROM \"%1\"")
                                  .arg(QString::fromUtf8(c.table))),
                  QStringLiteral("blob 2024-03-15 00:00:00,blob 2024-03-16 00:00:00"));
        EXPECT_THROW(execute(QStringLiteral("update %1 set d = 'x'").arg(table)), db::Error);
    }
}

TEST_F(DateColumns, AGuardedWriteCountsTheRowsOfItsOwnStatement) {
    database->connection()->executeRaw(
        QStringLiteral("CREATE TABLE \"S.DAYS\"(ID INTEGER PRIMARY KEY, D DATE)"));
    EXPECT_EQ(execute(QStringLiteral("insert into s.days (id, d) values (1, '01/02/2024')")), 1);
    EXPECT_EQ(execute(QStringLiteral("insert into s.days (id, d) select id + 1, '02/02/2024' from s.days")),
              1);
    EXPECT_EQ(execute(QStringLiteral("update s.days set d = '03/02/2024'")), 2);
    EXPECT_EQ(storedTypes(QStringLiteral("SELECT typeof(D) FROM \"S.DAYS\"")), QStringLiteral("blob,blob"));
}

// The guards are the connection's own: nothing of them is in the file, so another program writes it
// without the driver's functions.
TEST_F(DateColumns, TheFileKeepsNoGuardOfTheDriver) {
    database->connection()->executeRaw(
        QStringLiteral("CREATE TABLE \"S.DAYS\"(ID INTEGER PRIMARY KEY, D DATE)"));
    execute(QStringLiteral("insert into s.days (id, d) values (1, '01/02/2024')"));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> other(raw, &sqlite3_close);
    sqlite3_busy_timeout(raw, 2000);
    EXPECT_EQ(sqlite3_exec(raw, "INSERT INTO \"S.DAYS\" VALUES (2, CAST('2024-02-02 00:00:00' AS BLOB))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(raw);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'", -1, &st,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);
}

} // namespace
