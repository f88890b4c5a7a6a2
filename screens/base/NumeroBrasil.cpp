#include "NumeroBrasil.h"

#include "ui/format_float.h"

QString formatarNumero(const QString& mascara, double valor) {
    return ui::formatFloat(mascara, valor, u'.', u',');
}
