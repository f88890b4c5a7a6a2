#include "RecallGather.h"

#include "U_KORVA.h"
#include "connection_alias.h"
#include "db/query.h"
#include "recallsql.h"

#include <QStringList>

namespace recall {

namespace {

constexpr int kFetchStep = 500; // rows between two progress reports

Date dateOf(const db::Value& v) {
    return v.isNull() ? Date() : Date(v.asDateTime());
}

Weight weightOf(const db::Value& v) {
    return v.isNull() ? Weight() : Weight(v.asFloat());
}

QString textOf(const db::Value& v) {
    return v.asText();
}

QString joined(const QString& a, const QString& b) {
    if (a.isEmpty())
        return b;
    return b.isEmpty() ? a : a + QStringLiteral(" - ") + b;
}

// Reads every row of an open query, reporting progress between `from` and `to` as the rows come.
template <typename F>
void eachRow(db::Query& q, Progress& progress, const QString& step, int from, int to, F&& read) {
    int n = 0;
    for (q.first(); !q.eof(); q.next()) {
        read(q);
        if (++n % kFetchStep == 0)
            advance(progress, step, from + std::min(to - from, (to - from) * n / (n + 4 * kFetchStep)));
    }
    advance(progress, step, to);
}

struct LotKey {
    double order = 0;
    double product = 0;
    QString box;
    double produced = 0;
};

LotKey lotKey(double idLoteEntrada) {
    db::Query q;
    q.setDatabaseName(kSharedConnectionAlias);
    q.setSqlText(recallsql::lotKey());
    q.setFloat(QStringLiteral("id_lote_entrada"), idLoteEntrada);
    q.open();
    if (q.isEmpty())
        throw NoLot("Caixa não localizada !");
    if (q.field(QStringLiteral("id_tabela_pcp")).isNull())
        throw NoLot("Caixa sem ordem de produção: não há lote de produção a rastrear.");
    return {q.field(QStringLiteral("id_tabela_pcp")).asFloat(),
            q.field(QStringLiteral("sequencial_produto")).asFloat(),
            q.field(QStringLiteral("numero_caixa")).asText(),
            q.field(QStringLiteral("data_producao")).asDateTime()};
}

void bindLot(db::Query& q, const LotKey& key) {
    q.setFloat(QStringLiteral("id_tabela_pcp"), key.order);
    if (q.params().find(QStringLiteral("sequencial_produto")))
        q.setFloat(QStringLiteral("sequencial_produto"), key.product);
}

QString sessionUser() {
    db::Query q;
    q.setDatabaseName(kSharedConnectionAlias);
    q.setSqlText(QStringLiteral("select user from dual"));
    q.open();
    return q.field(0).asText();
}

Header header(const LotKey& key) {
    db::Query q;
    q.setDatabaseName(kSharedConnectionAlias);
    q.setSqlText(recallsql::lotHeader());
    bindLot(q, key);
    q.open();
    Header h;
    h.user = sessionUser();
    h.when = DataHoraServidor();
    h.startBox = key.box;
    if (!q.isEmpty()) {
        h.order = joined(textOf(q.field(QStringLiteral("id_tabela_pcp"))),
                         textOf(q.field(QStringLiteral("tabela"))));
        h.orderDate = dateOf(q.field(QStringLiteral("data_programacao")));
        h.line = textOf(q.field(QStringLiteral("linha")));
        h.product = joined(textOf(q.field(QStringLiteral("codigo_produto"))),
                           textOf(q.field(QStringLiteral("produto"))));
        h.productKind = textOf(q.field(QStringLiteral("tipo_classificacao")));
        h.plant = textOf(q.field(QStringLiteral("empresa")));
    }
    return h;
}

struct Event {
    const char* operation;
    Date date;
};

// The standing by precedence, the latest dated operation, and the status text the history would show.
void classify(Box& b, const db::Query& q) {
    auto d = [&](const char* column) { return dateOf(q.field(QLatin1String(column))); };
    const Date blocked = d("data_bloqueio");
    const Date unblocked = d("data_desbloqueio");
    const bool stillBlocked = blocked && (!unblocked || *blocked > *unblocked);
    const bool shipped = !q.field(QStringLiteral("id_item_pedido_lote")).isNull();
    const Date invoiced = d("data_faturamento");
    const bool returned = !q.field(QStringLiteral("id_item_lote_devolucao")).isNull();
    const Event events[] = {{"Produção", b.labelled},
                            {"Expedição", d("data_expedicao")},
                            {"Faturamento", invoiced},
                            {"Enviada Para Armazenagem", d("data_armazenagem")},
                            {"Requisição", d("data_requisicao")},
                            {"Consumo em O.P.", d("data_consumo")},
                            {"Produção Bloqueada", blocked},
                            {"Produção Desbloqueada", unblocked},
                            {"Devolução", d("data_devolucao")},
                            {"Cancelada", d("data_cancelamento")}};

    if (b.reversed) {
        b.standing = Standing::Reversed;
        b.operation = q.field(QStringLiteral("motivo_estorno")).asText();
        b.status = b.operation.startsWith(QLatin1String("Exclu")) ? QStringLiteral("Excluída")
                                                                  : QStringLiteral("Estornada");
        b.operationDate = d("data_estorno");
        return;
    }
    const auto stand = [&b](Standing s, const char* status) {
        b.standing = s;
        b.status = QString::fromUtf8(status);
    };
    if (q.field(QStringLiteral("cancelado")).asInteger() == 1)
        stand(Standing::Cancelled, "Cancelada");
    else if (d("data_consumo"))
        stand(Standing::Consumed, "Consumida Produção");
    else if (!q.field(QStringLiteral("id_requisicao_produto_item")).isNull())
        stand(Standing::Requisitioned, "Requisitada");
    else if (!q.field(QStringLiteral("item_pedido_lote_armazenagem")).isNull())
        stand(Standing::Stored, "Armazenada");
    else if (shipped && invoiced)
        stand(Standing::Invoiced, "Vendida");
    else if (shipped)
        stand(Standing::Shipped, "Expedida");
    else if (stillBlocked)
        stand(Standing::Blocked, "Bloqueada");
    else
        stand(Standing::InStock, returned ? "Devolvida" : unblocked ? "Desbloqueada" : "Produzida");

    b.operation = QStringLiteral("Produção");
    b.operationDate = b.labelled;
    for (const Event& e : events) {
        if (e.date && (!b.operationDate || *e.date >= *b.operationDate)) {
            b.operation = QString::fromUtf8(e.operation);
            b.operationDate = e.date;
        }
    }
}

Box box(const db::Query& q) {
    Box b;
    b.number = q.field(QStringLiteral("numero_caixa")).asText();
    b.reversed = q.field(QStringLiteral("origem")).asText() == QLatin1String("E");
    b.weight = weightOf(q.field(QStringLiteral("peso")));
    b.quantity = q.field(QStringLiteral("quantidade")).asFloat();
    b.produced = dateOf(q.field(QStringLiteral("data_producao")));
    b.labelled = dateOf(q.field(QStringLiteral("data_etiqueta")));
    b.lotParameter = q.field(QStringLiteral("lote")).asText();
    b.coldRoom = q.field(QStringLiteral("camara")).asText();
    b.address = q.field(QStringLiteral("endereco")).asText();
    b.pallet = q.field(QStringLiteral("id_pallet")).asText();
    b.palletState = q.field(QStringLiteral("situacao_pallet")).asText();
    classify(b, q);
    return b;
}

Delivery delivery(const db::Query& q) {
    Delivery d;
    d.box = q.field(QStringLiteral("numero_caixa")).asText();
    d.kind = q.field(QStringLiteral("tipo")).asText();
    d.order = q.field(QStringLiteral("sequencial_pedido")).asText();
    d.category = q.field(QStringLiteral("categoria")).asText();
    d.ordered = dateOf(q.field(QStringLiteral("data_pedido")));
    d.shipped = dateOf(q.field(QStringLiteral("data_expedicao")));
    d.weight = weightOf(q.field(QStringLiteral("peso")));
    const QString invoice = q.field(QStringLiteral("nota_saida")).asText();
    if (!invoice.isEmpty())
        d.invoice = invoice + QStringLiteral(" - Série: ") + q.field(QStringLiteral("serie")).asText();
    d.invoiced = dateOf(q.field(QStringLiteral("data_faturamento")));
    d.customerCode = q.field(QStringLiteral("codigo_cliente")).asText();
    d.customer = q.field(QStringLiteral("cliente")).asText();
    return d;
}

Origin origin(const db::Query& q) {
    Origin o;
    o.kind = q.field(QStringLiteral("tipo")).asText();
    o.date = dateOf(q.field(QStringLiteral("data_abate")));
    o.reference = q.field(QStringLiteral("lote_recepcao")).asText();
    o.provenance = q.field(QStringLiteral("procedencia")).asText();
    o.sif = q.field(QStringLiteral("sif")).asText();
    o.supplierInvoice = q.field(QStringLiteral("nota_fornecedor")).asText();
    o.count = q.field(QStringLiteral("quantidade")).asFloat();
    o.weight = weightOf(q.field(QStringLiteral("peso")));
    return o;
}

} // namespace

Pack gather(double idLoteEntrada, Progress& progress, int upTo) {
    const auto at = [upTo](int permille) { return upTo * permille / 1000; };
    advance(progress, QStringLiteral("Localizando o lote"), 0);
    const LotKey key = lotKey(idLoteEntrada);
    Pack pack;
    pack.header = header(key);

    advance(progress, QStringLiteral("Origem do lote"), at(50));
    {
        db::Query q;
        q.setDatabaseName(kSharedConnectionAlias);
        q.setSqlText(recallsql::lotOrigins());
        bindLot(q, key);
        q.setFloat(QStringLiteral("id_lote_entrada"), idLoteEntrada);
        q.setDateTime(QStringLiteral("data_abate"), key.produced);
        q.open();
        eachRow(q, progress, QStringLiteral("Origem do lote"), at(50), at(200),
                [&](const db::Query& row) { pack.origins.push_back(origin(row)); });
    }
    {
        db::Query q;
        q.setDatabaseName(kSharedConnectionAlias);
        q.setSqlText(recallsql::lotBoxes());
        bindLot(q, key);
        advance(progress, QStringLiteral("Caixas do lote"), at(200));
        q.open();
        eachRow(q, progress, QStringLiteral("Caixas do lote"), at(200), at(650),
                [&](const db::Query& row) { pack.boxes.push_back(box(row)); });
    }
    {
        db::Query q;
        q.setDatabaseName(kSharedConnectionAlias);
        q.setSqlText(recallsql::lotDeliveries());
        bindLot(q, key);
        advance(progress, QStringLiteral("Expedições e faturamento"), at(650));
        q.open();
        eachRow(q, progress, QStringLiteral("Expedições e faturamento"), at(650), at(1000),
                [&](const db::Query& row) { pack.deliveries.push_back(delivery(row)); });
    }
    pack.balance = balance(pack.boxes);
    return pack;
}

} // namespace recall
