#include "RecallGather.h"

#include "OperacoesBloqueantes.h"
#include "RecallFormat.h"
#include "RecallWhere.h"
#include "U_KORVA.h"
#include "connection_alias.h"
#include "db/query.h"
#include "recallsql.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <set>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace recall {

namespace {

constexpr double undated = HUGE_VAL; // an operation recorded without its date
constexpr int kFetchStep = 500;      // rows between two progress reports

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
    recallsql::Lot lot = recallsql::Lot::Production;
    double order = 0;
    double product = 0;
    double reception = 0;
    QString box;
    double produced = 0;
};

std::unique_ptr<db::Query> query(const QString& text) {
    auto q = std::make_unique<db::Query>();
    q->setDatabaseName(kSharedConnectionAlias);
    q->setSqlText(text);
    return q;
}

LotKey lotKey(double idLoteEntrada) {
    auto q = query(recallsql::lotKey());
    q->setFloat(QStringLiteral("id_lote_entrada"), idLoteEntrada);
    q->open();
    if (q->isEmpty())
        throw NoLot(QCoreApplication::translate("recall", "Caixa não localizada !").toStdString());
    LotKey key;
    key.product = q->field(QStringLiteral("sequencial_produto")).asFloat();
    key.box = q->field(QStringLiteral("numero_caixa")).asText();
    key.produced = q->field(QStringLiteral("data_producao")).asDateTime();
    if (!q->field(QStringLiteral("id_tabela_pcp")).isNull()) {
        key.order = q->field(QStringLiteral("id_tabela_pcp")).asFloat();
    } else if (!q->field(QStringLiteral("id_recepcao_produto")).isNull()) {
        key.lot = recallsql::Lot::Supplier;
        key.reception = q->field(QStringLiteral("id_recepcao_produto")).asFloat();
    } else {
        throw NoLot(
            QCoreApplication::translate(
                "recall", "Caixa sem ordem de produção nem recepção de fornecedor: não há lote a rastrear.")
                .toStdString());
    }
    return key;
}

void bindLot(db::Query& q, const LotKey& key) {
    const auto bind = [&q](const char* name, double value) {
        if (q.params().find(QLatin1String(name)))
            q.setFloat(QLatin1String(name), value);
    };
    if (key.lot == recallsql::Lot::Production) {
        bind("id_tabela_pcp", key.order);
        bind("sequencial_produto", key.product);
    } else {
        bind("id_recepcao_produto", key.reception);
        bind("sequencial_produto", key.product);
    }
}

QString sessionUser() {
    auto q = query(QStringLiteral("select user from dual"));
    q->open();
    return q->field(0).asText();
}

QString osUser() {
    for (const char* name : {"USER", "LOGNAME", "USERNAME"}) {
        const QString user = qEnvironmentVariable(name);
        if (!user.isEmpty())
            return user;
    }
#ifdef Q_OS_UNIX
    // A service or a shell started without a login has no USER: the account the process runs as.
    if (const passwd* account = getpwuid(geteuid()); account && account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
#endif
    return {};
}

Header header(const LotKey& key) {
    const bool production = key.lot == recallsql::Lot::Production;
    auto q = query(production ? recallsql::lotHeader() : recallsql::receptionHeader());
    bindLot(*q, key);
    q->open();
    Header h;
    h.subject = production ? Subject::ProductionLot : Subject::SupplierLot;
    h.user = sessionUser();
    h.station = NomeEstacao();
    h.osUser = osUser();
    h.when = DataHoraServidor();
    h.startBox = key.box;
    if (q->isEmpty())
        return h;
    const auto text = [&q](const char* column) { return textOf(q->field(QLatin1String(column))); };
    h.product = joined(text("codigo_produto"), text("produto"));
    h.productKind = text("tipo_classificacao");
    h.plant = text("empresa");
    h.plantCnpj = text("cnpj");
    if (production) {
        h.order = joined(text("id_tabela_pcp"), text("tabela"));
        h.orderDate = dateOf(q->field(QStringLiteral("data_programacao")));
        h.line = text("linha");
    } else {
        h.reception = text("id_recepcao_produto");
        h.received = dateOf(q->field(QStringLiteral("data_recepcao")));
        h.supplier = text("fornecedor");
        h.supplierInvoice = text("nota_fornecedor");
        if (h.supplierInvoice.isEmpty() && !text("numero_nota_entrada").isEmpty())
            h.supplierInvoice = QCoreApplication::translate("recall", "%1 - Série: %2 (sem nota de entrada)")
                                    .arg(text("numero_nota_entrada"), text("serie"));
        h.supplierInvoiceDate = dateOf(q->field(QStringLiteral("data_nota_fornecedor")));
    }
    return h;
}

struct Event {
    const char* operation;
    Date date;
    Standing standing;
    const char* status;
};

// A box stands where its newest operation put it; operations of one moment rank by how final they are,
// and one the plant recorded without a date counts as the newest.
void classify(Box& b, const db::Query& q) {
    auto d = [&](const char* column) { return dateOf(q.field(QLatin1String(column))); };
    auto has = [&](const char* column) { return !q.field(QLatin1String(column)).isNull(); };
    if (b.reversed) {
        b.standing = Standing::Reversed;
        b.operation = q.field(QStringLiteral("motivo_estorno")).asText();
        b.status = b.operation.startsWith(QLatin1String("Exclu")) ? QStringLiteral("Excluída")
                                                                  : QStringLiteral("Estornada");
        b.operationDate = d("data_estorno");
        return;
    }
    const bool received = has("id_item_recepcao_produto");
    const bool returned = has("id_item_lote_devolucao");
    const bool shipped = has("id_item_pedido_lote");
    const Date invoiced = d("data_faturamento");
    const Standing here = returned ? Standing::Returned : Standing::InStock;
    std::vector<Event> events;
    const auto add = [&events](bool happened, const char* operation, Date date, Standing s,
                               const char* status, bool dated = true) {
        if (happened)
            events.push_back({operation, date ? date : dated ? Date() : Date(undated), s, status});
    };
    // The first entry: how the box came to be, as its history shows it.
    add(true,
        returned   ? "Devolução"
        : received ? "Recepção"
                   : "Produção",
        b.labelled, here,
        returned   ? "Devolvida"
        : received ? "Recepcionada"
                   : "Produzida");
    add(shipped, "Expedição", d("data_expedicao"), Standing::Shipped, "Expedida", false);
    add(shipped && invoiced, "Faturamento", invoiced, Standing::Invoiced, "Vendida");
    add(has("item_pedido_lote_armazenagem"), "Enviada Para Armazenagem", d("data_armazenagem"),
        Standing::Stored, "Armazenada", false);
    add(has("id_requisicao_produto_item"), "Requisição", d("data_requisicao"), Standing::Requisitioned,
        "Requisitada", false);
    add(bool(d("data_consumo")), "Consumo em O.P.", d("data_consumo"), Standing::Consumed,
        "Consumida Produção");
    add(bool(d("data_bloqueio")), bloqueio::producaoBloqueada, d("data_bloqueio"), Standing::Blocked,
        "Bloqueada");
    add(bool(d("data_desbloqueio")), "Produção Desbloqueada", d("data_desbloqueio"), here, "Desbloqueada");
    add(q.field(QStringLiteral("cancelado")).asInteger() == 1, bloqueio::cancelada, d("data_cancelamento"),
        Standing::Cancelled, "Cancelada", false);

    // Standing's order is how final a state is, the most final first.
    const auto newer = [](const Event& x, const Event& y) {
        const double dx = x.date.value_or(-HUGE_VAL), dy = y.date.value_or(-HUGE_VAL);
        return dx != dy ? dx > dy : int(x.standing) < int(y.standing);
    };
    const Event& newest = *std::min_element(events.begin(), events.end(), newer);
    b.standing = newest.standing;
    b.status = QString::fromUtf8(newest.status);
    b.operation = QString::fromUtf8(newest.operation);
    b.operationDate = newest.date && *newest.date != undated ? newest.date : Date();
}

Box box(const db::Query& q, const LotKey& key) {
    const auto text = [&q](const char* column) { return q.field(QLatin1String(column)).asText(); };
    Box b;
    b.id = q.field(QStringLiteral("id_lote_entrada")).asFloat();
    b.number = text("numero_caixa");
    b.reversed = text("origem") == QLatin1String("E");
    b.order = text("id_tabela_pcp");
    b.derived = key.lot == recallsql::Lot::Supplier && !b.order.isEmpty();
    b.product = text("produto");
    b.weight = weightOf(q.field(QStringLiteral("peso")));
    b.quantity = q.field(QStringLiteral("quantidade")).asFloat();
    b.produced = dateOf(q.field(QStringLiteral("data_producao")));
    b.labelled = dateOf(q.field(QStringLiteral("data_etiqueta")));
    b.validUntil = dateOf(q.field(QStringLiteral("data_validade")));
    b.sif = text("codigo_sif");
    b.lotParameter = text("lote");
    b.stockRoom = text("almoxarifado");
    b.coldRoom = text("camara");
    b.address = text("endereco");
    b.pallet = text("id_pallet");
    b.palletState = text("situacao_pallet");
    b.consumedBy = text("op_consumo");
    b.requisition = text("id_requisicao_produto");
    classify(b, q);
    return b;
}

Delivery delivery(const db::Query& q) {
    const auto text = [&q](const char* column) { return q.field(QLatin1String(column)).asText(); };
    Delivery d;
    d.boxId = q.field(QStringLiteral("id_lote_entrada")).asFloat();
    d.box = text("numero_caixa");
    d.kind = text("tipo");
    d.order = text("sequencial_pedido");
    d.category = text("categoria");
    d.ordered = dateOf(q.field(QStringLiteral("data_pedido")));
    d.shipped = dateOf(q.field(QStringLiteral("data_expedicao")));
    d.weight = weightOf(q.field(QStringLiteral("peso")));
    const QString invoice = text("nota_saida");
    if (!invoice.isEmpty())
        d.invoice = invoice + QStringLiteral(" - Série: ") + text("serie");
    d.invoiced = dateOf(q.field(QStringLiteral("data_faturamento")));
    d.customerCode = text("codigo_cliente");
    d.customer = text("cliente");
    d.customerTaxId = text("cnpj_cpf");
    d.town = text("cidade");
    d.state = text("uf");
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

void addOnce(QStringList& list, const QString& value) {
    if (!value.isEmpty() && !list.contains(value))
        list << value;
}

// What the lot's own boxes say about it: its label lots, production days, validity and inspection numbers.
void describeLot(Pack& pack) {
    Header& h = pack.header;
    std::set<double> days;
    for (const Box& b : pack.boxes) {
        if (b.derived)
            continue;
        addOnce(h.lots, b.lotParameter);
        addOnce(h.subject == Subject::SupplierLot ? h.supplierSif : h.plantSif, b.sif);
        if (b.produced)
            days.insert(std::floor(*b.produced));
        if (b.validUntil && (!h.validFrom || *b.validUntil < *h.validFrom))
            h.validFrom = b.validUntil;
        if (b.validUntil && (!h.validTo || *b.validUntil > *h.validTo))
            h.validTo = b.validUntil;
    }
    h.productionDays.assign(days.begin(), days.end());
    if (h.subject == Subject::SupplierLot) {
        for (const Origin& o : pack.origins) {
            if (o.kind == QStringLiteral("Recepção")) {
                addOnce(h.supplierSif, o.sif);
                if (o.date && (!h.slaughtered || *o.date < *h.slaughtered))
                    h.slaughtered = o.date;
            }
        }
        for (const Box& b : pack.boxes)
            if (b.derived)
                addOnce(h.plantSif, b.sif);
    }
}

} // namespace

Pack gather(double idLoteEntrada, Progress& progress, int upTo) {
    const auto at = [upTo](int permille) { return upTo * permille / 1000; };
    advance(progress, QCoreApplication::translate("recall", "Localizando o lote"), 0);
    const LotKey key = lotKey(idLoteEntrada);
    const bool production = key.lot == recallsql::Lot::Production;
    Pack pack;
    pack.header = header(key);

    const QString originStep = QCoreApplication::translate("recall", "Origem do lote");
    advance(progress, originStep, at(50));
    {
        auto q = query(production ? recallsql::lotOrigins() : recallsql::receptionOrigins());
        bindLot(*q, key);
        if (production) {
            q->setFloat(QStringLiteral("id_lote_entrada"), idLoteEntrada);
            q->setDateTime(QStringLiteral("data_abate"), key.produced);
        }
        q->open();
        eachRow(*q, progress, originStep, at(50), at(200),
                [&](const db::Query& row) { pack.origins.push_back(origin(row)); });
    }
    {
        const QString step = QCoreApplication::translate("recall", "Caixas do lote");
        auto q = query(recallsql::lotBoxes(key.lot));
        bindLot(*q, key);
        advance(progress, step, at(200));
        q->open();
        eachRow(*q, progress, step, at(200), at(650),
                [&](const db::Query& row) { pack.boxes.push_back(box(row, key)); });
    }
    {
        const QString step = QCoreApplication::translate("recall", "Expedições e faturamento");
        auto q = query(recallsql::lotDeliveries(key.lot));
        bindLot(*q, key);
        advance(progress, step, at(650));
        q->open();
        eachRow(*q, progress, step, at(650), at(1000),
                [&](const db::Query& row) { pack.deliveries.push_back(delivery(row)); });
    }
    locate(pack);
    describeLot(pack);
    pack.balance = balance(pack.boxes);
    if (!production) {
        pack.balance.front().label = QCoreApplication::translate("recall", "Recebidas");
        pack.derivedBalance = balance(pack.boxes, true);
    }
    return pack;
}

} // namespace recall
