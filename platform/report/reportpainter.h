#pragma once

#include "reportpages.h"

class QPainter;

namespace report::detail {

// Draws a laid-out page; the painter's origin is the paper's top-left corner.
void paintPage(QPainter& painter, const Page& page);

} // namespace report::detail
