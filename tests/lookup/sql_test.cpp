/*
 * Checks the functions that build and rewrite lookup statements, working purely on text with no
 * database. predicate() turns an operator and typed text into SQL plus one value to bind.
 * withCondition() and withTitleOrder() edit a statement framed as a list of lines, finding their
 * place by marker lines. sortedStatement() instead handles free-form text, where the outer WHERE
 * and ORDER BY must first be told apart from nested, quoted or commented ones, as
 * findOuterClauses() does.
 */
#include "OrdenacaoSql.h"
#include "PesquisaComum.h"

#include <gtest/gtest.h>

using namespace lookup;

namespace {

// The trailing comment is how a statement remembers its direction between clicks: sorting again by
// the same column turns ASC into DESC and DESC into ASC.
const QString kAsc = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDesc = QStringLiteral(" DESC /* ORDER DESC */");

// Gives five lines: the three parts passed in, then the where marker and the order marker. The
// inner select stays on a line of its own, so edits after the markers never touch it.
QStringList frame() {
    return framedStatement(QStringLiteral("SELECT * FROM ("), QStringLiteral("select A, B from T"),
                           QStringLiteral(")"));
}

} // namespace

TEST(LookupPredicate, OperatorsMakeOneBoundValue) {
    struct Case {
        const char* op;
        const char* typed;
        const char* text;
        const char* value;
    };
    // The typed text is trimmed, and only the three word operators become LIKE with wildcards: "
    // boi " with Contendo gives "%boi%". Comparison signs keep the plain value.
    const Case cases[] = {
        {"Contendo", "  boi ", "LIKE :VALOR_PESQUISA ", "%boi%"},
        {"Iniciado", "boi", "LIKE :VALOR_PESQUISA ", "boi%"},
        {"Finalizado", "boi", "LIKE :VALOR_PESQUISA ", "%boi"},
        {"=", " 12 ", "= :VALOR_PESQUISA ", "12"},
        {"<", "12", "< :VALOR_PESQUISA ", "12"},
        {"<=", "12", "<= :VALOR_PESQUISA ", "12"},
        {">", "12", "> :VALOR_PESQUISA ", "12"},
        {">=", "12", ">= :VALOR_PESQUISA ", "12"},
        {"<>", "12", "<> :VALOR_PESQUISA ", "12"},
        // One value: words, quotes and pattern characters stay inside it.
        {"Contendo", "O'Brien and 5_%", "LIKE :VALOR_PESQUISA ", "%O'Brien and 5_%%"},
        // Operator names are compared exactly.
        {"contendo", "x", "contendo :VALOR_PESQUISA ", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        const Predicate p = predicate(QString::fromUtf8(c.op), QString::fromUtf8(c.typed));
        EXPECT_EQ(p.text, QString::fromUtf8(c.text));
        EXPECT_EQ(p.value, QString::fromUtf8(c.value));
    }
}

TEST(LookupPredicate, IdentifiersAreQuotedWithInnerQuotesDoubled) {
    EXPECT_EQ(quoteIdentifier(QStringLiteral("NOME")), QStringLiteral("\"NOME\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    // Even a null string comes back as a pair of quotes, so the result is a quoted token for any
    // input.
    EXPECT_EQ(quoteIdentifier(QString()), QStringLiteral("\"\""));
}

TEST(LookupCondition, CaseOptionsShapeColumnAndValue) {
    struct Case {
        CaseOption option;
        const char* line;
        const char* value;
    };
    // Column and value have to be folded the same way or they would never match: Upper("B") goes
    // with "%AÇÃO%". Exact leaves both untouched.
    const Case cases[] = {
        {CaseOption::Upper, "WHERE Upper(\"B\") LIKE :VALOR_PESQUISA ", "%AÇÃO%"},
        {CaseOption::Lower, "WHERE Lower(\"B\") LIKE :VALOR_PESQUISA ", "%ação%"},
        {CaseOption::Exact, "WHERE \"B\" LIKE :VALOR_PESQUISA ", "%AçÃo%"},
    };
    for (const Case& c : cases) {
        const Condition cond = withCondition(frame(), QStringLiteral("B"), c.option,
                                             QStringLiteral("Contendo"), QStringLiteral("AçÃo"));
        // The five framed lines plus one condition make six. This is an ASSERT because the at()
        // calls below need those indexes to exist.
        ASSERT_EQ(cond.lines.size(), 6);
        // The condition sits between the markers, at index 4, which keeps it ahead of any order.
        EXPECT_EQ(cond.lines.at(3), whereMarker());
        EXPECT_EQ(cond.lines.at(4), QString::fromUtf8(c.line));
        EXPECT_EQ(cond.lines.at(5), orderByMarker());
        EXPECT_EQ(cond.value, QString::fromUtf8(c.value));
    }
}

TEST(LookupCondition, ConditionsNeverAccumulateAndOrderStays) {
    // The order is set first, so the two conditions that follow have to leave it in place. The
    // second replaces the first: the result has 7 lines and no trace of "A" = 1.
    QStringList lines = withTitleOrder(frame(), QStringLiteral("A"));
    lines =
        withCondition(lines, QStringLiteral("A"), CaseOption::Exact, QStringLiteral("="), QStringLiteral("1"))
            .lines;
    lines =
        withCondition(lines, QStringLiteral("B"), CaseOption::Exact, QStringLiteral("="), QStringLiteral("2"))
            .lines;
    const QStringList expected = {QStringLiteral("SELECT * FROM ("),
                                  QStringLiteral("select A, B from T"),
                                  QStringLiteral(")"),
                                  whereMarker(),
                                  QStringLiteral("WHERE \"B\" = :VALOR_PESQUISA "),
                                  orderByMarker(),
                                  QStringLiteral("ORDER BY \"A\"")};
    EXPECT_EQ(lines, expected);
    // A title sort replaces the order and keeps the condition.
    lines = withTitleOrder(lines, QStringLiteral("B"));
    EXPECT_EQ(lines.at(4), expected.at(4));
    EXPECT_EQ(lines.last(), QStringLiteral("ORDER BY \"B\""));
    EXPECT_EQ(lines.size(), expected.size());
}

TEST(LookupCondition, LostMarkerIsAClearError) {
    // Without the markers there is no known place for the condition, so the call throws instead of
    // guessing one.
    EXPECT_THROW(withCondition({QStringLiteral("select 1 from dual")}, QStringLiteral("A"), CaseOption::Exact,
                               QStringLiteral("="), QStringLiteral("1")),
                 std::logic_error);
}

TEST(LookupSort, OuterClausesSkipNestedQuotedAndCommentedText) {
    struct Case {
        const char* sql;
        int where;
        int orderBy;
    };
    // Offsets count characters from 0, and -1 means there is no such outer clause. In the first
    // case "select * from t " takes 16 characters, so where starts at 16, and "where a = 1 " adds
    // 12 to reach 28. Parentheses, quoted text, Oracle q'[...]' literals, comments and longer
    // words such as somewhere must all be passed over.
    const Case cases[] = {
        {"select * from t where a = 1 order by b", 16, 28},
        {"select * from (select * from t where x = 1 order by y) where a = 1", 55, -1},
        {"select 'where' w, \"order by\" o from t -- where\n/* order by */ order by 1", -1, 62},
        {"select somewhere, orderby from t", -1, -1},
        {"select * from t\nWHERE a = 1\nORDER   BY b", 16, 28},
        {"select q'[ where ]' from t order by 1", -1, 27},
        {"select row_number() over (order by a) from t where b = 1", 45, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const OuterClauses at = findOuterClauses(QString::fromUtf8(c.sql));
        EXPECT_EQ(at.where, c.where);
        EXPECT_EQ(at.orderBy, c.orderBy);
    }
}

TEST(LookupSort, ThreeClicksToggleAndAnotherColumnStartsAscending) {
    QString s = QStringLiteral("select NOME, GRUPO from T where GRUPO like :WordSearch\n");
    // sortedStatement() returns no final newline. It is added back after each call to imitate the
    // text as the query hands it over, which has to be recognised on the next click.
    s = sortedStatement(s, QStringLiteral("NOME")) + u'\n';
    EXPECT_TRUE(s.endsWith(QStringLiteral(" order by \"NOME\"") + kAsc + u'\n'));
    s = sortedStatement(s, QStringLiteral("NOME")) + u'\n';
    EXPECT_TRUE(s.endsWith(QStringLiteral(" order by \"NOME\"") + kDesc + u'\n'));
    s = sortedStatement(s, QStringLiteral("NOME")) + u'\n';
    EXPECT_TRUE(s.endsWith(QStringLiteral(" order by \"NOME\"") + kAsc + u'\n'));
    EXPECT_EQ(s, QStringLiteral("select NOME, GRUPO from T where GRUPO like :WordSearch order by \"NOME\"") +
                     kAsc + u'\n');
    s = sortedStatement(s, QStringLiteral("GRUPO")) + u'\n';
    EXPECT_TRUE(s.endsWith(QStringLiteral(" order by \"GRUPO\"") + kAsc + u'\n'));
    // One order by and one where after four sorts show that the old order is cut out rather than
    // added to.
    EXPECT_EQ(s.count(QStringLiteral("order by")), 1);
    EXPECT_EQ(s.count(QStringLiteral(" where ")), 1);
}

TEST(LookupSort, CuttingKeepsTheOuterFilter) {
    struct Case {
        const char* statement;
        const char* sorted;
    };
    // A statement without an outer filter keeps its line break before the new order, while a
    // filter that ends in plain text has its break trimmed. After a "--" comment the break has to
    // stay, or the order would become part of the comment. An order by the clicked column that
    // carries no direction comment is removed and not replaced.
    const Case cases[] = {
        {"select A from T\n", "select A from T\n order by \"A\" ASC /* ORDER ASC */"},
        {"select A from T where A > 1\n", "select A from T where A > 1 order by \"A\" ASC /* ORDER ASC */"},
        {"select A from T order by B desc\n", "select A from T order by \"A\" ASC /* ORDER ASC */"},
        {"select A from T where A > 1 order by B\n",
         "select A from T where A > 1 order by \"A\" ASC /* ORDER ASC */"},
        // An ordered inner select keeps the outer filter.
        {"select * from (select A from T order by B) where A like :WordSearch\n",
         "select * from (select A from T order by B) where A like :WordSearch order by \"A\" ASC /* ORDER "
         "ASC */"},
        // Ordered exactly by the clicked column: the order goes.
        {"select A from T order by \"A\"\n", "select A from T"},
        // A comment at the end of the filter cannot swallow the order.
        {"select A from T where A > 1 -- big ones\n",
         "select A from T where A > 1 -- big ones\n order by \"A\" ASC /* ORDER ASC */"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(sortedStatement(QString::fromUtf8(c.statement), QStringLiteral("A")),
                  QString::fromUtf8(c.sorted));
    }
}
