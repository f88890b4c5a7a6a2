/*
 * Tests the two detail statements of a box: where its meat came from, and through which addresses
 * it moved. Each fixture wraps its statement in one call that binds the box id, for the origins
 * together with a day, and returns the rows for comparison. The origin tests cover the different
 * ways a box leads back to a slaughter lot or a reception; the address tests cover the fallbacks
 * for room and address. Some tests first change the data in their own copy of the database.
 */
#include "demo_database.h"
#include "labelsql.h"

#include <vector>

namespace {

class Traceability : public DemoDatabase {
protected:
    // The day is given as yyyy-mm-dd and bound as a date value at midnight. The results show it
    // the other way round, as dd/mm/yyyy.
    Result details(int box, const QString& day) {
        return run(labelsql::traceability(),
                   {{QStringLiteral("id_lote_entrada"), number(box)},
                    {QStringLiteral("data_abate"), date(day + QStringLiteral(" 00:00:00"))}});
    }
};

// One expected origin line; the order of these lines in a case is the order the rows must have.
struct Origin {
    const char* day;
    int lot; // reception id or slaughter-lot sequence
    const char* origin;
    double weight;
};

struct TraceCase {
    const char* what;
    int box;
    const char* day; // the box's slaughter or production day
    // Empty when the box must have no origin at all.
    std::vector<Origin> rows;
};

// The kind of box decides both the source and the weight. A boned quarter counts with its deboning
// weight (98.1), one not yet boned with its own (92.3), and offal puts the box's 10.0 on each lot,
// so there the lines are not shares of a total. For box 1002 the same weighing counts once per
// printed box: 6 * 98.1 = 588.6.
TEST_F(Traceability, ListsWhereTheMeatCameFrom) {
    const TraceCase cases[] = {
        {"bone-in quarter: its carcass's lot, weighed at deboning",
         1020,
         "2025-03-09",
         {{"09/03/2025", 12, "FAZENDA SANTA FÉ - Dourados/MS", 98.1}}},
        {"bone-in quarter not deboned yet: the quarter's own weight",
         1021,
         "2025-03-09",
         {{"09/03/2025", 12, "FAZENDA SANTA FÉ - Dourados/MS", 92.3}}},
        {"boneless with its own chain: only the bought-in quarters, with and without SIF",
         1001,
         "2025-03-10",
         {{"07/03/2025", 5001, "501 - Frigorífico Boi Gordo Ltda - SIF: 1234", 100.9},
          {"07/03/2025", 5002, "502 - Comercial de Carnes Pantanal Ltda", 95.5}}},
        // Six boxes of table 501 were printed that day; each brings quarter 1020's weighing (98.1) of lot 12.
        {"boneless without a chain of its own: the lots behind every box printed that day",
         1002,
         "2025-03-10",
         {{"09/03/2025", 12, "FAZENDA SANTA FÉ - Dourados/MS", 6 * 98.1}}},
        {"offal: every lot of its company slaughtered that day with carcass weighings, at the box's weight",
         1040,
         "2025-03-09",
         {{"09/03/2025", 12, "FAZENDA SANTA FÉ - Dourados/MS", 10.0},
          {"09/03/2025", 13, "SÍTIO SÃO BENEDITO", 10.0}}},
        {"received box: nothing behind it", 1072, "2025-03-03", {}},
    };
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = details(c.box, QLatin1String(c.day));
        // Fatal on purpose: the loop below indexes the expected lines by row number.
        ASSERT_EQ(r.size(), int(c.rows.size()));
        for (int i = 0; i < r.size(); ++i) {
            const Origin& o = c.rows.at(std::size_t(i));
            EXPECT_EQ(r.at(i, "DATA_ABATE").type(), db::Value::Type::DateTime);
            EXPECT_EQ(r.text(i, "DATA_ABATE"), QLatin1String(o.day));
            EXPECT_EQ(r.at(i, "LOTE_RECEPCAO").asInteger(), o.lot);
            EXPECT_EQ(r.text(i, "PROCEDENCIA"), QString::fromUtf8(o.origin));
            EXPECT_NEAR(r.at(i, "PESO").asFloat(), o.weight, 1e-9);
        }
    }
}

TEST_F(Traceability, ReturnsItsFourColumns) {
    const Result r = details(1020, QStringLiteral("2025-03-09"));
    QStringList upper;
    for (const QString& n : r.names)
        upper << n.toUpper();
    EXPECT_EQ(upper, (QStringList{"DATA_ABATE", "LOTE_RECEPCAO", "PROCEDENCIA", "PESO"}));
}

// Item 5102 ties the new quarter to reception 5001, and its slaughter day is the same as that of
// the quarter already there. The result therefore stays at two lines, and the first grows from
// 100.9 to 199.6.
TEST_F(Traceability, SumsTheWeighingsOfOneReception) {
    // A second quarter of reception 5001 weighed into the same order adds to its line.
    exec(QStringLiteral("INSERT INTO KORVA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, "
                        "CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
                        "CODIGO_ALMOXARIFADO, DATA_ABATE, PESO, ID_ITEM_RECEPCAO_PRODUTO) "
                        "VALUES (1032, '25031001032', 1, 1, 10, TIMESTAMP '2025-03-07 00:00:00', 99.0, 5102);"
                        "INSERT INTO KORVA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_LOTE_ENTRADA, "
                        "ID_ORDEM_PRODUCAO, PESO) "
                        "VALUES (6004, 1032, 601, 98.7);"));
    const Result r = details(1001, QStringLiteral("2025-03-10"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0, "LOTE_RECEPCAO").asInteger(), 5001);
    EXPECT_NEAR(r.at(0, "PESO").asFloat(), 100.9 + 98.7, 1e-9);
}

// The lines are in ascending order of slaughter date with NULL at the end. Clearing the date of
// the 5001 quarter moves its line behind 5002, but doesn't drop it.
TEST_F(Traceability, PutsAQuarterWithoutSlaughterDateLast) {
    exec(QStringLiteral("UPDATE KORVA_PCP.LOTE_ENTRADA SET DATA_ABATE = NULL WHERE ID_LOTE_ENTRADA = 1030"));
    const Result r = details(1001, QStringLiteral("2025-03-10"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0, "LOTE_RECEPCAO").asInteger(), 5002);
    EXPECT_EQ(r.at(1, "LOTE_RECEPCAO").asInteger(), 5001);
    EXPECT_TRUE(r.at(1, "DATA_ABATE").isNull());
}

// Such a box finds its lots through the boxes printed on the given day, so the day decides the
// result: 2025-03-10 gives lot 12, the next day gives nothing.
TEST_F(Traceability, BonelessWithoutChainGivesNothingForAnotherDay) {
    EXPECT_EQ(details(1002, QStringLiteral("2025-03-11")).size(), 0);
}

class AddressHistory : public DemoDatabase {
protected:
    Result addresses(int box) {
        return run(labelsql::addressHistory(), {{QStringLiteral("id_lote_entrada"), number(box)}});
    }
};

// An unknown box and a box without movements look the same to a caller: no rows.
TEST_F(AddressHistory, IsEmptyForABoxNeverAddressed) {
    EXPECT_EQ(addresses(1002).size(), 0); // it has a current address but no movement
    EXPECT_EQ(addresses(999999).size(), 0);
}

// Each row lacks something else, so the two fallbacks are tested apart: the first has no room of
// its own, the second points to an address that is gone.
TEST_F(AddressHistory, FallsBackToTheAddresssRoomAndToTheBoxsAddress) {
    const Result r = addresses(1001);
    QStringList upper;
    for (const QString& n : r.names)
        upper << n.toUpper();
    EXPECT_EQ(upper, (QStringList{"DATA_ENTRADA", "DATA_SAIDA", "DESCRICAO_CAMARA", "DESCRICAO_ENDERECO",
                                  "USUARIO"}));
    ASSERT_EQ(r.size(), 2);
    // No room of its own: the room of the address.
    EXPECT_EQ(r.text(0, "DATA_ENTRADA"), "10/03/2025 09:00:00");
    EXPECT_EQ(r.text(0, "DATA_SAIDA"), "11/03/2025 07:00:00");
    EXPECT_EQ(r.text(0, "DESCRICAO_CAMARA"), "CÂMARA 01 - RESFRIADOS");
    EXPECT_EQ(r.text(0, "DESCRICAO_ENDERECO"), "C01-R01-N1");
    EXPECT_EQ(r.text(0, "USUARIO"), "JOAO.CAMARA");
    // An address that no longer exists: the box's current address; the record's own room.
    EXPECT_EQ(r.text(1, "DESCRICAO_CAMARA"), "CÂMARA 02 - CONGELADOS");
    EXPECT_EQ(r.text(1, "DESCRICAO_ENDERECO"), "C02-R02-N1");
}

TEST_F(AddressHistory, ListsTheMovementsOldestFirst) {
    const Result r = addresses(1022);
    ASSERT_EQ(r.size(), 3);
    // Strictly ascending, so two movements with the same entry time would fail as well.
    for (int i = 1; i < r.size(); ++i)
        EXPECT_LT(r.at(i - 1, "DATA_ENTRADA").asDateTime(), r.at(i, "DATA_ENTRADA").asDateTime());
    EXPECT_EQ(r.text(1, "DESCRICAO_CAMARA"), "TÚNEL DE CONGELAMENTO 01");
    // The last movement has no exit date: the box is still at that address.
    EXPECT_TRUE(r.at(2, "DATA_SAIDA").isNull());
}

} // namespace
