#pragma once

#include "RecallPack.h"
#include "reportbands.h"
#include "reportmeasure.h"

#include <QString>
#include <utility>
#include <vector>

namespace recall {

// The chain of a lot as a flow of six columns: farms and suppliers, slaughter lots and receptions, the lot,
// its pallets, the orders it shipped on, the customers. Long columns end in a "+ N" node that stands for
// the rest; the tables of the pack list everything.
struct Chain {
    static constexpr int kColumns = 6;
    static constexpr int kMaxNodes = 12; // per column, the "+ N" node included

    struct Node {
        QString title;
        QString detail;
    };
    std::vector<Node> columns[kColumns];
    // Links between a node of one column and a node of the next: (column, from index, to index).
    struct Link {
        int column = 0;
        int from = 0;
        int to = 0;
    };
    std::vector<Link> links;
};

Chain chainOf(const Pack& pack);

// The chain drawn in a band `width` mm wide, `offset` mm below the band's top: framed nodes sized to their
// names (wrapped where a column must be narrower), their texts, and lines between them.
report::Band chainBand(const Chain& chain, double width, const report::Measure& measure, double offset = 0);

} // namespace recall
