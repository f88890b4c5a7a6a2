#include "RecallCsv.h"

#include "RecallFormat.h"
#include "ui/spreadsheet_text.h"

#include <QIODevice>
#include <QStringList>

namespace recall {

namespace {

QStringList columns() {
    return {QStringLiteral("Registro"),
            QStringLiteral("Caixa"),
            QStringLiteral("Produto"),
            QStringLiteral("Ordem Produção"),
            QStringLiteral("Lote"),
            QStringLiteral("Peso Líquido (kg)"),
            QStringLiteral("Quantidade"),
            QStringLiteral("Data Produção"),
            QStringLiteral("Emissão"),
            QStringLiteral("Situação"),
            QStringLiteral("Última Operação"),
            QStringLiteral("Data Operação"),
            QStringLiteral("Câmara"),
            QStringLiteral("Endereço"),
            QStringLiteral("Pallet"),
            QStringLiteral("Situação Pallet"),
            QStringLiteral("Tipo Entrega"),
            QStringLiteral("Pedido"),
            QStringLiteral("Categoria"),
            QStringLiteral("Data Pedido"),
            QStringLiteral("Data Expedição"),
            QStringLiteral("Nota Fiscal"),
            QStringLiteral("Data Faturamento"),
            QStringLiteral("Código Cliente"),
            QStringLiteral("Cliente")};
}

class Writer {
public:
    explicit Writer(QIODevice& out) : m_out(out), m_buffer(ui::spreadsheetStart()) {}

    void line(const QStringList& fields) {
        m_buffer += ui::spreadsheetLine(fields).toUtf8();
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

QStringList boxLine(const Pack& pack, const Box& b) {
    return {QStringLiteral("Caixa"),
            b.number,
            pack.header.product,
            pack.header.order,
            b.lotParameter,
            format::kilograms(b.weight),
            QString::number(b.quantity),
            format::dateTime(b.produced),
            format::dateTime(b.labelled),
            b.status,
            b.operation,
            format::dateTime(b.operationDate),
            b.coldRoom,
            b.address,
            b.pallet,
            b.palletState,
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {}};
}

QStringList deliveryLine(const Pack& pack, const Delivery& d) {
    return {QStringLiteral("Entrega"),
            d.box,
            pack.header.product,
            pack.header.order,
            {},
            format::kilograms(d.weight),
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            d.kind,
            d.order,
            d.category,
            format::dateTime(d.ordered),
            format::dateTime(d.shipped),
            d.invoice,
            format::dateTime(d.invoiced),
            d.customerCode,
            d.customer};
}

} // namespace

QString csvField(const QString& text) {
    return ui::spreadsheetField(text);
}

void writeCsv(const Pack& pack, QIODevice& out, Progress& progress, int from, int to) {
    Writer w(out);
    w.line(columns());
    const std::size_t total = pack.boxes.size() + pack.deliveries.size();
    std::size_t done = 0;
    const auto tick = [&] {
        if (++done % 1000 == 0)
            advance(progress, QStringLiteral("Gravando a planilha"),
                    from + int(double(to - from) * double(done) / double(total)));
    };
    for (const Box& b : pack.boxes) {
        w.line(boxLine(pack, b));
        tick();
    }
    for (const Delivery& d : pack.deliveries) {
        w.line(deliveryLine(pack, d));
        tick();
    }
    w.flush();
    advance(progress, QStringLiteral("Gravando a planilha"), to);
}

} // namespace recall
