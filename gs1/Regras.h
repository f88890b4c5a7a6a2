#pragma once

#include "Gs1.h"

// The rules every form of a GS1 code shares: an element's value against its dictionary entry, repeats,
// and the pairings of the whole code.
namespace gs1::regras {

// Empty when the value fits the AI's components and passes their checks, otherwise why not.
QString validar(const Definicao& definicao, QStringView valor, int anoReferencia);

// Adds a read element: a repeat with the same value is the same fact, with another value an error.
QString acrescentar(Leitura& leitura, Elemento elemento);

// An excluded pair is an error; a requirement missing is a warning.
void conferirAssociacoes(Leitura& leitura, const Dicionario& dicionario);

// "AI (01) desconhecido na posição 5", naming as many digits as GS1 gives AIs of that prefix.
QString aiDesconhecido(QStringView texto, qsizetype i, const Dicionario& dicionario);

} // namespace gs1::regras
