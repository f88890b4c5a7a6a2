/*
 * Fills a plant database with rows derived from a box count and a seed. generateBoxes builds a
 * Generator, whose run() first writes customers and then, by day and company, production tables,
 * slaughter lots and carcasses, before it writes boxes up to the requested number. Ids of the
 * daily rows follow by formula from day, company and line or lot, so the box code refers to them
 * without a lookup. The random values come from the one m_rng, so adding, dropping or reordering a
 * draw changes the rows after it.
 */
#include "generator.h"

#include "generator_calendar.h"
#include "generator_impl.h"
#include "sqlite_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace plantdb {

namespace gen {

namespace {

using namespace calendar;

// The 31 columns shared by LOTE_ENTRADA and LOTE_ENTRADA_ESTORNO. bindBox fills them by position
// and reverse binds the five extra columns of the reversal table as 32 to 36, so a column added or
// moved here must change there too.
#define BOX_COLUMNS                                                                                          \
    "ID_LOTE_ENTRADA", "NUMERO_CAIXA", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO", "CODIGO_ALMOXARIFADO",        \
        "ID_TABELA_PCP", "ID_PARAMETRO_LOTE", "ID_PALLET", "ID_ENDERECO_ALMOXARIFADO", "ID_CAMARA",          \
        "DATA_ABATE", "DATA_PRODUCAO", "DATA_ETIQUETA", "DATA_IMPRESSA", "DATA_VALIDADE", "QUANTIDADE",      \
        "PESO", "TARA_TOTAL", "SEGUNDA_VIA", "CODIGO_SIF", "PROCEDENCIA", "USUARIO_CRIACAO", "CANCELADO",    \
        "USUARIO_CANCELAMENTO", "DATA_CANCELAMENTO", "DATA_MOVIMENTACAO_SAIDA", "ID_ITEM_RECEPCAO_PRODUTO",  \
        "ID_ITEM_LOTE_DEVOLUCAO", "ID_REQUISICAO_PRODUTO_ITEM", "ID_ITEM_PEDIDO_LOTE",                       \
        "ITEM_PEDIDO_LOTE_ARMAZENAGEM"

constexpr std::array<const char*, 4> kLines = {"DESOSSA", "QUARTEAMENTO", "MIÚDOS", "EMBALAGEM SECUNDÁRIA"};

// Customers beyond the reference ones: shipments of a lot reach many of them.
constexpr std::array<const char*, 8> kTrades = {"Supermercado",   "Açougue",   "Distribuidora de Carnes",
                                                "Churrascaria",   "Mercado",   "Restaurante",
                                                "Casa de Carnes", "Atacadista"};
constexpr std::array<const char*, 30> kPlaces = {
    "Boa Vista",   "Santa Rita", "São José", "Primavera", "Central",  "do Vale",  "Paulista",  "Serrana",
    "Litoral",     "Norte",      "Sul",      "Pantanal",  "Cerrado",  "Aurora",   "Progresso", "Esperança",
    "Bandeirante", "Planalto",   "Ipê",      "Jatobá",    "Guarani",  "Tropical", "Estrela",   "Horizonte",
    "Pioneira",    "Fronteira",  "Savana",   "Campestre", "Colonial", "Imperial"};
// 8 trades times 30 places give 240 customers, coded 3101 to 3340.
constexpr int kGeneratedCustomers = int(kTrades.size() * kPlaces.size());
// Starts above the codes 3001 to 3007, which the generator also uses for customers but does not
// write itself.
constexpr int kFirstGeneratedCustomer = 3101;

} // namespace

// Each column list fixes the order in which values are passed to insert on that sink, so a list
// and its insert calls have to change together.
Writers::Writers(RowSinks& f)
    : cliente(f.open("KORVA_FIN.CLIENTE", {"CODIGO_CLIENTE", "RAZAO_SOCIAL", "NOME_FANTASIA", "CNPJ_CPF",
                                           "CODIGO_CIDADE", "ATIVO"})),
      tabela(f.open("KORVA_PCP.TABELA_PCP", {"ID_TABELA_PCP", "DESCRICAO", "CODIGO_EMPRESA",
                                             "DATA_PROGRAMACAO", "ID_LINHA_PRODUCAO", "ID_FAMILIA"})),
      itemTabela(f.open("KORVA_PCP.ITEM_TABELA_PCP",
                        {"ID_ITEM_TABELA_PCP", "ID_TABELA_PCP", "SEQUENCIAL_PRODUTO", "DATA_ETIQUETA"})),
      ordem(f.open("KORVA_PCP.ORDEM_PRODUCAO", {"ID_ORDEM_PRODUCAO", "ID_TABELA_PCP", "DATA"})),
      ocg(f.open("KORVA_PEC.ORDEM_COMPRA_GADO", {"ID_ORDEM_COMPRA_GADO", "CODIGO_EMPRESA",
                                                 "ID_PROPRIEDADE_RURAL", "CODIGO_FORNECEDOR", "DATA"})),
      loteAbate(f.open("KORVA_PEC.LOTE_ABATE", {"ID_LOTE_ABATE", "DATA", "SEQUENCIA", "ID_ORDEM_COMPRA_GADO",
                                                "ID_DESTINO_ABATE", "QUANTIDADE_ANIMAIS"})),
      registro(f.open("KORVA_PEC.REGISTRO_ABATE", {"ID_REGISTRO_ABATE", "ID_LOTE_ABATE", "SEQUENCIA",
                                                   "PROCEDENCIA_FINAL", "PROCEDENCIA_FINAL_B"})),
      carcaca(f.open("KORVA_PEC.CARCACA_PESAGEM",
                     {"ID_CARCACA_PESAGEM", "ID_LOTE_ABATE", "ID_REGISTRO_ABATE", "DATA", "PESO"})),
      pallet(f.open("KORVA_PCP.PALLET", {"ID_PALLET", "SITUACAO", "DATA_CRIACAO"})),
      recepcao(f.open("KORVA_VEN.RECEPCAO_PRODUTO",
                      {"ID_RECEPCAO_PRODUTO", "DATA_RECEPCAO", "ID_ENTIDADE", "NUMERO_NOTA_ENTRADA", "SERIE",
                       "SEQUENCIAL_NOTA_SAIDA", "CODIGO_EMPRESA"})),
      itemRecepcao(f.open("KORVA_VEN.ITEM_RECEPCAO_PRODUTO",
                          {"ID_ITEM_RECEPCAO_PRODUTO", "ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PRODUTO",
                           "ID_RECEPCAO_ITEM_RASTREADO", "PESO"})),
      rastreado(
          f.open("KORVA_PCP.RECEPCAO_ITEM_RASTREADO", {"ID_RECEPCAO_ITEM_RASTREADO", "SIF", "DATA_ABATE"})),
      notaEntrada(
          f.open("KORVA_MAT.NOTA_ENTRADA",
                 {"SEQUENCIAL_NOTA_ENTRADA", "NOTA_ENTRADA", "SERIE", "ESPECIE", "CODIGO_FORNECEDOR",
                  "CODIGO_CLIENTE", "SEQUENCIAL_CATEGORIA_ENTRADA", "DATA_ENTRADA", "CODIGO_EMPRESA"})),
      pedido(f.open("KORVA_VEN.PEDIDO", {"SEQUENCIAL_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO", "CODIGO_CLIENTE",
                                         "DATA_PEDIDO", "DATA_FATURAMENTO", "CODIGO_EMPRESA"})),
      itemPedido(f.open("KORVA_VEN.ITEM_PEDIDO",
                        {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", "QUANTIDADE"})),
      itemPedidoLote(f.open("KORVA_VEN.ITEM_PEDIDO_LOTE", {"ID_ITEM_PEDIDO_LOTE", "SEQUENCIAL_ITEM_PEDIDO",
                                                           "DATA_MOVIMENTACAO", "USUARIO_CRIACAO", "PESO"})),
      notaSaida(f.open("KORVA_MAT.NOTA_SAIDA",
                       {"SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA", "SERIE", "ESPECIE", "SEQUENCIAL_PEDIDO",
                        "SEQUENCIAL_CATEGORIA_PEDIDO", "CODIGO_CLIENTE", "ID_NOTA_FISCAL", "DATA_EMISSAO",
                        "DATA_CANCELAMENTO", "CODIGO_EMPRESA"})),
      nfe(f.open("KORVA_NFE.NOTA_FISCAL", {"ID_NOTA_FISCAL", "CHAVE_ACESSO", "DATA_CRIACAO", "SITUACAO"})),
      bo(f.open("KORVA_VEN.BOLETIM_OCORRENCIA_DEV", {"ID_BOLETIM_OCORRENCIA_DEV", "DATA", "CODIGO_CLIENTE",
                                                     "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_EMPRESA"})),
      boi(f.open("KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM",
                 {"ID_BOLETIM_OCORRENCIA_DEV_ITEM", "ID_BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_PRODUTO"})),
      ild(f.open("KORVA_VEN.ITEM_LOTE_DEVOLUCAO",
                 {"ID_ITEM_LOTE_DEVOLUCAO", "ID_BOLETIM_OCORRENCIA_DEV_ITEM", "PESO"})),
      requisicao(f.open("KORVA_VEN.REQUISICAO_PRODUTO",
                        {"ID_REQUISICAO_PRODUTO", "DATA_MOVIMENTO", "CODIGO_EMPRESA"})),
      requisicaoItem(f.open("KORVA_VEN.REQUISICAO_PRODUTO_ITEM",
                            {"ID_REQUISICAO_PRODUTO_ITEM", "ID_REQUISICAO_PRODUTO", "USUARIO"})),
      inventario(f.open("KORVA_PCP.INVENTARIO", {"ID_INVENTARIO", "CODIGO_ALMOXARIFADO",
                                                 "DATA_INICIO_CONTAGEM", "DATA_FIM_CONTAGEM"})),
      inventarioProduto(f.open("KORVA_PCP.INVENTARIO_PRODUTO",
                               {"ID_INVENTARIO_PRODUTO", "ID_INVENTARIO", "SEQUENCIAL_PRODUTO"})),
      inventarioCanceladas(f.open("KORVA_PCP.INVENTARIO_CANCELADAS",
                                  {"ID_INVENTARIO_CANCELADAS", "ID_INVENTARIO_PRODUTO", "ID_LOTE_ENTRADA"})),
      transformacao(
          f.open("KORVA_PCP.TRANSFORMACAO_PRODUTO", {"ID_TRANSFORMACAO_PRODUTO", "PRODUTO_ORIGEM",
                                                     "ALMOXARIFADO_DESTINO", "DATA", "DATA_FECHAMENTO"})),
      transformacaoItem(f.open("KORVA_PCP.TRANSFORMACAO_PRODUTO_ITEM",
                               {"ID_TRANSFORMACAO_PRODUTO_ITEM", "ID_TRANSFORMACAO_PRODUTO",
                                "ID_LOTE_ENTRADA", "QUANTIDADE_CONFERIDA"})),
      quarteio(f.open("KORVA_PCP.QUARTEIO", {"ID_QUARTEIO", "ID_LOTE_ENTRADA", "ID_TABELA_PCP",
                                             "ID_REGISTRO_ABATE", "BANDA", "PESO", "DATA_ESTORNO"})),
      pesagem(
          f.open("KORVA_PEC.PESAGEM_DESOSSA", {"ID_PESAGEM_DESOSSA", "ID_LOTE_ENTRADA", "ID_ORDEM_PRODUCAO",
                                               "DATA_MOVIMENTO", "USUARIO", "PESO"})),
      anomalia(f.open("KORVA_PCP.HISTORICO_ANOMALIA_QUARTOS",
                      {"ID_HISTORICO_ANOMALIA_QUARTOS", "ID_LOTE_ENTRADA", "MOTIVO_DESCLASSIFICACAO",
                       "DATA_DESCLASSIFICACAO", "USUARIO"})),
      bloqueio(f.open("KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA",
                      {"ID_HIST_BLOQUEIO_LOTE_ENTRADA", "ID_LOTE_ENTRADA", "BLOQUEADO", "DATA_OPERACAO",
                       "USUARIO", "ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO"})),
      enderecamento(f.open("KORVA_PCP.ENDERECAMENTO_CAIXA",
                           {"ID_MOVIMENTO", "ID_LOTE_ENTRADA", "ID_ENDERECAMENTO_CAIXA", "ID_CAMARA", "DATA",
                            "DATA_SAIDA", "USUARIO"})),
      box(f.open("KORVA_PCP.LOTE_ENTRADA", {BOX_COLUMNS})),
      estorno(f.open("KORVA_PCP.LOTE_ENTRADA_ESTORNO",
                     {BOX_COLUMNS, "DATA_ESTORNO", "USUARIO_ESTORNO", "ID_MOTIVO_ESTORNO",
                      "ID_RECEPCAO_PRODUTO", "ID_BOLETIM_OCORRENCIA_DEV"})) {}

#undef BOX_COLUMNS

// Worked day counts: 9 000 boxes are spread over 30 days, 90 000 over 90 000 / 1800 = 50, 1 000
// 000 stop at 547 and 20 000 000 take 1000. With at most 20 000 boxes a day and sequence steps of
// at most 2, the sequence ends at 40 000 or below.
Generator::Generator(RowSinks& sinks, std::int64_t boxes, std::uint64_t seed)
    : m_w(sinks), m_rng(seed), m_boxes(boxes),
      // about 1 800 boxes a day over at most a year and a half (a month at least); very large runs get more
      // days so that the daily sequence of the box numbers keeps its five digits
      m_days(std::max(
          {std::int64_t(30), std::min<std::int64_t>(547, (boxes + 1799) / 1800), (boxes + 19999) / 20000})) {}

// Counts rows written, not calls. Each writeBox adds at least one box row, so i stays below
// m_boxes and the day computed from it stays below m_days. With zero boxes the loop is skipped,
// and just the customers and 30 days of tables and lots are written.
GeneratorStats Generator::run(const std::function<void(std::int64_t)>& progress) {
    writeDays();
    // A reversed box may be printed again under the same number: that counts as a box too.
    for (std::int64_t i = 0; m_boxRows < m_boxes; ++i) {
        writeBox(i);
        // Fires by calls, but passes on the rows so far, which reprints can push ahead of i.
        if (progress && (i + 1) % 50000 == 0)
            progress(m_boxRows);
    }
    return {m_boxRows, m_rows};
}

Id Generator::tableId(std::int64_t day, int company, int line) const {
    // A day outside the calendar is pulled to the first or last one, so that a link still lands on
    // a day writeDay has covered.
    day = std::clamp<std::int64_t>(day, 0, m_days - 1);
    return 1 + (day * 3 + (company - 1)) * 4 + (line - 1);
}

// Two lots per company and day, with k 0 or 1: day 7, company 2, k 1 is 1 + 22 * 2 + 1 = 46.
Id Generator::lotId(std::int64_t day, int company, int k) const {
    day = std::clamp<std::int64_t>(day, 0, m_days - 1);
    return 1 + (day * 3 + (company - 1)) * 2 + k;
}

Id Generator::deboningOrder(std::int64_t day, int company) const {
    // The clamp must come before the step back to the week's start, because quarter asks for day +
    // 1. In a plant of 30 days, day 30 becomes 29 and then 28, whose order exists.
    day = std::clamp<std::int64_t>(day, 0, m_days - 1);
    return tableId(day - day % 7, company, 1);
}

// Keeps one product for a whole week and runs through 4 to 8: day 16 lies in week 2 and gives 6,
// day 35 starts again at 4. writeDay and fillBox both call it, so the plan and the boxes agree.
int Generator::mainProduct(std::int64_t day) {
    return int(4 + (day / 7) % 5);
}

// Draws from 3001 to 3006 or from the generated customers; 3007 is left out because ship keeps it
// for storage orders.
int Generator::customer() {
    if (m_rng.permille(200))
        return 3001 + int(m_rng.below(6));
    return kFirstGeneratedCustomer + int(m_rng.below(kGeneratedCustomers));
}

// Pairs each trade with each place once, the remainder by 8 choosing the trade and the quotient
// the place. Customer 10 has trade 2 and place 1: "Distribuidora de Carnes Santa Rita Ltda", code
// 3111.
void Generator::writeCustomers() {
    for (int i = 0; i < kGeneratedCustomers; ++i) {
        const std::string trade = kTrades[std::size_t(i) % kTrades.size()];
        const std::string place = kPlaces[std::size_t(i) / kTrades.size()];
        char cnpj[24];
        // 37 shares no factor with 1000, so the second group differs for all 240 customers and no
        // number repeats. Customer 10 gets 20.370.110/0001-10.
        std::snprintf(cnpj, sizeof cnpj, "%02d.%03d.%03d/0001-%02d", 10 + i % 89, (i * 37) % 1000,
                      (i * 211) % 1000, i % 100);
        m_w.cliente.insert(kFirstGeneratedCustomer + i, trade + " " + place + " Ltda", place,
                           std::string(cnpj), 1 + i % 6, 1);
        ++m_rows;
    }
}

void Generator::writeDays() {
    writeCustomers();
    for (std::int64_t day = 0; day < m_days; ++day)
        for (int company = 1; company <= 3; ++company)
            writeDay(day, company);
}

void Generator::writeDay(std::int64_t day, int company) {
    const std::int64_t midnight = day * kDay;
    for (int line = 1; line <= 4; ++line) {
        if (line == 1 && day % 7 != 0)
            continue; // the week's deboning order is written on its first day
        const Id id = tableId(day, company, line);
        // Each planned product is one that fillBox can give to a box of the same line.
        const int product = line == 1 ? mainProduct(day) : line == 2 ? 1 : line == 3 ? 11 : 7;
        const std::string description = std::string(kLines[std::size_t(line - 1)]) + " " + dayLabel(day);
        if (line == 4) // secondary packaging has no family
            m_w.tabela.insert(id, description, company, storedDate(midnight), line, nullptr);
        else
            m_w.tabela.insert(id, description, company, storedDate(midnight), line,
                              line == 1 ? 1 + day % 2 : 6 - line);
        m_w.itemTabela.insert(id, id, product, storedDate(midnight + 6 * kHour));
        m_rows += 2;
        if (line == 1) {
            m_w.ordem.insert(id, id, storedDate(midnight + 5 * kHour + 30 * kMinute));
            ++m_rows;
        }
    }
    // The lot's purchase order shares its id and is dated two days earlier. The sequence runs from
    // 1 to 6 across the companies of a day, so company 3 has 5 and 6.
    for (int k = 0; k < 2; ++k) {
        const Id lot = lotId(day, company, k);
        m_w.ocg.insert(lot, company, 1 + m_rng.below(5), nullptr, storedDate(midnight - 2 * kDay));
        m_w.loteAbate.insert(lot, storedDate(midnight), (company - 1) * 2 + k + 1, lot, 1 + m_rng.below(5),
                             20);
        m_rows += 2;
        for (int j = 0; j < 20; ++j) {
            // Twenty ids per lot without gaps: lot 46 holds 901 to 920. quarter rebuilds this id
            // to link a box to its carcass, so the 20 has to be the same in both places.
            const Id carcass = (lot - 1) * 20 + j + 1;
            const Opt destination = m_rng.permille(50) ? std::nullopt : Opt(1 + m_rng.below(3));
            const Opt destinationB = m_rng.permille(300) ? std::nullopt : Opt(1 + m_rng.below(5));
            m_w.registro.insert(carcass, lot, j + 1, destination, destinationB);
            m_w.carcaca.insert(carcass, lot, carcass, storedDate(midnight + 7 * kHour + j * 2 * kMinute),
                               std::round(m_rng.between(250, 320) * 10) / 10);
            m_rows += 2;
        }
    }
}

} // namespace gen

GeneratorStats generateBoxes(RowSinks& sinks, std::int64_t boxes, std::uint64_t seed,
                             const std::function<void(std::int64_t)>& progress) {
    // Refused before a Generator exists, so a negative count writes nothing.
    if (boxes < 0)
        throw BuildError(QStringLiteral("The number of boxes cannot be negative"));
    gen::Generator g(sinks, boxes, seed);
    return g.run(progress);
}

GeneratorStats generateBoxes(SqliteFile& file, std::int64_t boxes, std::uint64_t seed,
                             const std::function<void(std::int64_t)>& progress) {
    // Held here until the inner call returns, so the Generator writing through the sinks is gone
    // before they are destroyed.
    const std::unique_ptr<RowSinks> sinks = file.sinks();
    return generateBoxes(*sinks, boxes, seed, progress);
}

} // namespace plantdb
