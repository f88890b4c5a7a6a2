#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The text rules of the barcode decoding of the label query screen.
namespace codigobarras {

// The text without the blanks and control characters (codes 0 to 32) at its ends.
QString aparar(const QString& texto);

// The `quantidade` characters of `dados` (trimmed) from the 1-based position `inicio`. A start below 1
// counts as 1 and a count below 0 takes nothing. Empty when fewer than `quantidade` characters come out,
// for the code cannot hold the box number then.
std::optional<QString> cortarNumeroCaixa(const QString& dados, std::int64_t inicio, std::int64_t quantidade);

// a + b, held at the ends of the range instead of overflowing: a count that large is never cut anyway.
std::int64_t somar(std::int64_t a, std::int64_t b);

} // namespace codigobarras
