#pragma once

#include "Dicionario.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// GS1's content checks of one component, by the names the dictionary gives them ("csum", "yymmd0",
// "iso3166", ...), and the character sets of the component types.
namespace gs1 {

// The position of the first character outside the type's set, or -1.
qsizetype foraDoConjunto(Tipo tipo, QStringView valor);
QString nomeConjunto(Tipo tipo);

// Empty when the component passes the named check, otherwise why not. A check this build does not know
// passes: a later dictionary may name one before we write it.
QString verificar(QStringView nome, QStringView valor, int anoReferencia);
bool verificacaoConhecida(QStringView nome);

// The GS1 check digit (mod 10, weights 3 and 1 from the right) of the digits before the last one
// matches the last one.
bool digitoVerificadorValido(QStringView digitos);

// A YYMMDD date with GS1's century rule around `anoReferencia` (0: this year); day "00" means the month's
// last day. Empty when not a date.
std::optional<QDate> data(QStringView yymmdd, int anoReferencia = 0);

} // namespace gs1
