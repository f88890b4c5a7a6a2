// What a connection keeps of the statements it ran, the same on each engine: a text runs again without a
// new translation or prepare, and a cursor opened before the catalogue changed (or the connection closed)
// reads on with its own columns' names while the text is translated afresh.
#include "db/error.h"
#include "engine_fixture.h"

namespace {

class StatementCaches : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        raw(QStringLiteral(
                "CREATE TABLE \"K.T\" (N INTEGER, NOME TEXT); INSERT INTO \"K.T\" VALUES (1, 'um'), "
                "(2, 'dois'), (3, 'tres')"),
            QStringLiteral("CREATE SCHEMA k; CREATE TABLE k.t (n numeric, nome varchar(10)); INSERT INTO k.t "
                           "VALUES (1, 'um'), (2, 'dois'), (3, 'tres')"));
    }
    static QString rest(db::Cursor& cursor) {
        QStringList out;
        while (cursor.step())
            out << cursor.column(1).asText();
        return out.join(u',');
    }
    static db::ParamList from(int n) {
        db::ParamList params;
        params.reset({QStringLiteral("DE")});
        params.at(0).value = db::Value::integer(n);
        params.at(0).bound = true;
        return params;
    }
    const QString m_select =
        QStringLiteral("select n as numero, nome as nome_da_caixa from k.t where n >= :de "
                       "order by n");
};

TEST_P(StatementCaches, ATextRunAgainCostsNoTranslationNorPrepare) {
    auto c = connection();
    rest(*c->prepareSelect(m_select, from(1)));
    const auto translations = c->translateCount();
    const auto prepares = c->prepareCount();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rest(*c->prepareSelect(m_select, from(2))), QStringLiteral("dois,tres"));
    EXPECT_TRUE(c->caches(m_select));
    EXPECT_EQ(c->translateCount(), translations);
    EXPECT_EQ(c->prepareCount(), prepares);
}

TEST_P(StatementCaches, ACursorOpenAcrossACatalogueChangeReadsOnAndTheTextIsTranslatedAgain) {
    auto c = connection();
    auto open = c->prepareSelect(m_select, from(1));
    ASSERT_TRUE(open->step());
    // Two cursors of the same text at once: the second takes a statement of its own.
    auto second = c->prepareSelect(m_select, from(3));
    raw(QStringLiteral("CREATE TABLE \"K.U\" (X INTEGER)"), QStringLiteral("CREATE TABLE k.u (x numeric)"));
    EXPECT_FALSE(c->caches(m_select));
    EXPECT_EQ(open->columnName(1), QStringLiteral("NOME_DA_CAIXA"));
    EXPECT_EQ(rest(*open), QStringLiteral("dois,tres"));
    EXPECT_EQ(rest(*second), QStringLiteral("tres"));
    open.reset();
    second.reset();

    const auto translations = c->translateCount();
    auto again = c->prepareSelect(m_select, from(2));
    EXPECT_EQ(c->translateCount(), translations + 1);
    EXPECT_EQ(again->columnName(0), QStringLiteral("NUMERO"));
    EXPECT_EQ(rest(*again), QStringLiteral("dois,tres"));
    again.reset();
    // And the new entry keeps its statements again.
    const auto prepares = c->prepareCount();
    EXPECT_EQ(rest(*c->prepareSelect(m_select, from(1))), QStringLiteral("um,dois,tres"));
    EXPECT_EQ(c->prepareCount(), prepares);
}

TEST_P(StatementCaches, ACursorThatOutlivesItsConnectionIsLetGoWithIt) {
    auto c = connection();
    auto open = c->prepareSelect(m_select, from(1));
    ASSERT_TRUE(open->step());
    EXPECT_EQ(open->column(1).asText(), QStringLiteral("um"));
    c->close();
    EXPECT_FALSE(c->caches(m_select));
    EXPECT_EQ(open->columnName(1), QStringLiteral("NOME_DA_CAIXA"));
    open.reset(); // its statement goes with the closed connection, never back into a cache
    EXPECT_THROW(c->prepareSelect(m_select, from(1)), db::Error);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, StatementCaches, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         engineName);
