#pragma once

#include "generator.h"
#include "row_sink.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace plantdb::gen {

using Id = std::int64_t;
using Opt = std::optional<Id>;
using OptText = std::optional<std::string>;
using Date = Blob;
using OptDate = std::optional<Date>;

// mt19937_64 is fully specified by the standard; the distributions are not, so the bounds are our own.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_engine(seed) {}
    std::int64_t below(std::int64_t n) { return n <= 1 ? 0 : std::int64_t(m_engine() % std::uint64_t(n)); }
    bool permille(int p) { return below(1000) < p; }
    double between(double lo, double hi) { return lo + (hi - lo) * double(m_engine() >> 11) * 0x1.0p-53; }
    template <typename T, std::size_t N> const T& pick(const std::array<T, N>& a) {
        return a[std::size_t(below(N))];
    }

private:
    std::mt19937_64 m_engine;
};

// The prepared inserts, one per table written.
struct Writers {
    explicit Writers(RowSinks& f);
    Rows cliente, tabela, itemTabela, ordem, ocg, loteAbate, registro, carcaca, pallet;
    Rows recepcao, itemRecepcao, rastreado, notaEntrada;
    Rows pedido, itemPedido, itemPedidoLote, notaSaida, nfe;
    Rows bo, boi, ild, requisicao, requisicaoItem;
    Rows inventario, inventarioProduto, inventarioCanceladas, transformacao, transformacaoItem;
    Rows quarteio, pesagem, anomalia, bloqueio, enderecamento, box, estorno;
};

struct Box {
    Id id = 0;
    std::string numero;
    int company = 1;
    int product = 0;
    Id almoxarifado = 0;
    Opt tabela, parametroLote, pallet, endereco, camara;
    OptDate dataAbate;
    Date dataProducao, dataEtiqueta, dataImpressa, dataValidade;
    double quantidade = 1, tara = 0;
    std::optional<double> peso;
    int segundaVia = 0;
    Opt sif, procedencia;
    std::string usuario;
    int cancelado = 0;
    OptText usuarioCancelamento;
    OptDate dataCancelamento, dataMovimentacaoSaida;
    Opt itemRecepcao, itemLoteDevolucao, requisicaoItem, itemPedidoLote, itemPedidoLoteArmazenagem;
};

// An order being filled with boxes; invoiced orders carry their outgoing invoice from the start.
struct OpenOrder {
    Id id = 0;
    int capacity = 0;
    std::int64_t shipAt = 0;
    bool invoiced = false;
    int customer = 0;
};

class Generator {
public:
    Generator(RowSinks& sinks, std::int64_t boxes, std::uint64_t seed);
    GeneratorStats run(const std::function<void(std::int64_t)>& progress);

private:
    // per-day structures (production tables, orders, slaughter lots), written before the boxes
    void writeDays();
    void writeDay(std::int64_t day, int company);
    void writeCustomers();
    Id tableId(std::int64_t day, int company, int line) const;
    // Deboning runs on one production order a week: its lots run to thousands of boxes.
    Id deboningOrder(std::int64_t day, int company) const;
    static int mainProduct(std::int64_t day); // the product the week's deboning order plans
    int customer();
    Id lotId(std::int64_t day, int company, int k) const;

    // boxes
    void writeBox(std::int64_t index);
    void fillBox(Box& b, std::int64_t day, std::int64_t at, int kind);
    void reverse(const Box& b, std::int64_t at);
    void quarter(Box& b, std::int64_t day, std::int64_t at);
    void receive(Box& b, std::int64_t day, std::int64_t at);
    Id reception(std::int64_t day, int company);
    Id returnedGoodsReception(std::int64_t day, int company);
    void ship(Box& b, std::int64_t at, bool storage);
    void block(const Box& b, std::int64_t at);
    void address(Box& b, std::int64_t at, std::optional<std::int64_t> leftAt);
    void cancel(Box& b, std::int64_t at);
    void requisition(Box& b, std::int64_t day, std::int64_t at);
    void reclassify(const Box& b, std::int64_t at);
    void giveBack(Box& b, std::int64_t at, int customer);
    void disqualify(const Box& b, std::int64_t at);
    void insertBox(const Box& b);

    Writers m_w;
    Rng m_rng;
    std::int64_t m_boxes;
    std::int64_t m_days;
    std::int64_t m_rows = 0;
    std::int64_t m_boxRows = 0;

    Id m_nextBox = 1;
    Id m_next = 1; // ids of rows that are not per day
    std::int64_t m_currentDay = -1;
    int m_daySequence = 0;
    std::array<OpenOrder, 3> m_orders{};
    std::array<OpenOrder, 3> m_storageOrders{};
    std::array<Id, 3> m_pallet{};
    std::array<int, 3> m_palletLeft{};
    std::unordered_map<std::int64_t, Id> m_receptions;    // day * 4 + company
    std::unordered_map<std::int64_t, Id> m_returnedGoods; // day * 4 + company: goods of a cancelled NF-e
    std::unordered_map<std::int64_t, Id> m_requisitions;  // day * 4 + company
    std::unordered_map<std::int64_t, Id> m_inventories;   // month * 100 + stock room
    std::unordered_map<std::int64_t, Id> m_inventoryProducts;
};

} // namespace plantdb::gen
