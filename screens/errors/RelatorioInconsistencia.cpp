#include "RelatorioInconsistencia.h"

#include <QCoreApplication>

namespace relatorio {

namespace {

using report::Align;

QString texto(const char* portugues) {
    return QCoreApplication::translate("RelatorioInconsistencia", portugues);
}

constexpr double larguraPagina = 202.1;

report::Font arial(double size, bool bold = false, bool italic = false) {
    return {QStringLiteral("Arial"), size, bold, italic};
}

report::Label rotulo(const QString& text, double left, double top, report::Font font) {
    return {.text = text, .box = {.left = left, .top = top}, .font = font};
}

report::Band cabecalho() {
    const report::Font italico = arial(9, false, true);
    constexpr double topoColunas = 33.5; // between the rules at 32.8 and 37.3
    report::Band band{.height = 38.1};
    band.items = {
        report::Label{.text = texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia",
                                                      "Relação Inconsistências Contabilização")),
                      .box = {99.7, 196.9, 11.4},
                      .font = arial(14, true),
                      .align = Align::Right},
        report::Rule{.top = 18.3, .width = larguraPagina},
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Empresa:")), 0.8, 20.6, italico),
        report::Label{.text = QStringLiteral("-"),
                      .box = {15.6, 15.6 + 113.2, 20.6},
                      .font = italico,
                      .name = QString(empresa),
                      .clip = true},
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Período:")), 2.1, 25.4, italico),
        report::Label{.text = QStringLiteral("-"),
                      .box = {15.6, 15.6 + 67.7, 25.4},
                      .font = italico,
                      .name = QString(periodo),
                      .clip = true},
        report::Rule{.top = 32.8, .width = larguraPagina},
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Empresa")), 0.8, topoColunas, arial(8)),
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Data")), 13.2, topoColunas, arial(8)),
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Chave")), 40.2, topoColunas, arial(8)),
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Espécie")), 49.5, topoColunas, arial(8)),
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Documento")), 86.5, topoColunas, arial(8)),
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Descrição")), 108.0, topoColunas,
               arial(8)),
        report::Rule{.top = 37.3, .width = larguraPagina},
    };
    return band;
}

report::Band detalhe() {
    const report::Font font = arial(8);
    report::Band band{.height = 3.7};
    band.items = {
        report::Field{.field = QStringLiteral("CODIGO_EMPRESA"),
                      .box = {0.5, 11.6, 0},
                      .font = font,
                      .align = Align::Right},
        report::Field{.field = QStringLiteral("DATA"), .box = {13.2, 30.2, 0}, .font = font},
        report::Field{
            .field = QStringLiteral("CHAVE"), .box = {31.0, 48.4, 0}, .font = font, .align = Align::Right},
        report::Field{.field = QStringLiteral("ESPECIE"), .box = {49.2, 85.2, 0}, .font = font},
        report::Field{.field = QStringLiteral("DOCUMENTO"), .box = {86.5, 107.2, 0}, .font = font},
        // The whole description: the grid shows only its first 250 characters.
        report::Memo{.field = QStringLiteral("DESCRICAO_ERRO"), .box = {108.0, 193.4, 0}, .font = font},
    };
    return band;
}

report::Band rodape(const QString& dateFormat) {
    const report::Font font = arial(9);
    constexpr double topo = 1.0;
    report::Band band{.height = 5.0};
    band.items = {
        report::Rule{.top = 0, .width = larguraPagina},
        rotulo(QStringLiteral("Korva - Sistemas Corporativos - RB"), 0, topo, font),
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Emissão:")), 138.4, topo, font),
        report::SystemField{.value = report::SystemValue::PrintDate,
                            .box = {153.7, 175.0, topo},
                            .font = font,
                            .dateFormat = dateFormat},
        rotulo(texto(QT_TRANSLATE_NOOP("RelatorioInconsistencia", "Pag.:")), 178.9, topo, font),
        report::SystemField{.value = report::SystemValue::PageNumber,
                            .box = {187.0, 195.0, topo},
                            .font = font,
                            .align = Align::Right},
    };
    return band;
}

} // namespace

report::Layout layoutInconsistencias(const QString& dateFormat) {
    report::Layout layout;
    layout.page = {.paper = {210.079, 296.863},
                   .orientation = QPageLayout::Portrait,
                   .marginLeft = 6.35,
                   .marginTop = 6.35,
                   .marginRight = 6.35,
                   .marginBottom = 19.05,
                   .documentName = QStringLiteral("Report")};
    layout.header = cabecalho();
    layout.detail = detalhe();
    layout.footer = rodape(dateFormat);
    return layout;
}

} // namespace relatorio
