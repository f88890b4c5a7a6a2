#include "RecallPack.h"

namespace recall {

QString standingLabel(Standing s) {
    switch (s) {
    case Standing::Reversed:
        return QStringLiteral("Estornadas ou excluídas");
    case Standing::Cancelled:
        return QStringLiteral("Canceladas");
    case Standing::Consumed:
        return QStringLiteral("Consumidas em O.P.");
    case Standing::Requisitioned:
        return QStringLiteral("Requisitadas");
    case Standing::Stored:
        return QStringLiteral("Enviadas para armazenagem");
    case Standing::Invoiced:
        return QStringLiteral("Expedidas e faturadas");
    case Standing::Shipped:
        return QStringLiteral("Expedidas sem faturamento");
    case Standing::Blocked:
        return QStringLiteral("Em estoque, bloqueadas");
    case Standing::InStock:
        break;
    }
    return QStringLiteral("Em estoque, livres");
}

std::vector<BalanceLine> balance(const std::vector<Box>& boxes) {
    constexpr Standing order[] = {Standing::InStock,  Standing::Blocked,   Standing::Shipped,
                                  Standing::Invoiced, Standing::Stored,    Standing::Requisitioned,
                                  Standing::Consumed, Standing::Cancelled, Standing::Reversed};
    std::vector<BalanceLine> lines;
    lines.push_back({QStringLiteral("Produzidas"), 0, 0});
    for (Standing s : order)
        lines.push_back({standingLabel(s), 0, 0});
    BalanceLine shipped{QStringLiteral("Total expedidas (com e sem faturamento)"), 0, 0};
    BalanceLine stock{QStringLiteral("Total em estoque (livres e bloqueadas)"), 0, 0};
    for (const Box& b : boxes) {
        const double kg = b.weight.value_or(0);
        lines[0].boxes += 1;
        lines[0].kilograms += kg;
        for (std::size_t i = 0; i < std::size(order); ++i) {
            if (order[i] == b.standing) {
                lines[i + 1].boxes += 1;
                lines[i + 1].kilograms += kg;
            }
        }
        BalanceLine* total = b.standing == Standing::Shipped || b.standing == Standing::Invoiced  ? &shipped
                             : b.standing == Standing::InStock || b.standing == Standing::Blocked ? &stock
                                                                                                  : nullptr;
        if (total) {
            total->boxes += 1;
            total->kilograms += kg;
        }
    }
    lines.push_back(stock);
    lines.push_back(shipped);
    return lines;
}

} // namespace recall
