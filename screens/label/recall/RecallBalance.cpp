#include "RecallPack.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace recall {

namespace {

// The balance's order of the standings: what is still here first, then what left and how.
constexpr Standing kOrder[] = {
    Standing::InStock, Standing::Returned,      Standing::Blocked,  Standing::Shipped,   Standing::Invoiced,
    Standing::Stored,  Standing::Requisitioned, Standing::Consumed, Standing::Cancelled, Standing::Reversed};

} // namespace

QString standingLabel(Standing s) {
    switch (s) {
    case Standing::Reversed:
        return QCoreApplication::translate("recall", "Estornadas ou excluídas");
    case Standing::Cancelled:
        return QCoreApplication::translate("recall", "Canceladas");
    case Standing::Consumed:
        return QCoreApplication::translate("recall", "Consumidas em O.P.");
    case Standing::Requisitioned:
        return QCoreApplication::translate("recall", "Requisitadas");
    case Standing::Stored:
        return QCoreApplication::translate("recall", "Enviadas para armazenagem");
    case Standing::Invoiced:
        return QCoreApplication::translate("recall", "Expedidas e faturadas");
    case Standing::Shipped:
        return QCoreApplication::translate("recall", "Expedidas sem faturamento");
    case Standing::Blocked:
        return QCoreApplication::translate("recall", "Em estoque, bloqueadas");
    case Standing::Returned:
        return QCoreApplication::translate("recall", "Em estoque, devolvidas por cliente");
    case Standing::InStock:
        break;
    }
    return QCoreApplication::translate("recall", "Em estoque, livres");
}

int standingLines() {
    return int(std::size(kOrder));
}

std::vector<BalanceLine> balance(const std::vector<Box>& boxes, bool derived) {
    std::vector<BalanceLine> lines;
    lines.push_back({QCoreApplication::translate("recall", "Produzidas"), 0, 0});
    for (Standing s : kOrder)
        lines.push_back({standingLabel(s), 0, 0});
    BalanceLine stock{
        QCoreApplication::translate("recall", "Total em estoque (livres, devolvidas e bloqueadas)"), 0, 0};
    BalanceLine shipped{QCoreApplication::translate("recall", "Total expedidas (com e sem faturamento)"), 0,
                        0};
    const auto count = [](BalanceLine& line, double kg) {
        line.boxes += 1;
        line.kilograms += kg;
    };
    for (const Box& b : boxes) {
        if (b.derived != derived)
            continue;
        const double kg = b.weight.value_or(0);
        count(lines[0], kg);
        const auto at = std::find(std::begin(kOrder), std::end(kOrder), b.standing);
        count(lines[std::size_t(at - std::begin(kOrder)) + 1], kg);
        if (b.standing == Standing::Shipped || b.standing == Standing::Invoiced)
            count(shipped, kg);
        else if (b.standing == Standing::InStock || b.standing == Standing::Returned ||
                 b.standing == Standing::Blocked)
            count(stock, kg);
    }
    lines.push_back(stock);
    lines.push_back(shipped);
    return lines;
}

std::vector<Customer> customers(const std::vector<Delivery>& deliveries) {
    std::vector<Customer> out;
    QHash<QString, std::size_t> index;
    std::vector<QSet<QString>> orders, invoices;
    for (const Delivery& d : deliveries) {
        auto it = index.constFind(d.customerCode);
        if (it == index.constEnd()) {
            it = index.insert(d.customerCode, out.size());
            Customer c;
            c.code = d.customerCode;
            c.name = d.customer;
            c.taxId = d.customerTaxId;
            c.town = d.town;
            c.state = d.state;
            out.push_back(std::move(c));
            orders.emplace_back();
            invoices.emplace_back();
        }
        Customer& c = out[*it];
        orders[*it].insert(d.order);
        if (!d.invoice.isEmpty())
            invoices[*it].insert(d.invoice);
        c.boxes += 1;
        c.kilograms += d.weight.value_or(0);
        if (d.shipped && (!c.first || *d.shipped < *c.first))
            c.first = d.shipped;
        if (d.shipped && (!c.last || *d.shipped > *c.last))
            c.last = d.shipped;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].orders = int(orders[i].size());
        out[i].invoices = int(invoices[i].size());
    }
    std::stable_sort(out.begin(), out.end(), [](const Customer& a, const Customer& b) {
        return a.kilograms != b.kilograms ? a.kilograms > b.kilograms : a.code < b.code;
    });
    return out;
}

} // namespace recall
