#pragma once

#include <QString>

// A number by a display mask (see texts::formatFloat) with the separators the plant's workstations show:
// thousands ".", decimals ",".
QString formatarNumero(const QString& mascara, double valor);
