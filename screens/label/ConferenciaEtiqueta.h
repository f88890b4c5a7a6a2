#pragma once

#include "Gs1.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// What a GS1 carton label says against what the plant database holds for the box it names. A relabelled
// or mislabelled carton is a quality finding: the box is still shown, the differences beside it.
namespace conferencia {

// The box as the database holds it; what the plant does not store stays empty and is not compared.
struct DadosCaixa {
    std::optional<double> pesoLiquidoKg;
    std::optional<QDate> producao;
    std::optional<QDate> validade;
    QString lote;
    std::optional<double> pesoBrutoKg;
    std::optional<QDate> etiqueta; // the day the label was printed
};

struct Diferenca {
    QString item;     // the caption of the box data it concerns
    QString etiqueta; // as the label says it
    QString cadastro; // as the database holds it
};

// The lot number in the box query's "number - description" text; empty when the box has no lot.
QString numeroDoLote(const QString& numeroLoteDescricao);

// Net (310n/320n) and gross (330n/340n) weights within the label's precision, pounds converted;
// production date (11) against the production day, packaging date (13) against the label's day,
// best-before and use-by dates (15/17) against the expiry day, batch (10) against the lot number.
std::vector<Diferenca> conferir(const gs1::Leitura& etiqueta, const DadosCaixa& caixa, int anoReferencia = 0);

} // namespace conferencia
