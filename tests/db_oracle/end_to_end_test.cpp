// Oracle statements through the whole session layer: Database, Query, Connection, translator and functions.

#include "db/connection.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace {

using db::Value;

QString describe(const Value& v) {
    switch (v.type()) {
    case Value::Type::Null:
        return QStringLiteral("null");
    case Value::Type::Integer:
        return QStringLiteral("i:") + v.asText();
    case Value::Type::Float:
        return QStringLiteral("f:") + v.asText();
    case Value::Type::Text:
        return u'\'' + v.asText() + u'\'';
    case Value::Type::DateTime:
        return QStringLiteral("d:") + v.asQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return {};
}

struct Param {
    const char* name;
    Value value;
};

// One statement with its parameters. A select gives its rows; any other statement runs, and then
// `check` (a select) gives the rows. Expected rows are "field, field | next row"; "error:TEXT" expects
// an error whose message starts with TEXT.
struct Case {
    const char* statement;
    std::vector<Param> params;
    const char* expected;
    const char* check = nullptr;
};

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("plant.db"));
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        // A database without tables yet; an empty file is refused as no plant.
        sqlite3_exec(raw, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        m_database = std::make_unique<db::Database>();
        m_database->setDatabaseName(QStringLiteral("Oracle_E2E"));
        m_database->setDriverName(QStringLiteral("ORACLE"));
        m_database->setParams({QStringLiteral("SERVER NAME=") + path});
        auto c = m_database->connection();
        c->setFixedSysdate(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayLiteral("salsegredo"), QCryptographicHash::Sha256).toHex());
        c->executeRaw(
            QStringLiteral(
                "CREATE TABLE \"S.T\"(ID INTEGER PRIMARY KEY, NOME TEXT, D TEXT, PESO REAL);"
                "INSERT INTO \"S.T\" VALUES (1, 'Ação', CAST('2024-03-05 14:07:09' AS BLOB), 12345.678),"
                " (2, 'abc', CAST('2024-03-05 23:59:59' AS BLOB), 9.5), (3, NULL, NULL, NULL);"
                "CREATE TABLE ORA_ROLE(NAME TEXT PRIMARY KEY, SALT TEXT, PASSWORD_HASH TEXT);"
                "INSERT INTO ORA_ROLE VALUES ('R', 'sal', '%1');"
                "CREATE TABLE ORA_ROUTINE(NAME TEXT PRIMARY KEY, KIND TEXT, PARAMS TEXT, BODY TEXT);"
                "INSERT INTO ORA_ROUTINE VALUES"
                " ('S.PKG.DOBRO', 'FUNCTION', 'P_N', 'SELECT :P_N * 2 FROM DUAL'),"
                " ('S.PKG.PRIMEIRO', 'FUNCTION', '', 'SELECT NOME FROM S.T WHERE ID = 1'),"
                " ('S.PKG.GRAVA', 'PROCEDURE', 'P_ID,P_NOME', 'INSERT INTO S.T (ID, NOME) VALUES (:P_ID, "
                ":P_NOME)'),"
                " ('S.PKG.LIMPA', 'PROCEDURE', '', 'DELETE S.T WHERE ID >= 100; NULL');")
                .arg(hash));
    }

    QString rowsOf(db::Query& q) {
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            QStringList fields;
            for (int i = 0; i < q.fieldCount(); ++i)
                fields << describe(q.field(i));
            rows << fields.join(QStringLiteral(", "));
        }
        q.close();
        return rows.join(QStringLiteral(" | "));
    }

    QString run(const Case& c) {
        db::Query q(nullptr);
        q.setDatabaseName(QStringLiteral("oracle_e2e"));
        q.setSqlText(QString::fromUtf8(c.statement));
        for (const Param& p : c.params) {
            const QString name = QString::fromUtf8(p.name);
            switch (p.value.type()) {
            case Value::Type::Null:
                q.setNull(name);
                break;
            case Value::Type::Integer:
                q.setInteger(name, p.value.asInteger());
                break;
            case Value::Type::Float:
                q.setFloat(name, p.value.asFloat());
                break;
            case Value::Type::Text:
                q.setText(name, p.value.asText());
                break;
            case Value::Type::DateTime:
                q.setDateTime(name, p.value.asDateTime());
                break;
            }
        }
        try {
            if (!c.check)
                return rowsOf(q);
            q.execSql();
            if (QByteArray(c.check).isEmpty())
                return QStringLiteral("ok");
            db::Query check(nullptr);
            check.setDatabaseName(QStringLiteral("oracle_e2e"));
            check.setSqlText(QString::fromUtf8(c.check));
            return rowsOf(check);
        } catch (const db::Error& e) {
            return QStringLiteral("error:") + e.message();
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_database;
};

TEST_F(EndToEnd, OracleMeaningThroughTheSessionLayer) {
    const Case cases[] = {
        // NULL and empty text.
        {"select 'a' || null x from dual", {}, "'a'"},
        {"select '' x, nvl('', 'vazio') y from dual", {}, "null, 'vazio'"},
        {"select :p x, nvl(:p, 'vazio') y from dual", {{"p", Value::text("")}}, "null, 'vazio'"},
        {"select decode(:p, '', 'x', :p) v from dual", {{"P", Value::text("")}}, "'x'"},
        {"select decode(:p, '', 'x', :p) v from dual", {{"P", Value::text("abc")}}, "'abc'"},
        // Number and date masks.
        {"select to_char(12345.678, 'FM9999.00') a, to_char(9.5, 'FM9999.00') b from dual",
         {},
         "'########', '9.50'"},
        {"select to_char(peso, 'FM9999.00') || ' Kg' w from s.t order by id",
         {},
         "'######## Kg' | '9.50 Kg' | ' Kg'"},
        {"select to_char(d, 'DD/MM/YYYY HH24:MI:SS') x from s.t where id = 1", {}, "'05/03/2024 14:07:09'"},
        // Date arithmetic and TRUNC; dates come back as date values.
        {"select d + 1/24/60/60 x from s.t where id = 2", {}, "d:2024-03-06 00:00:00"},
        {"select trunc(d) x, d - trunc(d) y from s.t where id = 2",
         {},
         "d:2024-03-05 00:00:00, f:.999988425925926"},
        {"select count(*) n from s.t where d > :d",
         {{"d", Value::dateTime(QDateTime(QDate(2024, 3, 5), QTime(20, 0)))}},
         "i:1"},
        {"SELECT SYSDATE \"Data\" FROM DUAL", {}, "d:2024-03-05 14:07:09"},
        // LIKE is case-sensitive; UPPER knows accented letters.
        {"select count(*) n from s.t where nome like 'a%'", {}, "i:1"},
        {"select count(*) n from s.t where upper(nome) like 'A%'", {}, "i:2"},
        {"select upper(nome) x from s.t where id = 1", {}, "'AÇÃO'"},
        // Stored functions with and without parentheses; NULL ordering.
        {"select s.pkg.dobro(21) x, s.pkg.primeiro y from dual", {}, "i:42, 'Ação'"},
        {"select id from s.t order by peso", {}, "i:2 | i:1 | i:3"},
        {"select id from s.t order by peso desc", {}, "i:3 | i:1 | i:2"},
        // Blocks, DELETE without FROM.
        {"BEGIN s.pkg.grava(:id, :nome); END;",
         {{"id", Value::floating(100)}, {"nome", Value::text("novo")}},
         "'novo'",
         "select nome from s.t where id = 100"},
        {"begin\n  s.pkg.grava(:id, 'x');\n  S.PKG.LIMPA;\nend;",
         {{"ID", Value::integer(101)}},
         "i:0",
         "select count(*) from s.t where id >= 100"},
        {"DELETE s.t WHERE id = :id",
         {{"id", Value::integer(3)}},
         "i:1 | i:2",
         "select id from s.t order by id"},
        // Roles.
        {"SET ROLE r IDENTIFIED BY segredo", {}, "ok", ""},
        {"SET ROLE r IDENTIFIED BY errado", {}, "error:ORA-01979", ""},
        // What the driver does not support is an error that names it.
        {"select id from s.t where rownum = 1",
         {},
         "error:ORA-00900: unsupported construct in this driver: ROWNUM"},
        // A double-quoted name is a name, never a text: an unknown one is an unknown column.
        {"select \"NO_SUCH_COLUMN\" from s.t", {}, "error:ORA-00904"},
        // Parameters are named by the translator's own reading of literals.
        {"select q'{a'b}' x, :p y from dual", {{"p", Value::integer(1)}}, "'a'b', i:1"},
        {"select q'[:no]' x, :yes y from dual", {{"yes", Value::text("s")}}, "':no', 's'"},
        // DUAL has its one column.
        {"select dummy, d.dummy e from dual d", {}, "'X', 'X'"},
    };
    for (const Case& c : cases) {
        const QString got = run(c);
        const QString expected = QString::fromUtf8(c.expected);
        if (expected.startsWith(QLatin1String("error:")))
            EXPECT_TRUE(got.startsWith(expected)) << c.statement << " -> " << got.toStdString();
        else
            EXPECT_EQ(got.toStdString(), c.expected) << c.statement;
    }
    EXPECT_TRUE(m_database->connection()->enabledRoles().contains(QStringLiteral("R")));
}

// What an operator or the scan log reads of a failure, whichever part of the driver finds it: the reading
// of the text, the translation, or an SQL function relayed by SQLite. Each keeps its code apart.
TEST_F(EndToEnd, FailuresKeepTheirCodeAndWholeText) {
    const struct {
        const char* statement;
        const char* code;
        const char* message;
    } cases[] = {
        // Reading the text.
        {"select 'abc from dual", "ORA-01756", "ORA-01756: quoted string not properly terminated"},
        {"select q'[abc from dual", "ORA-01756", "ORA-01756: quoted string not properly terminated"},
        {"select 1 /* x from dual", "ORA-01742", "ORA-01742: comment not properly terminated"},
        {"select \"abc from dual", "ORA-01740", "ORA-01740: missing double quote in identifier"},
        {"select \"\" from dual", "ORA-01741", "ORA-01741: illegal zero-length identifier"},
        {"select 1 from dual where 1 = ?", "ORA-00911", "ORA-00911: invalid character ?"},
        {"select 1 from dual@remote", "ORA-00900",
         "ORA-00900: unsupported construct in this driver: database link @"},
        // Its nesting and clauses.
        {"select (1 from dual", "ORA-00907", "ORA-00907: missing right parenthesis"},
        {"select 1) from dual", "ORA-00933", "ORA-00933: SQL command not properly ended (unbalanced \")\")"},
        {"select 1 end from dual", "ORA-00933", "ORA-00933: SQL command not properly ended"},
        {"select case when 1 = 1 then 2 from dual", "ORA-00905", "ORA-00905: missing keyword (END)"},
        {"select extract(day sysdate) from dual", "ORA-00905", "ORA-00905: missing keyword (EXTRACT)"},
        {"select sysdate + interval '1' from dual", "ORA-00905", "ORA-00905: missing keyword"},
        {"select sysdate + interval 'x' day from dual", "ORA-01867", "ORA-01867: the interval is invalid"},
        {"select date '2024-02-30' from dual", "ORA-01861",
         "ORA-01861: literal does not match format string (2024-02-30 00:00:00)"},
        {"select date '2024' from dual", "ORA-01861", "ORA-01861: literal does not match format string"},
        {"select nvl(1) from dual", "ORA-00909", "ORA-00909: invalid number of arguments (NVL with 1)"},
        {"select 1, from dual", "ORA-00936", "ORA-00936: missing expression"},
        {"select nvl(1, ) from dual", "ORA-00936", "ORA-00936: missing expression"},
        {"select 1 from dual where 1 in ()", "ORA-00936", "ORA-00936: missing expression"},
        {"select 1 from dual where 1 not in ( )", "ORA-00936", "ORA-00936: missing expression"},
        // The statement as a whole.
        {"", "ORA-00900", "ORA-00900: invalid SQL statement"},
        {"select 1 from dual; select 2 from dual", "ORA-00911", "ORA-00911: invalid character ;"},
        {"select id from s.t where rownum = 1", "ORA-00900",
         "ORA-00900: unsupported construct in this driver: ROWNUM"},
        {"set role r identified by ,", "ORA-00988", "ORA-00988: missing or invalid password(s)"},
        {"begin null;", "PLS-00103", "PLS-00103: Encountered the symbol \"end-of-file\" (BEGIN without END)"},
        {"begin null; end; x", "PLS-00103", "PLS-00103: Encountered text after the end of the block"},
        // SQL functions: SQLite relays their text, and the driver takes the code back from its head.
        {"select sysdate + sysdate from dual", "ORA-00975", "ORA-00975: date + date not allowed"},
        {"select 1 - sysdate from dual", "ORA-00932",
         "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
        {"select add_months(1, 1) from dual", "ORA-00932",
         "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
        {"select 1/0 from dual", "ORA-01476", "ORA-01476: divisor is equal to zero"},
        {"select 'x' + 1 from dual", "ORA-01722", "ORA-01722: invalid number"},
        {"select to_char(1, '99X') from dual", "ORA-01481", "ORA-01481: invalid number format model (99X)"},
        {"select to_char(sysdate, 'DD MON') from dual", "ORA-01821",
         "ORA-01821: date format not recognized (MON)"},
        {"select to_date('32/01/2024', 'DD/MM/YYYY') from dual", "ORA-01847",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"select to_date('01/13/2024', 'DD/MM/YYYY') from dual", "ORA-01843", "ORA-01843: not a valid month"},
        {"select to_date('ab/01/2024', 'DD/MM/YYYY') from dual", "ORA-01858",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"select to_date('01/01/2024 x', 'DD/MM/YYYY') from dual", "ORA-01830",
         "ORA-01830: date format picture ends before converting entire input string"},
        {"select to_date('25:00', 'HH24:MI') from dual", "ORA-01850",
         "ORA-01850: hour must be between 0 and 23"},
        {"select to_date('10:30 XX', 'HH:MI AM') from dual", "ORA-01855",
         "ORA-01855: AM/A.M. or PM/P.M. required"},
        {"select to_date('13:00', 'HH:MI') from dual", "ORA-01849",
         "ORA-01849: hour must be between 1 and 12"},
        {"select to_date('10:61', 'HH24:MI') from dual", "ORA-01851",
         "ORA-01851: minutes must be between 0 and 59"},
        {"select to_date('10:00:61', 'HH24:MI:SS') from dual", "ORA-01852",
         "ORA-01852: seconds must be between 0 and 59"},
        {"select to_date('90000', 'SSSSS') from dual", "ORA-01853",
         "ORA-01853: seconds in day must be between 0 and 86399"},
        {"select to_date('2023 366', 'YYYY DDD') from dual", "ORA-01848",
         "ORA-01848: day of year must be between 1 and 365 (366 for leap year)"},
        {"select to_date('01a2024', 'DD\"b\"YYYY') from dual", "ORA-01861",
         "ORA-01861: literal does not match format string"},
        {"select to_char(sysdate, 'DD\"de') from dual", "ORA-01821", "ORA-01821: date format not recognized"},
        {"select add_months('x', 1) from dual", "ORA-00932",
         "ORA-00932: inconsistent datatypes: expected DATE got CHAR"},
        {"select last_day(1) from dual", "ORA-00932",
         "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
        {"select extract(week from sysdate) from dual", "ORA-30076",
         "ORA-30076: invalid extract field for extract source (WEEK)"},
        {"select to_date('01/01/0000', 'DD/MM/YYYY') from dual", "ORA-01841",
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"select trunc(sysdate, 'XX') from dual", "ORA-01898",
         "ORA-01898: too many precision specifiers (XX)"},
        {"select instr('abc', 'b', 1, 0) from dual", "ORA-01428", "ORA-01428: argument '0' is out of range"},
        {"select rpad('a', 40000) from dual", "ORA-01489",
         "ORA-01489: result of string concatenation is too long"},
        {"select trim('ab' from 'abc') from dual", "ORA-30001",
         "ORA-30001: trim set should have only one character"},
        {"select extract(day from 1) from dual", "ORA-30076",
         "ORA-30076: invalid extract field for extract source"},
    };
    for (const auto& c : cases) {
        db::Query q(nullptr);
        q.setDatabaseName(QStringLiteral("oracle_e2e"));
        q.setSqlText(QString::fromUtf8(c.statement));
        try {
            q.open();
            ADD_FAILURE() << "no error for " << c.statement;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.code().toStdString(), c.code) << c.statement;
            EXPECT_EQ(e.message().toStdString(), c.message) << c.statement;
        }
    }
}

// A damaged routine catalogue fails the connection, as a damaged login table does: it never reads as an
// empty catalogue, which would turn every routine call into a column name.
TEST_F(EndToEnd, DamagedRoutineCatalogueFails) {
    auto c = m_database->connection();
    EXPECT_THROW(c->executeRaw(QStringLiteral("ALTER TABLE ORA_ROUTINE RENAME COLUMN NAME TO NOME")),
                 db::Error);
    m_database->close();
    try {
        m_database->open();
        ADD_FAILURE() << "a damaged catalogue opened";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QLatin1String("ORA-00904"))) << e.message().toStdString();
    }
    EXPECT_FALSE(m_database->connected());
}

TEST_F(EndToEnd, FieldNamesAreOracles) {
    db::Query q(nullptr);
    q.setDatabaseName(QStringLiteral("oracle_e2e"));
    q.setSqlText(QStringLiteral("select t.id, nome, peso * 2, sysdate \"Data\" from s.t t where id = 1"));
    q.open();
    EXPECT_EQ(q.fieldNames(), (QStringList{"ID", "NOME", "PESO*2", "Data"}));
    EXPECT_EQ(describe(q.field(QStringLiteral("peso*2"))).toStdString(), "f:24691.356");
}

} // namespace
