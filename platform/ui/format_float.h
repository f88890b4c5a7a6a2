#pragma once

#include <QString>

namespace ui {

// Formats a number by a display mask such as "##,###,##0.000": "0" forces a digit, "#" shows one when
// needed, "," groups thousands, "." marks the decimals. The separators shown are the Brazilian ones
// (thousands ".", decimals ","), as the plant's workstations show them.
QString formatFloat(const QString& mask, double value);

} // namespace ui
