/*
 * Builds the SQL text that lists, for the operations in a box's history, the numbers of the boxes
 * that have a row for it. Join fragments are glued after a FROM clause that gives the box table
 * the alias L, select() turns the result into a query that can take more conditions, and
 * historyBranches() keeps the finished table. A caller picks an entry there and uses boxFilter()
 * to narrow it to one box. The fragments read each other's aliases, so their order matters: a join
 * may use only L and what was joined before it.
 */
#include "history_branches.h"

namespace {

// Box and product with its material: the inner joins that every branch but four makes.
const QString kBoxWithProduct =
    QStringLiteral(" JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
                   " JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL");

// True for a reception R that has no entry invoice with its supplier, number and series. It is
// correlated to R, so it works only in a query that also joins kReception. A null number or series
// never compares equal, so such a reception counts as having no entry invoice. The leading space
// lets it follow a bare AND, as in the second Recepção entry.
const QString kNoEntryInvoice =
    QStringLiteral(" NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA NE JOIN KORVA_MAT.FORNECEDOR F"
                   " ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR WHERE F.ID_ENTIDADE = R.ID_ENTIDADE"
                   " AND NE.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND NE.SERIE = R.SERIE)");

// Goes from the box to its reception item, the reception and the entity named there. The joins are
// inner, so a box with a null ID_ITEM_RECEPCAO_PRODUTO drops out without a filter of its own. Text
// that reads R or ENT has to come after this fragment.
const QString kReception = QStringLiteral(
    " JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO"
    " JOIN KORVA_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = IR.ID_RECEPCAO_PRODUTO"
    " JOIN KORVA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = R.ID_ENTIDADE");

// Joins a box to its order through the column of L that the caller names, because a box has two
// links to ITEM_PEDIDO_LOTE. ID_ITEM_PEDIDO_LOTE gives "ON ITL.ID_ITEM_PEDIDO_LOTE =
// L.ID_ITEM_PEDIDO_LOTE"; the Enviada Para Armazenagem entry passes the other one. The name is
// pasted in as SQL, not bound, so pass only a fixed column name.
QString order(const QString& itemColumn) {
    return QStringLiteral(" JOIN KORVA_VEN.ITEM_PEDIDO_LOTE ITL ON ITL.ID_ITEM_PEDIDO_LOTE = L.") +
           itemColumn +
           QStringLiteral(
               " JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = ITL.SEQUENCIAL_ITEM_PEDIDO"
               " JOIN KORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"
               " JOIN KORVA_VEN.CATEGORIA_PEDIDO CP"
               " ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO");
}

// Must follow order(), whose PE leads to the invoice. The client is the invoice's here, while the
// Expedição entry takes the order's. An order without an invoice drops out, and one with two
// invoices returns its box twice.
const QString kInvoice =
    QStringLiteral(" JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO"
                   " JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE");

// WHERE 1 = 1 gives each query a WHERE clause, so boxFilter() can append AND whether or not the
// entry has a condition. "H.BLOQUEADO = 1" ends the query with "WHERE 1 = 1 AND H.BLOQUEADO = 1";
// an empty one ends it at "1 = 1". The condition gets no parentheses, so one with a top-level OR
// must bring its own. The FROM text has to define L.
QString select(const QString& from, const QString& where = QString()) {
    return QStringLiteral("SELECT L.NUMERO_CAIXA FROM ") + from + QStringLiteral(" WHERE 1 = 1") +
           (where.isEmpty() ? QString() : QStringLiteral(" AND ") + where);
}

} // namespace

// Takes the parameter name without its colon: "caixa" appends " AND L.NUMERO_CAIXA = :caixa", and
// the caller binds the value. Plain appending works because the query ends inside its outer WHERE;
// the NOT EXISTS subqueries are already closed by their parenthesis.
QString HistoryBranch::boxFilter(const QString& parameter) const {
    return boxNumbers + QStringLiteral(" AND L.NUMERO_CAIXA = :") + parameter;
}

// The entries are not exclusive: a box that was shipped and invoiced is found by both Expedição
// and Faturamento. Operation names are not unique either, since Recepção appears twice, with and
// without an entry invoice, so a lookup by name must expect two entries. The first three read
// LOTE_ENTRADA_ESTORNO and tell its rows apart by which of two ids is set; the others reach the
// box through LOTE_ENTRADA.
const std::vector<HistoryBranch>& historyBranches() {
    // Built on the first call, from the strings above. Those are initialised at program start, so
    // a static initialiser in another source file must not call this: it could run before they
    // exist and store queries without their joins.
    static const std::vector<HistoryBranch> branches = {
        {QStringLiteral("Estorno Produção"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA_ESTORNO L") + kBoxWithProduct,
                QStringLiteral("L.ID_RECEPCAO_PRODUTO IS NULL AND L.ID_BOLETIM_OCORRENCIA_DEV IS NULL"))},
        {QStringLiteral("Excluída - Devolução Física"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA_ESTORNO L") + kBoxWithProduct +
                    QStringLiteral(
                        " JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
                QStringLiteral("L.ID_BOLETIM_OCORRENCIA_DEV IS NOT NULL"))},
        {QStringLiteral("Excluída - Recepção de Produtos"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA_ESTORNO L") + kBoxWithProduct +
                    QStringLiteral(
                        " JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
                QStringLiteral("L.ID_RECEPCAO_PRODUTO IS NOT NULL"))},
        {QStringLiteral("Produção Bloqueada"),
         select(QStringLiteral(
                    "KORVA_PCP.LOTE_ENTRADA L"
                    " JOIN KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA H ON H.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
                    " JOIN KORVA_PCP.SETOR_INDUSTRIA S ON S.ID_SETOR_INDUSTRIA = H.ID_SETOR_INDUSTRIA"
                    " JOIN KORVA_PCP.MOTIVO_BLOQUEIO MO ON MO.ID_MOTIVO_BLOQUEIO = H.ID_MOTIVO_BLOQUEIO"),
                QStringLiteral("H.BLOQUEADO = 1"))},
        {QStringLiteral("Produção Desbloqueada"),
         select(QStringLiteral(
                    "KORVA_PCP.LOTE_ENTRADA L"
                    " JOIN KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA H ON H.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
                    " JOIN KORVA_PCP.SETOR_INDUSTRIA S ON S.ID_SETOR_INDUSTRIA = H.ID_SETOR_INDUSTRIA"
                    " JOIN KORVA_PCP.MOTIVO_BLOQUEIO MO ON MO.ID_MOTIVO_BLOQUEIO = H.ID_MOTIVO_BLOQUEIO"),
                QStringLiteral("H.BLOQUEADO <> 1"))},
        {QStringLiteral("Recepção"), // with its entry invoice
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct + kReception +
                QStringLiteral(" JOIN KORVA_MAT.FORNECEDOR FORN ON FORN.ID_ENTIDADE = ENT.ID_ENTIDADE"
                               " JOIN KORVA_MAT.NOTA_ENTRADA NE ON R.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA"
                               " AND NE.SERIE = R.SERIE AND NE.CODIGO_FORNECEDOR = FORN.CODIGO_FORNECEDOR"
                               " JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CNE"
                               " ON CNE.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA"))},
        {QStringLiteral("Recepção"), // without one
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct + kReception,
                QStringLiteral("R.SEQUENCIAL_NOTA_SAIDA IS NULL AND") + kNoEntryInvoice)},
        {QStringLiteral("Recepção - NFe Cancelada"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct + kReception +
                    QStringLiteral(
                        " JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                        " JOIN KORVA_VEN.CATEGORIA_PEDIDO CP"
                        " ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
                        " JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
                kNoEntryInvoice)},
        {QStringLiteral("Expedição"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct +
                order(QStringLiteral("ID_ITEM_PEDIDO_LOTE")) +
                QStringLiteral(" JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PE.CODIGO_CLIENTE"))},
        {QStringLiteral("Faturamento"), select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct +
                                               order(QStringLiteral("ID_ITEM_PEDIDO_LOTE")) + kInvoice)},
        {QStringLiteral("Devolução"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct +
                QStringLiteral(" JOIN KORVA_VEN.ITEM_LOTE_DEVOLUCAO ILD"
                               " ON ILD.ID_ITEM_LOTE_DEVOLUCAO = L.ID_ITEM_LOTE_DEVOLUCAO"
                               " JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BOI"
                               " ON BOI.ID_BOLETIM_OCORRENCIA_DEV_ITEM = ILD.ID_BOLETIM_OCORRENCIA_DEV_ITEM"
                               " JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV BO"
                               " ON BO.ID_BOLETIM_OCORRENCIA_DEV = BOI.ID_BOLETIM_OCORRENCIA_DEV"))},
        {QStringLiteral("Requisição"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct +
                QStringLiteral(" JOIN KORVA_VEN.REQUISICAO_PRODUTO_ITEM RPI"
                               " ON RPI.ID_REQUISICAO_PRODUTO_ITEM = L.ID_REQUISICAO_PRODUTO_ITEM"
                               " JOIN KORVA_VEN.REQUISICAO_PRODUTO RP"
                               " ON RP.ID_REQUISICAO_PRODUTO = RPI.ID_REQUISICAO_PRODUTO"))},
        {QStringLiteral("Cancelada em Inventário"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct +
                QStringLiteral(
                    " JOIN KORVA_PCP.INVENTARIO_CANCELADAS IC ON IC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
                    " JOIN KORVA_PCP.INVENTARIO_PRODUTO IPR"
                    " ON IPR.ID_INVENTARIO_PRODUTO = IC.ID_INVENTARIO_PRODUTO"
                    " JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = IPR.ID_INVENTARIO"
                    " JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"))},
        {QStringLiteral("Cancelada"),
         select(
             QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct +
                 QStringLiteral(
                     " JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = L.CODIGO_ALMOXARIFADO"),
             QStringLiteral("L.CANCELADO = 1 AND NOT EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_CANCELADAS IC"
                            " WHERE IC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)"))},
        {QStringLiteral("Enviada Para Armazenagem"),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct +
                    order(QStringLiteral("ITEM_PEDIDO_LOTE_ARMAZENAGEM")) + kInvoice,
                QStringLiteral("L.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND L.CANCELADO = 0"))},
        {QStringLiteral("Consumo em O.P."),
         select(QStringLiteral("KORVA_PCP.LOTE_ENTRADA L") + kBoxWithProduct +
                QStringLiteral(
                    " JOIN KORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
                    " JOIN KORVA_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO"
                    " JOIN KORVA_PCP.TABELA_PCP TP ON TP.ID_TABELA_PCP = O.ID_TABELA_PCP"
                    " JOIN KORVA_PCP.LINHA_PRODUCAO LPC ON LPC.ID_LINHA_PRODUCAO = TP.ID_LINHA_PRODUCAO"))},
        {QStringLiteral("Desclassificação Quartos"),
         select(QStringLiteral(
             "KORVA_PCP.LOTE_ENTRADA L"
             " JOIN KORVA_PCP.HISTORICO_ANOMALIA_QUARTOS H ON H.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
             " JOIN KORVA_PEC.MOTIVO_DESCLASSIFICACAO MD ON MD.SIGLA = H.MOTIVO_DESCLASSIFICACAO"))},
        {QStringLiteral("Produção"),
         select(QStringLiteral(
                    "KORVA_PCP.LOTE_ENTRADA L"
                    " JOIN KORVA_PCP.TABELA_PCP TP ON TP.ID_TABELA_PCP = L.ID_TABELA_PCP"
                    " JOIN KORVA_PCP.LINHA_PRODUCAO LPC ON LPC.ID_LINHA_PRODUCAO = TP.ID_LINHA_PRODUCAO"),
                QStringLiteral("L.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND L.ID_ITEM_LOTE_DEVOLUCAO IS NULL"))},
        {QStringLiteral("Reclassificação"),
         select(QStringLiteral(
             "KORVA_PCP.TRANSFORMACAO_PRODUTO TP"
             " JOIN KORVA_PCP.TRANSFORMACAO_PRODUTO_ITEM TPI ON TPI.ID_TRANSFORMACAO_PRODUTO = "
             "TP.ID_TRANSFORMACAO_PRODUTO"
             " JOIN KORVA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = TPI.ID_LOTE_ENTRADA"
             " JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = TP.PRODUTO_ORIGEM"
             " JOIN KORVA_MAT.ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = TP.ALMOXARIFADO_DESTINO"))},
    };
    // The table lives until the program ends, so callers may keep references to its entries.
    return branches;
}
