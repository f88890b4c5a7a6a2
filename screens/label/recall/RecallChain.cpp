#include "RecallChain.h"

#include "RecallFormat.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <set>

namespace recall {

namespace {

constexpr double kNodeGap = 2.5;
constexpr double kColumnGap = 4;
constexpr double kMinColumn = 16;
constexpr double kPadding = 0.8;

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

    void setDetail(int node, const QString& detail) { m_nodes[std::size_t(node)].first.detail = detail; }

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
            out.push_back({QCoreApplication::translate("recall", "+ %1 outros").arg(order.size() - kept),
                           QStringLiteral("%1 %2").arg(rest).arg(unit)});
        }
        return map;
    }

private:
    QHash<QString, int> m_index;
    std::vector<std::pair<Chain::Node, int>> m_nodes;
};

QString boxes(int n) {
    return n == 1 ? QCoreApplication::translate("recall", "1 caixa")
                  : QCoreApplication::translate("recall", "%1 caixas").arg(n);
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
        const QString title =
            bought ? QCoreApplication::translate("recall", "Recepção %1").arg(o.reference)
                   : QCoreApplication::translate("recall", "Lote de abate %1").arg(o.reference);
        const int b = slaughter.add(o.kind + o.reference + format::day(o.date), {title, format::day(o.date)});
        raw[0].insert({a, b});
        raw[1].insert({b, 0});
    }

    // The lot: one node for a production lot; for a supplier's lot, its received boxes and each order that
    // consumed them.
    const auto lotNode = [&](const Box& b) {
        if (pack.header.subject == Subject::ProductionLot)
            return lot.add(QString(),
                           {QStringLiteral("O.P. ") + pack.header.order.section(QStringLiteral(" - "), 0, 0),
                            QString()});
        if (b.derived)
            return lot.add(b.order, {QStringLiteral("O.P. ") + b.order, QString()});
        return lot.add(
            QString(),
            {QCoreApplication::translate("recall", "Recepção %1").arg(pack.header.reception), QString()});
    };
    QHash<QString, int> palletOfBox;
    std::vector<int> lotBoxes;
    for (const Box& b : pack.boxes) {
        if (b.reversed)
            continue;
        const int l = lotNode(b);
        if (std::size_t(l) >= lotBoxes.size())
            lotBoxes.resize(std::size_t(l) + 1);
        ++lotBoxes[std::size_t(l)];
        const QString key = b.pallet.isEmpty() ? QStringLiteral("-") : b.pallet;
        const int p = pallets.add(
            key, {b.pallet.isEmpty() ? QCoreApplication::translate("recall", "Sem pallet")
                                     : QCoreApplication::translate("recall", "Pallet %1").arg(b.pallet),
                  b.palletState});
        palletOfBox.insert(b.number, p);
        raw[2].insert({l, p});
    }
    if (lotBoxes.empty()) {
        lotNode(Box{});
        lotBoxes.push_back(0);
    }
    for (std::size_t l = 0; l < lotBoxes.size(); ++l) {
        lot.setDetail(int(l), boxes(lotBoxes[l]));
        for (const auto& [from, to] : std::set<std::pair<int, int>>(raw[1]))
            if (to == 0)
                raw[1].insert({from, int(l)});
    }

    for (const Delivery& d : pack.deliveries) {
        const int o = orders.add(d.order, {QCoreApplication::translate("recall", "Pedido %1").arg(d.order),
                                           d.invoice.isEmpty() ? d.kind : QStringLiteral("NF ") + d.invoice});
        const int c = customers.add(d.customerCode, {d.customerCode, d.customer});
        if (auto p = palletOfBox.constFind(d.box); p != palletOfBox.constEnd())
            raw[3].insert({*p, o});
        raw[4].insert({o, c});
    }

    Chain chain;
    const std::vector<int> maps[Chain::kColumns] = {
        sources.finish(chain.columns[0], QCoreApplication::translate("recall", "origens")),
        slaughter.finish(chain.columns[1], QCoreApplication::translate("recall", "lotes")),
        lot.finish(chain.columns[2], QCoreApplication::translate("recall", "lotes")),
        pallets.finish(chain.columns[3], QCoreApplication::translate("recall", "caixas")),
        orders.finish(chain.columns[4], QCoreApplication::translate("recall", "entregas")),
        customers.finish(chain.columns[5], QCoreApplication::translate("recall", "entregas"))};
    for (int c = 0; c + 1 < Chain::kColumns; ++c) {
        std::set<std::pair<int, int>> links;
        for (const auto& [from, to] : raw[c])
            links.insert({maps[c][std::size_t(from)], maps[c + 1][std::size_t(to)]});
        for (const auto& [from, to] : links)
            chain.links.push_back({c, from, to});
    }
    return chain;
}

report::Band chainBand(const Chain& chain, double width, const report::Measure& measure, double offset) {
    const report::Font titleFont{.pointSize = 7, .bold = true};
    const report::Font nodeFont{.pointSize = 6, .bold = true};
    const report::Font detailFont{.pointSize = 6};
    const double usable = width - kColumnGap * (Chain::kColumns - 1);

    // Each column as wide as its longest name, the whole shrunk to the page where it must; what is still
    // longer wraps, and its node grows.
    double widths[Chain::kColumns];
    double natural = 0;
    for (int c = 0; c < Chain::kColumns; ++c) {
        double w = measure.width(QString::fromUtf8(kTitles[c]), titleFont);
        for (const Chain::Node& node : chain.columns[c])
            w = std::max({w, measure.width(node.title, nodeFont), measure.width(node.detail, detailFont)});
        widths[c] = std::max(kMinColumn, w + 2 * kPadding + 0.5);
        natural += widths[c];
    }
    double gap = kColumnGap;
    if (natural > usable) {
        // The narrow columns keep their width; the wide ones share what is left.
        double fair = usable / Chain::kColumns;
        for (int round = 0; round < Chain::kColumns; ++round) {
            double narrow = 0;
            int wide = 0;
            for (double w : widths)
                (w <= fair ? narrow += w : ++wide);
            if (wide == 0)
                break;
            fair = std::max(kMinColumn, (usable - narrow) / wide);
        }
        for (double& w : widths)
            w = std::min(w, fair);
    } else {
        gap += (usable - natural) / (Chain::kColumns - 1);
    }

    struct Placed {
        QStringList title, detail;
        double top = 0, height = 0;
    };
    std::vector<Placed> placed[Chain::kColumns];
    const double titleLine = measure.lineHeight(titleFont);
    const double nodeLine = measure.lineHeight(nodeFont);
    const double detailLine = measure.lineHeight(detailFont);
    QStringList titles[Chain::kColumns];
    int titleLines = 1;
    double body = 0;
    for (int c = 0; c < Chain::kColumns; ++c) {
        const double inner = widths[c] - 2 * kPadding;
        titles[c] = measure.wrap(QString::fromUtf8(kTitles[c]), titleFont, widths[c]);
        titleLines = std::max(titleLines, int(titles[c].size()));
        double used = 0;
        for (const Chain::Node& node : chain.columns[c]) {
            Placed p;
            p.title = measure.wrap(node.title, nodeFont, inner);
            p.detail = node.detail.isEmpty() ? QStringList() : measure.wrap(node.detail, detailFont, inner);
            p.height =
                2 * kPadding + double(p.title.size()) * nodeLine + double(p.detail.size()) * detailLine;
            p.top = used;
            used += p.height + kNodeGap;
            placed[c].push_back(std::move(p));
        }
        body = std::max(body, used);
    }
    const double nodesTop = offset + double(titleLines) * titleLine + 1.5;
    report::Band band;
    band.height = nodesTop + body + 4;

    double lefts[Chain::kColumns];
    for (int c = 0; c < Chain::kColumns; ++c)
        lefts[c] = c == 0 ? 0 : lefts[c - 1] + widths[c - 1] + gap;
    for (int c = 0; c < Chain::kColumns; ++c) {
        double used = 0;
        for (const Placed& p : placed[c])
            used += p.height + kNodeGap;
        const double shift = nodesTop + (body - used) / 2;
        for (Placed& p : placed[c])
            p.top += shift;
    }

    const auto text = [&band](const QString& line, double left, double right, double top,
                              const report::Font& f, report::Align align = report::Align::Left) {
        band.items.push_back(report::Label{
            .text = line, .box = {.left = left, .right = right, .top = top}, .font = f, .align = align});
    };
    for (int c = 0; c < Chain::kColumns; ++c) {
        for (qsizetype i = 0; i < titles[c].size(); ++i)
            text(titles[c][i], lefts[c], lefts[c] + widths[c], offset + double(i) * titleLine, titleFont,
                 report::Align::Centre);
        for (const Placed& p : placed[c]) {
            band.items.push_back(
                report::Frame{.left = lefts[c], .top = p.top, .width = widths[c], .height = p.height});
            double y = p.top + kPadding;
            for (const QString& line : p.title) {
                text(line, lefts[c] + kPadding, lefts[c] + widths[c] - kPadding, y, nodeFont);
                y += nodeLine;
            }
            for (const QString& line : p.detail) {
                text(line, lefts[c] + kPadding, lefts[c] + widths[c] - kPadding, y, detailFont);
                y += detailLine;
            }
        }
    }
    for (const Chain::Link& link : chain.links) {
        const Placed& from = placed[link.column][std::size_t(link.from)];
        const Placed& to = placed[link.column + 1][std::size_t(link.to)];
        band.items.push_back(report::Line{.x1 = lefts[link.column] + widths[link.column],
                                          .y1 = from.top + from.height / 2,
                                          .x2 = lefts[link.column + 1],
                                          .y2 = to.top + to.height / 2});
    }
    return band;
}

} // namespace recall
