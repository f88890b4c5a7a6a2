#include "ConferenciaEtiqueta.h"

#include "NumeroBrasil.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace conferencia {

namespace {

constexpr double kgPorLibra = 0.45359237;

QString mascara(int decimais) {
    return decimais > 0 ? QStringLiteral("##,###,##0.") + QString(decimais, u'0')
                        : QStringLiteral("##,###,##0");
}

// Each weight the label gives (a kg and an lb weight may stand side by side) against the database's.
void conferirPeso(const gs1::Elemento& elemento, const DadosCaixa& caixa, std::vector<Diferenca>& saida) {
    const std::optional<gs1::Peso> peso = gs1::peso(elemento);
    if (!peso)
        return;
    const std::optional<double>& kg = peso->bruto ? caixa.pesoBrutoKg : caixa.pesoLiquidoKg;
    if (!kg || !std::isfinite(*kg))
        return;
    const QString item = peso->bruto ? QCoreApplication::translate("ConferenciaEtiqueta", "Peso Bruto")
                                     : QCoreApplication::translate("ConferenciaEtiqueta", "Peso Líquido");
    const double cadastro = peso->libras ? *kg / kgPorLibra : *kg;
    const double escalado = cadastro * std::pow(10.0, peso->decimais);
    if (std::abs(escalado) < 1e15 && std::llround(escalado) == peso->inteiro)
        return;
    const QString unidade = peso->libras ? QStringLiteral(" lb") : QStringLiteral(" kg");
    const int decimaisCadastro = std::max(peso->decimais, peso->libras ? 2 : 3);
    saida.push_back({item, formatarNumero(mascara(peso->decimais), peso->valor) + unidade,
                     formatarNumero(mascara(decimaisCadastro), cadastro) + unidade});
}

QString textoData(QStringView yymmdd, const QDate& data) {
    return yymmdd.endsWith(u"00") ? data.toString(QStringLiteral("MM/yyyy"))
                                  : data.toString(QStringLiteral("dd/MM/yyyy"));
}

void conferirData(const gs1::Leitura& etiqueta, QStringView ai, const QString& item,
                  const std::optional<QDate>& cadastro, int anoReferencia, std::vector<Diferenca>& saida) {
    const gs1::Elemento* elemento = etiqueta.elemento(ai);
    if (!elemento || !cadastro || !cadastro->isValid())
        return;
    const std::optional<QDate> data = gs1::data(elemento->valor, anoReferencia);
    if (!data)
        return;
    // Day "00": the label gives the month only.
    const bool soMes = elemento->valor.endsWith(u"00");
    const bool igual =
        soMes ? data->year() == cadastro->year() && data->month() == cadastro->month() : *data == *cadastro;
    if (!igual)
        saida.push_back(
            {item, textoData(elemento->valor, *data), cadastro->toString(QStringLiteral("dd/MM/yyyy"))});
}

bool mesmoLote(const QString& etiqueta, const QString& cadastro) {
    if (etiqueta == cadastro)
        return true;
    // A numeric lot printed with leading zeros is the same lot.
    bool a = false;
    bool b = false;
    const qulonglong x = etiqueta.toULongLong(&a);
    const qulonglong y = cadastro.toULongLong(&b);
    return a && b && x == y;
}

} // namespace

QString numeroDoLote(const QString& numeroLoteDescricao) {
    const qsizetype separador = numeroLoteDescricao.indexOf(QLatin1StringView(" - "));
    return (separador < 0 ? numeroLoteDescricao : numeroLoteDescricao.left(separador)).trimmed();
}

std::vector<Diferenca> conferir(const gs1::Leitura& etiqueta, const DadosCaixa& caixa, int anoReferencia) {
    std::vector<Diferenca> saida;
    for (const gs1::Elemento& e : etiqueta.elementos)
        conferirPeso(e, caixa, saida);
    conferirData(etiqueta, u"11", QCoreApplication::translate("ConferenciaEtiqueta", "Data Produção"),
                 caixa.producao, anoReferencia, saida);
    conferirData(etiqueta, u"13", QCoreApplication::translate("ConferenciaEtiqueta", "Emissão"),
                 caixa.etiqueta, anoReferencia, saida);
    conferirData(etiqueta, u"15", QCoreApplication::translate("ConferenciaEtiqueta", "Data Validade"),
                 caixa.validade, anoReferencia, saida);
    conferirData(etiqueta, u"17", QCoreApplication::translate("ConferenciaEtiqueta", "Data Validade"),
                 caixa.validade, anoReferencia, saida);
    const gs1::Elemento* lote = etiqueta.elemento(u"10");
    if (lote && !caixa.lote.isEmpty() && !mesmoLote(lote->valor, caixa.lote))
        saida.push_back(
            {QCoreApplication::translate("ConferenciaEtiqueta", "Lote"), lote->valor, caixa.lote});
    return saida;
}

} // namespace conferencia
