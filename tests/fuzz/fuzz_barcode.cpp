// The box number cut out of a barcode by a layout: arbitrary text (a scanner packet or typed text) and
// arbitrary layout parameters, checked against the rule written out with wide integers.
#include "CodigoBarras.h"
#include "fuzz_support.h"

#include <limits>

namespace {

using codigobarras::aparar;
using codigobarras::cortarNumeroCaixa;
using codigobarras::somar;

bool blank(QChar c) {
    return c.unicode() <= u' ';
}

void checkTrim(const QString& text) {
    const QString trimmed = aparar(text);
    FUZZ_CHECK(aparar(trimmed) == trimmed);
    FUZZ_CHECK(trimmed.isEmpty() || (!blank(trimmed.front()) && !blank(trimmed.back())));
    // Only blanks and control characters go, and only at the ends.
    const qsizetype at = text.indexOf(trimmed);
    FUZZ_CHECK(at >= 0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i < at || i >= at + trimmed.size())
            FUZZ_CHECK(blank(text.at(i)));
    }
}

void checkSum(std::int64_t a, std::int64_t b) {
    const __int128 exact = __int128(a) + __int128(b);
    const __int128 high = std::numeric_limits<std::int64_t>::max();
    const __int128 low = std::numeric_limits<std::int64_t>::min();
    FUZZ_CHECK(__int128(somar(a, b)) == (exact > high ? high : exact < low ? low : exact));
}

void checkCut(const QString& dados, std::int64_t inicio, std::int64_t quantidade) {
    const std::optional<QString> numero = cortarNumeroCaixa(dados, inicio, quantidade);
    const QString text = aparar(dados);
    const __int128 from = inicio < 1 ? 0 : __int128(inicio) - 1;
    const bool fits =
        quantidade == 0 || (quantidade > 0 && from + __int128(quantidade) <= __int128(text.size()));
    FUZZ_CHECK(numero.has_value() == fits);
    if (numero) {
        FUZZ_CHECK(numero->size() == quantidade);
        FUZZ_CHECK(quantidade == 0 || *numero == text.mid(qsizetype(from), qsizetype(quantidade)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    const std::int64_t inicio = in.integer();
    std::int64_t quantidade = in.integer();
    if (flags & 1) {
        // A company that prints its factory code after the box number cuts that many more characters.
        const std::int64_t fabrica = in.integer();
        checkSum(quantidade, fabrica);
        quantidade = somar(quantidade, fabrica);
    }
    // A scanner packet arrives byte for character; typed text is Unicode.
    const QByteArray raw = in.rest();
    const QString dados = flags & 2 ? QString::fromLatin1(raw) : QString::fromUtf8(raw);
    checkTrim(dados);
    checkCut(dados, inicio, quantidade);
    return 0;
}
