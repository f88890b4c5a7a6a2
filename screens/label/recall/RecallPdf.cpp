#include "RecallPdf.h"

#include "RecallChain.h"
#include "RecallFormat.h"
#include "report.h"

#include <QMap>
#include <QSet>

namespace recall {

namespace {

constexpr double kWidth = 190; // A4 less the side margins
report::Font body() {
    return {.pointSize = 7};
}

report::Font bold() {
    return {.pointSize = 7, .bold = true};
}

// A column of a listing: where it sits and how it aligns.
struct Column {
    QString field;
    QString title;
    double left;
    double right;
    report::Align align = report::Align::Left;
};

// Rows that tell the progress as they are read, and stop when it says so.
class ProgressRows : public report::TableRowSource {
public:
    ProgressRows(QStringList fields, Progress& progress, int from, int to)
        : report::TableRowSource(std::move(fields)), m_progress(progress), m_from(from), m_to(to) {}

    void add(QStringList row) {
        addRow(std::move(row));
        ++m_total;
    }
    bool next() override {
        if (++m_read % 200 == 0 && m_total > 0)
            advance(m_progress, QStringLiteral("Montando o PDF"),
                    m_from + int(double(m_to - m_from) * double(m_read) / double(m_total)));
        return report::TableRowSource::next();
    }

private:
    Progress& m_progress;
    int m_from, m_to;
    int m_total = 0;
    int m_read = 0;
};

QStringList fieldsOf(const std::vector<Column>& columns) {
    QStringList fields;
    for (const Column& c : columns)
        fields << c.field;
    return fields;
}

report::Section listing(const QString& title, const std::vector<Column>& columns, ProgressRows& rows,
                        bool newPage = false) {
    report::Section s;
    s.opening.height = 11;
    s.opening.items.push_back(
        report::Label{.text = title, .box = {.top = 1.5}, .font = {.pointSize = 10, .bold = true}});
    for (const Column& c : columns) {
        s.opening.items.push_back(report::Label{.text = c.title,
                                                .box = {.left = c.left, .right = c.right, .top = 6.5},
                                                .font = bold(),
                                                .align = c.align,
                                                .clip = true});
        s.detail.items.push_back(report::Field{.field = c.field,
                                               .box = {.left = c.left, .right = c.right, .top = 0.4},
                                               .font = body(),
                                               .align = c.align});
    }
    s.opening.items.push_back(report::Rule{.top = 10.2, .width = kWidth, .thickness = 0.2});
    s.detail.height = 3.6;
    s.rows = &rows;
    s.newPage = newPage;
    s.repeatOpening = true;
    return s;
}

report::Layout frame(const Pack& pack) {
    report::Layout layout;
    layout.page.marginLeft = 10;
    layout.page.marginRight = 10;
    layout.page.marginTop = 10;
    layout.page.marginBottom = 12;
    layout.page.documentName = QStringLiteral("Rastreabilidade %1").arg(pack.header.startBox);
    const Header& h = pack.header;
    const QString when = format::dateTime(h.when);
    auto& items = layout.header.items;
    layout.header.height = 25;
    items.push_back(report::Label{.text = QStringLiteral("Rastreabilidade - Pacote de Recolhimento do Lote"),
                                  .box = {.top = 0},
                                  .font = {.pointSize = 13, .bold = true}});
    items.push_back(report::Label{.text = QStringLiteral("Página"),
                                  .box = {.left = 160, .right = 178, .top = 1},
                                  .font = body(),
                                  .align = report::Align::Right});
    items.push_back(report::SystemField{.value = report::SystemValue::PageNumber,
                                        .box = {.left = 179, .right = kWidth, .top = 1},
                                        .font = body(),
                                        .align = report::Align::Right});
    const auto line = [&](double top, const QString& text) {
        items.push_back(report::Label{.text = text,
                                      .box = {.left = 0, .right = kWidth, .top = top},
                                      .font = {.pointSize = 8},
                                      .clip = true});
    };
    line(7, QStringLiteral("Empresa: ") + h.plant);
    line(11, QStringLiteral("Ordem de produção: %1 (%2, %3)   Produto: %4")
                 .arg(h.order, format::day(h.orderDate), h.line, h.product));
    line(15, QStringLiteral("Caixa de partida: %1   Emitido por: %2   em %3").arg(h.startBox, h.user, when));
    items.push_back(report::Rule{.top = 20, .width = kWidth, .thickness = 0.4});

    layout.footer.height = 6;
    layout.footer.items.push_back(report::Rule{.top = 1, .width = kWidth, .thickness = 0.2});
    layout.footer.items.push_back(
        report::Label{.text = QStringLiteral("%1 - caixa de partida %2 - emitido por %3 em %4")
                                  .arg(h.plant, h.startBox, h.user, when),
                      .box = {.left = 0, .right = kWidth, .top = 2},
                      .font = {.pointSize = 6},
                      .clip = true});
    return layout;
}

struct CustomerTotal {
    QString name;
    QSet<QString> orders, invoices;
    int boxes = 0;
    double kg = 0;
    Date first, last;
};

struct Shipment {
    QString kind, shipped, invoice, invoiced, customer;
    int boxes = 0;
    double kg = 0;
};

QString number(double v) {
    return QString::number(v, 'f', 0);
}

} // namespace

int writePdf(const Pack& pack, QIODevice& out, Progress& progress, int from, int to) {
    const int span = to - from;
    const std::vector<Column> balanceColumns = {
        {"situacao", QStringLiteral("Situação"), 0, 90},
        {"caixas", QStringLiteral("Caixas"), 90, 115, report::Align::Right},
        {"kg", QStringLiteral("Kg"), 115, 150, report::Align::Right}};
    ProgressRows balanceRows(fieldsOf(balanceColumns), progress, from, from);
    int standings = 0;
    double standingsKg = 0;
    for (std::size_t i = 0; i < pack.balance.size(); ++i) {
        const BalanceLine& b = pack.balance[i];
        balanceRows.add({b.label, QString::number(b.boxes), format::grouped(b.kilograms)});
        if (i > 0 && i + 2 < pack.balance.size()) {
            standings += b.boxes;
            standingsKg += b.kilograms;
        }
    }

    const std::vector<Column> originColumns = {
        {"tipo", QStringLiteral("Tipo"), 0, 16},
        {"data", QStringLiteral("Data"), 16, 33},
        {"ref", QStringLiteral("Lote/Recepção/O.P."), 33, 55},
        {"procedencia", QStringLiteral("Procedência"), 56, 122},
        {"sif", QStringLiteral("SIF"), 123, 133},
        {"nota", QStringLiteral("Nota do fornecedor"), 134, 164},
        {"qtd", QStringLiteral("Qtd."), 164, 172, report::Align::Right},
        {"kg", QStringLiteral("Kg"), 172, kWidth, report::Align::Right}};
    ProgressRows originRows(fieldsOf(originColumns), progress, from, from);
    for (const Origin& o : pack.origins)
        originRows.add({o.kind, format::day(o.date), o.reference, o.provenance, o.sif, o.supplierInvoice,
                        number(o.count), o.weight ? format::grouped(*o.weight) : QString()});

    QMap<QString, CustomerTotal> customers;
    QMap<QString, Shipment> shipments;
    for (const Delivery& d : pack.deliveries) {
        CustomerTotal& c = customers[d.customerCode];
        c.name = d.customerCode + QStringLiteral(" - ") + d.customer;
        c.orders.insert(d.order);
        if (!d.invoice.isEmpty())
            c.invoices.insert(d.invoice);
        c.boxes += 1;
        c.kg += d.weight.value_or(0);
        if (d.shipped && (!c.first || *d.shipped < *c.first))
            c.first = d.shipped;
        if (d.shipped && (!c.last || *d.shipped > *c.last))
            c.last = d.shipped;
        Shipment& s = shipments[d.order + u'/' + d.customerCode];
        s.kind = d.kind;
        s.shipped = format::dateTime(d.shipped);
        s.invoice = d.invoice;
        s.invoiced = format::dateTime(d.invoiced);
        s.customer = c.name;
        s.boxes += 1;
        s.kg += d.weight.value_or(0);
    }
    const std::vector<Column> customerColumns = {
        {"cliente", QStringLiteral("Cliente"), 0, 80},
        {"pedidos", QStringLiteral("Pedidos"), 80, 96, report::Align::Right},
        {"notas", QStringLiteral("Notas"), 96, 110, report::Align::Right},
        {"caixas", QStringLiteral("Caixas"), 110, 126, report::Align::Right},
        {"kg", QStringLiteral("Kg"), 126, 150, report::Align::Right},
        {"primeira", QStringLiteral("Primeira expedição"), 152, 171},
        {"ultima", QStringLiteral("Última expedição"), 172, kWidth}};
    ProgressRows customerRows(fieldsOf(customerColumns), progress, from, from);
    for (const CustomerTotal& c : std::as_const(customers))
        customerRows.add({c.name, QString::number(c.orders.size()), QString::number(c.invoices.size()),
                          QString::number(c.boxes), format::grouped(c.kg), format::day(c.first),
                          format::day(c.last)});

    const std::vector<Column> shipmentColumns = {
        {"pedido", QStringLiteral("Pedido"), 0, 14},
        {"tipo", QStringLiteral("Tipo"), 15, 33},
        {"expedicao", QStringLiteral("Expedição"), 33, 58},
        {"nota", QStringLiteral("Nota fiscal"), 59, 84},
        {"faturamento", QStringLiteral("Faturamento"), 85, 110},
        {"cliente", QStringLiteral("Cliente"), 111, 160},
        {"caixas", QStringLiteral("Caixas"), 160, 172, report::Align::Right},
        {"kg", QStringLiteral("Kg"), 172, kWidth, report::Align::Right}};
    ProgressRows shipmentRows(fieldsOf(shipmentColumns), progress, from, from);
    for (auto it = shipments.cbegin(); it != shipments.cend(); ++it) {
        const Shipment& s = it.value();
        shipmentRows.add({it.key().section(u'/', 0, 0), s.kind, s.shipped, s.invoice, s.invoiced, s.customer,
                          QString::number(s.boxes), format::grouped(s.kg)});
    }

    const std::vector<Column> boxColumns = {
        {"caixa", QStringLiteral("Caixa"), 0, 22},
        {"peso", QStringLiteral("Peso líq."), 22, 37, report::Align::Right},
        {"producao", QStringLiteral("Produção"), 39, 54},
        {"situacao", QStringLiteral("Situação"), 55, 78},
        {"operacao", QStringLiteral("Última operação"), 79, 113},
        {"data", QStringLiteral("Data operação"), 114, 138},
        {"camara", QStringLiteral("Câmara"), 139, 160},
        {"endereco", QStringLiteral("Endereço"), 161, 178},
        {"pallet", QStringLiteral("Pallet"), 179, kWidth}};
    ProgressRows boxRows(fieldsOf(boxColumns), progress, from + span / 10, to);
    for (const Box& b : pack.boxes)
        boxRows.add({b.number, b.weight ? format::grouped(*b.weight) : QString(), format::day(b.produced),
                     b.status, b.operation, format::dateTime(b.operationDate), b.coldRoom, b.address,
                     b.pallet});

    std::vector<report::Section> sections;
    sections.push_back(listing(QStringLiteral("Balanço de massa"), balanceColumns, balanceRows));
    report::Section check;
    check.opening.height = 6;
    const BalanceLine produced = pack.balance.empty() ? BalanceLine{} : pack.balance.front();
    check.opening.items.push_back(report::Label{
        .text = QStringLiteral(
                    "Conferência: as situações somam %1 caixas e %2 kg; produzidas: %3 caixas e %4 kg.")
                    .arg(standings)
                    .arg(format::grouped(standingsKg))
                    .arg(produced.boxes)
                    .arg(format::grouped(produced.kilograms)),
        .box = {.top = 1.5},
        .font = body()});
    sections.push_back(check);

    report::Section chain;
    chain.opening = chainBand(chainOf(pack), kWidth, 8);
    chain.opening.items.push_back(
        report::Label{.text = QStringLiteral("Cadeia: origem → abate → lote → pallets → pedidos → clientes"),
                      .box = {.top = 1.5},
                      .font = {.pointSize = 10, .bold = true}});
    sections.push_back(chain);

    sections.push_back(listing(QStringLiteral("Origem (um passo atrás)"), originColumns, originRows));
    sections.push_back(
        listing(QStringLiteral("Destino por cliente (um passo à frente)"), customerColumns, customerRows));
    sections.push_back(listing(QStringLiteral("Expedições e notas fiscais"), shipmentColumns, shipmentRows));
    sections.push_back(
        listing(QStringLiteral("Caixas do lote: onde estão agora"), boxColumns, boxRows, true));

    advance(progress, QStringLiteral("Montando o PDF"), from);
    report::Report report(frame(pack));
    const int pages = report.printToPdf(out, sections);
    advance(progress, QStringLiteral("Montando o PDF"), to);
    return pages;
}

} // namespace recall
