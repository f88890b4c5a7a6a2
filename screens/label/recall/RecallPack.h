#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The recall pack of one lot: a production lot (the boxes of one production order and product) or a
// supplier's lot (the boxes of one receiving and everything made from them). Where it came from, every box
// of it and where each is now, where its boxes went and to whom, and the mass balance. Dates are day counts
// (see db::Value); a missing date or weight is empty.
namespace recall {

using Date = std::optional<double>;
using Weight = std::optional<double>;

enum class Subject {
    ProductionLot, // one production order and product
    SupplierLot    // one receiving of a supplier, with its invoice
};

// What the pack is about, and who made it when.
struct Header {
    Subject subject = Subject::ProductionLot;
    QString plant; // the lot's company, by name
    QString plantCnpj;
    QStringList plantSif; // the inspection numbers on the lot's boxes
    QString user;         // the database login the pack was read with
    QString station;      // the workstation's name
    QString osUser;       // the operating system's user who ran it
    double when = 0;      // the server's clock when it ran
    QString startBox;     // the box it started from
    QString order;        // production order: id - description
    Date orderDate;
    QString line;
    QString product; // code - description
    QString productKind;
    QString gtin;                       // the product's GTIN where the plant keeps one
    QStringList lots;                   // label lots: number - description
    std::vector<double> productionDays; // in order
    Date validFrom, validTo;

    // A supplier's lot: the receiving, its supplier and the supplier's invoice.
    QString reception;
    Date received;
    QString supplier; // code - name
    QString supplierInvoice;
    Date supplierInvoiceDate;
    QStringList supplierSif;
    Date slaughtered; // as the supplier traced it
};

// How a box stands now, by its newest operation; the mass balance counts each box in one.
enum class Standing {
    Reversed,
    Cancelled,
    Consumed,
    Requisitioned,
    Stored,
    Invoiced,
    Shipped,
    Blocked,
    Returned,
    InStock
};

struct Box {
    double id = 0; // ID_LOTE_ENTRADA
    QString number;
    bool reversed = false; // a row of the reversed boxes' table
    bool derived = false;  // of a supplier's lot: made from its boxes rather than received
    QString product;       // code - description
    QString order;         // production order id, when it has one
    Weight weight;
    double quantity = 0;
    Date produced;
    Date labelled;
    Date validUntil;
    QString sif;
    QString lotParameter;
    QString stockRoom;
    QString coldRoom;
    QString address;
    QString pallet;
    QString palletState;
    QString consumedBy;  // the production order that consumed it
    QString requisition; // the requisition that took it
    Standing standing = Standing::InStock;
    QString status;    // as the history panel says it: "Vendida", "Bloqueada", ...
    QString operation; // the newest operation
    Date operationDate;
    QString where;    // where it is now, in words: the room and address, the customer and invoice, ...
    QString customer; // code - name, of a box that left for a customer
    QString customerCode;
    QString customerName;
    QString invoice; // number - series
    Date invoiced;
};

struct Delivery {
    double boxId = 0; // ID_LOTE_ENTRADA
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
    QString customerTaxId; // CNPJ or CPF
    QString town;
    QString state;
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

// One customer a lot reached, with what it takes to call them.
struct Customer {
    QString code;
    QString name;
    QString taxId;
    QString town;
    QString state;
    int orders = 0;
    int invoices = 0;
    int boxes = 0;
    double kilograms = 0;
    Date first, last; // deliveries
};

struct Pack {
    Header header;
    std::vector<Origin> origins;
    std::vector<Box> boxes;
    std::vector<Delivery> deliveries;
    std::vector<BalanceLine> balance;        // of the lot's own boxes, see balance()
    std::vector<BalanceLine> derivedBalance; // of the boxes made from a supplier's lot
};

// The mass balance of the lot's own boxes (or of those made from a supplier's lot): produced, then each
// standing, then the totals "in stock" and "shipped". The standings add up to the produced line.
std::vector<BalanceLine> balance(const std::vector<Box>& boxes, bool derived = false);
// How many of the balance's lines are standings (after the produced line).
int standingLines();

QString standingLabel(Standing s);

// The customers of the deliveries, the heaviest first.
std::vector<Customer> customers(const std::vector<Delivery>& deliveries);

} // namespace recall
