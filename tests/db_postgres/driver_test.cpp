// The PostgreSQL driver against the test run's own server.
#include "error.h"
#include "pg_test_server.h"
#include "postgres/pg_handle.h"
#include "value_print.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using db::Value;
using db::postgres::PgHandle;

struct PGconnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using HostConn = std::unique_ptr<PGconn, PGconnDeleter>;

class PgDriver : public ::testing::Test {
protected:
    void SetUp() override {
        m_db = std::make_unique<pgtest::ScratchDatabase>(QStringLiteral("driver"));
        m_conn = PgHandle::open(m_db->uri(), {}, {});
    }

    QString errorOf(const QString& sql, const std::vector<Value>& args = {}) {
        try {
            m_conn->execute(sql, args);
        } catch (const db::Error& e) {
            return e.message();
        }
        return QStringLiteral("<no error>");
    }

    Value scalar(const QString& sql, const std::vector<Value>& args = {}) {
        auto c = m_conn->select(sql, args);
        EXPECT_TRUE(c->step()) << sql.toStdString();
        return c->column(0);
    }

    HostConn hostConnection() {
        HostConn h(PQconnectdb(m_db->uri().toUtf8().constData()));
        EXPECT_EQ(PQstatus(h.get()), CONNECTION_OK) << PQerrorMessage(h.get());
        return h;
    }

    std::unique_ptr<pgtest::ScratchDatabase> m_db;
    std::unique_ptr<PgHandle> m_conn;
};

TEST_F(PgDriver, ReadsEachServerTypeAsTheModulesValue) {
    const struct {
        const char* expression;
        Value expected;
    } cases[] = {
        {"12::numeric", Value::integer(12)},
        {"12.50::numeric(10,2)", Value::floating(12.5)},
        {"-0.001::numeric", Value::floating(-0.001)},
        {"12345678901234567890::numeric", Value::floating(12345678901234567890.0)},
        {"7::int2", Value::integer(7)},
        {"-70000::int4", Value::integer(-70000)},
        {"9000000000::int8", Value::integer(9000000000)},
        {"0.1::float8", Value::floating(0.1)},
        {"'fígado'::varchar(20)", Value::text(QStringLiteral("fígado"))},
        {"'ab'::char(4)", Value::text(QStringLiteral("ab  "))},
        {"''::text", Value()},
        {"NULL::numeric", Value()},
        {"true", Value::integer(1)},
        {"date '1899-12-30'", Value::dateTime(0.0)},
        {"timestamp '2025-03-15 12:00:00'", Value::dateTime(45731.5)},
        {"timestamp '1850-01-01 06:00:00'", Value::dateTime(-18259.75)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1").arg(QString::fromUtf8(c.expression))), c.expected)
            << c.expression;
}

TEST_F(PgDriver, ParametersTravelTypedAndComeBackTheSame) {
    const QDateTime when(QDate(2025, 3, 17), QTime(14, 30, 5));
    const struct {
        Value in;
        Value out;
        const char* type;
    } cases[] = {
        {Value::text(QStringLiteral("fígado")), Value::text(QStringLiteral("fígado")), "text"},
        {Value::text(QString()), Value(), "text"},
        {Value::integer(42), Value::integer(42), "numeric"},
        {Value::floating(0.1), Value::floating(0.1), "numeric"},
        {Value::floating(-1234.5678), Value::floating(-1234.5678), "numeric"},
        {Value::dateTime(when), Value::dateTime(when), "timestamp without time zone"},
    };
    for (const auto& c : cases) {
        auto cur = m_conn->select(QStringLiteral("SELECT $1, pg_typeof($1)::text"), {c.in});
        ASSERT_TRUE(cur->step());
        EXPECT_EQ(cur->column(0), c.out) << c.type;
        EXPECT_EQ(cur->column(1).asText(), QLatin1String(c.type));
        EXPECT_FALSE(cur->step());
    }
}

// A file compares such a text whole and finds nothing; the server would take it up to the NUL.
TEST_F(PgDriver, ATextWithANulIsRefusedRatherThanCutShort) {
    m_conn->execute(QStringLiteral("CREATE TABLE caixa (numero text)"), {});
    m_conn->execute(QStringLiteral("INSERT INTO caixa VALUES ('25031001061')"), {});
    for (const QString& sql : {QStringLiteral("SELECT count(*) FROM caixa WHERE numero = $1"),
                               QStringLiteral("INSERT INTO caixa VALUES ($1)")}) {
        try {
            m_conn->execute(sql,
                            {Value::text(QStringLiteral("25031001061") + QChar(0) + QStringLiteral("9"))});
            ADD_FAILURE() << "ran: " << sql.toStdString();
        } catch (const db::Error& e) {
            EXPECT_EQ(e.code(), QLatin1String("ORA-00911")) << e.message().toStdString();
        }
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM caixa")).asInteger(), 1);
}

TEST_F(PgDriver, PreparesEachStatementOncePerConnectionUnderItsOwnNames) {
    const QString sql = QStringLiteral("SELECT $1::numeric + 1 AS next_value");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(scalar(sql, {Value::integer(i)}), Value::integer(i + 1));
    EXPECT_EQ(m_conn->prepareCount(), 1u);
    auto cur = m_conn->select(sql, {Value::integer(1)});
    EXPECT_EQ(cur->columnName(0), QStringLiteral("NEXT_VALUE"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE name LIKE "
                                    "'platformdb\\_%' AND statement = $1"),
                     {Value::text(sql)}),
              Value::integer(1));
}

TEST_F(PgDriver, ServerErrorsCarryTheOracleCode) {
    m_conn->executeRaw(
        QStringLiteral("CREATE TABLE caixa (numero numeric PRIMARY KEY, peso numeric NOT NULL)"));
    m_conn->execute(QStringLiteral("INSERT INTO caixa VALUES ($1, $2)"),
                    {Value::integer(1), Value::floating(2.5)});
    const struct {
        const char* sql;
        const char* code;
    } cases[] = {
        {"INSERT INTO caixa VALUES (1, 1)", "ORA-00001"},
        {"INSERT INTO caixa VALUES (2, NULL)", "ORA-01400"},
        {"SELECT * FROM caixa_inexistente", "ORA-00942"},
        {"SELECT coluna_inexistente FROM caixa", "ORA-00904"},
        {"SELEC 1", "ORA-00900"},
        {"SELECT 1 / 0", "ORA-01476"},
        {"SELECT '12x'::numeric", "ORA-01722"},
    };
    for (const auto& c : cases) {
        const QString msg = errorOf(QLatin1String(c.sql));
        EXPECT_TRUE(msg.startsWith(QLatin1String(c.code))) << c.sql << ": " << msg.toStdString();
    }
}

// Rows copied into a table read back as they were, the characters COPY's text format gives a meaning of
// its own among them; an empty text is a NULL, as Oracle keeps it. A NUL, which no server text holds,
// fails the whole COPY: no row of it is kept.
TEST_F(PgDriver, CopiedRowsReadBackAsTheyWere) {
    m_conn->executeRaw(QStringLiteral("CREATE TABLE copiada (n integer, v text, w text)"));
    const QStringList texts = {
        "back\\slash", "tab\there", "new\nline",  "carriage\rreturn",           "\\N", "\\.",
        "trailing\\",  "\\t",       "a\r\n\\\tb", "fígado 箱 \xF0\x9F\x90\x84", ""};
    QList<QStringList> rows;
    for (int i = 0; i < texts.size(); ++i)
        rows.append({texts.at(i), QString::number(i), QStringLiteral("\\")}); // each line starts with it
    m_conn->copyRows(QStringLiteral("copiada"), {"v", "n", "w"}, rows);
    for (int i = 0; i < texts.size(); ++i) {
        const Value expected = texts.at(i).isEmpty() ? Value() : Value::text(texts.at(i));
        EXPECT_EQ(scalar(QStringLiteral("SELECT v FROM copiada WHERE n = $1"), {Value::integer(i)}), expected)
            << "row " << i;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM copiada WHERE w = '\\'")),
              Value::integer(texts.size()));

    const QList<QStringList> withNul = {{"fine", "100", "x"},
                                        {QStringLiteral("a") + QChar(0) + u'b', "101", "x"}};
    EXPECT_THROW(m_conn->copyRows(QStringLiteral("copiada"), {"v", "n", "w"}, withNul), db::Error);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM copiada WHERE n >= 100")), Value::integer(0));
}

TEST_F(PgDriver, AFailingStatementLeavesTheHostsTransactionUsable) {
    m_conn->executeRaw(QStringLiteral("CREATE TABLE caixa (numero numeric PRIMARY KEY)"));
    HostConn host = hostConnection();
    auto adopted = PgHandle::adopt(host.get());
    PQclear(PQexec(host.get(), "BEGIN"));
    adopted->execute(QStringLiteral("INSERT INTO caixa VALUES ($1)"), {Value::integer(1)});
    EXPECT_THROW(adopted->execute(QStringLiteral("INSERT INTO caixa VALUES ($1)"), {Value::integer(1)}),
                 db::Error);
    EXPECT_THROW(
        adopted->execute(QStringLiteral("INSERT INTO tabela_inexistente VALUES ($1)"), {Value::integer(2)}),
        db::Error);
    adopted->execute(QStringLiteral("INSERT INTO caixa VALUES ($1)"), {Value::integer(3)});
    EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_INTRANS);
    PGresult* commit = PQexec(host.get(), "COMMIT");
    EXPECT_EQ(PQresultStatus(commit), PGRES_COMMAND_OK);
    EXPECT_STREQ(PQcmdStatus(commit), "COMMIT");
    PQclear(commit);
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM caixa")),
              Value::text(QStringLiteral("1,3")));
}

// Another session adds a column under a prepared select: the next run reads the table as it is now, in
// a transaction or not, and the transaction stays usable.
TEST_F(PgDriver, APreparedSelectFollowsATableThatChangedItsColumns) {
    m_conn->executeRaw(QStringLiteral("CREATE TABLE forma (a numeric); INSERT INTO forma VALUES (1)"));
    const QString sql = QStringLiteral("SELECT * FROM forma WHERE a = $1");
    const auto columns = [&] {
        auto c = m_conn->select(sql, {Value::integer(1)});
        QStringList names;
        for (int i = 0; i < c->columnCount(); ++i)
            names << c->columnName(i);
        EXPECT_TRUE(c->step());
        names << c->column(c->columnCount() - 1).asText();
        return names;
    };
    EXPECT_EQ(columns(), (QStringList{QStringLiteral("A"), QStringLiteral("1")}));
    HostConn other = hostConnection();
    PQclear(PQexec(other.get(), "ALTER TABLE forma ADD COLUMN b varchar DEFAULT 'x'"));
    EXPECT_EQ(columns(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("x")}));
    PQclear(PQexec(other.get(), "ALTER TABLE forma ADD COLUMN c varchar DEFAULT 'y'"));
    m_conn->executeRaw(QStringLiteral("BEGIN"));
    EXPECT_EQ(columns(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("y")}));
    EXPECT_TRUE(m_conn->inTransaction());
    EXPECT_EQ(m_conn->execute(QStringLiteral("INSERT INTO forma (a) VALUES ($1)"), {Value::integer(2)}), 1);
    m_conn->executeRaw(QStringLiteral("COMMIT"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM forma")), Value::integer(2));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE statement = $1"),
                     {Value::text(sql)}),
              Value::integer(1));
}

TEST_F(PgDriver, AnAdoptedConnectionIsLetGoOpenWithoutOurStatements) {
    HostConn host = hostConnection();
    {
        auto adopted = PgHandle::adopt(host.get());
        EXPECT_TRUE(adopted->adopted());
        EXPECT_EQ(adopted->execute(QStringLiteral("SELECT $1::numeric"), {Value::integer(1)}), 1);
    }
    ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK);
    PGresult* r = PQexec(host.get(), "SELECT count(*) FROM pg_prepared_statements");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "0");
    PQclear(r);
    EXPECT_THROW(PgHandle::adopt(nullptr), db::Error);
}

TEST_F(PgDriver, OwnConnectionsPlanOnceForEveryValueAdoptedOnesAsTheHostSetThem) {
    const QString lookup = QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = $1");
    const char* plans = "SELECT sum(generic_plans)::int, sum(custom_plans)::int FROM pg_prepared_statements "
                        "WHERE statement LIKE 'SELECT count(*) FROM pg_class%'";
    for (const char* name : {"pg_class", "pg_proc"})
        m_conn->select(lookup, {Value::text(QString::fromLatin1(name))})->step();
    auto own = m_conn->select(QString::fromLatin1(plans), {});
    ASSERT_TRUE(own->step());
    EXPECT_EQ(own->column(0), Value::integer(2));
    EXPECT_EQ(own->column(1), Value::integer(0));

    HostConn host = hostConnection();
    auto adopted = PgHandle::adopt(host.get());
    for (const char* name : {"pg_class", "pg_proc"})
        adopted->select(lookup, {Value::text(QString::fromLatin1(name))})->step();
    auto theirs = adopted->select(QString::fromLatin1(plans), {});
    ASSERT_TRUE(theirs->step());
    EXPECT_EQ(theirs->column(0), Value::integer(0));
    EXPECT_EQ(theirs->column(1), Value::integer(2));
}

TEST_F(PgDriver, LoginsAreCheckedByTheServer) {
    pgtest::adminExec(m_db->uri(), QStringLiteral("DROP ROLE IF EXISTS driver_login"));
    pgtest::adminExec(m_db->uri(), QStringLiteral("CREATE ROLE driver_login LOGIN PASSWORD 'certa'"));
    const QString uri = m_db->uri().section(QStringLiteral("&user="), 0, 0);
    auto ok = PgHandle::open(uri, QStringLiteral("driver_login"), QStringLiteral("certa"));
    EXPECT_EQ(ok->select(QStringLiteral("SELECT current_user"), {})->columnName(0),
              QStringLiteral("CURRENT_USER"));
    auto who = ok->select(QStringLiteral("SELECT current_user"), {});
    ASSERT_TRUE(who->step());
    EXPECT_EQ(who->column(0), Value::text(QStringLiteral("driver_login")));
    const struct {
        QString uri;
        QString user;
        QString password;
        const char* code;
    } cases[] = {
        {uri, QStringLiteral("driver_login"), QStringLiteral("errada"), "ORA-01017"},
        {uri, QStringLiteral("ninguem"), QStringLiteral("certa"), "ORA-01017"},
        {pgtest::uriForDatabase(m_db->uri(), QStringLiteral("nao_existe")), {}, {}, "ORA-12514"},
        {QStringLiteral("postgresql:///x?host=/nonexistent"), {}, {}, "ORA-12541"},
    };
    for (const auto& c : cases) {
        try {
            PgHandle::open(c.uri, c.user, c.password);
            ADD_FAILURE() << "logged in: " << c.user.toStdString();
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QLatin1String(c.code))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(c.password.isEmpty() ? QStringLiteral("\x01") : c.password));
            // beside the code, the server's (or libpq's) own words, in the message a person reads
            EXPECT_FALSE(e.detail().isEmpty()) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(e.detail())) << e.message().toStdString();
        }
    }
}

TEST_F(PgDriver, ALostServerSessionIsNotConnected) {
    const Value pid = scalar(QStringLiteral("SELECT pg_backend_pid()"));
    pgtest::adminExec(m_db->uri(), QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid.asInteger()));
    EXPECT_TRUE(errorOf(QStringLiteral("SELECT 1")).startsWith(QLatin1String("ORA-03114")));
    EXPECT_FALSE(m_conn->isOpen());
    EXPECT_TRUE(errorOf(QStringLiteral("SELECT 1")).startsWith(QLatin1String("ORA-03114")));
}

} // namespace
