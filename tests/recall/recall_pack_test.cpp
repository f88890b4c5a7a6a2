// The recall pack's numbers on the demo plant, checked by hand against the demo's rows
// (plantdb/sql/demo.sql).
#include "RecallFormat.h"
#include "RecallGather.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/sqlite/sqlite_driver.h"
#include "recall_fixture.h"

#include <sqlite3.h>
#include <string_view>

namespace {

using recall::BalanceLine;
using recall::Pack;

QStringList describeBalance(const Pack& pack) {
    QStringList out;
    for (const BalanceLine& b : pack.balance)
        out << QStringLiteral("%1:%2:%3").arg(b.label).arg(b.boxes).arg(b.kilograms, 0, 'f', 2);
    return out;
}

QStringList describeDeliveries(const Pack& pack) {
    QStringList out;
    for (const recall::Delivery& d : pack.deliveries)
        out << QStringList{d.customerCode,
                           d.customer,
                           d.box,
                           d.kind,
                           d.order,
                           d.invoice,
                           recall::format::dateTime(d.shipped),
                           recall::format::dateTime(d.invoiced),
                           recall::format::kilograms(d.weight, u'.')}
                   .join(u'|');
    return out;
}

QStringList describeOrigins(const Pack& pack) {
    QStringList out;
    for (const recall::Origin& o : pack.origins)
        out << QStringList{o.kind,
                           recall::format::day(o.date),
                           o.reference,
                           o.provenance,
                           o.sif,
                           o.supplierInvoice,
                           QString::number(o.count),
                           recall::format::kilograms(o.weight, u'.')}
                   .join(u'|');
    return out;
}

Pack gatherOf(double idLoteEntrada) {
    recall::NoProgress progress;
    return recall::gather(idLoteEntrada, progress);
}

// Box 1001: deboning order 501, product 4. Its siblings 1004 (invoiced to another customer, no NF-e) and
// 1080 (sent back by a customer); order 601 deboned quarter 1020 of slaughter lot 301 and the bought-in
// quarters 1030 (reception 5001, traced, with its entry invoice) and 1031 (reception 5002).
TEST_F(RecallPlant, ALotShippedToTwoCustomersWithWhereItCameFrom) {
    const Pack pack = gatherOf(1001);
    EXPECT_EQ(pack.header.plant, "Frigorífico São João Ltda");
    EXPECT_EQ(pack.header.user, loginUser());
    EXPECT_FALSE(pack.header.user.isEmpty());
    EXPECT_EQ(pack.header.startBox, "25031001001");
    EXPECT_EQ(pack.header.order, "501 - DESOSSA TRASEIRO 10/03/2025");
    EXPECT_EQ(pack.header.product, "100201 - PICANHA BOVINA RESFRIADA");

    EXPECT_EQ(describeBoxes(pack),
              (QStringList{"25031001001:Vendida:Faturamento", "25031001004:Vendida:Faturamento",
                           "25031001080:Devolvida:Produção"}));
    const recall::Box& first = pack.boxes.front();
    EXPECT_EQ(recall::format::dateTime(first.operationDate), "12/03/2025 16:30:00"); // its NF-e's creation
    EXPECT_EQ(first.coldRoom, "CÂMARA 02 - CONGELADOS");
    EXPECT_EQ(first.address, "C02-R02-N1");
    EXPECT_EQ(first.pallet, "9001");
    EXPECT_EQ(first.palletState, "INCOMPLETO");
    EXPECT_EQ(first.lotParameter, "200 - LOTE EXPORTAÇÃO UE");
    // Without an NF-e the invoicing is dated by the order.
    EXPECT_EQ(recall::format::dateTime(pack.boxes[1].operationDate), "13/03/2025 11:00:00");

    // Shipped and invoiced: one delivery per box and customer, not one per operation.
    EXPECT_EQ(describeDeliveries(pack),
              (QStringList{"3001|Supermercados Bom Preço Ltda|25031001001|Expedição|8001|4001 - Série: 1|"
                           "12/03/2025 14:00:00|12/03/2025 16:30:00|24.350",
                           "3004|Churrascaria Gaúcha Ltda|25031001004|Expedição|8003|4002 - Série: 1|"
                           "13/03/2025 08:30:00|13/03/2025 11:00:00|23.900"}));

    EXPECT_EQ(
        describeOrigins(pack),
        (QStringList{
            "Abate|09/03/2025|12|FAZENDA SANTA FÉ - Dourados/MS|||1|98.100",
            "Desossa|10/03/2025|601|O.P. 501 - DESOSSA TRASEIRO 10/03/2025|||3|294.500",
            "Recepção|07/03/2025|5001|501 - Frigorífico Boi Gordo Ltda|1234|NFE 12345 - Série: 1|1|100.900",
            "Recepção|07/03/2025|5002|502 - Comercial de Carnes Pantanal Ltda|||1|95.500"}));

    // 24.35 + 23.9 + 23.1 produced; the two invoiced went out, the returned one is back in stock.
    EXPECT_EQ(describeBalance(pack),
              (QStringList{"Produzidas:3:71.35", "Em estoque, livres:1:23.10",
                           "Em estoque, bloqueadas:0:0.00", "Expedidas sem faturamento:0:0.00",
                           "Expedidas e faturadas:2:48.25", "Enviadas para armazenagem:0:0.00",
                           "Requisitadas:0:0.00", "Consumidas em O.P.:0:0.00", "Canceladas:0:0.00",
                           "Estornadas ou excluídas:0:0.00", "Total em estoque (livres e bloqueadas):1:23.10",
                           "Total expedidas (com e sem faturamento):2:48.25"}));
}

// Box 1002: order 502, product 5, with reversed box 1050 whose number was printed again as 1051, and 1120.
// The lot has no deboning of its own: its slaughter lot is the one behind every boneless box printed that
// day (six boxes of order 501 on 10/03, each with the 98.1 kg quarter), as the traceability details say.
TEST_F(RecallPlant, AReversedBoxCountsOnceBesideItsReprint) {
    const Pack pack = gatherOf(1002);
    EXPECT_EQ(describeBoxes(pack),
              (QStringList{"25031001002:Produzida:Produção", "25031001050:Produzida:Produção",
                           "25031001050:Estornada:Estorno Produção: ERRO DE PESAGEM",
                           "25031001120:Produzida:Produção"}));
    EXPECT_TRUE(pack.boxes[2].reversed);
    EXPECT_EQ(recall::format::dateTime(pack.boxes[2].operationDate), "10/03/2025 10:12:00");
    EXPECT_TRUE(pack.deliveries.empty());
    EXPECT_EQ(describeOrigins(pack),
              (QStringList{"Abate|09/03/2025|12|FAZENDA SANTA FÉ - Dourados/MS|||6|588.600"}));

    const QStringList balance = describeBalance(pack);
    EXPECT_EQ(balance.value(0), "Produzidas:4:76.07");
    EXPECT_EQ(balance.value(1), "Em estoque, livres:3:56.67");
    EXPECT_EQ(balance.value(9), "Estornadas ou excluídas:1:19.40");
    // The standings add up to what was produced.
    int boxes = 0;
    double kg = 0;
    for (std::size_t i = 1; i + 2 < pack.balance.size(); ++i) {
        boxes += pack.balance[i].boxes;
        kg += pack.balance[i].kilograms;
    }
    EXPECT_EQ(boxes, pack.balance.front().boxes);
    EXPECT_NEAR(kg, pack.balance.front().kilograms, 1e-9);

    // Started from the reversed row itself, the pack is the same lot.
    EXPECT_EQ(describeBoxes(gatherOf(1050)), describeBoxes(pack));
}

// Order 501, product 6: shipped but not invoiced, blocked then released, requisitioned, reclassified, and a
// box deleted by a physical return.
TEST_F(RecallPlant, EveryStandingOfABoxCountsInOnePlace) {
    raw("UPDATE \"KORVA_PCP.LOTE_ENTRADA\" SET CANCELADO = 1, DATA_CANCELAMENTO = CAST('2025-03-20 10:00:00' "
        "AS BLOB) "
        "WHERE ID_LOTE_ENTRADA = 1121");
    raw("INSERT INTO \"KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA\" VALUES (9, 1090, 1, CAST('2025-03-12 09:00:00' "
        "AS BLOB), "
        "'X', 1, 1)");
    const Pack pack = gatherOf(1060);
    EXPECT_EQ(
        describeBoxes(pack),
        (QStringList{"25031001003:Expedida:Expedição", "25031001052:Excluída:Excluída - Devolução Física",
                     "25031001060:Desbloqueada:Produção Desbloqueada", "25031001090:Requisitada:Requisição",
                     "25031001121:Cancelada:Cancelada"}));
    const QStringList balance = describeBalance(pack);
    EXPECT_EQ(balance.value(0), "Produzidas:5:105.30");
    EXPECT_EQ(balance.value(1), "Em estoque, livres:1:20.80");
    EXPECT_EQ(balance.value(3), "Expedidas sem faturamento:1:21.40");
    EXPECT_EQ(balance.value(6), "Requisitadas:1:21.70");
    EXPECT_EQ(balance.value(8), "Canceladas:1:20.20");
    EXPECT_EQ(balance.value(9), "Estornadas ou excluídas:1:21.20");
    // Shipped without invoice: the delivery has the order's customer and no invoice.
    EXPECT_EQ(
        describeDeliveries(pack),
        (QStringList{
            "3006|Exportadora Atlântico S.A.|25031001003|Expedição|8002||13/03/2025 09:00:00||21.400"}));
}

TEST_F(RecallPlant, ABoxWithoutAProductionLotHasNoPack) {
    const struct {
        double id;
        const char* message;
    } cases[] = {
        {1070, "Caixa sem ordem de produção: não há lote de produção a rastrear."}, // bought in
        {1053, "Caixa sem ordem de produção: não há lote de produção a rastrear."}, // deleted, bought in
        {999999, "Caixa não localizada !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        try {
            gatherOf(c.id);
            ADD_FAILURE() << "no error";
        } catch (const recall::NoLot& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message));
        }
    }
}

int countStatement(unsigned type, void* context, void*, void* text) {
    if (type == SQLITE_TRACE_STMT && !std::string_view(static_cast<const char*>(text)).starts_with("--"))
        ++*static_cast<int*>(context);
    return 0;
}

// Each section is one statement whatever the size of the lot: two hundred more boxes cost no statement more.
TEST_F(RecallPlant, StatementsDoNotGrowWithTheLot) {
    sqlite3* db = db::sqliteHandle(*database().connection());
    const auto statements = [db] {
        int n = 0;
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &countStatement, &n);
        const Pack pack = gatherOf(1001);
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        return std::make_pair(n, pack.boxes.size());
    };
    const auto [before, boxesBefore] = statements();
    raw("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 200) "
        "INSERT INTO \"KORVA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_EMPRESA, "
        "SEQUENCIAL_PRODUTO, "
        "ID_TABELA_PCP, ID_PALLET, ID_ITEM_PEDIDO_LOTE, DATA_ETIQUETA, PESO) "
        "SELECT 20000 + k, '2503109' || printf('%04d', k), 1, 4, 501, 9001, 7001, CAST('2025-03-10 12:00:00' "
        "AS BLOB), 20 "
        "FROM n");
    const auto [after, boxesAfter] = statements();
    EXPECT_EQ(boxesAfter, boxesBefore + 200);
    EXPECT_EQ(after, before);
}

} // namespace
