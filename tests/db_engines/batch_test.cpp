// Selects opened together: the same rows and the same failure as opened one by one, on each engine, and
// the connection (and a transaction open on it) usable after a failure in the middle.
#include "db/batch.h"
#include "db/error.h"
#include "engine_fixture.h"

namespace {

class Batches : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        raw(QStringLiteral(
                "CREATE TABLE \"K.T\" (N INTEGER, NOME TEXT); INSERT INTO \"K.T\" VALUES (1, 'um'), "
                "(2, 'dois'), (3, 'tres')"),
            QStringLiteral("CREATE SCHEMA k; CREATE TABLE k.t (n numeric, nome varchar(10)); INSERT INTO k.t "
                           "VALUES (1, 'um'), (2, 'dois'), (3, 'tres')"));
        for (auto& q : m_queries) {
            q = std::make_unique<db::Query>();
            q->setDatabaseName(QStringLiteral("Engine_Base"));
        }
    }
    db::Query& query(int i, const QString& text) {
        m_queries[std::size_t(i)]->setSqlText(text);
        return *m_queries[std::size_t(i)];
    }
    static QString all(db::Query& q) {
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.field(0).asText();
        return out.join(u',');
    }
    std::unique_ptr<db::Query> m_queries[3];
};

TEST_P(Batches, EachQueryIsOpenWithItsRowsAsOpenedAlone) {
    db::Query& a = query(0, QStringLiteral("select nome from k.t where n >= :de order by n"));
    db::Query& b = query(1, QStringLiteral("select count(*) from k.t"));
    db::Query& c = query(2, QStringLiteral("select nome from k.t where n = :n"));
    a.setInteger(QStringLiteral("de"), 2);
    c.setInteger(QStringLiteral("n"), 9);
    for (int round = 0; round < 2; ++round) { // the second time with every statement prepared
        a.close();
        b.close();
        c.close();
        db::Batch().add(a).add(b).add(c).open();
        ASSERT_TRUE(a.active() && b.active() && c.active());
        EXPECT_EQ(all(a), QStringLiteral("dois,tres"));
        EXPECT_EQ(all(b), QStringLiteral("3"));
        EXPECT_TRUE(c.isEmpty());
        EXPECT_EQ(a.fieldNames(), QStringList{QStringLiteral("NOME")});
    }
}

TEST_P(Batches, AFailureInTheMiddleIsTheErrorOfThatQueryAndLeavesTheTransactionUsable) {
    // Refused when prepared, and failing as it runs.
    const struct {
        const char* text;
        const char* code;
    } failing[] = {{"select nome from k.nao_existe", "ORA-00942"},
                   {"select 1 / (n - n) from k.t", "ORA-01476"}};
    for (const auto& f : failing)
        for (const bool inTransaction : {false, true}) {
            if (inTransaction) {
                connection()->executeRaw(QStringLiteral("BEGIN"));
                connection()->execute(QStringLiteral("insert into k.t (n, nome) values (4, 'quatro')"), {});
            }
            db::Query& a = query(0, QStringLiteral("select nome from k.t order by n"));
            db::Query& b = query(1, QString::fromLatin1(f.text));
            db::Query& c = query(2, QStringLiteral("select count(*) from k.t"));
            a.close();
            QString alone;
            try {
                b.open();
            } catch (const db::Error& e) {
                alone = e.code();
            }
            QString together;
            try {
                db::Batch().add(a).add(b).add(c).open();
            } catch (const db::Error& e) {
                together = e.code();
            }
            EXPECT_EQ(alone, QLatin1String(f.code));
            EXPECT_EQ(together, alone) << inTransaction;
            EXPECT_TRUE(a.active());
            EXPECT_FALSE(b.active());
            EXPECT_FALSE(c.active());
            EXPECT_EQ(all(a),
                      inTransaction ? QStringLiteral("um,dois,tres,quatro") : QStringLiteral("um,dois,tres"));
            // The connection answers, and the transaction still holds what it wrote.
            c.open();
            EXPECT_EQ(all(c), inTransaction ? QStringLiteral("4") : QStringLiteral("3"));
            if (inTransaction) {
                connection()->executeRaw(QStringLiteral("COMMIT"));
                c.close();
                c.open();
                EXPECT_EQ(all(c), QStringLiteral("4"));
                connection()->execute(QStringLiteral("delete from k.t where n = 4"), {});
            }
        }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, Batches, ::testing::Values(Engine::Sqlite, Engine::Postgres), engineName);
