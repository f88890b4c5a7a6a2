#include "NumeroBrasil.h"

#include "text/format_float.h"

QString formatarNumero(const QString& mascara, double valor) {
    return ui::formatFloat(mascara, valor, u'.', u',');
}
