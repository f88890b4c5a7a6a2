#pragma once

#include <QString>
#include <QStringView>

namespace gs1 {

// The Portuguese title of the AIs a meat plant meets, translated by the module's language ("gs1"
// context); empty for the others, which show GS1's English title.
QString tituloPortugues(QStringView ai);

} // namespace gs1
