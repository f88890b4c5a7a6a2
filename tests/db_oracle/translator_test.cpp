#include "db/error.h"
#include "db/oracle/translator.h"

#include <QSet>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

using db::oracle::BlockStep;
using db::oracle::Catalog;
using db::oracle::translate;
using db::oracle::Translation;

namespace {

Catalog plantCatalog() {
    static const QSet<QString> schemas = {"S", "KORVA", "KORVA_PCP", "KORVA_FIS"};
    static const QSet<QString> routines = {"KORVA.SET_NLS_PARAMETERS", "KORVA.PKG_KORVA.GET_EMPRESA", "S.F"};
    return Catalog{[](const QString& s) { return schemas.contains(s); },
                   [](const QString& r) { return routines.contains(r); }};
}

Translation run(const QString& sql) {
    return translate(sql, plantCatalog());
}

struct Case {
    const char* oracle;
    const char* sqlite;
    QStringList params;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.oracle;
}

// A case's name from its statement: its words joined, cut short, with its number where two would match.
std::string caseName(const char* oracle, std::size_t index) {
    std::string name;
    bool wordStart = true;
    for (const char* p = oracle; *p && name.size() < 48; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (std::isalnum(ch)) {
            name += wordStart ? char(std::toupper(ch)) : char(ch);
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name + "_" + std::to_string(index);
}

class Rewrite : public ::testing::TestWithParam<Case> {};

TEST_P(Rewrite, GivesSqliteTextAndParameters) {
    const Case& c = GetParam();
    const Translation t = run(QString::fromUtf8(c.oracle));
    EXPECT_EQ(t.statement.sql.toStdString(), std::string(c.sqlite));
    EXPECT_EQ(t.statement.params, c.params);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, Rewrite,
    ::testing::Values(
        // Parameters: one name is one number, in order of first occurrence; case does not matter.
        Case{"select a from t where a = :x and b = :Y or c = :X",
             "SELECT a AS \"A\" FROM t WHERE a = ?1 AND b = ?2 OR c = ?1",
             {"X", "Y"}},
        Case{"select a from t where a = :1 and b = :nome_2 and c = :1",
             "SELECT a AS \"A\" FROM t WHERE a = ?1 AND b = ?2 AND c = ?1",
             {"1", "NOME_2"}},
        // Literals, quoted names and comments keep their colons; comments go.
        Case{"select ':x' -- :y\n, \"a:b\" /* :z */ from t", "SELECT ':x' AS \"':X'\", \"a:b\" FROM t", {}},
        Case{"select /*PRG# 6312*/ a from t where b = 'it''s :p'",
             "SELECT a AS \"A\" FROM t WHERE b = 'it''s :p'",
             {}},
        Case{"select q'[it's]' x from t", "SELECT 'it''s' x FROM t", {}},
        // '' is NULL.
        Case{"select a from t where b = '' or c in ('', 'x')",
             "SELECT a AS \"A\" FROM t WHERE b = NULL OR c IN (NULL, 'x')",
             {}},
        // DUAL is one row with one column DUMMY holding 'X', under its alias when it has one.
        Case{"select sysdate from dual",
             "SELECT ORA_SYSDATE() AS \"SYSDATE\" FROM (SELECT 'X' AS DUMMY) AS DUAL",
             {}},
        Case{"SELECT SYSDATE \"Data\" FROM DUAL",
             "SELECT ORA_SYSDATE() \"Data\" FROM (SELECT 'X' AS DUMMY) AS DUAL",
             {}},
        Case{"select 1 x from dual where :p = 1",
             "SELECT 1 x FROM (SELECT 'X' AS DUMMY) AS DUAL WHERE ?1 = 1",
             {"P"}},
        Case{"select d.dummy, t.a from dual d, t where d.dummy = 'X'",
             "SELECT d.dummy AS \"DUMMY\", t.a AS \"A\" FROM (SELECT 'X' AS DUMMY) AS d, t WHERE d.dummy = "
             "'X'",
             {}},
        // Schema-qualified names are tables named SCHEMA.OBJECT; alias.column stays.
        Case{"select l.numero_caixa from korva_pcp.lote_entrada l where l.id = 1",
             "SELECT l.numero_caixa AS \"NUMERO_CAIXA\" FROM \"KORVA_PCP.LOTE_ENTRADA\" l WHERE l.id = 1",
             {}},
        Case{"select x.* from s.t x join s.u u on u.a = x.a",
             "SELECT x.* FROM \"S.T\" x JOIN \"S.U\" u ON u.a = x.a",
             {}},
        Case{"select s.t.* from s.t", "SELECT \"S.T\".* FROM \"S.T\"", {}},
        // Routines: three-part names always, two-part ones the catalogue knows, with or without arguments.
        Case{"select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual",
             "SELECT ORA_CALL('KORVA.PKG_KORVA.GET_EMPRESA') EMPRESA FROM (SELECT 'X' AS DUMMY) AS DUAL",
             {}},
        Case{
            "select korva.pkg_erro.mensagem_erro(:1) mensagem from dual",
            "SELECT ORA_CALL('KORVA.PKG_ERRO.MENSAGEM_ERRO', ?1) mensagem FROM (SELECT 'X' AS DUMMY) AS DUAL",
            {"1"}},
        Case{"select s.f(1, 'a') v, nvl(korva.pkg_korva.get_empresa, 0) e from dual",
             "SELECT ORA_CALL('S.F', 1, 'a') v, IFNULL(ORA_CALL('KORVA.PKG_KORVA.GET_EMPRESA'), 0) e FROM "
             "(SELECT 'X' AS DUMMY) AS DUAL",
             {}},
        // || + - share a precedence, left to right; * / bind tighter; / is a real division.
        Case{"select a || b || c x from t", "SELECT ORA_CONCAT(a, b, c) x FROM t", {}},
        Case{"select a - b * c + d x from t", "SELECT ORA_ADD(ORA_SUB(a, b * c), d) x FROM t", {}},
        Case{"select 'n: ' || a + 1 x from t", "SELECT ORA_ADD(ORA_CONCAT('n: ', a), 1) x FROM t", {}},
        Case{"select d + 1/24/60/60 x from t",
             "SELECT ORA_ADD(d, ORA_DIV(ORA_DIV(ORA_DIV(1, 24), 60), 60)) x FROM t",
             {}},
        Case{"select -a * -2 x, - (b) y from t where c = -1",
             "SELECT -a * -2 x, -(b) y FROM t WHERE c = -1",
             {}},
        Case{"select a+1 from t", "SELECT ORA_ADD(a, 1) AS \"A+1\" FROM t", {}},
        // NVL, NVL2 and DECODE, where NULL matches NULL.
        Case{"select decode(:p, '', i.c, :p) x from t i",
             "SELECT CASE WHEN (?1) IS (NULL) THEN i.c ELSE ?1 END x FROM t i",
             {"P"}},
        Case{
            "select decode(a, 'I', 'INCOMPLETO', 'E', 'ENCERRADO') x from t",
            "SELECT CASE WHEN (a) IS ('I') THEN 'INCOMPLETO' WHEN (a) IS ('E') THEN 'ENCERRADO' END x FROM t",
            {}},
        Case{"select nvl2(a, 1, 2) x from t",
             "SELECT CASE WHEN (a) IS NOT NULL THEN 1 ELSE 2 END x FROM t",
             {}},
        // NULL ordering: last ascending, first descending, inside OVER too; a given NULLS stays.
        Case{"select a from t order by a, b desc, c asc NULLS FIRST",
             "SELECT a AS \"A\" FROM t ORDER BY a NULLS LAST, b DESC NULLS FIRST, c ASC NULLS FIRST",
             {}},
        Case{"select row_number() over (partition by a order by b desc) rn from t",
             "SELECT row_number() OVER (PARTITION BY a ORDER BY b DESC NULLS FIRST) rn FROM t",
             {}},
        Case{"select * from t order by \"X\" ASC /* ORDER ASC */",
             "SELECT * FROM t ORDER BY \"X\" ASC NULLS LAST",
             {}},
        Case{"select * from (select a from t order by a) x where a > 1 order by 1 desc",
             "SELECT * FROM (SELECT a AS \"A\" FROM t ORDER BY a NULLS LAST) x WHERE a > 1 ORDER BY 1 DESC "
             "NULLS FIRST",
             {}},
        // CASE, EXISTS, IN subqueries and set operators.
        Case{"select case when a = 1 then -1 else a - 1 end x from t where exists (select 1 from u)",
             "SELECT CASE WHEN a = 1 THEN -1 ELSE ORA_SUB(a, 1) END x FROM t WHERE EXISTS (SELECT 1 AS \"1\" "
             "FROM u)",
             {}},
        Case{"(select a from t) union all (select b from u) minus select c from v",
             "SELECT * FROM (SELECT a AS \"A\" FROM t) UNION ALL SELECT * FROM (SELECT b AS \"B\" FROM u) "
             "EXCEPT SELECT c AS \"C\" FROM v",
             {}},
        // DML in SQLite's form.
        Case{"delete korva_fis.inconsistencia_contabilizacao",
             "DELETE FROM \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\"",
             {}},
        Case{"DELETE s.t WHERE a = :a", "DELETE FROM \"S.T\" WHERE a = ?1", {"A"}},
        Case{"delete from s.t x where x.a = 1", "DELETE FROM \"S.T\" AS x WHERE x.a = 1", {}},
        Case{"update s.t x set x.a = x.a + 1, b = :b where x.id = :id",
             "UPDATE \"S.T\" AS x SET a = ORA_ADD(x.a, 1), b = ?1 WHERE x.id = ?2",
             {"B", "ID"}},
        Case{"insert into s.t (a, b) values (:a, '')", "INSERT INTO \"S.T\" (a, b) VALUES (?1, NULL)", {"A"}},
        // Dates, intervals and the rest of the small rewrites.
        Case{"select trunc(d) x from t where d >= date '2024-03-01'",
             "SELECT trunc(d) x FROM t WHERE d >= CAST('2024-03-01 00:00:00' AS BLOB)",
             {}},
        Case{"select timestamp '2024-03-01 10:20:30' x from t",
             "SELECT CAST('2024-03-01 10:20:30' AS BLOB) x FROM t",
             {}},
        Case{"select d + interval '1' hour x from t", "SELECT ORA_ADD(d, 0.041666666666666664) x FROM t", {}},
        Case{"select trim(leading '0' from a) x, trim(a) y from t",
             "SELECT LTRIM(a, '0') x, TRIM(a) y FROM t",
             {}},
        Case{"select extract(year from d) x from t", "SELECT ORA_EXTRACT('YEAR', d) x FROM t", {}},
        Case{"select a from t where b ^= 1 fetch first 5 rows only",
             "SELECT a AS \"A\" FROM t WHERE b <> 1 LIMIT 5",
             {}},
        Case{"select a x from t;", "SELECT a x FROM t", {}},
        Case{"create table \"S.T\" (a number default '', b varchar2(10))",
             "CREATE TABLE \"S.T\" (a number DEFAULT NULL, b varchar2(10))",
             {}}),
    // Each case by the statement it rewrites.
    [](const ::testing::TestParamInfo<Case>& c) { return caseName(c.param.oracle, c.index); });

TEST(Translate, KindsOfStatement) {
    EXPECT_EQ(run("select 1 from dual").kind, Translation::Kind::Select);
    EXPECT_EQ(run("with x as (select 1 a from dual) select a from x").kind, Translation::Kind::Select);
    EXPECT_EQ(run("(select 1 from dual) union (select 2 from dual)").kind, Translation::Kind::Select);
    EXPECT_EQ(run("insert into s.t values (1)").kind, Translation::Kind::Dml);
    EXPECT_EQ(run("UPDATE s.t SET a = 1").kind, Translation::Kind::Dml);
    EXPECT_EQ(run("delete s.t").kind, Translation::Kind::Dml);
    EXPECT_EQ(run("create index i on s.t (a)").kind, Translation::Kind::Other);
    const Translation other = run("CREATE TABLE x (a) -- :p\n");
    EXPECT_EQ(other.kind, Translation::Kind::Other);
    EXPECT_TRUE(other.statement.params.isEmpty());
}

TEST(Translate, BlocksSplitIntoSteps) {
    const Translation t = run("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                              "  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    ASSERT_EQ(t.kind, Translation::Kind::Block);
    ASSERT_EQ(t.steps.size(), 2u);
    EXPECT_EQ(t.steps[0].kind, BlockStep::Kind::Call);
    EXPECT_EQ(t.steps[0].routine, "KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA");
    EXPECT_TRUE(t.steps[0].statement.sql.isEmpty());
    EXPECT_EQ(t.steps[1].kind, BlockStep::Kind::Sql);
    EXPECT_EQ(t.steps[1].statement.sql, "DELETE FROM \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\"");

    const Translation u =
        run("begin\n  p(:x, 1 + :y); null;\n  delete s.t where a = :y;\n  korva.set_nls_parameters\n;"
            "update s.t set a = case when b = 1 then 2 end; q(); end p_label;\n/");
    ASSERT_EQ(u.steps.size(), 5u);
    EXPECT_EQ(u.steps[0].routine, "P");
    EXPECT_EQ(u.steps[0].statement.sql, "SELECT ?1, ORA_ADD(1, ?2)");
    EXPECT_EQ(u.steps[0].statement.params, (QStringList{"X", "Y"}));
    EXPECT_EQ(u.steps[1].statement.sql, "DELETE FROM \"S.T\" WHERE a = ?1");
    EXPECT_EQ(u.steps[1].statement.params, QStringList{"Y"});
    EXPECT_EQ(u.steps[2].routine, "KORVA.SET_NLS_PARAMETERS");
    EXPECT_EQ(u.steps[3].statement.sql, "UPDATE \"S.T\" SET a = CASE WHEN b = 1 THEN 2 END");
    EXPECT_EQ(u.steps[4].routine, "Q");
    EXPECT_TRUE(u.steps[4].statement.sql.isEmpty());

    EXPECT_TRUE(run("begin null; end;").steps.empty());
}

TEST(Translate, SetRole) {
    const Translation t = run("SET ROLE korva_user IDENTIFIED BY Abc123XYZ");
    EXPECT_EQ(t.kind, Translation::Kind::SetRole);
    EXPECT_EQ(t.role, "KORVA_USER");
    EXPECT_EQ(t.password, "Abc123XYZ");
    EXPECT_EQ(run("set role r identified by \"p w\"").password, "p w");
    EXPECT_TRUE(run("set role r").password.isEmpty());
}

TEST(Translate, UnsupportedConstructsAreNamed) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"select a from t, u where t.a = u.a(+)", "(+)"},
        {"select a from t where rownum <= 1", "ROWNUM"},
        {"select a from t connect by prior a = b", "CONNECT BY"},
        {"merge into t using u on (t.a = u.a) when matched then update set b = 1", "MERGE"},
        {"begin x := 1; end;", ":="},
        {"declare x number; begin null; end;", "DECLARE"},
        {"select seq_x.nextval from dual", "NEXTVAL"},
        {"select a from t for update", "FOR UPDATE"},
        {"begin if a then null; end if; end;", "IF"},
        {"begin p(a => 1); end;", "=>"},
        {"select a from t@remote", "@"},
        {"select d + interval '1' month from t", "INTERVAL MONTH"},
    };
    for (const auto& [sql, construct] : cases) {
        try {
            run(sql);
            ADD_FAILURE() << "no error for " << sql.toStdString();
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith("ORA-00900: unsupported construct in this driver: "))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(construct)) << e.message().toStdString();
        }
    }
}

TEST(Translate, MalformedTextIsAnOracleError) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"", "ORA-00900"},
        {"select 'abc from t", "ORA-01756"},
        {"select a /* b from t", "ORA-01742"},
        {"select (a from t", "ORA-00907"},
        {"select a) from t", "ORA-00933"},
        {"select a from t where b = ?", "ORA-00911"},
        {"select a from t; select b from u", "ORA-00911"},
        {"select case when a then b from t", "ORA-00905"},
        {"select nvl(a) from t", "ORA-00909"},
        {"begin p(1);", "PLS-00103"},
        // A ';' that SQLite would stop at silently, dropping the rest of the step.
        {"begin p(1; 2); end;", "ORA-00911"},
        {"call p(:a; drop table t)", "ORA-00911"},
        {"begin insert into t (a) values (:a; 1); end;", "ORA-00911"},
    };
    for (const auto& [sql, code] : cases) {
        try {
            run(sql);
            ADD_FAILURE() << "no error for " << sql.toStdString();
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith(code))
                << sql.toStdString() << " -> " << e.message().toStdString();
        }
    }
}

TEST(Translate, DeepInputIsBoundedNotFatal) {
    try {
        run("select " + QString(500, u'(') + "1" + QString(500, u')') + " from dual");
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("nesting")) << e.message().toStdString();
    }
    QString signs;
    for (int i = 0; i < 5000; ++i)
        signs += "- ";
    EXPECT_EQ(run("select " + signs + "1 x from dual").statement.sql,
              "SELECT 1 x FROM (SELECT 'X' AS DUMMY) AS DUAL");
}

TEST(Translate, TableNameIsUpperCaseDotted) {
    EXPECT_EQ(db::oracle::tableName("korva_pcp", "lote_entrada"), "KORVA_PCP.LOTE_ENTRADA");
}

} // namespace
