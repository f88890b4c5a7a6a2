// Generated plant databases: deterministic, the size asked for, a spread of history, and lookups that are
// index searches.
#include "history_branches.h"
#include "plant_fixture.h"
#include "raw_file.h"

#include <QRegularExpression>

namespace {

// replaceExisting stays off, so each name can be used only once per folder. A failed build throws,
// so a returned path names a finished file.
QString generate(const QTemporaryDir& dir, const QString& name, std::int64_t boxes, std::uint64_t seed) {
    const QString path = dir.filePath(name);
    plantdb::BuildOptions o;
    o.content = plantdb::Content::Generated;
    o.boxes = boxes;
    o.seed = seed;
    plantdb::createDatabase(path, o, freshSettings());
    return path;
}

// Logins carry random salts; everything else is a function of the seed.
QMap<QString, QByteArray> checksums(const QString& path) {
    RawFile f(path);
    // The map is ordered by table name, so comparing two of them compares the set of tables as
    // well as their contents.
    QMap<QString, QByteArray> out;
    for (const QString& t : f.tables())
        if (t != QLatin1String("ORA_ROLE") && t != QLatin1String("ORA_USER"))
            out.insert(t, f.checksum(t));
    return out;
}

TEST(Generator, SameSeedSameContent) {
    QTemporaryDir dir;
    const auto a = checksums(generate(dir, QStringLiteral("a.db"), 3000, 42));
    const auto b = checksums(generate(dir, QStringLiteral("b.db"), 3000, 42));
    // Two empty maps would be equal too; this makes sure there is something to compare.
    EXPECT_GT(a.size(), 50);
    EXPECT_EQ(a, b);
    // Only the seed changes from 42 to 43. The boxes must then differ while the companies stay the
    // same, so the seed is shown to reach the generated rows and nothing else checked here.
    const auto c = checksums(generate(dir, QStringLiteral("c.db"), 3000, 43));
    EXPECT_NE(a.value(QStringLiteral("KORVA_PCP.LOTE_ENTRADA")),
              c.value(QStringLiteral("KORVA_PCP.LOTE_ENTRADA")));
    EXPECT_EQ(a.value(QStringLiteral("KORVA_FIS.EMPRESA")), c.value(QStringLiteral("KORVA_FIS.EMPRESA")))
        << "reference data does not depend on the seed";
}

// One database of 6000 boxes is built for the whole suite, and each test opens it for itself
// through s_path. The tests should only read it, since they share the file.
class Generated : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir;
        s_path = generate(*s_dir, QStringLiteral("g.db"), kBoxes, 7);
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir removes the folder with the database in it, so s_path names
        // no file after this.
        delete s_dir;
        s_dir = nullptr;
    }
    static constexpr std::int64_t kBoxes = 6000;
    static inline QTemporaryDir* s_dir = nullptr;
    static inline QString s_path;
};

TEST_F(Generated, WritesDatesAsDatesNeverAsText) {
    const RawFile f(s_path);
    EXPECT_EQ(f.datesWrittenAsText(), QStringList());
    // A column of nulls would also hold no dates written as text. Here more than 3000 boxes must
    // have the label date stored as a blob, the form used for dates.
    EXPECT_GT(
        f.count(QStringLiteral("SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\" WHERE typeof(DATA_ETIQUETA) "
                               "= 'blob'")),
        kBoxes / 2);
}

TEST_F(Generated, HoldsTheBoxesAskedForWithElevenDigitNumbers) {
    RawFile f(s_path);
    // Reversed boxes are part of the number asked for: the live and the reversed ones together
    // make exactly 6000.
    EXPECT_EQ(f.count(QStringLiteral("SELECT (SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\") + "
                                     "(SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA_ESTORNO\")")),
              kBoxes);
    // The pattern has eleven digit classes and no wildcard, so it fixes the length as well as the
    // characters: ten digits, twelve digits or a letter all fail.
    EXPECT_EQ(f.count(QStringLiteral(
                  "SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\" "
                  "WHERE NUMERO_CAIXA NOT GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]'")),
              0);
    EXPECT_EQ(
        f.count(QStringLiteral("SELECT count(*) FROM (SELECT NUMERO_CAIXA FROM \"KORVA_PCP.LOTE_ENTRADA\" "
                               "GROUP BY NUMERO_CAIXA HAVING count(*) > 1)")),
        0);
    // The left join keeps a box whose product does not exist, with nulls on the product side, so
    // the count is that of dangling references.
    EXPECT_EQ(f.count(QStringLiteral("SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\" l LEFT JOIN "
                                     "\"KORVA_VEN.PRODUTO\" p ON p.SEQUENCIAL_PRODUTO = l.SEQUENCIAL_PRODUTO "
                                     "WHERE p.SEQUENCIAL_PRODUTO IS NULL")),
              0);
}

TEST_F(Generated, EveryBoxIsProducedOrReceivedAndManyGoFurther) {
    RawFile f(s_path);
    const qint64 boxes = f.count(QStringLiteral("SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\""));
    // The inner joins drop a box whose production table or production line is missing, so such a
    // box is not counted as produced and the sum with the received ones falls short.
    const qint64 produced = f.count(
        QStringLiteral("SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\" l JOIN \"KORVA_PCP.TABELA_PCP\" t "
                       "ON t.ID_TABELA_PCP = l.ID_TABELA_PCP JOIN \"KORVA_PCP.LINHA_PRODUCAO\" lp "
                       "ON lp.ID_LINHA_PRODUCAO = t.ID_LINHA_PRODUCAO"));
    const qint64 received = f.count(QStringLiteral(
        "SELECT count(*) FROM \"KORVA_PCP.LOTE_ENTRADA\" WHERE ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL"));
    EXPECT_EQ(produced + received, boxes);
    // Lower bounds as rows per box asked for, so they scale with kBoxes: for 6000 boxes, 0.3
    // demands 1800 address moves and 0.0005 demands 3 cancelled inventory rows.
    struct {
        const char* table;
        double atLeastPerBox;
    } const spread[] = {
        {"KORVA_VEN.ITEM_PEDIDO_LOTE", 0.2},
        {"KORVA_MAT.NOTA_SAIDA", 0.005},
        {"KORVA_NFE.NOTA_FISCAL", 0.005},
        {"KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA", 0.02},
        {"KORVA_PCP.LOTE_ENTRADA_ESTORNO", 0.01},
        {"KORVA_PCP.ENDERECAMENTO_CAIXA", 0.3},
        {"KORVA_PCP.QUARTEIO", 0.1},
        {"KORVA_PEC.PESAGEM_DESOSSA", 0.03},
        {"KORVA_PCP.HISTORICO_ANOMALIA_QUARTOS", 0.005},
        {"KORVA_VEN.ITEM_RECEPCAO_PRODUTO", 0.01},
        {"KORVA_PCP.INVENTARIO_CANCELADAS", 0.0005},
        {"KORVA_PCP.TRANSFORMACAO_PRODUTO_ITEM", 0.001},
        {"KORVA_VEN.REQUISICAO_PRODUTO_ITEM", 0.001},
        {"KORVA_VEN.ITEM_LOTE_DEVOLUCAO", 0.0005},
    };
    for (const auto& s : spread)
        EXPECT_GE(double(f.count(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(s.table)))),
                  s.atLeastPerBox * double(kBoxes))
            << s.table;
}

TEST_F(Generated, EveryHistoryOperationOccurs) {
    RawFile f(s_path);
    // The branch queries name tables as schema.table, while in the SQLite file the dot is part of
    // the table name. Quoting the whole name, KORVA_PCP.LOTE_ENTRADA to "KORVA_PCP.LOTE_ENTRADA",
    // keeps SQLite from reading the first half as a database. The match is case-sensitive, so the
    // branches must write these names in capitals.
    static const QRegularExpression schemaTable(QStringLiteral(R"(\b(KORVA(?:_[A-Z]+)?\.[A-Z_]+))"));
    for (const HistoryBranch& b : historyBranches()) {
        QString sqlite = b.boxNumbers;
        sqlite.replace(schemaTable, QStringLiteral("\"\\1\""));
        EXPECT_GT(f.count(QStringLiteral("SELECT count(*) FROM (") + sqlite + QLatin1Char(')')), 0)
            << b.operation.toStdString();
    }
}

TEST_F(Generated, LookupsAreIndexSearches) {
    // Each entry reads a single table by the columns it is looked up with. A new lookup belongs
    // here together with the index that serves it.
    const char* lookups[] = {
        "SELECT * FROM \"KORVA_PCP.LOTE_ENTRADA\" WHERE NUMERO_CAIXA = ?1",
        "SELECT * FROM \"KORVA_PCP.LOTE_ENTRADA_ESTORNO\" WHERE NUMERO_CAIXA = ?1",
        "SELECT * FROM \"KORVA_PCP.LOTE_ENTRADA\" WHERE DATA_IMPRESSA = ?1",
        "SELECT * FROM \"KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = ?1",
        "SELECT * FROM \"KORVA_PCP.INVENTARIO_CANCELADAS\" WHERE ID_LOTE_ENTRADA = ?1",
        "SELECT * FROM \"KORVA_PEC.PESAGEM_DESOSSA\" WHERE ID_LOTE_ENTRADA = ?1",
        "SELECT * FROM \"KORVA_PEC.PESAGEM_DESOSSA\" WHERE ID_ORDEM_PRODUCAO = ?1",
        "SELECT * FROM \"KORVA_PCP.HISTORICO_ANOMALIA_QUARTOS\" WHERE ID_LOTE_ENTRADA = ?1",
        "SELECT * FROM \"KORVA_PCP.TRANSFORMACAO_PRODUTO_ITEM\" WHERE ID_LOTE_ENTRADA = ?1",
        "SELECT * FROM \"KORVA_PCP.QUARTEIO\" WHERE ID_LOTE_ENTRADA = ?1",
        "SELECT * FROM \"KORVA_PCP.ENDERECAMENTO_CAIXA\" WHERE ID_LOTE_ENTRADA = ?1 ORDER BY DATA",
        "SELECT * FROM \"KORVA_PCP.ORDEM_PRODUCAO\" WHERE ID_TABELA_PCP = ?1",
        "SELECT * FROM \"KORVA_PCP.ITEM_TABELA_PCP\" WHERE ID_TABELA_PCP = ?1",
        "SELECT * FROM \"KORVA_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_PEDIDO = ?1",
        "SELECT * FROM \"KORVA_PEC.LOTE_ABATE\" WHERE DATA = ?1",
        "SELECT * FROM \"KORVA_PEC.CARCACA_PESAGEM\" WHERE ID_LOTE_ABATE = ?1",
        "SELECT * FROM \"KORVA_PCP.PARAMETRO_CODIGO_BARRAS\" WHERE CAMPO_CHAVE = ?1",
        "SELECT * FROM \"KORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS\" WHERE ID_PARAMETRO_CODIGO_BARRAS = ?1",
        "SELECT * FROM \"KORVA_PCP.PARAMETRO_BALANCA\" WHERE ESTACAO = ?1 AND CODIGO_EMPRESA = ?2",
        "SELECT * FROM \"KORVA_PCP.PARAMETRO_BALANCA_ITEM\" WHERE ID_PARAMETRO_BALANCA = ?1",
    };
    RawFile f(s_path);
    for (const char* sql : lookups) {
        const QStringList plan = f.plan(QString::fromUtf8(sql));
        SCOPED_TRACE(sql);
        // Has to stop the test, because constFirst must not be called on an empty list.
        ASSERT_FALSE(plan.isEmpty());
        const QString first = plan.constFirst();
        // SQLite reports SEARCH when it goes straight to matching rows and SCAN when it walks
        // through them all. Asking for INDEX as well rules out a search by integer primary key.
        // Only the first step is checked, so a separate sorting step for the ORDER BY lookup would
        // not fail.
        EXPECT_TRUE(first.startsWith(QLatin1String("SEARCH")) && first.contains(QLatin1String("INDEX")))
            << first.toStdString();
    }
}

} // namespace
