// The driver's Oracle semantics table through the session layer, on each engine.
#include "db/error.h"
#include "engine_fixture.h"
#include "semantics_cases.h"

#include <QSet>

namespace {

// Where the server's own meaning is still Oracle's only on the embedded engine. Each stays listed until
// the PostgreSQL output gives Oracle's answer; a case listed here that starts passing fails the test.
const QSet<QString>& notYetOnPostgres() {
    static const QSet<QString> cases = {
        // The server's TO_TIMESTAMP fills a missing date with year 1, not with the current month.
        QStringLiteral("select to_date('10:30', 'HH24:MI') from dual"),
        // The server names a bad day, month or trailing text in a date otherwise, or takes it.
        QStringLiteral("select to_date('32/01/2024', 'DD/MM/YYYY') from dual"),
        QStringLiteral("select to_date('01/13/2024', 'DD/MM/YYYY') from dual"),
        QStringLiteral("select to_date('01/01/2024 x', 'DD/MM/YYYY') from dual"),
        QStringLiteral("select to_date('ab/01/2024', 'DD/MM/YYYY') from dual"),
        // The server's TO_CHAR knows month names and takes letters it does not know as text.
        QStringLiteral("select to_char(sysdate, 'DD MON') from dual"),
        QStringLiteral("select to_char(1, '99X') from dual"),
        // A text where a date belongs finds no function instead of a type error.
        QStringLiteral("select add_months(texto, 1) from korva.datas where id = 1"),
        // The server's RR reads 50 to 69 as this century (its own two-digit rule), Oracle as the last.
        QStringLiteral("select to_date('09/03/55', 'DD/MM/RR') from dual"),
        QStringLiteral("select to_date('09/03/69', 'DD/MM/RR') from dual"),
    };
    return cases;
}

// Writes into a DATE column where the server differs, by statement and its text parameter.
const QSet<QString>& dateWritesNotYetOnPostgres() {
    static const QSet<QString> cases = {
        // The server reads a text literal by its own rules, day first as the session's format: it takes
        // the ISO form and a time of day too, where the session's format does not.
        QStringLiteral("insert into korva.datas (id, dia) values (9, '2025-03-09')"),
        QStringLiteral("insert into korva.datas (id, dia) values (9, '2025-03-09 00:00:00')"),
        QStringLiteral("insert into korva.datas (id, dia) values (9, '09/03/2025 10:20')"),
        // A text that is no date is refused, with the code of the server's own reading of it.
        QStringLiteral("insert into korva.datas (id, dia) values (9, '09/13/2025')"),
        QStringLiteral("insert into korva.datas (id, dia) values (9, '32/01/2024')"),
        QStringLiteral("insert into korva.datas (id, dia) values (9, 'amanhã')"),
        QStringLiteral("update korva.datas set dia = 'x' where id = 1"),
        QStringLiteral(
            "begin update korva.datas set dia = sysdate where id = 1; insert into korva.datas (id, dia) "
            "values (9, 'x'); end;"),
        // A text value or parameter where a date belongs is a type error on the server (ORA-00932): refused,
        // but not converted.
        QStringLiteral("insert into korva.datas (id, dia) values (9, :t) :t=09/03/2025"),
        QStringLiteral("insert into korva.datas (id, dia) values (9, :t) :t=2025-03-09 10:20:30"),
        QStringLiteral("update korva.datas set dia = :t where id = 2 :t=11/03/25"),
        QStringLiteral("update korva.datas set dia = texto where id = 1"),
        QStringLiteral("update korva.datas set dia = decode(id, 1, '11/03/2025', 'x') where id in (1, 2)"),
    };
    return cases;
}

class Semantics : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (HasFatalFailure())
            return;
        connection()->setFixedSysdate(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        // A text column holding date-shaped text beside a date column.
        raw(QStringLiteral("CREATE TABLE \"KORVA.DATAS\"(ID INTEGER, TEXTO TEXT, DIA DATE);"
                           "INSERT INTO \"KORVA.DATAS\" VALUES"
                           " (1, '2025-03-09', CAST('2025-03-09 00:00:00' AS BLOB)),"
                           " (2, '2025-03-09 10:20:30', CAST('2025-03-10 10:20:30' AS BLOB)),"
                           " (3, '2024-12-31 23:59:59', CAST('2024-12-31 23:59:59' AS BLOB)),"
                           " (4, NULL, NULL)"),
            QStringLiteral("CREATE SCHEMA korva;"
                           "CREATE TABLE korva.datas(id numeric, texto varchar, dia timestamp(0));"
                           "INSERT INTO korva.datas VALUES"
                           " (1, '2025-03-09', '2025-03-09 00:00:00'),"
                           " (2, '2025-03-09 10:20:30', '2025-03-10 10:20:30'),"
                           " (3, '2024-12-31 23:59:59', '2024-12-31 23:59:59'),"
                           " (4, NULL, NULL)"));
        // KORVA.PKG's functions, as each engine keeps stored routines.
        raw(QStringLiteral("CREATE TABLE IF NOT EXISTS ORA_ROUTINE(NAME TEXT PRIMARY KEY, KIND TEXT, PARAMS "
                           "TEXT, BODY TEXT);"
                           "INSERT INTO ORA_ROUTINE VALUES"
                           " ('KORVA.PKG.ECHO', 'FUNCTION', 'P', 'SELECT :P FROM DUAL'),"
                           " ('KORVA.PKG.F', 'FUNCTION', 'A,B,C', 'SELECT ''KORVA.PKG.F:'' || "
                           "NVL(TO_CHAR(:A), ''null'') "
                           "|| '','' || NVL(:B, ''null'') || '','' || NVL(:C, ''null'') FROM DUAL'),"
                           " ('KORVA.PKG.G', 'FUNCTION', '', 'SELECT ''KORVA.PKG.G:'' FROM DUAL'),"
                           " ('KORVA.PKG.FAIL', 'FUNCTION', 'A', 'SELECT 1 FROM KORVA.NOWHERE')"),
            QStringLiteral(
                "CREATE SCHEMA pkg;"
                "CREATE FUNCTION pkg.echo(p text) RETURNS text LANGUAGE sql AS $$ SELECT p $$;"
                "CREATE FUNCTION pkg.echo(p numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT p $$;"
                "CREATE FUNCTION pkg.echo(p timestamp) RETURNS timestamp LANGUAGE sql AS $$ SELECT p $$;"
                "CREATE FUNCTION pkg.f(a numeric, b text, c text) RETURNS text LANGUAGE sql AS $$ SELECT "
                "'KORVA.PKG.F:' || coalesce(a::text, 'null') || ',' || coalesce(b, 'null') || ',' || "
                "coalesce(c, 'null') $$;"
                "CREATE FUNCTION pkg.g() RETURNS text LANGUAGE sql AS $$ SELECT 'KORVA.PKG.G:' $$;"
                "CREATE FUNCTION pkg.fail(a numeric) RETURNS numeric LANGUAGE plpgsql AS $$ BEGIN RAISE "
                "EXCEPTION 'ORA-20001: routine failed'; END $$;"));
    }

    bool expectedToDiffer(const char* oracle) const {
        return onPostgres() && notYetOnPostgres().contains(QString::fromUtf8(oracle));
    }
    // A routine of a database file cannot raise an error of its own: its failure is its statement's.
    bool skipped(const char* oracle) const {
        return !onPostgres() && QString::fromUtf8(oracle).contains(QLatin1String("korva.pkg.fail"));
    }
};

TEST_P(Semantics, ResultsAsOracleGivesThem) {
    for (const semantics::Case& c : semantics::kResults) {
        QString got;
        try {
            got = rows(QString::fromUtf8(c.oracle));
        } catch (const db::Error& e) {
            got = QStringLiteral("error ") + e.message();
        }
        if (expectedToDiffer(c.oracle))
            EXPECT_NE(got.toStdString(), c.expected) << "now as Oracle on PostgreSQL: " << c.oracle;
        else
            EXPECT_EQ(got.toStdString(), c.expected) << c.oracle;
    }
}

TEST_P(Semantics, TextParametersAsOracleConvertsThem) {
    for (const semantics::TextCase& c : semantics::kWithText) {
        QString got;
        try {
            got = rows(QString::fromUtf8(c.oracle),
                       {{QStringLiteral("T"), db::Value::text(QString::fromUtf8(c.text))}});
        } catch (const db::Error& e) {
            got = QStringLiteral("error ") + e.message();
        }
        if (expectedToDiffer(c.oracle))
            EXPECT_NE(got.toStdString(), c.expected) << "now as Oracle on PostgreSQL: " << c.oracle;
        else
            EXPECT_EQ(got.toStdString(), c.expected) << c.oracle;
    }
}

// The server takes a text compared with a number for a number, as Oracle does, and so fails on one that
// is none; the embedded engine compares such a text as a text.
TEST_P(Semantics, ATextThatIsNoNumberWhereANumberBelongsIsAnInvalidNumber) {
    if (!onPostgres())
        GTEST_SKIP() << "the file compares the text as a text and finds no row";
    try {
        rows(QStringLiteral("select count(*) from korva.datas where id = :t"),
             {{QStringLiteral("T"), db::Value::text(QStringLiteral("x"))}});
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QLatin1String("ORA-01722"))) << e.message().toStdString();
    }
}

// The server's own functions raise these in its language; read back, each is the same whole text as the
// file's driver raises, so that the scan log and the plant's catalogue see one failure either way.
TEST_P(Semantics, WhatTheFunctionsRaiseReadsTheSameOnEitherEngine) {
    const struct {
        const char* oracle;
        const char* code;
        const char* message;
    } cases[] = {
        {"select sysdate + sysdate from dual", "ORA-00975", "ORA-00975: date + date not allowed"},
        {"select 1 - sysdate from dual", "ORA-00932",
         "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
        {"select trunc(sysdate, 'XX') from dual", "ORA-01898",
         "ORA-01898: too many precision specifiers (XX)"},
        {"select round(sysdate, 'XX') from dual", "ORA-01898",
         "ORA-01898: too many precision specifiers (XX)"},
        {"select instr('abc', 'b', 1, 0) from dual", "ORA-01428", "ORA-01428: argument '0' is out of range"},
    };
    for (const auto& c : cases) {
        try {
            rows(QString::fromUtf8(c.oracle));
            ADD_FAILURE() << "no error for " << c.oracle;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.code().toStdString(), c.code) << c.oracle;
            EXPECT_EQ(e.message().toStdString(), c.message) << c.oracle;
        }
    }
}

TEST_P(Semantics, ErrorsAsOracleRaisesThem) {
    for (const semantics::Case& c : semantics::kErrors) {
        if (skipped(c.oracle))
            continue;
        QString got = QStringLiteral("<no error>");
        try {
            rows(QString::fromUtf8(c.oracle));
        } catch (const db::Error& e) {
            got = e.message();
        }
        if (expectedToDiffer(c.oracle))
            EXPECT_FALSE(got.startsWith(QLatin1String(c.expected)))
                << "now as Oracle on PostgreSQL: " << c.oracle;
        else
            EXPECT_TRUE(got.startsWith(QLatin1String(c.expected))) << c.oracle << " -> " << got.toStdString();
    }
}

// Every write ends with dates only in the date column: a text converted by the session's date format, or
// the statement refused with nothing of it kept.
TEST_P(Semantics, WritesIntoADateColumnKeepDatesOnly) {
    const auto restore = [this] {
        for (const char* oracle :
             {"delete from korva.datas where id = 9",
              "update korva.datas set dia = date '2025-03-09' where id = 1",
              "update korva.datas set dia = timestamp '2025-03-10 10:20:30' where id = 2"}) {
            db::Query q;
            q.setDatabaseName(QStringLiteral("Engine_Base"));
            q.setSqlText(QString::fromUtf8(oracle));
            q.execSql();
        }
    };
    for (const semantics::WriteCase& c : semantics::kDateWrites) {
        const QString key =
            c.text ? QString::fromUtf8(c.oracle) + QStringLiteral(" :t=") + QString::fromUtf8(c.text)
                   : QString::fromUtf8(c.oracle);
        QString outcome = QStringLiteral("ok");
        try {
            db::Query q;
            q.setDatabaseName(QStringLiteral("Engine_Base"));
            q.setSqlText(QString::fromUtf8(c.oracle));
            if (c.text)
                q.setText(QStringLiteral("T"), QString::fromUtf8(c.text));
            q.execSql();
        } catch (const db::Error& e) {
            outcome = e.message();
        }
        const QString stored =
            rows(QStringLiteral("select dia from korva.datas where id in (1, 2, 9) order by id"));
        const bool asOracle =
            outcome.startsWith(QLatin1String(c.outcome)) && stored == QLatin1String(c.stored);
        if (onPostgres() && dateWritesNotYetOnPostgres().contains(key))
            EXPECT_FALSE(asOracle) << "now as Oracle on PostgreSQL: " << key.toStdString();
        else
            EXPECT_TRUE(asOracle) << key.toStdString() << " -> " << outcome.toStdString() << "; stored "
                                  << stored.toStdString();
        restore();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Semantics, ::testing::Values(Engine::Sqlite, Engine::Postgres), engineName);

} // namespace
