#include "CodigoBarras.h"

#include <algorithm>
#include <limits>

namespace codigobarras {

QString aparar(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

std::optional<QString> cortarNumeroCaixa(const QString& dados, std::int64_t inicio, std::int64_t quantidade) {
    const QString texto = aparar(dados);
    QString numero;
    if (quantidade > 0) {
        const std::int64_t de = inicio < 1 ? 0 : inicio - 1;
        if (de < texto.size())
            numero =
                texto.mid(qsizetype(de), qsizetype(std::min<std::int64_t>(quantidade, texto.size() - de)));
    }
    if (numero.size() != quantidade)
        return std::nullopt;
    return numero;
}

std::int64_t somar(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t maximo = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t minimo = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > maximo - b)
        return maximo;
    if (b < 0 && a < minimo - b)
        return minimo;
    return a + b;
}

} // namespace codigobarras
