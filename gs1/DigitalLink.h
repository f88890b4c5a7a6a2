#pragma once

#include "Gs1.h"

// GS1 Digital Link URIs: https://any.host/optional/stem/01/<GTIN>/10/<batch>/21/<serial>?17=<date>
namespace gs1 {

// Whether the text starts as an http or https URI.
bool ehUri(QStringView texto);

// Reads the URI between `inicio` and `fim` into the reading's elements: the primary key and its
// qualifiers in the order the dictionary gives them, then the query's AI attributes. Percent-escapes are
// decoded; query keys that are no AI (linkType, ...) are left alone. Empty when it reads.
QString lerDigitalLink(Leitura& leitura, QStringView texto, qsizetype inicio, qsizetype fim,
                       const Dicionario& dicionario, int anoReferencia);

} // namespace gs1
