/*
 * Runs the box statement against a private copy of the demo plant database and compares what comes
 * back. The tests go through box(), which binds one box number and returns the names and rows, and
 * then pick values by row and column. Where a test needs another situation, it changes the data
 * with exec() before it queries; the copy is made anew for each test, so the change doesn't reach
 * the others. Together the cases fix the column order, the row order, the NULLs and the fallbacks
 * that a caller can rely on.
 */
#include "demo_database.h"
#include "labelsql.h"

#include <cmath>
#include <optional>

namespace {

class BoxQuery : public DemoDatabase {
protected:
    // Binds the number as text, so the 11-digit numbers, the 14-digit 25031001200102 and the empty
    // one all go the same way. A number that isn't found gives a result without rows, not an
    // error.
    Result box(const QString& number) {
        return run(labelsql::boxQuery(), {{QStringLiteral("numero_caixa"), text(number)}});
    }
};

TEST_F(BoxQuery, ReturnsTheColumnsInTheirOrder) {
    const Result r = box(QStringLiteral("25031001001"));
    // Raised to upper case so that a difference in letter case alone doesn't fail, just as
    // Result::at ignores case. A column added, dropped, renamed or moved does fail.
    QStringList upper;
    for (const QString& n : r.names)
        upper << n.toUpper();
    const QStringList expected{"NUMERO_CAIXA",
                               "DATA_PRODUCAO",
                               "DATA_ETIQUETA",
                               "NUMERO_LOTE",
                               "DATA_VALIDADE",
                               "QUANTIDADE",
                               "TARA_TOTAL",
                               "DESCRICAO",
                               "PESO_BRUTO",
                               "PESO_LIQUIDO",
                               "SEGUNDA_VIA",
                               "SEQUENCIAL_PRODUTO",
                               "CODIGO_ALMOXARIFADO",
                               "ID_PALLET",
                               "ENDERECO",
                               "CAMARA",
                               "USUARIO_CANCELAMENTO",
                               "DATA_CANCELAMENTO",
                               "DATA_RECEPCAO",
                               "ID_RECEPCAO_PRODUTO",
                               "NOTA_RECEPCAO",
                               "SERIE_RECEPCAO",
                               "ENTIDADE_RECEPCAO",
                               "DATA_FATURAMENTO",
                               "SEQUENCIAL_PEDIDO",
                               "NOTA_SAIDA",
                               "CLIENTE",
                               "DATA_DEVOLUCAO",
                               "ID_BOLETIM_OCORRENCIA_DEV",
                               "NOTA_ENTRADA",
                               "DATA_ESTORNO",
                               "USUARIO_ESTORNO",
                               "MOTIVO_ESTORNO",
                               "ID_LOTE_ENTRADA",
                               "SITUACAO_PALLET",
                               "ID_TABELA_PCP",
                               "USUARIO_REQUISICAO",
                               "DATA_REQUISICAO",
                               "NUMERO_REQUISICAO",
                               "CODIGO_SIF",
                               "ALMOXARIFADO",
                               "ID_DESTINO_ABATE",
                               "DATA_ABATE",
                               "SIGLA"};
    EXPECT_EQ(upper, expected);
}

// What one box number must give. With rows at 0 the fields after it are not looked at, so the last
// two cases fill them with zeros and null pointers.
struct BoxCase {
    const char* number;
    int rows;
    int id; // of the first row
    // Empty when the weight must come back as NULL, which is not the same as a weight of 0.
    std::optional<double> gross;
    const char* labelDate;   // DATA_ETIQUETA text
    const char* palletState; // nullptr: NULL
    const char* destination; // SIGLA; nullptr: NULL
};

// The boxes take different routes to their destination: set on the box itself, taken from a half,
// taken from half A because half B has none, taken from the slaughter lot, or not found at all.
// Number 25031001050 belongs to two boxes, so id 1051 also tells which of them must be in row 0.
TEST_F(BoxQuery, FindsTheBoxWithItsWeightsDatesPalletAndDestination) {
    const BoxCase cases[] = {
        {"25031001001", 1, 1001, 25.20, "10/03/2025 08:15:00", "INCOMPLETO", "UE"}, // destination on the box
        {"25031001003", 1, 1003, 22.20, "10/03/2025 10:05:00", "ENCERRADO", "MI"},
        {"25031001004", 1, 1004, 24.75, "10/03/2025 10:30:00", "COMPLETO", "MI"},
        {"25031001022", 1, 1022, 97.30, "09/03/2025 16:25:00", nullptr, "CHN"}, // pallet state 'X'; half B
        {"25031001021", 1, 1021, 92.60, "09/03/2025 16:22:00", nullptr, "UE"},  // half B falls back to A
        {"25031001020", 1, 1020, 98.80, "09/03/2025 16:20:00", nullptr, "UE"},  // half A
        {"25031001023", 1, 1023, 90.40, "09/03/2025 16:40:00", nullptr, "MI"},  // from the slaughter lot
        {"25031001002", 1, 1002, 19.42, "10/03/2025 09:40:00", nullptr, nullptr},
        {"25031001131", 1, 1131, std::nullopt, "10/03/2025 08:00:00", nullptr,
         nullptr}, // production table's date
        {"25031001130", 1, 1130, 10295.50, "10/03/2025 13:00:00", nullptr, nullptr},
        {"25031001200102", 1, 1200, 21.80, "10/03/2025 09:00:00", nullptr, nullptr},
        {"25031001050", 2, 1051, 19.75, "10/03/2025 10:20:00", nullptr, nullptr}, // current and reversed
        {"99999999999", 0, 0, std::nullopt, nullptr, nullptr, nullptr},
        {"", 0, 0, std::nullopt, nullptr, nullptr, nullptr},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.number);
        const Result r = box(QLatin1String(c.number));
        ASSERT_EQ(r.size(), c.rows);
        // Without a row there is nothing to compare, and Result::at would record a failure for row
        // 0.
        if (c.rows == 0)
            continue;
        EXPECT_EQ(r.at(0, QStringLiteral("ID_LOTE_ENTRADA")).asInteger(), c.id);
        // Refers into r, so it can be used only until the end of this pass of the loop.
        const db::Value& gross = r.at(0, QStringLiteral("PESO_BRUTO"));
        if (c.gross) {
            EXPECT_NEAR(gross.asFloat(), *c.gross, 1e-9);
            // Net must be gross minus tare within the same row. Box 1001 has 25.20 gross and 24.35
            // net, which leaves a tare of 0.85. The tolerance absorbs the rounding of binary
            // fractions.
            EXPECT_NEAR(gross.asFloat() - r.at(0, QStringLiteral("TARA_TOTAL")).asFloat(),
                        r.at(0, QStringLiteral("PESO_LIQUIDO")).asFloat(), 1e-9);
        } else {
            EXPECT_TRUE(gross.isNull());
        }
        // The label date arrives as finished text with its time, unlike DATA_VALIDADE, which is a
        // date value. The row order depends on this, because it compares these texts.
        EXPECT_EQ(r.at(0, QStringLiteral("DATA_ETIQUETA")).type(), db::Value::Type::Text);
        EXPECT_EQ(r.text(0, QStringLiteral("DATA_ETIQUETA")), QLatin1String(c.labelDate));
        // Works in both directions: a state where NULL is expected fails, and so does NULL where a
        // state is expected. The text is read only in the second case.
        EXPECT_EQ(r.at(0, QStringLiteral("SITUACAO_PALLET")).isNull(), c.palletState == nullptr);
        if (c.palletState) {
            EXPECT_EQ(r.text(0, QStringLiteral("SITUACAO_PALLET")), QLatin1String(c.palletState));
        }
        EXPECT_EQ(r.at(0, QStringLiteral("SIGLA")).isNull(), c.destination == nullptr);
        if (c.destination) {
            EXPECT_EQ(r.text(0, QStringLiteral("SIGLA")), QLatin1String(c.destination));
        }
    }
}

// Follows one well-filled box through the columns. Lot, product and warehouse come as one text of
// code, separator and name, such as "10 - ESTOQUE PRODUTO ACABADO", while the bare codes and ids
// stay numbers. Lower-case column names work as well, because the lookup ignores case.
TEST_F(BoxQuery, ShowsTheBoxData) {
    const Result r = box(QStringLiteral("25031001001"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.text(0, "NUMERO_CAIXA"), "25031001001");
    EXPECT_EQ(r.text(0, "DESCRICAO"), "100201 - PICANHA BOVINA RESFRIADA");
    EXPECT_EQ(r.text(0, "NUMERO_LOTE"), "200 - LOTE EXPORTAÇÃO UE");
    EXPECT_EQ(r.at(0, "QUANTIDADE").asFloat(), 12);
    EXPECT_EQ(r.text(0, "ALMOXARIFADO"), "10 - ESTOQUE PRODUTO ACABADO");
    EXPECT_EQ(r.at(0, "codigo_almoxarifado").asInteger(), 10); // the material's
    EXPECT_EQ(r.text(0, "CAMARA"), "CÂMARA 02 - CONGELADOS");
    EXPECT_EQ(r.text(0, "ENDERECO"), "C02-R02-N1");
    EXPECT_EQ(r.at(0, "ID_TABELA_PCP").asInteger(), 501);
    EXPECT_EQ(r.at(0, "ID_PALLET").asInteger(), 9001);
    EXPECT_EQ(r.at(0, "CODIGO_SIF").asInteger(), 4567);
    EXPECT_EQ(r.text(0, "DATA_PRODUCAO"), "10/03/2025");
    EXPECT_EQ(r.text(0, "data_abate"), "10/03/2025");
    EXPECT_EQ(r.text(0, "DATA_VALIDADE"), "09/05/2025");
    EXPECT_EQ(r.at(0, "DATA_VALIDADE").type(), db::Value::Type::DateTime);
    EXPECT_TRUE(r.at(0, "SEGUNDA_VIA").isNull());
    EXPECT_TRUE(r.at(0, "data_faturamento").isNull());
    EXPECT_TRUE(r.at(0, "usuario_estorno").isNull()); // an empty text is NULL
    EXPECT_EQ(r.text(0, "entidade_recepcao"), " - "); // no reception: only the separator
}

TEST_F(BoxQuery, MarksASecondCopyAndPrefersTheSlaughterDate) {
    EXPECT_EQ(box(QStringLiteral("25031001002")).text(0, "SEGUNDA_VIA"), "2ª VIA");
    // A bought-in quarter slaughtered on 07/03/2025: that day has to appear as its production
    // date.
    const Result quarter = box(QStringLiteral("25031001030"));
    ASSERT_EQ(quarter.size(), 1);
    EXPECT_EQ(quarter.text(0, "DATA_PRODUCAO"), "07/03/2025");
}

// Both rows carry the same box number, so a caller that takes row 0 gets the current box only
// because of this order. The reversed row fills the reversal columns and has NULL for slaughter
// date, destination and return.
TEST_F(BoxQuery, ListsTheCurrentBoxBeforeTheReversedOneByLabelDate) {
    const Result r = box(QStringLiteral("25031001050"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0, "ID_LOTE_ENTRADA").asInteger(), 1051);
    EXPECT_EQ(r.at(1, "ID_LOTE_ENTRADA").asInteger(), 1050);
    EXPECT_TRUE(r.at(0, "data_estorno").isNull());
    EXPECT_EQ(r.text(1, "data_estorno"), "10/03/2025"); // the day only
    EXPECT_EQ(r.text(1, "usuario_estorno"), "CARLOS.PCP");
    EXPECT_EQ(r.text(1, "motivo_estorno"), "1 - ERRO DE PESAGEM");
    EXPECT_TRUE(r.at(1, "data_abate").isNull());
    EXPECT_TRUE(r.at(1, "id_destino_abate").isNull());
    EXPECT_TRUE(r.at(1, "data_devolucao").isNull());
}

// The order is descending, so the first character decides: the '1' of "10/03/2025" ranks above the
// '0' of "09/04/2025", and box 1050 moves up to row 0. Sorting by real dates would put 1051 first
// and fail here.
TEST_F(BoxQuery, OrdersByTheLabelDateAsText) {
    // As text, "09/04/2025" comes before "10/03/2025" although it is a later day.
    exec(QStringLiteral("UPDATE KORVA_PCP.LOTE_ENTRADA SET DATA_ETIQUETA = TIMESTAMP '2025-04-09 10:00:00' "
                        "WHERE ID_LOTE_ENTRADA = 1051"));
    const Result r = box(QStringLiteral("25031001050"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0, "ID_LOTE_ENTRADA").asInteger(), 1050);
    EXPECT_EQ(r.text(1, "DATA_ETIQUETA"), "09/04/2025 10:00:00");
}

// Both columns have to be cleared. With a production table still linked, the label date would fall
// back to that table's date, as it does for box 25031001131, and would not be NULL.
TEST_F(BoxQuery, PutsABoxWithoutLabelDateFirst) {
    // Descending order puts NULL first, as the plant's database does.
    exec(
        QStringLiteral("UPDATE KORVA_PCP.LOTE_ENTRADA_ESTORNO SET DATA_ETIQUETA = NULL, ID_TABELA_PCP = NULL "
                       "WHERE ID_LOTE_ENTRADA = 1050"));
    const Result r = box(QStringLiteral("25031001050"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0, "ID_LOTE_ENTRADA").asInteger(), 1050);
    EXPECT_TRUE(r.at(0, "DATA_ETIQUETA").isNull());
}

// Takes one box for each of the three events. Ids and invoice numbers are read as integers but the
// series as text, and the event dates keep their time of day, unlike the reversal date.
TEST_F(BoxQuery, ShowsReceptionReturnAndRequisition) {
    const Result received = box(QStringLiteral("25031001030"));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.at(0, "id_recepcao_produto").asInteger(), 5001);
    EXPECT_EQ(received.at(0, "nota_recepcao").asInteger(), 12345);
    EXPECT_EQ(received.text(0, "serie_recepcao"), "1");
    EXPECT_EQ(received.text(0, "entidade_recepcao"), "501 - Frigorífico Boi Gordo Ltda");
    EXPECT_EQ(received.text(0, "data_recepcao"), "08/03/2025 12:00:00");

    const Result returned = box(QStringLiteral("25031001080"));
    ASSERT_EQ(returned.size(), 1);
    EXPECT_EQ(returned.at(0, "id_boletim_ocorrencia_dev").asInteger(), 7502);
    EXPECT_EQ(returned.at(0, "nota_entrada").asInteger(), 778);
    EXPECT_EQ(returned.text(0, "data_devolucao"), "16/03/2025 09:00:00");

    const Result requisitioned = box(QStringLiteral("25031001090"));
    ASSERT_EQ(requisitioned.size(), 1);
    EXPECT_EQ(requisitioned.text(0, "usuario_requisicao"), "PEDRO.ALMOX");
    EXPECT_EQ(requisitioned.at(0, "numero_requisicao").asInteger(), 7700);
    EXPECT_EQ(requisitioned.text(0, "data_requisicao"), "13/03/2025 08:45:00");
}

// Doubling the name makes the text longer than the limit. The limit covers the joined text, so the
// code and separator count too: "100207 - " uses 9 of the 200 characters.
TEST_F(BoxQuery, CutsTheProductTextAt200Characters) {
    exec(QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET DESCRICAO = DESCRICAO || ' ' || DESCRICAO "
                        "WHERE SEQUENCIAL_PRODUTO = 10"));
    const Result r = box(QStringLiteral("25031001130"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.text(0, "DESCRICAO").size(), 200);
    EXPECT_TRUE(r.text(0, "DESCRICAO").startsWith(QLatin1String("100207 - CARNE BOVINA INDUSTRIAL")));
}

} // namespace
