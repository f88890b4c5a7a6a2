#pragma once

#include "RecallPack.h"
#include "RecallProgress.h"

class QIODevice;

namespace recall {

// The lot and forward lists as one spreadsheet: a header line, then one line per box and one per delivery
// (a "Registro" column tells them apart), in UTF-8 with a byte-order mark and ';' between fields, every
// field quoted, so that spreadsheet programs set to Portuguese open it with its accents and its
// fields right. Weights use a decimal comma, dates read dd/mm/yyyy hh:mm:ss, lines end in CR LF. Progress
// runs from `from` to `to`.
void writeCsv(const Pack& pack, QIODevice& out, Progress& progress, int from = 0, int to = 1000);

// One field as the file writes it: quoted, inner quotes doubled, a formula's text opening as text.
QString csvField(const QString& text);

} // namespace recall
