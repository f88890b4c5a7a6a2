#include "RecallCsv.h"

#include "RecallFormat.h"
#include "RecallText.h"
#include "text/spreadsheet_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QStringList>

namespace recall {

namespace {

// The columns, in order. The first ones are the pack's subject keys and are on every line, so that a line
// sorted or filtered away from the rest still says which pack and which lot it belongs to.
const char* const kColumns[] = {
    // every line
    QT_TRANSLATE_NOOP("recall", "Registro"), QT_TRANSLATE_NOOP("recall", "Pacote Emitido Em"),
    QT_TRANSLATE_NOOP("recall", "Empresa"), QT_TRANSLATE_NOOP("recall", "CNPJ Empresa"),
    QT_TRANSLATE_NOOP("recall", "SIF Empresa"), QT_TRANSLATE_NOOP("recall", "Tipo de Lote"),
    QT_TRANSLATE_NOOP("recall", "Ordem Produção do Lote"), QT_TRANSLATE_NOOP("recall", "Recepção do Lote"),
    QT_TRANSLATE_NOOP("recall", "Produto do Lote"), QT_TRANSLATE_NOOP("recall", "Caixa de Partida"),
    // the pack: who made it, and what the lot is
    QT_TRANSLATE_NOOP("recall", "Emitido por (Login)"), QT_TRANSLATE_NOOP("recall", "Estação"),
    QT_TRANSLATE_NOOP("recall", "Usuário do Sistema"), QT_TRANSLATE_NOOP("recall", "Lotes"),
    QT_TRANSLATE_NOOP("recall", "Dias de Produção"), QT_TRANSLATE_NOOP("recall", "Validade De"),
    QT_TRANSLATE_NOOP("recall", "Validade Até"), QT_TRANSLATE_NOOP("recall", "Fornecedor"),
    QT_TRANSLATE_NOOP("recall", "Nota do Fornecedor"),
    // boxes and deliveries
    QT_TRANSLATE_NOOP("recall", "Caixa"), QT_TRANSLATE_NOOP("recall", "Grupo"),
    QT_TRANSLATE_NOOP("recall", "Produto"), QT_TRANSLATE_NOOP("recall", "Ordem Produção"),
    QT_TRANSLATE_NOOP("recall", "Lote"), QT_TRANSLATE_NOOP("recall", "Peso Líquido (kg)"),
    QT_TRANSLATE_NOOP("recall", "Quantidade"), QT_TRANSLATE_NOOP("recall", "Data Produção"),
    QT_TRANSLATE_NOOP("recall", "Validade"), QT_TRANSLATE_NOOP("recall", "Emissão"),
    QT_TRANSLATE_NOOP("recall", "SIF Caixa"), QT_TRANSLATE_NOOP("recall", "Situação"),
    QT_TRANSLATE_NOOP("recall", "Última Operação"), QT_TRANSLATE_NOOP("recall", "Data Operação"),
    QT_TRANSLATE_NOOP("recall", "Onde Está"), QT_TRANSLATE_NOOP("recall", "Almoxarifado"),
    QT_TRANSLATE_NOOP("recall", "Câmara"), QT_TRANSLATE_NOOP("recall", "Endereço"),
    QT_TRANSLATE_NOOP("recall", "Pallet"), QT_TRANSLATE_NOOP("recall", "Situação Pallet"),
    QT_TRANSLATE_NOOP("recall", "Tipo Entrega"), QT_TRANSLATE_NOOP("recall", "Pedido"),
    QT_TRANSLATE_NOOP("recall", "Categoria"), QT_TRANSLATE_NOOP("recall", "Data Pedido"),
    QT_TRANSLATE_NOOP("recall", "Data Expedição"), QT_TRANSLATE_NOOP("recall", "Nota Fiscal"),
    QT_TRANSLATE_NOOP("recall", "Data Faturamento"), QT_TRANSLATE_NOOP("recall", "Código Cliente"),
    QT_TRANSLATE_NOOP("recall", "Cliente"), QT_TRANSLATE_NOOP("recall", "CNPJ/CPF Cliente"),
    QT_TRANSLATE_NOOP("recall", "Cidade"), QT_TRANSLATE_NOOP("recall", "UF"),
    // origins and the customers' summary
    QT_TRANSLATE_NOOP("recall", "Tipo Origem"), QT_TRANSLATE_NOOP("recall", "Data Origem"),
    QT_TRANSLATE_NOOP("recall", "Referência Origem"), QT_TRANSLATE_NOOP("recall", "Procedência"),
    QT_TRANSLATE_NOOP("recall", "SIF Origem"), QT_TRANSLATE_NOOP("recall", "Pedidos"),
    QT_TRANSLATE_NOOP("recall", "Notas"), QT_TRANSLATE_NOOP("recall", "Caixas"),
    QT_TRANSLATE_NOOP("recall", "Primeira Entrega"), QT_TRANSLATE_NOOP("recall", "Última Entrega")};

constexpr int kKeys = 10; // the subject keys at the front

int column(const char* name) {
    static const QHash<QByteArray, int> index = [] {
        QHash<QByteArray, int> i;
        for (std::size_t c = 0; c < std::size(kColumns); ++c)
            i.insert(QByteArray(kColumns[c]), int(c));
        return i;
    }();
    const auto it = index.constFind(QByteArray::fromRawData(name, qsizetype(qstrlen(name))));
    if (it == index.constEnd())
        throw std::logic_error(std::string("recall spreadsheet: no column ") + name);
    return *it;
}

class Writer {
public:
    explicit Writer(QIODevice& out) : m_out(out), m_buffer(texts::spreadsheetStart()) {}

    void line(const QStringList& fields) {
        m_buffer += texts::spreadsheetLine(fields).toUtf8();
        if (m_buffer.size() > (1 << 16))
            flush();
    }

    void flush() {
        if (m_out.write(m_buffer) != m_buffer.size())
            throw std::runtime_error(QStringLiteral("Não foi possível gravar a planilha: %1")
                                         .arg(m_out.errorString())
                                         .toStdString());
        m_buffer.clear();
    }

private:
    QIODevice& m_out;
    QByteArray m_buffer;
};

// One line: the subject keys filled in, the rest set by name.
class Line {
public:
    Line(const QStringList& keys, const QString& record) : m_fields(keys) {
        m_fields[0] = record;
        while (m_fields.size() < qsizetype(std::size(kColumns)))
            m_fields << QString();
    }
    Line& set(const char* name, const QString& value) {
        m_fields[column(name)] = value;
        return *this;
    }
    const QStringList& fields() const { return m_fields; }

private:
    QStringList m_fields;
};

QStringList subjectKeys(const Pack& pack) {
    const Header& h = pack.header;
    const bool supplier = h.subject == Subject::SupplierLot;
    QStringList keys{QString(),
                     format::dateTime(h.when),
                     h.plant,
                     h.plantCnpj,
                     h.plantSif.join(QStringLiteral(", ")),
                     supplier ? QCoreApplication::translate("recall", "Lote do fornecedor")
                              : QCoreApplication::translate("recall", "Lote de produção"),
                     h.order,
                     h.reception,
                     h.product,
                     h.startBox};
    Q_ASSERT(keys.size() == kKeys);
    return keys;
}

Line packLine(const QStringList& keys, const Pack& pack) {
    const Header& h = pack.header;
    Line l(keys, QCoreApplication::translate("recall", "Pacote"));
    l.set("Emitido por (Login)", h.user)
        .set("Estação", h.station)
        .set("Usuário do Sistema", h.osUser)
        .set("Lotes", h.lots.join(QStringLiteral(" | ")))
        .set("Dias de Produção", format::days(h.productionDays))
        .set("Validade De", format::day(h.validFrom))
        .set("Validade Até", format::day(h.validTo))
        .set("Fornecedor", h.supplier)
        .set("Nota do Fornecedor", h.supplierInvoice);
    if (h.subject == Subject::SupplierLot)
        l.set("SIF Origem", h.supplierSif.join(QStringLiteral(", ")))
            .set("Data Origem", format::day(h.slaughtered));
    return l;
}

Line originLine(const QStringList& keys, const Origin& o) {
    Line l(keys, QCoreApplication::translate("recall", "Origem"));
    l.set("Tipo Origem", o.kind)
        .set("Data Origem", format::moment(o.date))
        .set("Referência Origem", o.reference)
        .set("Procedência", o.provenance)
        .set("SIF Origem", o.sif)
        .set("Nota do Fornecedor", o.supplierInvoice)
        .set("Quantidade", QString::number(o.count))
        .set("Peso Líquido (kg)", format::kilograms(o.weight));
    return l;
}

Line boxLine(const QStringList& keys, const Box& b) {
    const bool here = (b.standing == Standing::InStock || b.standing == Standing::Returned ||
                       b.standing == Standing::Blocked) &&
                      b.customerCode.isEmpty();
    Line l(keys, QCoreApplication::translate("recall", "Caixa"));
    l.set("Caixa", b.number)
        .set("Grupo", groupLabel(b))
        .set("Produto", b.product)
        .set("Ordem Produção", b.order)
        .set("Lote", b.lotParameter)
        .set("Peso Líquido (kg)", format::kilograms(b.weight))
        .set("Quantidade", QString::number(b.quantity))
        .set("Data Produção", format::day(b.produced))
        .set("Validade", format::day(b.validUntil))
        .set("Emissão", format::dateTime(b.labelled))
        .set("SIF Caixa", b.sif)
        .set("Situação", b.status)
        .set("Última Operação", b.operation)
        .set("Data Operação", format::dateTime(b.operationDate))
        .set("Onde Está", b.where)
        .set("Código Cliente", b.customerCode)
        .set("Cliente", b.customerName)
        .set("Nota Fiscal", b.invoice)
        .set("Data Faturamento", format::dateTime(b.invoiced));
    if (here)
        l.set("Almoxarifado", b.stockRoom)
            .set("Câmara", b.coldRoom)
            .set("Endereço", b.address)
            .set("Pallet", b.pallet)
            .set("Situação Pallet", b.palletState);
    return l;
}

Line deliveryLine(const QStringList& keys, const Delivery& d) {
    Line l(keys, QCoreApplication::translate("recall", "Entrega"));
    l.set("Caixa", d.box)
        .set("Peso Líquido (kg)", format::kilograms(d.weight))
        .set("Tipo Entrega", d.kind)
        .set("Pedido", d.order)
        .set("Categoria", d.category)
        .set("Data Pedido", format::dateTime(d.ordered))
        .set("Data Expedição", format::dateTime(d.shipped))
        .set("Nota Fiscal", d.invoice)
        .set("Data Faturamento", format::dateTime(d.invoiced))
        .set("Código Cliente", d.customerCode)
        .set("Cliente", d.customer)
        .set("CNPJ/CPF Cliente", d.customerTaxId)
        .set("Cidade", d.town)
        .set("UF", d.state);
    return l;
}

Line customerLine(const QStringList& keys, const Customer& c) {
    Line l(keys, QCoreApplication::translate("recall", "Cliente"));
    l.set("Código Cliente", c.code)
        .set("Cliente", c.name)
        .set("CNPJ/CPF Cliente", c.taxId)
        .set("Cidade", c.town)
        .set("UF", c.state)
        .set("Pedidos", QString::number(c.orders))
        .set("Notas", QString::number(c.invoices))
        .set("Caixas", QString::number(c.boxes))
        .set("Peso Líquido (kg)", format::kilograms(c.kilograms))
        .set("Primeira Entrega", format::dateTime(c.first))
        .set("Última Entrega", format::dateTime(c.last));
    return l;
}

} // namespace

QString csvField(const QString& text) {
    return texts::spreadsheetField(text);
}

void writeCsv(const Pack& pack, QIODevice& out, Progress& progress, int from, int to) {
    Writer w(out);
    QStringList header;
    for (const char* c : kColumns)
        header << QCoreApplication::translate("recall", c);
    w.line(header);
    const QStringList keys = subjectKeys(pack);
    w.line(packLine(keys, pack).fields());
    for (const Origin& o : pack.origins)
        w.line(originLine(keys, o).fields());
    const std::size_t total = pack.boxes.size() + pack.deliveries.size();
    std::size_t done = 0;
    const QString step = QCoreApplication::translate("recall", "Gravando a planilha");
    const auto tick = [&] {
        if (++done % 1000 == 0)
            advance(progress, step, from + int(double(to - from) * double(done) / double(total)));
    };
    for (const Box& b : pack.boxes) {
        w.line(boxLine(keys, b).fields());
        tick();
    }
    for (const Delivery& d : pack.deliveries) {
        w.line(deliveryLine(keys, d).fields());
        tick();
    }
    for (const Customer& c : customers(pack.deliveries))
        w.line(customerLine(keys, c).fields());
    w.flush();
    advance(progress, step, to);
}

} // namespace recall
