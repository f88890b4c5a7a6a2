// What a select's result looks like beside its values, on each engine: its columns' names as the plant's
// database reports them, and the rows of temporary tables, each connection's own.
#include "db/error.h"
#include "engine_fixture.h"

#include <limits>

namespace {

class Results : public EngineTest {
protected:
    QStringList names(const QString& oracle) {
        db::Query q;
        q.setDatabaseName(QStringLiteral("Engine_Base"));
        q.setSqlText(oracle);
        q.open();
        return q.fieldNames();
    }
};

// Upper case unless quoted, the text of an expression without an alias, whatever the engine does with
// aliases (the server folds them to lower case and cuts them at 63 bytes).
TEST_P(Results, ColumnsAreNamedAsOracleNamesThem) {
    const QString longExpression =
        QStringLiteral("'ABCDEFGHIJKLMNOPQRSTUVWXYZ'||'ABCDEFGHIJKLMNOPQRSTUVWXYZ'||'ÇÃO'");
    const QString longAlias =
        QStringLiteral("A234567890123456789012345678901234567890123456789012345678901234567890");
    const struct {
        QString oracle;
        QStringList expected;
    } cases[] = {
        {QStringLiteral(
             "select dummy, dummy x, dummy as \"Misto\", 1 + 1, t.dummy, nvl(null, 1) from dual t"),
         {QStringLiteral("DUMMY"), QStringLiteral("X"), QStringLiteral("Misto"), QStringLiteral("1+1"),
          QStringLiteral("DUMMY"), QStringLiteral("NVL(NULL,1)")}},
        {QStringLiteral(
             "select 'abcdefghijklmnopqrstuvwxyz' || 'abcdefghijklmnopqrstuvwxyz' || 'ção' from dual"),
         {longExpression}},
        {QStringLiteral("select 1 ") + longAlias.toLower() + QStringLiteral(" from dual"), {longAlias}},
        {QStringLiteral("select * from (select dummy \"Misto\", 2 y, nvl(null, 1) from dual)"),
         {QStringLiteral("Misto"), QStringLiteral("Y"), QStringLiteral("NVL(NULL,1)")}},
        {QStringLiteral("select d.*, 3 z from (select 'a' || 'b' from dual) d"),
         {QStringLiteral("'A'||'B'"), QStringLiteral("Z")}},
        {QStringLiteral("select 1 a from dual union all select 2 b from dual"), {QStringLiteral("A")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(c.oracle), c.expected) << c.oracle.toStdString();
}

// A statement run again keeps its columns' names, whatever the values bound.
TEST_P(Results, ColumnsKeepTheirNamesRunAfterRun) {
    raw(QStringLiteral("CREATE TABLE T_NOMES (A INTEGER, B TEXT)"),
        QStringLiteral("CREATE TABLE t_nomes (a numeric, b varchar)"));
    const QString sql = QStringLiteral("select t.*, :v \"Valor\", b || 'x' from t_nomes t");
    const QStringList before{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Valor"),
                             QStringLiteral("B||'X'")};
    db::Query q;
    q.setDatabaseName(QStringLiteral("Engine_Base"));
    q.setSqlText(sql);
    const db::Value values[] = {db::Value::integer(1), db::Value::text(QStringLiteral("um")),
                                db::Value::integer(2), db::Value::floating(0.5)};
    for (const db::Value& v : values) {
        q.close();
        q.paramByName(QStringLiteral("v")).value = v;
        q.paramByName(QStringLiteral("v")).bound = true;
        q.open();
        EXPECT_EQ(q.fieldNames(), before) << describe(v).toStdString();
        EXPECT_EQ(q.fieldIndex(QStringLiteral("valor")), 2);
        EXPECT_EQ(q.fieldIndex(QStringLiteral("VALORES")), -1);
    }
}

// A table that gains a column under a statement run before: the statement's names follow it.
TEST_P(Results, ColumnsFollowATableThatChangedThem) {
    const QString table = QStringLiteral("CREATE TABLE t_forma (a numeric); INSERT INTO t_forma VALUES (1)");
    raw(table, table);
    db::Query q;
    q.setDatabaseName(QStringLiteral("Engine_Base"));
    q.setSqlText(QStringLiteral("select f.*, 'z' \"Fim\" from t_forma f"));
    q.open();
    EXPECT_EQ(q.fieldNames(), (QStringList{QStringLiteral("A"), QStringLiteral("Fim")}));
    q.close();
    db::Database other;
    other.setDatabaseName(QStringLiteral("Engine_Other"));
    other.setParams({QStringLiteral("SERVER NAME=") + serverName()});
    other.connection()->executeRaw(QStringLiteral("ALTER TABLE t_forma ADD COLUMN b varchar DEFAULT 'x'"));
    q.open();
    EXPECT_EQ(q.fieldNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Fim")}));
    EXPECT_EQ(q.field(QStringLiteral("b")).asText(), QStringLiteral("x"));
    EXPECT_EQ(q.field(QStringLiteral("fim")).asText(), QStringLiteral("z"));
}

// A select run before, again after its table changed its columns, by this connection or another: named and
// valued as the table is now, or refused as Oracle refuses a column or table that is gone.
TEST_P(Results, ColumnsFollowEveryChangeOfTheirTable) {
    const struct {
        QString select;
        // DDL both engines read alike, each followed by the select's first row (or error) after it
        std::vector<std::pair<QString, QString>> changes;
    } cases[] = {
        {QStringLiteral("select * from t_forma"),
         {{QStringLiteral("ALTER TABLE t_forma ADD COLUMN c varchar DEFAULT 'x'"),
           QStringLiteral("A=i:1 B='b' C='x'")},
          {QStringLiteral("ALTER TABLE t_forma DROP COLUMN a"), QStringLiteral("B='b' C='x'")},
          {QStringLiteral("ALTER TABLE t_forma RENAME COLUMN b TO d"), QStringLiteral("D='b' C='x'")}}},
        {QStringLiteral("select f.*, 'z' \"Fim\" from t_forma f where a = 2"),
         {{QStringLiteral("ALTER TABLE t_forma ADD COLUMN c varchar"),
           QStringLiteral("A B C Fim (no row)")}}},
        {QStringLiteral("select a, b from t_forma"),
         {{QStringLiteral("ALTER TABLE t_forma DROP COLUMN b"), QStringLiteral("ORA-00904")},
          {QStringLiteral("ALTER TABLE t_forma ADD COLUMN b varchar DEFAULT 'c'"),
           QStringLiteral("A=i:1 B='c'")}}},
        {QStringLiteral("select * from t_forma"),
         {{QStringLiteral("DROP TABLE t_forma"), QStringLiteral("ORA-00942")},
          {QStringLiteral("CREATE TABLE t_forma (z varchar); INSERT INTO t_forma VALUES ('novo')"),
           QStringLiteral("Z='novo'")}}},
    };
    const auto firstRow = [](db::Query& q) {
        q.close();
        try {
            q.open();
        } catch (const db::Error& e) {
            return e.message().left(9);
        }
        QStringList shown;
        for (int i = 0; i < q.fieldCount(); ++i)
            shown << (q.eof() ? q.fieldNames().at(i) : q.fieldNames().at(i) + u'=' + describe(q.field(i)));
        return shown.join(u' ') + (q.eof() ? QStringLiteral(" (no row)") : QString());
    };
    for (const bool byOther : {true, false}) {
        for (const auto& c : cases) {
            const QString table =
                QStringLiteral("DROP TABLE IF EXISTS t_forma; CREATE TABLE t_forma (a numeric, b varchar); "
                               "INSERT INTO t_forma VALUES (1, 'b')");
            raw(table, table);
            // Opened after the table is made: SQLite compiles an ALTER TABLE against the tables as the
            // connection last read them.
            db::Database other;
            other.setDatabaseName(QStringLiteral("Engine_Other"));
            other.setParams({QStringLiteral("SERVER NAME=") + serverName()});
            db::Query q;
            q.setDatabaseName(QStringLiteral("Engine_Base"));
            q.setSqlText(c.select);
            EXPECT_FALSE(firstRow(q).startsWith(QLatin1String("ORA-"))) << c.select.toStdString();
            for (const auto& [change, expected] : c.changes) {
                (byOther ? other.connection() : connection())->executeRaw(change);
                EXPECT_EQ(firstRow(q), expected)
                    << c.select.toStdString() << " after " << change.toStdString()
                    << (byOther ? " by another connection" : "");
            }
        }
    }
}

// Oracle's global temporary tables: the definition is the database's, the rows each connection's own.
TEST_P(Results, TemporaryTablesHoldEachConnectionsOwnRows) {
    raw(QStringLiteral("CREATE TABLE ORA_TEMPORARY_TABLE (NAME TEXT PRIMARY KEY, COLUMNS TEXT NOT NULL);"
                       "INSERT INTO ORA_TEMPORARY_TABLE VALUES ('KORVA.SESSAO', 'NOME TEXT NOT NULL, "
                       "VALOR REAL, DIA DATE')"),
        QStringLiteral("CREATE SCHEMA korva;"
                       "CREATE TABLE public.ora_temporary_table (name varchar PRIMARY KEY, columns varchar "
                       "NOT NULL);"
                       "INSERT INTO public.ora_temporary_table VALUES ('KORVA.SESSAO', 'NOME TEXT NOT "
                       "NULL, VALOR REAL, DIA DATE')"));
    db::Database other;
    other.setDatabaseName(QStringLiteral("Engine_Other"));
    other.setParams({QStringLiteral("SERVER NAME=") + serverName()});
    const auto insert = [](const QString& alias) {
        db::Query q;
        q.setDatabaseName(alias);
        q.setSqlText(QStringLiteral("insert into korva.sessao (nome, valor, dia) values (:n, :v, sysdate)"));
        q.setText(QStringLiteral("n"), alias);
        q.setFloat(QStringLiteral("v"), 0.1);
        q.execSql();
    };
    insert(QStringLiteral("Engine_Base"));
    insert(QStringLiteral("Engine_Other"));
    insert(QStringLiteral("Engine_Other"));
    EXPECT_EQ(rows(QStringLiteral("select nome || ' ' || valor from korva.sessao")),
              QStringLiteral("'Engine_Base .1'"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from korva.sessao where dia is not null")),
              QStringLiteral("i:1"));
    db::Query q;
    q.setDatabaseName(QStringLiteral("Engine_Other"));
    q.setSqlText(QStringLiteral("select count(*) from korva.sessao"));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2);
}

// A number Oracle's NUMBER cannot hold fails the statement that reads it, as Oracle's numeric overflow,
// on every engine; the largest it holds reads as itself.
TEST_P(Results, NumbersBeyondOraclesNumberAreItsNumericOverflow) {
    raw(QStringLiteral("CREATE TABLE T (K INTEGER, N REAL);"
                       "INSERT INTO T VALUES (1, 1e300), (2, 9e999), (3, -9e999), (4, 1e126), (5, 9.5e125)"),
        QStringLiteral("CREATE TABLE t (k integer, n numeric);"
                       "INSERT INTO t VALUES (1, 1e300), (2, 'Infinity'), (3, '-Infinity'), (4, 1e126), "
                       "(5, 9.5e125), (6, 'NaN')"));
    const auto reads = [](const QString& oracle, const std::vector<std::pair<QString, db::Value>>& params) {
        db::Query q;
        q.setDatabaseName(QStringLiteral("Engine_Base"));
        q.setSqlText(oracle);
        for (const auto& [name, value] : params) {
            db::Param& p = q.paramByName(name);
            p.value = value;
            p.bound = true;
        }
        try {
            q.open();
            q.recordCount();
            return QStringLiteral("read");
        } catch (const db::Error& e) {
            return e.message();
        }
    };
    const QString overflow = QStringLiteral("ORA-01426: numeric overflow");
    for (int k : {1, 2, 3, 4, 6}) {
        if (k == 6 && !onPostgres())
            continue; // the file keeps no NaN: SQLite stores it as NULL
        EXPECT_EQ(reads(QStringLiteral("select n from t where k = :k"),
                        {{QStringLiteral("k"), db::Value::integer(k)}}),
                  overflow)
            << k;
    }
    EXPECT_EQ(reads(QStringLiteral("select n + n from t where k = 5"), {}), overflow);
    db::Query largest;
    largest.setDatabaseName(QStringLiteral("Engine_Base"));
    largest.setSqlText(QStringLiteral("select n from t where k = 5"));
    largest.open();
    EXPECT_DOUBLE_EQ(largest.field(0).asFloat(), 9.5e125);
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), 1e200})
        EXPECT_EQ(
            reads(QStringLiteral("select :v from dual"), {{QStringLiteral("v"), db::Value::floating(v)}}),
            overflow)
            << v;
}

INSTANTIATE_TEST_SUITE_P(Engines, Results, ::testing::Values(Engine::Sqlite, Engine::Postgres), engineName);

} // namespace
