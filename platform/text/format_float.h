#pragma once

#include <QString>

namespace texts {

// Formats a number by a display mask such as "##,###,##0.000": "0" forces a digit, "#" shows one when
// needed, "," groups thousands, "." marks the decimals. The text shows `thousands` between groups and
// `decimals` before the decimals.
QString formatFloat(const QString& mask, double value, QChar thousands, QChar decimals);

} // namespace texts
