#pragma once

#include "reportbands.h"

#include <QLatin1StringView>

// The printed list of accounting inconsistencies: A4 portrait, the company and period in the header,
// one detail band per row with the whole description, page numbers in the footer.
namespace relatorio {

inline constexpr QLatin1StringView empresa{"pplbEmpresa"}; // the company's name, set before printing
inline constexpr QLatin1StringView periodo{"pplbPeriodo"}; // the period, set before printing

// dateFormat: how the footer prints the day of issue (the module's short date format). The texts are in
// the language active when the layout is made.
report::Layout layoutInconsistencias(const QString& dateFormat);

} // namespace relatorio
