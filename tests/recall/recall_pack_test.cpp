// The recall pack's numbers on the demo plant, checked by hand against the demo's rows
// (plantdb/sql/demo.sql).
#include "RecallFormat.h"
#include "RecallGather.h"
#include "U_KORVA.h"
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
                           d.customerTaxId,
                           d.town + u'/' + d.state,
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

QStringList describeCustomers(const Pack& pack) {
    QStringList out;
    for (const recall::Customer& c : recall::customers(pack.deliveries))
        out << QStringList{c.code,
                           c.name,
                           c.taxId,
                           c.town + u'/' + c.state,
                           QString::number(c.boxes),
                           QString::number(c.kilograms, 'f', 3),
                           recall::format::day(c.first),
                           recall::format::day(c.last)}
                   .join(u'|');
    return out;
}

QStringList wheres(const Pack& pack) {
    QStringList out;
    for (const recall::Box& b : pack.boxes)
        out << b.number + QStringLiteral(": ") + b.where;
    return out;
}

// The standings of a balance add up to its produced line, in boxes and kilograms.
void expectStandingsAddUp(const std::vector<BalanceLine>& lines) {
    ASSERT_EQ(int(lines.size()), recall::standingLines() + 3);
    int boxes = 0;
    double kg = 0;
    for (int i = 1; i <= recall::standingLines(); ++i) {
        boxes += lines[std::size_t(i)].boxes;
        kg += lines[std::size_t(i)].kilograms;
    }
    EXPECT_EQ(boxes, lines.front().boxes);
    EXPECT_NEAR(kg, lines.front().kilograms, 1e-9);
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
    const recall::Header& h = pack.header;
    EXPECT_EQ(h.subject, recall::Subject::ProductionLot);
    EXPECT_EQ(h.plant, "Frigorífico São João Ltda");
    EXPECT_EQ(h.plantCnpj, "12.345.678/0001-90");
    EXPECT_EQ(h.plantSif, QStringList{"4567"});
    EXPECT_EQ(h.user, loginUser());
    EXPECT_FALSE(h.user.isEmpty());
    EXPECT_EQ(h.station, NomeEstacao());
    EXPECT_FALSE(h.osUser.isEmpty());
    EXPECT_EQ(h.startBox, "25031001001");
    EXPECT_EQ(h.order, "501 - DESOSSA TRASEIRO 10/03/2025");
    EXPECT_EQ(h.product, "100201 - PICANHA BOVINA RESFRIADA");
    // The lot spans two label lots; its boxes were made on one day and keep to 09/05/2025.
    EXPECT_EQ(h.lots, (QStringList{"200 - LOTE EXPORTAÇÃO UE", "100 - LOTE PADRÃO"}));
    EXPECT_EQ(recall::format::days(h.productionDays), "10/03/2025");
    EXPECT_EQ(recall::format::day(h.validFrom), "09/05/2025");
    EXPECT_EQ(recall::format::day(h.validTo), "09/05/2025");

    EXPECT_EQ(describeBoxes(pack),
              (QStringList{"25031001001:Vendida:Faturamento", "25031001004:Vendida:Faturamento",
                           "25031001080:Devolvida:Devolução"}));
    const recall::Box& first = pack.boxes.front();
    EXPECT_EQ(recall::format::dateTime(first.operationDate), "12/03/2025 16:30:00"); // its NF-e's creation
    EXPECT_EQ(first.lotParameter, "200 - LOTE EXPORTAÇÃO UE");
    EXPECT_EQ(first.palletState, "INCOMPLETO");
    // Without an NF-e the invoicing is dated by the order.
    EXPECT_EQ(recall::format::dateTime(pack.boxes[1].operationDate), "13/03/2025 11:00:00");
    // A box that left is at its customer, not in the cold room it was last stored in.
    EXPECT_EQ(wheres(pack),
              (QStringList{
                  "25031001001: Cliente 3001 - Supermercados Bom Preço Ltda / Pedido 8001 / NF 4001 - "
                  "Série: 1 de 12/03/2025",
                  "25031001004: Cliente 3004 - Churrascaria Gaúcha Ltda / Pedido 8003 / NF 4002 - Série: 1 "
                  "de 13/03/2025",
                  "25031001080: 10 - ESTOQUE PRODUTO ACABADO"}));

    // Shipped and invoiced: one delivery per box and customer, not one per operation.
    EXPECT_EQ(
        describeDeliveries(pack),
        (QStringList{"3001|Supermercados Bom Preço Ltda|45.678.901/0001-23|Campo Grande/MS|25031001001|"
                     "Expedição|8001|4001 - Série: 1|12/03/2025 14:00:00|12/03/2025 16:30:00|24.350",
                     "3004|Churrascaria Gaúcha Ltda|78.901.234/0001-56|Cuiabá/MT|25031001004|Expedição|8003|"
                     "4002 - Série: 1|13/03/2025 08:30:00|13/03/2025 11:00:00|23.900"}));
    EXPECT_EQ(describeCustomers(pack),
              (QStringList{"3001|Supermercados Bom Preço Ltda|45.678.901/0001-23|Campo Grande/MS|1|24.350|"
                           "12/03/2025|12/03/2025",
                           "3004|Churrascaria Gaúcha Ltda|78.901.234/0001-56|Cuiabá/MT|1|23.900|13/03/2025|"
                           "13/03/2025"}));

    EXPECT_EQ(
        describeOrigins(pack),
        (QStringList{
            "Abate|09/03/2025|12|FAZENDA SANTA FÉ - Dourados/MS|||1|98.100",
            "Desossa|10/03/2025|601|O.P. 501 - DESOSSA TRASEIRO 10/03/2025|||3|294.500",
            "Recepção|07/03/2025|5001|501 - Frigorífico Boi Gordo Ltda|1234|NFE 12345 - Série: 1|1|100.900",
            "Recepção|07/03/2025|5002|502 - Comercial de Carnes Pantanal Ltda|||1|95.500"}));

    // 24.35 + 23.9 + 23.1 produced; the two invoiced went out, the returned one is back in stock.
    EXPECT_EQ(describeBalance(pack),
              (QStringList{"Produzidas:3:71.35", "Em estoque, livres:0:0.00",
                           "Em estoque, devolvidas por cliente:1:23.10", "Em estoque, bloqueadas:0:0.00",
                           "Expedidas sem faturamento:0:0.00", "Expedidas e faturadas:2:48.25",
                           "Enviadas para armazenagem:0:0.00", "Requisitadas:0:0.00",
                           "Consumidas em O.P.:0:0.00", "Canceladas:0:0.00", "Estornadas ou excluídas:0:0.00",
                           "Total em estoque (livres, devolvidas e bloqueadas):1:23.10",
                           "Total expedidas (com e sem faturamento):2:48.25"}));
    expectStandingsAddUp(pack.balance);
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
    EXPECT_EQ(pack.boxes[2].where, "Estorno Produção: ERRO DE PESAGEM");
    EXPECT_EQ(pack.boxes[0].where, "10 - ESTOQUE PRODUTO ACABADO / CÂMARA 01 - RESFRIADOS / C01-R02-N2");
    EXPECT_TRUE(pack.deliveries.empty());
    EXPECT_EQ(describeOrigins(pack),
              (QStringList{"Abate|09/03/2025|12|FAZENDA SANTA FÉ - Dourados/MS|||6|588.600"}));

    const QStringList balance = describeBalance(pack);
    EXPECT_EQ(balance.value(0), "Produzidas:4:76.07");
    EXPECT_EQ(balance.value(1), "Em estoque, livres:3:56.67");
    EXPECT_EQ(balance.value(10), "Estornadas ou excluídas:1:19.40");
    expectStandingsAddUp(pack.balance);

    // Started from the reversed row itself, the pack is the same lot.
    EXPECT_EQ(describeBoxes(gatherOf(1050)), describeBoxes(pack));
}

// Order 501, product 6: shipped but not invoiced, blocked then released, requisitioned, reclassified, and a
// box deleted by a physical return.
TEST_F(RecallPlant, EveryStandingOfABoxCountsInOnePlace) {
    exec("UPDATE KORVA_PCP.LOTE_ENTRADA SET CANCELADO = 1, DATA_CANCELAMENTO = TIMESTAMP '2025-03-20 "
         "10:00:00' "
         "WHERE ID_LOTE_ENTRADA = 1121");
    exec("INSERT INTO KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA VALUES (9, 1090, 1, TIMESTAMP '2025-03-12 "
         "09:00:00', "
         "'X', 1, 1)");
    const Pack pack = gatherOf(1060);
    EXPECT_EQ(
        describeBoxes(pack),
        (QStringList{"25031001003:Expedida:Expedição", "25031001052:Excluída:Excluída - Devolução Física",
                     "25031001060:Desbloqueada:Produção Desbloqueada", "25031001090:Requisitada:Requisição",
                     "25031001121:Cancelada:Cancelada"}));
    EXPECT_EQ(
        wheres(pack),
        (QStringList{"25031001003: Cliente 3006 - Exportadora Atlântico S.A. / Pedido 8002 / expedida em "
                     "13/03/2025",
                     "25031001052: Excluída - Devolução Física",
                     "25031001060: 10 - ESTOQUE PRODUTO ACABADO / CÂMARA 01 - RESFRIADOS",
                     "25031001090: Requisição 7700", "25031001121: Cancelada: fora do estoque"}));
    const QStringList balance = describeBalance(pack);
    EXPECT_EQ(balance.value(0), "Produzidas:5:105.30");
    EXPECT_EQ(balance.value(1), "Em estoque, livres:1:20.80");
    EXPECT_EQ(balance.value(4), "Expedidas sem faturamento:1:21.40");
    EXPECT_EQ(balance.value(7), "Requisitadas:1:21.70");
    EXPECT_EQ(balance.value(9), "Canceladas:1:20.20");
    EXPECT_EQ(balance.value(10), "Estornadas ou excluídas:1:21.20");
    expectStandingsAddUp(pack.balance);
    // Shipped without invoice: the delivery has the order's customer and no invoice.
    EXPECT_EQ(describeDeliveries(pack),
              (QStringList{"3006|Exportadora Atlântico S.A.|90.123.456/0001-78|Campo Grande/MS|25031001003|"
                           "Expedição|8002||13/03/2025 09:00:00||21.400"}));
}

// A box stands where its newest operation put it, as the history panel's newest entry says: a block after
// the release, a consumption, a block of a box that left (it is still at its customer), a block after the
// requisition.
TEST_F(RecallPlant, TheNewestOperationSaysWhereABoxIs) {
    const struct {
        const char* name;
        const char* change;
        const char* box;
        recall::Standing standing;
        const char* description;
        const char* where;
    } cases[] = {
        {"blocked again",
         "INSERT INTO KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA VALUES (9, 1060, 1, "
         "TIMESTAMP '2025-03-14 09:00:00', 'X', 1, 1)",
         "25031001060", recall::Standing::Blocked, "Bloqueada:Produção Bloqueada",
         "10 - ESTOQUE PRODUTO ACABADO / CÂMARA 01 - RESFRIADOS"},
        {"consumed",
         "INSERT INTO KORVA_PEC.PESAGEM_DESOSSA VALUES (6009, 1060, 601, "
         "TIMESTAMP '2025-03-14 07:00:00', 'ANTONIO.DESOSSA', 20.1)",
         "25031001060", recall::Standing::Consumed, "Consumida Produção:Consumo em O.P.",
         "Consumida na O.P. 501"},
        {"blocked at its customer",
         "INSERT INTO KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA VALUES (9, 1003, 1, "
         "TIMESTAMP '2025-03-14 09:00:00', 'X', 1, 1)",
         "25031001003", recall::Standing::Blocked, "Bloqueada:Produção Bloqueada",
         "Bloqueada após a expedição / Cliente 3006 - Exportadora Atlântico S.A. / Pedido 8002 / expedida em "
         "13/03/2025"},
        {"blocked after the requisition",
         "INSERT INTO KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA VALUES (9, 1090, 1, "
         "TIMESTAMP '2025-03-14 09:00:00', 'X', 1, 1)",
         "25031001090", recall::Standing::Blocked, "Bloqueada:Produção Bloqueada",
         "10 - ESTOQUE PRODUTO ACABADO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA WHERE ID_HIST_BLOQUEIO_LOTE_ENTRADA = 9");
        exec("DELETE FROM KORVA_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = 6009");
        exec(QString::fromUtf8(c.change));
        const Pack pack = gatherOf(1060);
        const auto box = std::find_if(pack.boxes.begin(), pack.boxes.end(),
                                      [&](const recall::Box& b) { return b.number == QLatin1String(c.box); });
        ASSERT_NE(box, pack.boxes.end());
        EXPECT_EQ(box->standing, c.standing);
        EXPECT_EQ(box->status + u':' + box->operation, QString::fromUtf8(c.description));
        EXPECT_EQ(box->where, QString::fromUtf8(c.where));
        expectStandingsAddUp(pack.balance);
    }
}

// Bought-in quarter 1030 (reception 5001, supplier invoice NFE 12345, SIF 1234, slaughtered 07/03) was
// deboned in order 601 of production order 501: the supplier's lot is the receiving, and it reached every
// box of that order and their customers. Reception 5001 also brought box 1070, still in stock.
TEST_F(RecallPlant, ABoughtInBoxRecallsItsSuppliersLot) {
    const Pack pack = gatherOf(1030);
    const recall::Header& h = pack.header;
    EXPECT_EQ(h.subject, recall::Subject::SupplierLot);
    EXPECT_EQ(h.reception, "5001");
    EXPECT_EQ(recall::format::dateTime(h.received), "08/03/2025 12:00:00");
    EXPECT_EQ(h.supplier, "501 - Frigorífico Boi Gordo Ltda");
    EXPECT_EQ(h.supplierInvoice, "NFE 12345 - Série: 1");
    EXPECT_EQ(recall::format::day(h.supplierInvoiceDate), "08/03/2025");
    EXPECT_EQ(h.supplierSif, QStringList{"1234"});
    EXPECT_EQ(recall::format::day(h.slaughtered), "07/03/2025");
    EXPECT_EQ(h.plant, "Frigorífico São João Ltda");
    EXPECT_EQ(h.plantSif, QStringList{"4567"}); // on the boxes the plant made of it
    EXPECT_EQ(h.product, "100101 - QUARTO TRASEIRO BOVINO COM OSSO");
    EXPECT_EQ(h.startBox, "25031001030");
    EXPECT_EQ(h.lots, QStringList{"100 - LOTE PADRÃO"});
    EXPECT_EQ(recall::format::days(h.productionDays), "06/03/2025, 07/03/2025");
    EXPECT_EQ(recall::format::day(h.validFrom), "22/03/2025");
    EXPECT_EQ(recall::format::day(h.validTo), "06/03/2026");

    EXPECT_EQ(
        describeBoxes(pack),
        (QStringList{"25031001001:Vendida:Faturamento", "25031001003:Expedida:Expedição",
                     "25031001004:Vendida:Faturamento", "25031001030:Consumida Produção:Consumo em O.P.",
                     "25031001052:Excluída:Excluída - Devolução Física",
                     "25031001060:Desbloqueada:Produção Desbloqueada", "25031001070:Recepcionada:Recepção",
                     "25031001080:Devolvida:Devolução", "25031001090:Requisitada:Requisição",
                     "25031001121:Produzida:Produção"}));
    QStringList received;
    for (const recall::Box& b : pack.boxes)
        if (!b.derived)
            received << b.number + QStringLiteral(": ") + b.where;
    EXPECT_EQ(received, (QStringList{"25031001030: Consumida na O.P. 501",
                                     "25031001070: 10 - ESTOQUE PRODUTO ACABADO"}));

    // The received boxes and the boxes made of them balance apart: the kilograms of one are in the other.
    EXPECT_EQ(describeBalance(pack).value(0), "Recebidas:2:121.20");
    EXPECT_EQ(describeBalance(pack).value(1), "Em estoque, livres:1:20.00");
    EXPECT_EQ(describeBalance(pack).value(8), "Consumidas em O.P.:1:101.20");
    expectStandingsAddUp(pack.balance);
    ASSERT_FALSE(pack.derivedBalance.empty());
    EXPECT_EQ(pack.derivedBalance.front().boxes, 8);
    EXPECT_NEAR(pack.derivedBalance.front().kilograms, 176.65, 1e-9);
    expectStandingsAddUp(pack.derivedBalance);

    EXPECT_EQ(describeCustomers(pack),
              (QStringList{"3001|Supermercados Bom Preço Ltda|45.678.901/0001-23|Campo Grande/MS|1|24.350|"
                           "12/03/2025|12/03/2025",
                           "3004|Churrascaria Gaúcha Ltda|78.901.234/0001-56|Cuiabá/MT|1|23.900|13/03/2025|"
                           "13/03/2025",
                           "3006|Exportadora Atlântico S.A.|90.123.456/0001-78|Campo Grande/MS|1|21.400|"
                           "13/03/2025|13/03/2025"}));
    EXPECT_EQ(
        describeOrigins(pack),
        (QStringList{"Desossa|10/03/2025|601|O.P. 501 - DESOSSA TRASEIRO 10/03/2025|||1|100.900",
                     "Recepção|07/03/2025|5001|501 - Frigorífico Boi Gordo Ltda|1234|NFE 12345 - Série: 1|1|"
                     "101.200",
                     "Recepção|08/03/2025|5001|501 - Frigorífico Boi Gordo Ltda||NFE 12345 - Série: 1|1|"
                     "20.000"}));

    // Any box of the receiving starts the same pack.
    EXPECT_EQ(describeBoxes(gatherOf(1070)), describeBoxes(pack));
}

TEST_F(RecallPlant, ABoxWithoutALotHasNoPack) {
    const struct {
        double id;
        const char* message;
    } cases[] = {
        // deleted by a receiving, never bought in through one
        {1053, "Caixa sem ordem de produção nem recepção de fornecedor: não há lote a rastrear."},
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
    addBoxes(200, QStringLiteral("ID_PALLET, ID_ITEM_PEDIDO_LOTE"), QStringLiteral("9001, 7001"));
    const auto [after, boxesAfter] = statements();
    EXPECT_EQ(boxesAfter, boxesBefore + 200);
    EXPECT_EQ(after, before);
}

} // namespace
