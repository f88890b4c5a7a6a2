#include "demo_database.h"
#include "labelsql.h"

#include <QRegularExpression>
#include <array>

namespace {

class History : public DemoDatabase {
protected:
    Result history(const QString& number) {
        return run(labelsql::history(), {{QStringLiteral("NUMERO_CAIXA"), text(number)}});
    }
    QStringList operations(const QString& number) {
        const Result r = history(number);
        QStringList ops;
        for (int i = 0; i < r.size(); ++i)
            ops << r.text(i, QStringLiteral("OPERACAO"));
        return ops;
    }
};

TEST_F(History, ReturnsTheColumnsInTheirOrder) {
    const Result r = history(QStringLiteral("25031001001"));
    QStringList upper;
    for (const QString& n : r.names)
        upper << n.toUpper();
    EXPECT_EQ(upper, (QStringList{"OPERACAO", "DATA_OPERACAO", "LINHA_1", "LINHA_2", "LINHA_3", "LINHA_4",
                                  "LINHA_5", "LINHA_6", "ID_LOTE_ENTRADA", "STATUS", "COR", "PESO_OPERACAO",
                                  "SEQUENCIA_OPERACAO"}));
}

struct OperationCase {
    const char* box;
    const char* operation;
    const char* date;                 // as the module shows a date-time
    std::array<const char*, 6> lines; // nullptr: NULL
    const char* status;
    int colour;
    const char* weight;
};

const OperationCase kOperations[] = {
    {"25031001050",
     "Estorno Produção",
     "10/03/2025 10:12:00",
     {"Usuário: CARLOS.PCP", "Motivo: 1 - ERRO DE PESAGEM", "Almoxarifado: 10 - ESTOQUE PRODUTO ACABADO", " ",
      "OP: 502 - DESOSSA DIANTEIRO 10/03/2025", " "},
     "Estornada",
     1,
     "19.40 Kg"},
    {"25031001052",
     "Excluída - Devolução Física",
     "14/03/2025 15:00:00",
     {"Usuário: ANA.EXPEDICAO", "Almoxarifado: 20 - EXPEDIÇÃO", "B.O.: 7501",
      "Cliente: 3003-Distribuidora de Carnes Paraná Ltda", " ", " "},
     "Excluída",
     1,
     "21.20 Kg"},
    {"25031001053",
     "Excluída - Recepção de Produtos",
     "15/03/2025 09:00:00",
     {"Usuário: PAULO.RECEPCAO", "Almoxarifado: 10 - ESTOQUE PRODUTO ACABADO", "Recepção Nro.: 5003",
      "Fornecedor: 2102-Comercial de Carnes Pantanal Ltda", " ", " "},
     "Excluída",
     1,
     "20.90 Kg"},
    {"25031001061",
     "Produção Bloqueada",
     "12/03/2025 10:00:00",
     {nullptr, nullptr, "Usuário: SIF.INSPETOR", nullptr, "Setor Responsável: 20 - SIF - INSPEÇÃO FEDERAL",
      "Motivo Bloqueio: 2 - ANÁLISE LABORATORIAL"},
     "Bloqueada",
     1,
     "22.30 Kg"},
    {"25031001060",
     "Produção Desbloqueada",
     "11/03/2025 15:00:00",
     {nullptr, nullptr, "Usuário: LUCIA.QUALIDADE", nullptr, "Setor Responsável: 10 - GARANTIA DA QUALIDADE",
      "Motivo Desbloqueio: 3 - LIBERADO APÓS ANÁLISE"},
     "Desbloqueada",
     0,
     "20.80 Kg"},
    {"25031001070",
     "Recepção",
     "08/03/2025 14:00:00",
     {"Nota Fiscal: NFE - 12345 - Série: 1", "Categoria: 1 - COMPRA PARA INDUSTRIALIZAÇÃO",
      "Fornecedor: 501 - Frigorífico Boi Gordo Ltda", "Recepção Nro: 5001", " ", " "},
     "Recepcionada",
     0,
     "20.00 Kg"},
    {"25031001071",
     "Recepção",
     "08/03/2025 14:30:00",
     {"Nota Fiscal: ", "Categoria: ", "Fornecedor: 502 - Comercial de Carnes Pantanal Ltda",
      "Recepção Nro: 5002", " ", " "},
     "Recepcionada",
     0,
     "21.10 Kg"},
    {"25031001072",
     "Recepção - NFe Cancelada",
     "07/03/2025 09:00:00",
     {"Nota Fiscal: 4003 Série: 1", "Categoria: 1 - VENDA MERCADO INTERNO",
      "Cliente: 3001 - Supermercados Bom Preço Ltda", "Recepção Nro: 5004", "Data Cancelamento: 05/03/2025",
      " "},
     "Recepcionada",
     0,
     "18.40 Kg"},
    {"25031001003",
     "Expedição",
     "13/03/2025 09:00:00",
     {"Pedido Nro: 8002", "Categoria: 2 - EXPORTAÇÃO", "Cliente: 3006 - Exportadora Atlântico S.A.", " ",
      "Usuário: ANA.EXPEDICAO", " "},
     "Expedida",
     0,
     "21.40 Kg"},
    {"25031001004",
     "Faturamento",
     "13/03/2025 11:00:00", // no electronic invoice: the order's date
     {"Nota Fiscal: NFE - 4002 - Série: 1", "Categoria: 1 - VENDA MERCADO INTERNO",
      "Cliente: 3004 - Churrascaria Gaúcha Ltda", "Pedido Nro: 8003", " ", " "},
     "Vendida",
     2,
     "23.90 Kg"},
    {"25031001001",
     "Faturamento",
     "12/03/2025 16:30:00", // the electronic invoice's date
     {"Nota Fiscal: NFE - 4001 - Série: 1", "Categoria: 1 - VENDA MERCADO INTERNO",
      "Cliente: 3001 - Supermercados Bom Preço Ltda", "Pedido Nro: 8001", " ", " "},
     "Vendida",
     2,
     "24.35 Kg"},
    {"25031001080",
     "Devolução",
     "16/03/2025 10:00:00",
     {"Nota Fiscal: NFE - 778 - Série: 1", "Categoria: 2 - DEVOLUÇÃO DE VENDA",
      "Cliente: 3002 - Açougue São Jorge ME", "B.O.: 7502", " ", " "},
     "Devolvida",
     0,
     "23.10 Kg"},
    {"25031001090",
     "Requisição",
     "13/03/2025 08:45:00",
     {"Nro Requisição: 7700", "Usuário: PEDRO.ALMOX", " ", " ", " ", " "},
     "Requisitada",
     2,
     "21.70 Kg"},
    {"25031001100",
     "Cancelada em Inventário",
     "31/03/2025 18:00:00",
     {"Nro Inventário: 7801", "Almoxarifado: 10 - ESTOQUE PRODUTO ACABADO", " ", " ", " ", " "},
     "Cancelada",
     1,
     "22.00 Kg"},
    {"25031001101",
     "Cancelada",
     "14/03/2025 09:30:00",
     {"Usuário Cancelamento: MARIA.QUALIDADE", "Almoxarifado: 10 - ESTOQUE PRODUTO ACABADO", " ", " ", " ",
      " "},
     "Cancelada",
     1,
     "19.60 Kg"},
    {"25031001110",
     "Enviada Para Armazenagem",
     "15/03/2025 10:00:01", // one second after the invoice
     {"Nota Fiscal: NFE - 4005 - Série: 1", "Categoria: 3 - REMESSA PARA ARMAZENAGEM",
      "Cliente: 3007 - Frioporto Armazéns Gerais Ltda", "Pedido Nro: 8005", " ", " "},
     "Armazenada",
     2,
     "22.30 Kg"},
    {"25031001020",
     "Consumo em O.P.",
     "10/03/2025 07:30:00",
     {"O.P.: 501", "Linha de Produção: 1 - DESOSSA 01", "Descrição: DESOSSA TRASEIRO 10/03/2025",
      "Família: 10 - CORTES DO TRASEIRO", "Usuário: ANTONIO.DESOSSA",
      "Data Movimentação: 10/03/2025 07:30:00"},
     "Consumida Produção",
     2,
     "98.10 Kg"},
    {"25031001021",
     "Desclassificação Quartos",
     "10/03/2025", // the latest day, eight reasons, six shown
     {"Motivo - HEMATOMA", "Motivo - CONTUSÃO", "Motivo - ABSCESSO", "Motivo - CALO ÓSSEO",
      "Motivo - CONTAMINAÇÃO", "Motivo - FRATURA"},
     "Quarto Desclassificado",
     2,
     "92.30 Kg"},
    {"25031001001",
     "Produção",
     "10/03/2025 08:15:00",
     {"O.P.: 501", "Linha de Produção: 1 - DESOSSA 01", "Descrição: DESOSSA TRASEIRO 10/03/2025",
      "Família: 10 - CORTES DO TRASEIRO", " ", " "},
     "Produzida",
     0,
     "24.35 Kg"},
    {"25031001200102",
     "Produção",
     "10/03/2025 09:00:00", // a production table without family
     {"O.P.: 504", "Linha de Produção: 1 - DESOSSA 01", "Descrição: DESOSSA KORVA 10/03/2025", "Família:  - ",
      " ", " "},
     "Produzida",
     0,
     "21.00 Kg"},
    {"25031001120",
     "Reclassificação",
     "16/03/2025 17:30:00",
     {"Transformação Loja: 7901", "Almoxarifado Destino: 40 - ARMAZÉM EXTERNO FRIOPORTO",
      "Produto Destino: 100207 - CARNE BOVINA INDUSTRIAL CONGELADA EM BLOCOS PARA PROCESSAMEN", " ",
      "Quantidade de Peças: 12", " "},
     "Reclassificado",
     0,
     "18.90 Kg"},
    {"25031001121",
     "Reclassificação",
     "17/03/2025 09:00:00", // still open: the transformation's date
     {"Transformação Loja: 7902", "Almoxarifado Destino: 10 - ESTOQUE PRODUTO ACABADO",
      "Produto Destino: 100205 - COXÃO MOLE BOVINO CONGELADO", " ", "Quantidade de Peças: 10", " "},
     "Reclassificado",
     0,
     "20.20 Kg"},
};

TEST_F(History, DescribesEachOperation) {
    for (const OperationCase& c : kOperations) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(QLatin1String(c.box), QString::fromUtf8(c.operation)).toStdString());
        const Result r = history(QLatin1String(c.box));
        const int row = r.find(QStringLiteral("OPERACAO"), QString::fromUtf8(c.operation));
        ASSERT_GE(row, 0);
        EXPECT_EQ(r.at(row, "DATA_OPERACAO").type(), db::Value::Type::DateTime);
        EXPECT_EQ(r.text(row, "DATA_OPERACAO"), QString::fromUtf8(c.date));
        for (int i = 0; i < 6; ++i) {
            const QString column = QStringLiteral("LINHA_%1").arg(i + 1);
            SCOPED_TRACE(column.toStdString());
            const db::Value& line = r.at(row, column);
            EXPECT_EQ(line.isNull(), c.lines[std::size_t(i)] == nullptr);
            if (c.lines[std::size_t(i)]) {
                EXPECT_EQ(line.asText(), QString::fromUtf8(c.lines[std::size_t(i)]));
            }
        }
        EXPECT_EQ(r.text(row, "STATUS"), QString::fromUtf8(c.status));
        EXPECT_EQ(r.at(row, "COR").asInteger(), c.colour);
        EXPECT_EQ(r.text(row, "PESO_OPERACAO"), QString::fromUtf8(c.weight));
    }
}

TEST_F(History, ListsTheNewestFirstNumberedFromTheOldest) {
    struct {
        const char* box;
        QStringList newestFirst;
    } const cases[] = {
        {"25031001001", {"Faturamento", "Expedição", "Produção"}},
        {"25031001060", {"Produção Desbloqueada", "Produção Bloqueada", "Produção"}},
        {"25031001020", {"Consumo em O.P.", "Produção"}},
        {"25031001110", {"Enviada Para Armazenagem", "Produção"}},
        {"25031001050", {"Produção", "Estorno Produção"}}, // the box printed again after its reversal
        {"25031001070", {"Recepção"}},
        {"99999999999", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const Result r = history(QLatin1String(c.box));
        QStringList ops;
        for (int i = 0; i < r.size(); ++i) {
            ops << r.text(i, "OPERACAO");
            EXPECT_EQ(r.at(i, "SEQUENCIA_OPERACAO").asInteger(), r.size() - i);
            if (i > 0) {
                EXPECT_LE(r.at(i, "DATA_OPERACAO").asDateTime(), r.at(i - 1, "DATA_OPERACAO").asDateTime());
            }
        }
        EXPECT_EQ(ops, c.newestFirst);
    }
}

TEST_F(History, DatesTheStorageOneSecondAfterItsInvoice) {
    const Result r = history(QStringLiteral("25031001110"));
    const int row = r.find("OPERACAO", "Enviada Para Armazenagem");
    ASSERT_GE(row, 0);
    const double invoiced = date(QStringLiteral("2025-03-15 10:00:00")).asDateTime();
    EXPECT_NEAR(r.at(row, "DATA_OPERACAO").asDateTime() - invoiced, 1.0 / 24 / 60 / 60, 1e-9);
}

TEST_F(History, FormatsTheWeightWithTwoDecimals) {
    struct {
        const char* box;
        const char* weight; // a pattern
    } const cases[] = {
        {"25031001040", "^10\\.00 Kg$"},
        {"25031001001", "^24\\.35 Kg$"},
        {"25031001130", "^#+ Kg$"}, // 10 250.5 does not fit the mask
        {"25031001131", "^ Kg$"},   // not weighed yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const Result r = history(QLatin1String(c.box));
        const int row = r.find("OPERACAO", "Produção");
        ASSERT_GE(row, 0);
        EXPECT_TRUE(
            QRegularExpression(QLatin1String(c.weight)).match(r.text(row, "PESO_OPERACAO")).hasMatch())
            << r.text(row, "PESO_OPERACAO").toStdString();
    }
    exec(QStringLiteral("UPDATE KORVA_PCP.LOTE_ENTRADA SET PESO = 12.5 WHERE ID_LOTE_ENTRADA = 1040"));
    EXPECT_EQ(history(QStringLiteral("25031001040")).text(0, "PESO_OPERACAO"), "12.50 Kg"); // the only entry
    exec(QStringLiteral("UPDATE KORVA_PCP.LOTE_ENTRADA SET PESO = 9999.994 WHERE ID_LOTE_ENTRADA = 1040"));
    EXPECT_EQ(history(QStringLiteral("25031001040")).text(0, "PESO_OPERACAO"), "9999.99 Kg");
}

TEST_F(History, MergesIdenticalRowsOnly) {
    // A second invoice of the same order with the same texts gives the same row twice: shown once.
    exec(
        QStringLiteral("INSERT INTO KORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, "
                       "SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, ID_NOTA_FISCAL, "
                       "CODIGO_EMPRESA) VALUES (9006, 4001, '1', 'NFE', 8001, 1, 3001, 9501, 1)"));
    EXPECT_EQ(operations(QStringLiteral("25031001001")),
              (QStringList{"Faturamento", "Expedição", "Produção"}));
    // Another invoice number makes another row.
    exec(QStringLiteral(
        "UPDATE KORVA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4009 WHERE SEQUENCIAL_NOTA_SAIDA = 9006"));
    EXPECT_EQ(operations(QStringLiteral("25031001001")),
              (QStringList{"Faturamento", "Faturamento", "Expedição", "Produção"}));
}

TEST_F(History, PutsUndatedOperationsLastAsTheOldest) {
    // Box 1131 has no label date, so its production has no date; a requisition gives it a dated one.
    exec(QStringLiteral("INSERT INTO KORVA_VEN.REQUISICAO_PRODUTO (ID_REQUISICAO_PRODUTO, "
                        "DATA_MOVIMENTO, CODIGO_EMPRESA) "
                        "VALUES (7710, TIMESTAMP '2025-03-20 08:00:00', 1);"
                        "INSERT INTO KORVA_VEN.REQUISICAO_PRODUTO_ITEM (ID_REQUISICAO_PRODUTO_ITEM, "
                        "ID_REQUISICAO_PRODUTO, "
                        "USUARIO) VALUES (7711, 7710, 'PEDRO.ALMOX');"
                        "UPDATE KORVA_PCP.LOTE_ENTRADA SET ID_REQUISICAO_PRODUTO_ITEM = 7711 WHERE "
                        "ID_LOTE_ENTRADA = 1131;"));
    const Result r = history(QStringLiteral("25031001131"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.text(0, "OPERACAO"), "Requisição");
    EXPECT_EQ(r.at(0, "SEQUENCIA_OPERACAO").asInteger(), 2);
    EXPECT_EQ(r.text(1, "OPERACAO"), "Produção");
    EXPECT_TRUE(r.at(1, "DATA_OPERACAO").isNull());
    EXPECT_EQ(r.at(1, "SEQUENCIA_OPERACAO").asInteger(), 1);
}

TEST_F(History, ShowsSixOfEightDisqualificationReasonsInOneEntry) {
    const Result r = history(QStringLiteral("25031001021"));
    int entries = 0;
    for (int i = 0; i < r.size(); ++i) {
        if (r.text(i, "OPERACAO") != QStringLiteral("Desclassificação Quartos"))
            continue;
        ++entries;
        for (int n = 1; n <= 6; ++n) {
            const QString line = r.text(i, QStringLiteral("LINHA_%1").arg(n));
            EXPECT_TRUE(line.startsWith(QLatin1String("Motivo - "))) << n;
            EXPECT_FALSE(line.contains(QLatin1String("GORDURA")) ||
                         line.contains(QLatin1String("ESCURECIMENTO")));
        }
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(History, LeavesLinesEmptyBeyondTheReasonsFound) {
    exec(QStringLiteral(
        "DELETE FROM KORVA_PCP.HISTORICO_ANOMALIA_QUARTOS WHERE ID_HISTORICO_ANOMALIA_QUARTOS > 8202"));
    const Result r = history(QStringLiteral("25031001021"));
    const int row = r.find("OPERACAO", "Desclassificação Quartos");
    ASSERT_GE(row, 0);
    EXPECT_EQ(r.text(row, "LINHA_2"), "Motivo - CONTUSÃO");
    EXPECT_TRUE(r.at(row, "LINHA_3").isNull());
    EXPECT_TRUE(r.at(row, "LINHA_6").isNull());
    EXPECT_EQ(r.text(row, "DATA_OPERACAO"), "09/03/2025");
}

} // namespace
