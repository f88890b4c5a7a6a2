#include "RecallChain.h"

#include "RecallFormat.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <set>

namespace recall {

namespace {

constexpr double kTitleHeight = 6;
constexpr double kNodeHeight = 8;
constexpr double kNodeGap = 2.5;
constexpr double kColumnGap = 6;

const char* const kTitles[Chain::kColumns] = {"Origem",  "Abate / Recepção", "Lote",
                                              "Pallets", "Pedidos",          "Clientes"};

// Builds one column: nodes in the order first met, capped, each key mapped to the node that shows it.
class Column {
public:
    int add(const QString& key, const Chain::Node& node, int weight = 1) {
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            it = m_index.insert(key, int(m_nodes.size()));
            m_nodes.push_back({node, 0});
        }
        m_nodes[std::size_t(*it)].second += weight;
        return *it;
    }

    // Keeps the heaviest nodes; the rest fold into one "+ N" node. Returns the old index to the new.
    std::vector<int> finish(std::vector<Chain::Node>& out, const QString& unit) const {
        std::vector<int> order(m_nodes.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return m_nodes[std::size_t(a)].second > m_nodes[std::size_t(b)].second;
        });
        const std::size_t kept =
            order.size() <= std::size_t(Chain::kMaxNodes) ? order.size() : std::size_t(Chain::kMaxNodes - 1);
        std::vector<int> map(m_nodes.size(), int(kept));
        for (std::size_t i = 0; i < kept; ++i) {
            map[std::size_t(order[i])] = int(i);
            out.push_back(m_nodes[std::size_t(order[i])].first);
        }
        if (kept < order.size()) {
            int rest = 0;
            for (std::size_t i = kept; i < order.size(); ++i)
                rest += m_nodes[std::size_t(order[i])].second;
            out.push_back({QStringLiteral("+ %1 outros").arg(order.size() - kept),
                           QStringLiteral("%1 %2").arg(rest).arg(unit)});
        }
        return map;
    }

private:
    QHash<QString, int> m_index;
    std::vector<std::pair<Chain::Node, int>> m_nodes;
};

QString boxes(int n) {
    return n == 1 ? QStringLiteral("1 caixa") : QStringLiteral("%1 caixas").arg(n);
}

} // namespace

Chain chainOf(const Pack& pack) {
    Column sources, slaughter, lot, pallets, orders, customers;
    std::set<std::pair<int, int>> raw[Chain::kColumns - 1];

    for (const Origin& o : pack.origins) {
        if (o.kind == QLatin1String("Desossa"))
            continue;
        const bool bought = o.kind != QLatin1String("Abate");
        const QString origin =
            bought && !o.sif.isEmpty() ? o.provenance + QStringLiteral(" - SIF ") + o.sif : o.provenance;
        const int a = sources.add(
            origin, {origin.section(QStringLiteral(" - "), 0, 0), origin.section(QStringLiteral(" - "), 1)});
        const QString title = bought ? QStringLiteral("Recepção ") + o.reference
                                     : QStringLiteral("Lote de abate ") + o.reference;
        const int b = slaughter.add(o.kind + o.reference + format::day(o.date), {title, format::day(o.date)});
        raw[0].insert({a, b});
        raw[1].insert({b, 0});
    }

    int current = 0;
    for (const Box& b : pack.boxes)
        current += b.reversed ? 0 : 1;
    lot.add(QString(), {QStringLiteral("O.P. ") + pack.header.order.section(QStringLiteral(" - "), 0, 0),
                        boxes(current)});

    QHash<QString, int> palletOfBox;
    for (const Box& b : pack.boxes) {
        if (b.reversed)
            continue;
        const QString key = b.pallet.isEmpty() ? QStringLiteral("-") : b.pallet;
        const int p = pallets.add(
            key, {b.pallet.isEmpty() ? QStringLiteral("Sem pallet") : QStringLiteral("Pallet ") + b.pallet,
                  b.palletState});
        palletOfBox.insert(b.number, p);
        raw[2].insert({0, p});
    }
    for (const Delivery& d : pack.deliveries) {
        const int o = orders.add(d.order, {QStringLiteral("Pedido ") + d.order,
                                           d.invoice.isEmpty() ? d.kind : QStringLiteral("NF ") + d.invoice});
        const int c = customers.add(d.customerCode, {d.customerCode, d.customer});
        if (auto p = palletOfBox.constFind(d.box); p != palletOfBox.constEnd())
            raw[3].insert({*p, o});
        raw[4].insert({o, c});
    }

    Chain chain;
    const std::vector<int> maps[Chain::kColumns] = {
        sources.finish(chain.columns[0], QStringLiteral("origens")),
        slaughter.finish(chain.columns[1], QStringLiteral("lotes")),
        lot.finish(chain.columns[2], QStringLiteral("lotes")),
        pallets.finish(chain.columns[3], QStringLiteral("caixas")),
        orders.finish(chain.columns[4], QStringLiteral("entregas")),
        customers.finish(chain.columns[5], QStringLiteral("entregas"))};
    for (int c = 0; c + 1 < Chain::kColumns; ++c) {
        std::set<std::pair<int, int>> links;
        for (const auto& [from, to] : raw[c])
            links.insert({maps[c][std::size_t(from)], maps[c + 1][std::size_t(to)]});
        for (const auto& [from, to] : links)
            chain.links.push_back({c, from, to});
    }
    return chain;
}

report::Band chainBand(const Chain& chain, double width, double offset) {
    const double columnWidth = (width - kColumnGap * (Chain::kColumns - 1)) / Chain::kColumns;
    std::size_t tallest = 1;
    for (const auto& column : chain.columns)
        tallest = std::max(tallest, column.size());
    const double body = double(tallest) * (kNodeHeight + kNodeGap);
    report::Band band;
    band.height = offset + kTitleHeight + body + 4;

    const auto left = [&](int c) { return double(c) * (columnWidth + kColumnGap); };
    const auto top = [&](int c, int i) {
        const double used = double(chain.columns[c].size()) * (kNodeHeight + kNodeGap);
        return offset + kTitleHeight + (body - used) / 2 + double(i) * (kNodeHeight + kNodeGap);
    };
    const report::Font titleFont{.pointSize = 7, .bold = true};
    const report::Font nodeFont{.pointSize = 6, .bold = true};
    const report::Font detailFont{.pointSize = 6};

    for (int c = 0; c < Chain::kColumns; ++c) {
        band.items.push_back(
            report::Label{.text = QString::fromUtf8(kTitles[c]),
                          .box = {.left = left(c), .right = left(c) + columnWidth, .top = offset},
                          .font = titleFont,
                          .align = report::Align::Centre,
                          .clip = true});
        for (std::size_t i = 0; i < chain.columns[c].size(); ++i) {
            const Chain::Node& node = chain.columns[c][i];
            const double y = top(c, int(i));
            band.items.push_back(
                report::Frame{.left = left(c), .top = y, .width = columnWidth, .height = kNodeHeight});
            const report::TextBox inner{
                .left = left(c) + 1, .right = left(c) + columnWidth - 1, .top = y + 0.8};
            band.items.push_back(
                report::Label{.text = node.title, .box = inner, .font = nodeFont, .clip = true});
            report::TextBox second = inner;
            second.top = y + 4.2;
            band.items.push_back(
                report::Label{.text = node.detail, .box = second, .font = detailFont, .clip = true});
        }
    }
    for (const Chain::Link& link : chain.links) {
        band.items.push_back(report::Line{.x1 = left(link.column) + columnWidth,
                                          .y1 = top(link.column, link.from) + kNodeHeight / 2,
                                          .x2 = left(link.column + 1),
                                          .y2 = top(link.column + 1, link.to) + kNodeHeight / 2});
    }
    return band;
}

} // namespace recall
