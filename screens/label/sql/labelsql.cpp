/*
 * Supplies the label screens' statements, nearly all read from Qt resources on first use and kept
 * in function-local statics. The label-number setting is the exception: its two lines are written
 * in the code.
 */
#include "labelsql.h"

#include <QFile>
#include <stdexcept>

namespace labelsql {

namespace {

// A failed open throws before the calling static is set, so a later call repeats the load.
QString load(const char* name) {
    QFile file(QStringLiteral(":/labelsql/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("statement resource missing: ") + name);
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString layoutQuery() {
    static const QString text = load("parametro_codigo_barras.sql");
    return text;
}

QStringList labelNumberSettingLines() {
    // The blanks at the ends belong to the statement as the plant's programs send it.
    return {QStringLiteral("select /*PRG# 6626*/ imprime_empresa from korva_pcp.parametro_numero_etiqueta "),
            QStringLiteral(" where codigo_empresa = :codigo_empresa ")};
}

QString labelNumberSetting() {
    // Built from the line list, so both forms carry the same text; the last line ends in a line
    // break too.
    QString text;
    for (const QString& line : labelNumberSettingLines())
        text += line + u'\n';
    return text;
}

QString boxQuery() {
    static const QString text = load("lote_entrada.sql");
    return text;
}

QString history() {
    static const QString text = load("operacoes.sql");
    return text;
}

QString traceability() {
    static const QString text = load("lote_entrada_detalhe.sql");
    return text;
}

QString addressHistory() {
    static const QString text = load("enderecamento.sql");
    return text;
}

} // namespace labelsql
