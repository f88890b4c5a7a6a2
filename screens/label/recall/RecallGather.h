#pragma once

#include "RecallPack.h"
#include "RecallProgress.h"

#include <stdexcept>

namespace recall {

// A box that has no production lot to recall (not found, or bought in without a production order).
class NoLot : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the recall pack of the lot of a box (its ID_LOTE_ENTRADA, current or reversed) through the shared
// connection: one statement per section, whatever the number of boxes. Progress runs from 0 to `upTo`.
// Throws NoLot, Cancelled, or the database's error.
Pack gather(double idLoteEntrada, Progress& progress, int upTo = 1000);

} // namespace recall
