#pragma once

#include <QString>
#include <optional>
#include <vector>

// The recall pack of one production lot: where it came from, every box of it and where each is now, where
// its boxes went, and the mass balance. Dates are day counts (see db::Value); a missing date or weight is
// empty.
namespace recall {

using Date = std::optional<double>;
using Weight = std::optional<double>;

struct Header {
    QString plant;    // the lot's company, by name
    QString user;     // who ran the pack: the database session's user
    double when = 0;  // the server's clock when it ran
    QString startBox; // the box it started from
    QString order;    // production order: id - description
    Date orderDate;
    QString line;
    QString product; // code - description
    QString productKind;
};

// How a box stands now, as the mass balance counts it. The order is the precedence: a box counts in the
// first that applies.
enum class Standing {
    Reversed,
    Cancelled,
    Consumed,
    Requisitioned,
    Stored,
    Invoiced,
    Shipped,
    Blocked,
    InStock
};

struct Box {
    QString number;
    bool reversed = false; // a row of the reversed boxes' table
    Weight weight;
    double quantity = 0;
    Date produced;
    Date labelled;
    QString lotParameter;
    QString coldRoom;
    QString address;
    QString pallet;
    QString palletState;
    Standing standing = Standing::InStock;
    QString status;    // as the history panel says it: "Vendida", "Bloqueada", ...
    QString operation; // the latest operation
    Date operationDate;
};

struct Delivery {
    QString box;
    QString kind; // "Expedição" or "Armazenagem"
    QString order;
    QString category;
    Date ordered;
    Date shipped;
    Weight weight;
    QString invoice; // number - series; empty when not invoiced
    Date invoiced;
    QString customerCode;
    QString customer;
};

struct Origin {
    QString kind; // "Abate", "Recepção" or "Desossa"
    Date date;
    QString reference;  // slaughter lot sequence, reception id or deboning order
    QString provenance; // farm and town, supplier, or production order
    QString sif;
    QString supplierInvoice;
    double count = 0; // quarters or weighings behind it
    Weight weight;
};

struct BalanceLine {
    QString label;
    int boxes = 0;
    double kilograms = 0;
};

struct Pack {
    Header header;
    std::vector<Origin> origins;
    std::vector<Box> boxes;
    std::vector<Delivery> deliveries;
    std::vector<BalanceLine> balance; // see balance()
};

// The mass balance of the boxes: produced, then each standing, then the checks "invoiced of the shipped"
// and "blocked in stock". The standings add up to the produced line.
std::vector<BalanceLine> balance(const std::vector<Box>& boxes);

QString standingLabel(Standing s);

} // namespace recall
