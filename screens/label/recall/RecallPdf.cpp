#include "RecallPdf.h"

#include "RecallChain.h"
#include "RecallFormat.h"
#include "RecallText.h"

#include <QCoreApplication>
#include <QMap>

namespace recall {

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
            advance(m_progress, QCoreApplication::translate("recall", "Montando o PDF"),
                    m_from + int(double(m_to - m_from) * double(m_read) / double(m_total)));
        return report::TableRowSource::next();
    }

private:
    Progress& m_progress;
    int m_from, m_to;
    int m_total = 0;
    int m_read = 0;
};

namespace {

constexpr double kWidth = 190; // A4 less the side margins

report::Font body() {
    return {.pointSize = 7};
}

report::Font bold() {
    return {.pointSize = 7, .bold = true};
}

QString translated(const char* text) {
    return QCoreApplication::translate("recall", text);
}

// A column of a listing: where it sits and how it aligns.
struct Column {
    const char* field;
    QString title;
    double left;
    double right;
    report::Align align = report::Align::Left;
};

QStringList fieldsOf(const std::vector<Column>& columns) {
    QStringList fields;
    for (const Column& c : columns)
        fields << QLatin1String(c.field);
    return fields;
}

// A text wrapped within left..right from `top`, one label a line. Returns where the next line goes.
double paragraph(report::Band& band, const report::Measure& m, const QString& text, const report::Font& font,
                 double left, double right, double top, report::Align align = report::Align::Left) {
    const double line = m.lineHeight(font);
    for (const QString& l : m.wrap(text, font, right - left)) {
        band.items.push_back(report::Label{
            .text = l, .box = {.left = left, .right = right, .top = top}, .font = font, .align = align});
        top += line;
    }
    return top;
}

report::Section listing(const report::Measure& m, const QString& title, const std::vector<Column>& columns,
                        ProgressRows& rows, bool newPage = false) {
    report::Section s;
    const double headTop = 6.5;
    s.opening.items.push_back(
        report::Label{.text = title, .box = {.top = 1.5}, .font = {.pointSize = 10, .bold = true}});
    double bottom = headTop;
    for (const Column& c : columns) {
        bottom =
            std::max(bottom, paragraph(s.opening, m, c.title, bold(), c.left, c.right, headTop, c.align));
        s.detail.items.push_back(report::Memo{.field = QLatin1String(c.field),
                                              .box = {.left = c.left, .right = c.right, .top = 0.4},
                                              .font = body(),
                                              .align = c.align});
    }
    s.opening.items.push_back(report::Rule{.top = bottom + 0.3, .width = kWidth, .thickness = 0.2});
    // A hairline between rows, so that a row of several lines reads as one.
    s.detail.items.push_back(report::Rule{.top = 0, .width = kWidth, .thickness = 0.05});
    s.opening.height = bottom + 1;
    s.detail.height = 3.6;
    s.rows = &rows;
    s.newPage = newPage;
    s.repeatOpening = true;
    return s;
}

// Key and value lines, the value wrapped beside its key.
class Facts {
public:
    explicit Facts(const report::Measure& m) : m_measure(m) {}
    void add(const QString& key, const QString& value) {
        if (value.trimmed().isEmpty())
            return;
        const double a = paragraph(m_band, m_measure, key, bold(), 0, 42, m_top);
        const double b = paragraph(m_band, m_measure, value, body(), 43, kWidth, m_top);
        m_top = std::max(a, b) + 0.6;
    }
    report::Section section(const QString& title) {
        report::Section s;
        s.opening = std::move(m_band);
        s.opening.items.push_back(
            report::Label{.text = title, .box = {.top = 1.5}, .font = {.pointSize = 10, .bold = true}});
        s.opening.height = m_top + 2;
        return s;
    }

private:
    const report::Measure& m_measure;
    report::Band m_band;
    double m_top = 7;
};

QString lotsText(const Header& h) {
    return h.lots.join(QStringLiteral("; "));
}

report::Section identity(const report::Measure& m, const Pack& pack) {
    const Header& h = pack.header;
    Facts f(m);
    QStringList plant{h.plant};
    if (!h.plantCnpj.isEmpty())
        plant << translated(QT_TRANSLATE_NOOP("recall", "CNPJ %1")).arg(h.plantCnpj);
    if (!h.plantSif.isEmpty())
        plant << translated(QT_TRANSLATE_NOOP("recall", "SIF %1")).arg(h.plantSif.join(QStringLiteral(", ")));
    f.add(translated(QT_TRANSLATE_NOOP("recall", "Tipo de lote")), subjectTitle(h));
    if (h.subject == Subject::SupplierLot) {
        f.add(translated(QT_TRANSLATE_NOOP("recall", "Recepção")),
              QStringLiteral("%1 (%2)").arg(h.reception, format::dateTime(h.received)));
        f.add(translated(QT_TRANSLATE_NOOP("recall", "Fornecedor")), h.supplier);
        f.add(translated(QT_TRANSLATE_NOOP("recall", "Nota do fornecedor")),
              h.supplierInvoiceDate
                  ? QStringLiteral("%1 (%2)").arg(h.supplierInvoice, format::day(h.supplierInvoiceDate))
                  : h.supplierInvoice);
        f.add(translated(QT_TRANSLATE_NOOP("recall", "SIF de origem")),
              h.supplierSif.join(QStringLiteral(", ")));
        f.add(translated(QT_TRANSLATE_NOOP("recall", "Abate na origem")), format::day(h.slaughtered));
        f.add(translated(QT_TRANSLATE_NOOP("recall", "Produto da caixa de partida")), h.product);
    } else {
        f.add(translated(QT_TRANSLATE_NOOP("recall", "Produto")),
              h.productKind.isEmpty() ? h.product : QStringLiteral("%1 (%2)").arg(h.product, h.productKind));
        f.add(translated(QT_TRANSLATE_NOOP("recall", "Ordem de produção")),
              QStringLiteral("%1 (%2, %3)").arg(h.order, format::day(h.orderDate), h.line));
    }
    f.add(translated(QT_TRANSLATE_NOOP("recall", "GTIN")),
          h.gtin.isEmpty() ? translated(QT_TRANSLATE_NOOP("recall", "não cadastrado no sistema da planta"))
                           : h.gtin);
    f.add(translated(QT_TRANSLATE_NOOP("recall", "Lotes das etiquetas")), lotsText(h));
    f.add(translated(QT_TRANSLATE_NOOP("recall", "Dias de produção")), format::days(h.productionDays));
    f.add(translated(QT_TRANSLATE_NOOP("recall", "Validade")), validity(h));
    f.add(translated(QT_TRANSLATE_NOOP("recall", "Estabelecimento")), plant.join(QStringLiteral(" - ")));
    f.add(translated(QT_TRANSLATE_NOOP("recall", "Caixa de partida")), h.startBox);
    f.add(translated(QT_TRANSLATE_NOOP("recall", "Emitido em")), issuedBy(h));
    return f.section(translated(QT_TRANSLATE_NOOP("recall", "Identificação do lote")));
}

// The page header: the title, the page of pages and the pack's subject in one wrapped line.
report::Layout frame(const report::Measure& m, const Pack& pack) {
    report::Layout layout;
    layout.page.marginLeft = 10;
    layout.page.marginRight = 10;
    layout.page.marginTop = 10;
    layout.page.marginBottom = 12;
    layout.page.documentName = QStringLiteral("Rastreabilidade %1").arg(pack.header.startBox);
    const Header& h = pack.header;
    auto& header = layout.header;
    const QString title =
        h.subject == Subject::SupplierLot
            ? translated(QT_TRANSLATE_NOOP("recall",
                                           "Rastreabilidade - Pacote de Recolhimento do Lote do Fornecedor"))
            : translated(QT_TRANSLATE_NOOP("recall", "Rastreabilidade - Pacote de Recolhimento do Lote"));
    double top = paragraph(header, m, title, {.pointSize = 12, .bold = true}, 0, 158, 0);
    header.items.push_back(
        report::SystemField{.value = report::SystemValue::PageOfPages,
                            .box = {.left = 160, .right = kWidth, .top = 1},
                            .font = body(),
                            .align = report::Align::Right,
                            .pagesFormat = translated(QT_TRANSLATE_NOOP("recall", "Página %1 de %2"))});
    const QString subject =
        h.subject == Subject::SupplierLot
            ? translated(
                  QT_TRANSLATE_NOOP("recall", "%1 - Recepção %2 - Fornecedor %3 - %4 - Caixa de partida %5"))
                  .arg(h.plant, h.reception, h.supplier, h.supplierInvoice, h.startBox)
            : translated(
                  QT_TRANSLATE_NOOP("recall", "%1 - O.P. %2 - Produto %3 - Lotes %4 - Caixa de partida %5"))
                  .arg(h.plant, h.order, h.product, lotsText(h), h.startBox);
    top = paragraph(header, m, subject, {.pointSize = 8}, 0, kWidth, top + 0.5);
    header.items.push_back(report::Rule{.top = top + 0.8, .width = kWidth, .thickness = 0.4});
    header.height = top + 2.5;

    auto& footer = layout.footer;
    footer.items.push_back(report::Rule{.top = 1, .width = kWidth, .thickness = 0.2});
    const double bottom =
        paragraph(footer, m, translated(QT_TRANSLATE_NOOP("recall", "Emitido em %1")).arg(issuedBy(h)),
                  {.pointSize = 6}, 0, kWidth, 2);
    footer.height = bottom + 0.5;
    return layout;
}

// Where the pack's approvers sign: who made it, who checked it, who approved it, each with their name,
// role, date and signature on lines to write on.
report::Section signatures(const report::Measure& m) {
    report::Section s;
    auto& band = s.opening;
    band.items.push_back(report::Label{.text = translated(QT_TRANSLATE_NOOP("recall", "Aprovação do pacote")),
                                       .box = {.top = 1.5},
                                       .font = {.pointSize = 10, .bold = true}});
    const struct {
        const char* title;
        double left, right;
    } columns[] = {{QT_TRANSLATE_NOOP("recall", "Etapa"), 0, 30},
                   {QT_TRANSLATE_NOOP("recall", "Nome"), 32, 82},
                   {QT_TRANSLATE_NOOP("recall", "Cargo / Função"), 84, 124},
                   {QT_TRANSLATE_NOOP("recall", "Data"), 126, 146},
                   {QT_TRANSLATE_NOOP("recall", "Assinatura"), 148, kWidth}};
    double top = 7;
    double head = top;
    for (const auto& c : columns)
        head = std::max(head, paragraph(band, m, translated(c.title), bold(), c.left, c.right, top));
    top = head + 1;
    for (const char* step :
         {QT_TRANSLATE_NOOP("recall", "Elaborado por"), QT_TRANSLATE_NOOP("recall", "Conferido por"),
          QT_TRANSLATE_NOOP("recall", "Aprovado por")}) {
        const double row = top + 9;
        paragraph(band, m, translated(step), body(), 0, 30, row - 3);
        for (std::size_t i = 1; i < std::size(columns); ++i)
            band.items.push_back(report::Rule{.left = columns[i].left,
                                              .top = row,
                                              .width = columns[i].right - columns[i].left,
                                              .thickness = 0.2});
        top = row + 2;
    }
    band.height = top + 2;
    return s;
}

QString number(double v) {
    return QString::number(v, 'f', 0);
}

} // namespace

PdfDocument::PdfDocument(const Pack& pack, Progress& progress, int from, int to)
    : m_report(frame(m_measure, pack)) {
    const int span = to - from;
    const auto rows = [&](const std::vector<Column>& columns, int rowsFrom, int rowsTo) -> ProgressRows& {
        m_rows.push_back(std::make_unique<ProgressRows>(fieldsOf(columns), progress, rowsFrom, rowsTo));
        return *m_rows.back();
    };
    const Header& h = pack.header;
    m_sections.push_back(identity(m_measure, pack));

    const std::vector<Column> balanceColumns = {
        {"situacao", translated(QT_TRANSLATE_NOOP("recall", "Situação")), 0, 90},
        {"caixas", translated(QT_TRANSLATE_NOOP("recall", "Caixas")), 91, 115, report::Align::Right},
        {"kg", translated(QT_TRANSLATE_NOOP("recall", "Kg")), 116, 150, report::Align::Right}};
    const auto balanceSections = [&](const std::vector<BalanceLine>& lines, const QString& title) {
        ProgressRows& r = rows(balanceColumns, from, from);
        int standings = 0;
        double standingsKg = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            r.add({lines[i].label, QString::number(lines[i].boxes), format::grouped(lines[i].kilograms)});
            if (i > 0 && int(i) <= standingLines()) {
                standings += lines[i].boxes;
                standingsKg += lines[i].kilograms;
            }
        }
        m_sections.push_back(listing(m_measure, title, balanceColumns, r));
        report::Section check;
        const BalanceLine produced = lines.empty() ? BalanceLine{} : lines.front();
        check.opening.height =
            paragraph(
                check.opening, m_measure,
                translated(
                    QT_TRANSLATE_NOOP(
                        "recall",
                        "Conferência: as situações somam %1 caixas e %2 kg; produzidas: %3 caixas e %4 kg."))
                    .arg(standings)
                    .arg(format::grouped(standingsKg))
                    .arg(produced.boxes)
                    .arg(format::grouped(produced.kilograms)),
                body(), 0, kWidth, 1.5) +
            1;
        m_sections.push_back(std::move(check));
    };
    if (h.subject == Subject::SupplierLot) {
        balanceSections(pack.balance,
                        translated(QT_TRANSLATE_NOOP("recall", "Balanço de massa das caixas recebidas")));
        balanceSections(
            pack.derivedBalance,
            translated(QT_TRANSLATE_NOOP("recall", "Balanço de massa das caixas produzidas com o lote")));
    } else {
        balanceSections(pack.balance, translated(QT_TRANSLATE_NOOP("recall", "Balanço de massa")));
    }

    report::Section chain;
    chain.opening = chainBand(chainOf(pack), kWidth, m_measure, 8);
    chain.opening.items.push_back(
        report::Label{.text = translated(QT_TRANSLATE_NOOP(
                          "recall", "Cadeia: origem → abate → lote → pallets → pedidos → clientes")),
                      .box = {.top = 1.5},
                      .font = {.pointSize = 10, .bold = true}});
    m_sections.push_back(std::move(chain));

    const std::vector<Column> originColumns = {
        {"tipo", translated(QT_TRANSLATE_NOOP("recall", "Tipo")), 0, 15},
        {"data", translated(QT_TRANSLATE_NOOP("recall", "Data")), 16, 31},
        {"ref", translated(QT_TRANSLATE_NOOP("recall", "Lote / Recepção / O.P.")), 32, 50},
        {"procedencia", translated(QT_TRANSLATE_NOOP("recall", "Procedência")), 51, 108},
        {"sif", translated(QT_TRANSLATE_NOOP("recall", "SIF")), 109, 119},
        {"nota", translated(QT_TRANSLATE_NOOP("recall", "Nota do fornecedor")), 120, 158},
        {"qtd", translated(QT_TRANSLATE_NOOP("recall", "Qtd.")), 159, 170, report::Align::Right},
        {"kg", translated(QT_TRANSLATE_NOOP("recall", "Kg")), 171, kWidth, report::Align::Right}};
    ProgressRows& origins = rows(originColumns, from, from);
    for (const Origin& o : pack.origins)
        origins.add({o.kind, format::day(o.date), o.reference, o.provenance, o.sif, o.supplierInvoice,
                     number(o.count), o.weight ? format::grouped(*o.weight) : QString()});
    m_sections.push_back(listing(m_measure,
                                 translated(QT_TRANSLATE_NOOP("recall", "Origem (um passo atrás)")),
                                 originColumns, origins));

    const std::vector<Column> customerColumns = {
        {"cliente", translated(QT_TRANSLATE_NOOP("recall", "Cliente")), 0, 58},
        {"documento", translated(QT_TRANSLATE_NOOP("recall", "CNPJ / CPF")), 59, 86},
        {"cidade", translated(QT_TRANSLATE_NOOP("recall", "Cidade / UF")), 87, 118},
        {"caixas", translated(QT_TRANSLATE_NOOP("recall", "Caixas")), 119, 131, report::Align::Right},
        {"kg", translated(QT_TRANSLATE_NOOP("recall", "Kg")), 132, 152, report::Align::Right},
        {"primeira", translated(QT_TRANSLATE_NOOP("recall", "Primeira entrega")), 154, 171},
        {"ultima", translated(QT_TRANSLATE_NOOP("recall", "Última entrega")), 173, kWidth}};
    ProgressRows& customerRows = rows(customerColumns, from, from);
    for (const Customer& c : customers(pack.deliveries))
        customerRows.add({c.code + QStringLiteral(" - ") + c.name, c.taxId,
                          c.state.isEmpty() ? c.town : c.town + QStringLiteral(" / ") + c.state,
                          QString::number(c.boxes), format::grouped(c.kilograms), format::day(c.first),
                          format::day(c.last)});
    m_sections.push_back(listing(
        m_measure,
        translated(QT_TRANSLATE_NOOP("recall", "Clientes alcançados (um passo à frente), por quilos")),
        customerColumns, customerRows));

    struct Shipment {
        QString kind, shipped, invoice, invoiced, customer;
        int boxes = 0;
        double kg = 0;
    };
    QMap<QString, Shipment> shipments;
    for (const Delivery& d : pack.deliveries) {
        Shipment& s = shipments[d.order + u'/' + d.customerCode + u'/' + d.kind];
        s.kind = d.kind;
        s.shipped = format::dateTime(d.shipped);
        s.invoice = d.invoice;
        s.invoiced = format::dateTime(d.invoiced);
        s.customer = d.customerCode + QStringLiteral(" - ") + d.customer;
        s.boxes += 1;
        s.kg += d.weight.value_or(0);
    }
    const std::vector<Column> shipmentColumns = {
        {"pedido", translated(QT_TRANSLATE_NOOP("recall", "Pedido")), 0, 13},
        {"tipo", translated(QT_TRANSLATE_NOOP("recall", "Tipo")), 14, 32},
        {"expedicao", translated(QT_TRANSLATE_NOOP("recall", "Expedição")), 33, 56},
        {"nota", translated(QT_TRANSLATE_NOOP("recall", "Nota fiscal")), 57, 82},
        {"faturamento", translated(QT_TRANSLATE_NOOP("recall", "Faturamento")), 83, 106},
        {"cliente", translated(QT_TRANSLATE_NOOP("recall", "Cliente")), 107, 159},
        {"caixas", translated(QT_TRANSLATE_NOOP("recall", "Caixas")), 160, 171, report::Align::Right},
        {"kg", translated(QT_TRANSLATE_NOOP("recall", "Kg")), 172, kWidth, report::Align::Right}};
    ProgressRows& shipmentRows = rows(shipmentColumns, from, from);
    for (auto it = shipments.cbegin(); it != shipments.cend(); ++it) {
        const Shipment& s = it.value();
        shipmentRows.add({it.key().section(u'/', 0, 0), s.kind, s.shipped, s.invoice, s.invoiced, s.customer,
                          QString::number(s.boxes), format::grouped(s.kg)});
    }
    m_sections.push_back(listing(m_measure,
                                 translated(QT_TRANSLATE_NOOP("recall", "Expedições e notas fiscais")),
                                 shipmentColumns, shipmentRows));

    const std::vector<Column> boxColumns = {
        {"caixa", translated(QT_TRANSLATE_NOOP("recall", "Caixa")), 0, 20},
        {"peso", translated(QT_TRANSLATE_NOOP("recall", "Peso líq. (kg)")), 21, 34, report::Align::Right},
        {"producao", translated(QT_TRANSLATE_NOOP("recall", "Produção")), 36, 51},
        {"situacao", translated(QT_TRANSLATE_NOOP("recall", "Situação")), 52, 71},
        {"operacao", translated(QT_TRANSLATE_NOOP("recall", "Última operação")), 72, 106},
        {"onde", translated(QT_TRANSLATE_NOOP("recall", "Onde está agora")), 107, kWidth}};
    ProgressRows& boxRows = rows(boxColumns, from + span / 10, to);
    for (const Box& b : pack.boxes) {
        // Of a supplier's lot, whether it was received or made of it, under its number.
        const QString group = h.subject != Subject::SupplierLot ? QString()
                              : b.derived ? translated(QT_TRANSLATE_NOOP("recall", "(O.P. %1)")).arg(b.order)
                                          : translated(QT_TRANSLATE_NOOP("recall", "(recebida)"));
        boxRows.add({group.isEmpty() ? b.number : b.number + u'\n' + group,
                     b.weight ? format::grouped(*b.weight) : QString(), format::day(b.produced), b.status,
                     b.operationDate ? b.operation + u'\n' + format::dateTime(b.operationDate) : b.operation,
                     b.where});
    }
    m_sections.push_back(listing(m_measure,
                                 translated(QT_TRANSLATE_NOOP("recall", "Caixas do lote: onde estão agora")),
                                 boxColumns, boxRows, true));
    m_sections.push_back(signatures(m_measure));
}

PdfDocument::~PdfDocument() = default;

int writePdf(const Pack& pack, QIODevice& out, Progress& progress, int from, int to) {
    PdfDocument document(pack, progress, from, to);
    const QString step = QCoreApplication::translate("recall", "Montando o PDF");
    advance(progress, step, from);
    const int pages = document.report().printToPdf(out, document.sections());
    advance(progress, step, to);
    return pages;
}

} // namespace recall
