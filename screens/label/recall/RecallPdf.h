#pragma once

#include "RecallPack.h"
#include "RecallProgress.h"

class QIODevice;

namespace recall {

// The pack for the audit file: an A4 PDF with the plant, who ran it and when, the box it started from, the
// mass balance, the chain drawn as a flow, where the lot came from, where it went (per customer and per
// shipment) and every box of the lot, written into `out`. Progress runs from `from` to `to`. Returns the
// number of pages.
int writePdf(const Pack& pack, QIODevice& out, Progress& progress, int from = 0, int to = 1000);

} // namespace recall
