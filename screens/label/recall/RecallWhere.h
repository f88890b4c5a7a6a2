#pragma once

#include "RecallPack.h"

namespace recall {

// Where every box of a pack is now, by its standing: the room, cold room, address and pallet of a box in
// stock; the customer, invoice and date of one that left; the order that consumed it; the reason it was
// reversed. Fills each box's `where`, `customer`, `invoice` and `invoiced` from the pack's deliveries.
void locate(Pack& pack);

} // namespace recall
