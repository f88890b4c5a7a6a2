/*
 * Checks how parameter names are drawn from Oracle SQL text and then looked up in a list, on plain
 * values and without a database.
 */
#include "db/error.h"
#include "db/oracle/translator.h"
#include "db/params.h"

#include <gtest/gtest.h>

TEST(Params, NamesOutsideLiteralsAndComments) {
    struct Case {
        const char* sql;
        QStringList names;
    };
    // A repeated name counts once, in its first spelling: :a, :B, :A, :b gives a and B. Neither :=
    // nor :: starts a name. In q'{a'b}' the literal ends at }', so the inner quote must not hide
    // :p, and an unclosed literal or comment runs to the end of the text.
    const Case cases[] = {
        {"select * from t where a = :numero_caixa", {"numero_caixa"}},
        {"select :a, :B, :A, :b from dual", {"a", "B"}},
        {"select ':x', \":y\" from t -- :z\n where c = :1 /* :w */", {"1"}},
        {"begin x := :v; end;", {"v"}},
        {"select a::text from t", {}},
        {"select 'it''s :no' from t where k = :k", {"k"}},
        {"select 1 from t where a = :", {}},
        {"select 1 from t where a = 'unterminated :p", {}},
        {"select q'{a'b}' x, :p y from dual", {"p"}},
        {"select q'[:no]' x, nq'<it's :no>' y, n'it''s :no' z, :yes from dual", {"yes"}},
        {"select q'!a':b'!' x from dual where c = :c", {"c"}},
        {"select 1 from t where a = :a /* open comment :b", {"a"}},
        {"select 1 from t where \"x :no\" = :p and b => :q @ :r", {"p", "q", "r"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::oracle::parameterNames(QString::fromUtf8(c.sql)), c.names) << c.sql;
}

TEST(Params, LookupIgnoresCaseAndUnknownNameFails) {
    db::ParamList list;
    list.reset({QStringLiteral("Empresa")});
    EXPECT_NE(list.find(QStringLiteral("EMPRESA")), nullptr);
    EXPECT_THROW(list.byName(QStringLiteral("other")), db::Error);
}
