#include "NumeroBrasil.h"

#include "text/format_float.h"

QString formatarNumero(const QString& mascara, double valor) {
    return texts::formatFloat(mascara, valor, u'.', u',');
}
