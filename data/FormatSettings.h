#pragma once

#include <QString>

// The module's own formatting settings (not the host's): dates without an explicit format use them.
namespace korva {
QString shortDateFormat(); // Qt notation of the module's "dd/mm/yyyy"
void setShortDateFormat(const QString& qtFormat);
QString dateToStr(double dayCount);
} // namespace korva
