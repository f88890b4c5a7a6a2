/*
 * Builds boxes one at a time and writes the rows that tell their history. fillBox sets the label
 * data; the box is then either reversed, which ends its story, or goes on through purchase,
 * quartering or a drawn fate, and possibly blocking, addresses, reclassification and return. These
 * steps write their own rows at once and leave links and dates in the Box, whose row insertBox
 * writes last. Pallets, open orders, receptions, inventories and requisitions are kept between
 * calls so that boxes can share them. The order of steps matters for the fields they read and for
 * the random sequence.
 */
#include "generator_calendar.h"
#include "generator_impl.h"

#include <cmath>
#include <cstdio>

namespace plantdb::gen {

namespace {

using namespace calendar;

// writeBox draws these in the ratio 200, 620, 120 and 60 per thousand; the kind decides products,
// production line and later steps.
enum Kind { Quarter, Boneless, Offal, Secondary };

struct Company {
    Id stockRoom;
    std::array<Id, 3> rooms;
    Id sif;
};

// Indexed by company - 1. Companies 2 and 3 repeat their one room so that fillBox can pick among
// three without a special case.
constexpr std::array<Company, 3> kCompanies = {
    {{10, {1, 2, 3}, 4567}, {50, {6, 6, 6}, 5678}, {60, {7, 7, 7}, 6789}}};
constexpr std::array<int, 3> kQuarterProducts = {1, 2, 3};
constexpr std::array<int, 6> kBonelessProducts = {4, 5, 6, 7, 8, 9};
constexpr std::array<int, 4> kOffalProducts = {11, 12, 13, 14};
// disqualify walks this list modulo 9, so its length and that 9 must agree.
constexpr std::array<const char*, 9> kReasons = {"HE", "CO", "AB", "CA", "CT", "FR", "GO", "ES", "PH"};
// Order matters: fillBox takes the creator from the first three, while reverse draws from all
// eight.
constexpr std::array<const char*, 8> kUsers = {"JOSE.SILVA",    "MARIA.SOUZA",    "CARLOS.PCP",
                                               "ANA.EXPEDICAO", "PAULO.RECEPCAO", "LUCIA.QUALIDADE",
                                               "JOAO.CAMARA",   "ANTONIO.DESOSSA"};

// The remaining products, 4, 5, 6 and 9, fall through to 60 days.
int validityDays(int product) {
    if (product <= 3)
        return 15;
    if (product == 7 || product == 8 || product == 10)
        return 365;
    return product >= 11 ? 180 : 60;
}

double round2(double v) {
    return std::round(v * 100) / 100;
}

// Four fixed digits plus the id padded to 40 make the 44 digits of an NF-e access key, which fit
// the buffer with their closing zero.
std::string accessKey(Id id) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "5025%040lld", static_cast<long long>(id));
    return buf;
}

// Binds parameters 1 to 31 in the order of BOX_COLUMNS and leaves the row open: insertBox ends it
// at once, reverse first adds 32 to 36.
void bindBox(Rows& s, const Box& b) {
    int i = 0;
    auto put = [&](const auto& v) { s.bind(++i, v); };
    put(b.id), put(b.numero), put(b.company), put(b.product), put(b.almoxarifado), put(b.tabela);
    put(b.parametroLote), put(b.pallet), put(b.endereco), put(b.camara), put(b.dataAbate),
        put(b.dataProducao);
    put(b.dataEtiqueta), put(b.dataImpressa), put(b.dataValidade), put(b.quantidade), put(b.peso),
        put(b.tara);
    put(b.segundaVia), put(b.sif), put(b.procedencia), put(b.usuario), put(b.cancelado),
        put(b.usuarioCancelamento);
    put(b.dataCancelamento), put(b.dataMovimentacaoSaida), put(b.itemRecepcao), put(b.itemLoteDevolucao);
    put(b.requisicaoItem), put(b.itemPedidoLote), put(b.itemPedidoLoteArmazenagem);
}

} // namespace

// index * m_days splits into a day and a remainder, which is spread over the 16 hours from 06:00.
// With 90 000 boxes in 50 days, index 2700 gives 135 000: day 1 and remainder 45 000, half of the
// 16 hours, so 14:00. Label times therefore stay before 22:00.
void Generator::writeBox(std::int64_t index) {
    const std::int64_t day = index * m_days / m_boxes;
    const std::int64_t at = day * kDay + 6 * kHour + (index * m_days % m_boxes) * (16 * kHour) / m_boxes;
    // The index only grows, so the day never goes back and the sequence can restart with it. The
    // companies share one sequence; a number comes twice only when reverse reprints it.
    if (day != m_currentDay) {
        m_currentDay = day;
        m_daySequence = 0;
    }
    m_daySequence += 1 + int(m_rng.below(2)); // numbers of spoiled labels are skipped
    char number[16];
    std::snprintf(number, sizeof number, "%s%05d", yymmdd(day).c_str(), m_daySequence);

    const std::int64_t roll = m_rng.below(1000);
    const int kind = roll < 200 ? Quarter : roll < 820 ? Boneless : roll < 940 ? Offal : Secondary;
    const std::int64_t c = m_rng.below(1000);
    Box b;
    b.id = m_nextBox++;
    b.numero = number;
    b.company = c < 600 ? 1 : c < 850 ? 2 : 3;
    fillBox(b, day, at, kind);

    // A reversed box lives in the reversal table, so it must not reach the steps below.
    if (m_rng.permille(20)) {
        reverse(b, at);
        return;
    }
    // receive has to run before quarter, which checks itemRecepcao to tell a bought quarter from
    // one cut from an own carcass.
    const bool bought = (kind == Quarter || kind == Boneless) && m_rng.permille(30);
    if (bought)
        receive(b, day, at);
    // Set once the box has an exit date: address ends the last stay with it, and reclassify is
    // skipped.
    std::optional<std::int64_t> leftAt;
    bool shipped = false;
    if (kind == Quarter) {
        quarter(b, day, at);
        if (b.dataMovimentacaoSaida)
            leftAt = (day + 1) * kDay;
    } else {
        // One draw decides: below 350 ships to a customer, 350 to 364 to storage, 365 to 374
        // cancels, 375 to 379 is requisitioned and the rest stays in stock. Bought boxes are kept
        // out of storage orders, so a draw of 360 cancels them.
        const std::int64_t fate = m_rng.below(1000);
        if (fate < 350 || (fate < 365 && !bought)) {
            ship(b, at, fate >= 350);
            shipped = true;
        } else if (fate < 375) {
            cancel(b, at);
        } else if (fate < 380) {
            requisition(b, day, at);
        }
        if (b.dataMovimentacaoSaida)
            leftAt = at + 2 * kDay;
    }
    if (m_rng.permille(40))
        block(b, at);
    if (m_rng.permille(500))
        address(b, at, leftAt);
    if (!leftAt && m_rng.permille(5))
        reclassify(b, at);
    // Only a customer shipment sets itemPedidoLote. An order leaves less than 3 days after it is
    // opened, so a return 6 days after the label falls after the exit.
    if (shipped && b.itemPedidoLote && m_rng.permille(10))
        giveBack(b, at + 6 * kDay, 3001 + int(m_rng.below(6)));
    // Comes last because the steps above fill in links, dates and the address, and the row is not
    // updated afterwards.
    insertBox(b);
}

void Generator::fillBox(Box& b, std::int64_t day, std::int64_t at, int kind) {
    const Company& co = kCompanies[std::size_t(b.company - 1)];
    const std::int64_t midnight = day * kDay;
    int line = 1;
    switch (kind) {
    case Quarter:
        b.product = m_rng.pick(kQuarterProducts);
        b.quantidade = 1;
        b.peso = round2(m_rng.between(85, 110));
        b.tara = 0.3;
        line = 2;
        break;
    case Offal:
        b.product = m_rng.pick(kOffalProducts);
        b.quantidade = 10;
        b.peso = round2(m_rng.between(8, 12));
        b.tara = 0.4;
        line = 3;
        break;
    default:
        // Product 10 is tried first and has its own weight range. Boneless boxes then favour the
        // week's main product; Secondary ones skip that draw and take any of the six.
        b.product = m_rng.permille(2)                         ? 10
                    : kind == Boneless && m_rng.permille(850) ? mainProduct(day)
                                                              : m_rng.pick(kBonelessProducts);
        b.quantidade = double(6 + m_rng.below(9));
        b.peso = round2(b.product == 10 ? m_rng.between(9000, 12000) : m_rng.between(15, 30));
        b.tara = round2(m_rng.between(0.6, 0.9));
        line = kind == Secondary ? 4 : 1;
        break;
    }
    // Offal of company 1 has its own stock room and room, so no room is drawn for it.
    b.almoxarifado = kind == Offal && b.company == 1 ? 30 : co.stockRoom;
    b.camara = kind == Offal && b.company == 1 ? 4 : co.rooms[std::size_t(m_rng.below(3))];
    b.tabela = line == 1 ? deboningOrder(day, b.company) : tableId(day, b.company, line);
    b.parametroLote = 1 + m_rng.below(3);
    b.dataProducao = storedDate(midnight);
    b.dataEtiqueta = storedDate(at);
    b.dataImpressa = storedDate(midnight);
    // Counted from the day of the label, 15 days for a quarter; quarter and receive later move
    // dataProducao back but leave this date.
    b.dataValidade = storedDate(midnight + validityDays(b.product) * kDay);
    b.segundaVia = m_rng.permille(10) ? 1 : 0;
    b.sif = co.sif;
    if (kind == Boneless && m_rng.permille(400))
        b.procedencia = 1 + m_rng.below(3);
    b.usuario = kUsers[std::size_t(m_rng.below(3))];
    if (kind != Quarter && m_rng.permille(600)) {
        // References, so that opening a pallet and counting down carry over to the company's next
        // box. The box that opens a pallet takes a place too: 40 becomes 39.
        Id& pallet = m_pallet[std::size_t(b.company - 1)];
        int& left = m_palletLeft[std::size_t(b.company - 1)];
        if (left == 0) {
            pallet = m_next++;
            left = 40;
            // E is listed twice to be drawn twice as often as C or I.
            static constexpr std::array<const char*, 4> states = {"C", "E", "E", "I"};
            m_w.pallet.insert(pallet, m_rng.pick(states), storedDate(at));
            ++m_rows;
        }
        --left;
        b.pallet = pallet;
    }
}

// Sets exactly one of reason, report and deletingReception: of 100 draws, 10 give a report, 5 a
// reception and 85 a reason.
void Generator::reverse(const Box& b, std::int64_t at) {
    const std::int64_t reversedAt = at + (10 + m_rng.below(110)) * kMinute;
    const std::int64_t kind = m_rng.below(100);
    Opt reason, report, deletingReception;
    if (kind < 10) { // a physical return
        report = m_next++;
        m_w.bo.insert(*report, storedDate(reversedAt - kHour), 3001 + m_rng.below(6), nullptr, b.company);
        ++m_rows;
    } else if (kind < 15) { // deleted by a goods reception
        // Still the day of the label, which is before 22:00 while the delay is at most 119
        // minutes.
        deletingReception = reception(reversedAt / kDay, b.company);
    } else {
        reason = 1 + m_rng.below(3);
    }
    bindBox(m_w.estorno, b);
    m_w.estorno.bind(32, storedDate(reversedAt));
    m_w.estorno.bind(33, kUsers[std::size_t(m_rng.below(8))]);
    m_w.estorno.bind(34, reason);
    m_w.estorno.bind(35, deletingReception);
    m_w.estorno.bind(36, report);
    m_w.estorno.endRow();
    ++m_rows;
    ++m_boxRows;
    // The last condition keeps the total exact: when the reversed row was the last one asked for,
    // no reprint follows.
    if (reason && m_rng.permille(500) && m_boxRows < m_boxes) {
        // the same number printed again on a new box
        Box again = b;
        // Number, pallet and the other fields are copied; the reprint gets no history of its own.
        again.id = m_nextBox++;
        again.dataEtiqueta = storedDate(reversedAt + 5 * kMinute);
        again.peso = round2(*b.peso + m_rng.between(-0.5, 0.5));
        insertBox(again);
    }
}

void Generator::quarter(Box& b, std::int64_t day, std::int64_t at) {
    // Quarters come from the previous day's slaughter; day 0 has none before it and uses its own.
    const std::int64_t slaughterDay = day > 0 ? day - 1 : 0;
    if (!b.itemRecepcao) {
        b.dataAbate = storedDate(slaughterDay * kDay);
        b.dataProducao = *b.dataAbate;
        const Id lot = lotId(slaughterDay, b.company, int(m_rng.below(2)));
        // Rebuilds an id that writeDay has written: for day 8 and company 2 the lots are 45 and 46
        // of day 7, and lot 46 gives 901 to 920.
        const Id carcass = (lot - 1) * 20 + m_rng.below(20) + 1;
        m_w.quarteio.insert(m_next++, b.id, b.tabela, carcass, 1 + m_rng.below(2), b.peso, nullptr);
        ++m_rows;
        if (m_rng.permille(100))
            disqualify(b, at);
    }
    if (m_rng.permille(b.itemRecepcao ? 600 : 400)) {
        // Weighed between 06:00 and 16:00 of the next day, against that day's order: a quarter of
        // day 6 goes to the order of the week that starts on day 7.
        const std::int64_t weighedAt = (day + 1) * kDay + 6 * kHour + m_rng.below(10 * kHour);
        m_w.pesagem.insert(m_next++, b.id, deboningOrder(day + 1, b.company), storedDate(weighedAt),
                           "ANTONIO.DESOSSA", round2(*b.peso - 0.3));
        ++m_rows;
        b.dataMovimentacaoSaida = storedDate(weighedAt);
    }
}

Id Generator::reception(std::int64_t day, int company) {
    // Companies 1 to 3 stay below the factor 4, so keys cannot collide: day 5, company 2 gives 22.
    // The first box creates the reception and later ones share it.
    const std::int64_t key = day * 4 + company;
    if (auto found = m_receptions.find(key); found != m_receptions.end())
        return found->second;
    const std::int64_t midnight = day * kDay;
    const Id id = m_next++;
    const bool fromFirst = (day + company) % 2 == 0;
    const Id invoice = 20000 + id;
    m_w.recepcao.insert(id, storedDate(midnight + 7 * kHour), fromFirst ? 2001 : 2002, invoice, "1", nullptr,
                        company);
    ++m_rows;
    if (fromFirst) { // only this supplier's receptions have their entry invoice
        m_w.notaEntrada.insert(m_next++, invoice, "1", "NFE", 2101, nullptr, 1, storedDate(midnight),
                               company);
        ++m_rows;
    }
    m_receptions.emplace(key, id);
    return id;
}

// A customer sends back the goods of an invoice of ours that was cancelled.
Id Generator::returnedGoodsReception(std::int64_t day, int company) {
    const std::int64_t key = day * 4 + company;
    if (auto found = m_returnedGoods.find(key); found != m_returnedGoods.end())
        return found->second;
    const std::int64_t midnight = day * kDay;
    // This id also keys the cancelled invoice, and the reception points to it. The order is 3 days
    // older than the reception day, the invoice 2 and its cancellation 1.
    const Id order = m_next++;
    const Id id = m_next++;
    m_w.pedido.insert(order, 1, 3001, storedDate(midnight - 3 * kDay), storedDate(midnight - 2 * kDay),
                      company);
    m_w.notaSaida.insert(order, 100000 + order, "1", "NFE", order, 1, 3001, nullptr,
                         storedDate(midnight - 2 * kDay), storedDate(midnight - kDay), company);
    m_w.recepcao.insert(id, storedDate(midnight + 8 * kHour), 2004, 100000 + order, "1", order, company);
    m_rows += 3;
    m_returnedGoods.emplace(key, id);
    return id;
}

// Replaces what fillBox assumed for own production: the table and SIF code are cleared, and
// slaughter and production move two days back.
void Generator::receive(Box& b, std::int64_t day, std::int64_t at) {
    const std::int64_t midnight = day * kDay;
    const Id from = m_rng.permille(100) ? returnedGoodsReception(day, b.company) : reception(day, b.company);
    Opt traced;
    if (m_rng.permille(500)) {
        traced = m_next++;
        m_w.rastreado.insert(*traced, 1000 + m_rng.below(9000), storedDate(midnight - 2 * kDay));
        ++m_rows;
    }
    const Id item = m_next++;
    m_w.itemRecepcao.insert(item, from, b.product, traced, b.peso);
    ++m_rows;
    b.itemRecepcao = item;
    b.tabela.reset();
    b.dataAbate = storedDate(midnight - 2 * kDay);
    b.dataProducao = *b.dataAbate;
    b.dataEtiqueta = storedDate(at);
    b.sif.reset();
    b.usuario = "PAULO.RECEPCAO";
}

void Generator::ship(Box& b, std::int64_t at, bool storage) {
    OpenOrder& o = (storage ? m_storageOrders : m_orders)[std::size_t(b.company - 1)];
    // A new order is opened when the places are used up or the departure is less than an hour
    // after this label. One opened on day 10 at 08:00 leaves between day 11 at 08:00 and just
    // before day 13 at 08:00.
    if (o.capacity == 0 || o.shipAt < at + kHour) {
        // Serves as the id of the order, its single item and both invoice rows.
        o.id = m_next++;
        o.capacity = 20 + int(m_rng.below(20));
        o.shipAt = at + kDay + m_rng.below(2 * kDay);
        o.invoiced = storage || m_rng.permille(850);
        o.customer = storage ? 3007 : customer();
        const int category = storage ? 3 : m_rng.permille(200) ? 2 : 1;
        const std::int64_t invoicedAt = o.shipAt + 4 * kHour;
        m_w.pedido.insert(o.id, category, o.customer, storedDate(at),
                          o.invoiced ? OptDate(storedDate(invoicedAt)) : std::nullopt, b.company);
        // Product and quantity come from the box that opens the order and from the full capacity,
        // before a place is taken.
        m_w.itemPedido.insert(o.id, o.id, b.product, double(o.capacity));
        m_rows += 2;
        if (o.invoiced) {
            Opt electronic;
            if (storage || m_rng.permille(900)) {
                electronic = o.id;
                m_w.nfe.insert(o.id, accessKey(o.id), storedDate(invoicedAt + 30 * kMinute), "AUTORIZADA");
                ++m_rows;
            }
            m_w.notaSaida.insert(o.id, 100000 + o.id, "1", "NFE", o.id, category, o.customer, electronic,
                                 storedDate(invoicedAt), nullptr, b.company);
            ++m_rows;
        }
    }
    --o.capacity;
    const Id item = m_next++;
    m_w.itemPedidoLote.insert(item, o.id, storedDate(o.shipAt), "ANA.EXPEDICAO", b.peso);
    ++m_rows;
    (storage ? b.itemPedidoLoteArmazenagem : b.itemPedidoLote) = item;
    // Boxes of one order share its departure; writeBox reads this field to see that the box has
    // left.
    b.dataMovimentacaoSaida = storedDate(o.shipAt);
}

void Generator::block(const Box& b, std::int64_t at) {
    const std::int64_t blockedAt = at + kHour + m_rng.below(24 * kHour);
    // Reason 3 is missing here because the release row below carries it.
    static constexpr std::array<int, 3> reasons = {1, 2, 4};
    // Drawn once so that block and release name the same sector.
    const std::int64_t sector = 1 + m_rng.below(3);
    m_w.bloqueio.insert(m_next++, b.id, 1, storedDate(blockedAt), "LUCIA.QUALIDADE", sector,
                        m_rng.pick(reasons));
    ++m_rows;
    if (m_rng.permille(600)) {
        m_w.bloqueio.insert(m_next++, b.id, 0, storedDate(blockedAt + kHour + m_rng.below(48 * kHour)),
                            "LUCIA.QUALIDADE", sector, 3);
        ++m_rows;
    }
}

// Chains one to three stays, each starting 5 minutes after the one before ended. The last takes
// leftAt as its end, or stays open while the box is in stock.
void Generator::address(Box& b, std::int64_t at, std::optional<std::int64_t> leftAt) {
    const Id room = b.camara.value_or(1);
    const int moves = 1 + int(m_rng.below(3));
    std::int64_t from = at + (20 + m_rng.below(40)) * kMinute;
    for (int m = 0; m < moves; ++m) {
        const bool last = m == moves - 1;
        const Id place =
            m_rng.permille(50) ? 999 : room * 100 + 1 + m_rng.below(6); // 999: address removed since
        Opt ownRoom;
        if (m_rng.permille(800))
            ownRoom = room;
        const std::int64_t until = from + (4 + m_rng.below(26)) * kHour;
        const OptDate exit = !last    ? OptDate(storedDate(until))
                             : leftAt ? OptDate(storedDate(*leftAt))
                                      : std::nullopt;
        m_w.enderecamento.insert(m_next++, b.id, place, ownRoom, storedDate(from), exit, "JOAO.CAMARA");
        ++m_rows;
        // 999 remains in the history only. The box keeps its latest other address, or the room's
        // first, such as 401 for room 4, when each stay drew 999.
        if (place != 999)
            b.endereco = place;
        from = until + 5 * kMinute;
    }
    if (!b.endereco)
        b.endereco = room * 100 + 1;
}

void Generator::cancel(Box& b, std::int64_t at) {
    b.cancelado = 1;
    if (m_rng.permille(300)) {
        // Periods of 30 days, counted until 18:00 on their last day: day 42 lies in period 1,
        // which ends on day 59.
        const std::int64_t month = at / kDay / 30;
        const std::int64_t countEnd = ((month + 1) * 30 - 1) * kDay + 18 * kHour;
        // One inventory per period and stock room. Stock rooms and products have codes below 100,
        // so neither runs into the other part of its key.
        const std::int64_t key = month * 100 + b.almoxarifado;
        auto inv = m_inventories.find(key);
        if (inv == m_inventories.end()) {
            const Id id = m_next++;
            m_w.inventario.insert(id, b.almoxarifado, storedDate(countEnd - 10 * kHour),
                                  storedDate(countEnd));
            ++m_rows;
            inv = m_inventories.emplace(key, id).first;
        }
        const std::int64_t productKey = inv->second * 100 + b.product;
        auto ip = m_inventoryProducts.find(productKey);
        if (ip == m_inventoryProducts.end()) {
            const Id id = m_next++;
            m_w.inventarioProduto.insert(id, inv->second, b.product);
            ++m_rows;
            ip = m_inventoryProducts.emplace(productKey, id).first;
        }
        m_w.inventarioCanceladas.insert(m_next++, ip->second, b.id);
        ++m_rows;
        b.usuarioCancelamento = "INVENTARIO";
        b.dataCancelamento = storedDate(countEnd);
    } else {
        b.usuarioCancelamento = "MARIA.QUALIDADE";
        b.dataCancelamento = storedDate(at + kDay + m_rng.below(9 * kDay));
    }
    // A cancelled box counts as gone, which makes writeBox set leftAt.
    b.dataMovimentacaoSaida = b.dataCancelamento;
}

void Generator::requisition(Box& b, std::int64_t day, std::int64_t at) {
    // Boxes of one company and day share a requisition, created by the first of them.
    const std::int64_t key = day * 4 + b.company;
    auto found = m_requisitions.find(key);
    const std::int64_t movedAt = (day + 1) * kDay + 8 * kHour;
    if (found == m_requisitions.end()) {
        const Id id = m_next++;
        m_w.requisicao.insert(id, storedDate(movedAt), b.company);
        ++m_rows;
        found = m_requisitions.emplace(key, id).first;
    }
    const Id item = m_next++;
    m_w.requisicaoItem.insert(item, found->second, "PEDRO.ALMOX");
    ++m_rows;
    b.requisicaoItem = item;
    b.dataMovimentacaoSaida = storedDate(std::max(movedAt, at + kHour));
}

// Recorded in its own two rows only; the box keeps its product and stock room.
void Generator::reclassify(const Box& b, std::int64_t at) {
    const Id id = m_next++;
    const std::int64_t when = at + 2 * kDay;
    // one draw per statement: the order in which arguments are evaluated is not fixed
    const int product = m_rng.pick(kBonelessProducts);
    const Id room = m_rng.permille(500) ? 10 : 40;
    const OptDate closed = m_rng.permille(700) ? OptDate(storedDate(when + 8 * kHour)) : std::nullopt;
    m_w.transformacao.insert(id, product, room, storedDate(when), closed);
    m_w.transformacaoItem.insert(m_next++, id, b.id, b.quantidade);
    m_rows += 2;
}

void Generator::giveBack(Box& b, std::int64_t at, int customer) {
    // Report, report item and return lot have one row each and share this id, which the box then
    // carries as its link.
    const Id report = m_next++;
    const Id invoice = m_next++;
    m_w.notaEntrada.insert(invoice, 50000 + invoice, "1", "NFE", nullptr, customer, 2, storedDate(at),
                           b.company);
    m_w.bo.insert(report, storedDate(at), customer, invoice, b.company);
    m_w.boi.insert(report, report, b.product);
    m_w.ild.insert(report, report, b.peso);
    m_rows += 4;
    b.itemLoteDevolucao = report;
}

// Starts at a random reason and walks on modulo 9; with at most 8 steps none comes twice. Start 7
// with three reasons gives ES, PH and HE, a minute apart.
void Generator::disqualify(const Box& b, std::int64_t at) {
    const int reasons = 1 + int(m_rng.below(8));
    const std::int64_t first = m_rng.below(9);
    for (int k = 0; k < reasons; ++k) {
        m_w.anomalia.insert(m_next++, b.id, kReasons[std::size_t((first + k) % 9)],
                            storedDate(at - kHour + k * kMinute), "SIF.INSPETOR");
        ++m_rows;
    }
}

// run's loop ends on m_boxRows, so code that writes a box row elsewhere must raise both counters,
// as reverse does.
void Generator::insertBox(const Box& b) {
    bindBox(m_w.box, b);
    m_w.box.endRow();
    ++m_rows;
    ++m_boxRows;
}

} // namespace plantdb::gen
