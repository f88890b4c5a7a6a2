// A GS1 carton label compared with the box in the database (the reading itself: tests/gs1).
#include "../support/param_name.h"
#include "ConferenciaEtiqueta.h"
#include "Gs1.h"
#include "LeituraCodigo.h"

#include <gtest/gtest.h>

namespace {

// The demo's box 25031001001: 24.35 kg net, 25.20 kg gross, produced and labelled 10/03/2025, expiring
// 09/05/2025, lot 200.
conferencia::DadosCaixa caixa1001() {
    return {
        24.35, QDate(2025, 3, 10), QDate(2025, 5, 9), conferencia::numeroDoLote("200 - LOTE EXPORTAÇÃO UE"),
        25.20, QDate(2025, 3, 10)};
}

struct Conferencia {
    const char* caso;
    QString elementos;      // an element string with ]C1
    QStringList diferencas; // "item: etiqueta | cadastro"
};

class ConferirEtiqueta : public ::testing::TestWithParam<Conferencia> {};

TEST_P(ConferirEtiqueta, MostraCadaDiferenca) {
    const Conferencia& c = GetParam();
    const gs1::Leitura l = gs1::ler(QStringLiteral("]C1") + c.elementos, 2025);
    ASSERT_TRUE(l.completa()) << l.erro.toStdString();
    QStringList achadas;
    for (const conferencia::Diferenca& d : conferencia::conferir(l, caixa1001(), 2025))
        achadas << d.item + QStringLiteral(": ") + d.etiqueta + QStringLiteral(" | ") + d.cadastro;
    EXPECT_EQ(achadas, c.diferencas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConferirEtiqueta,
    ::testing::Values(
        Conferencia{
            "everything matches", "3103024350" + QStringLiteral("13250310") + "17250509" + "10200", {}},
        Conferencia{
            "weight matches at the label's precision", "3102002435" + QStringLiteral("10") + "0200", {}},
        Conferencia{"kg without decimals rounds", "3100000024", {}},
        Conferencia{"pounds converted", "3202005368", {}}, Conferencia{"a month-only expiry", "17250500", {}},
        Conferencia{"weight off by one gram", "3103024351", {"Peso Líquido: 24,351 kg | 24,350 kg"}},
        Conferencia{"weight in pounds off", "3202005400", {"Peso Líquido: 54,00 lb | 53,68 lb"}},
        Conferencia{"production date", "11250311", {"Data Produção: 11/03/2025 | 10/03/2025"}},
        Conferencia{
            "packaging date against the label's day", "13250312", {"Emissão: 12/03/2025 | 10/03/2025"}},
        Conferencia{"gross weight matches", "3302002520", {}},
        Conferencia{"gross weight in pounds", "3402005556", {}},
        Conferencia{"gross weight off", "3301000250", {"Peso Bruto: 25,0 kg | 25,200 kg"}},
        Conferencia{"a kg and an lb weight, the lb one off",
                    "3103024350" + QStringLiteral("3202005300"),
                    {"Peso Líquido: 53,00 lb | 53,68 lb"}},
        Conferencia{"best before and use by",
                    "15250601" + QStringLiteral("17250400"),
                    {"Data Validade: 01/06/2025 | 09/05/2025", "Data Validade: 04/2025 | 09/05/2025"}},
        Conferencia{"batch", "10100", {"Lote: 100 | 200"}},
        Conferencia{"serial alone: nothing to compare", "2125031001001", {}}),
    [](const auto& tested) { return paramName(tested.param.caso); });

TEST(ConferirEtiqueta, OQueOCadastroNaoGuardaNaoSeCompara) {
    const gs1::Leitura l =
        gs1::ler(QStringLiteral("]C13103099999") + QStringLiteral("13991231") + "17991231" + "10X", 2025);
    ASSERT_TRUE(l.completa());
    EXPECT_TRUE(conferencia::conferir(l, {}, 2025).empty());
    EXPECT_TRUE(
        conferencia::conferir(
            l, {std::nullopt, {}, {}, conferencia::numeroDoLote(" - "), std::nullopt, std::nullopt}, 2025)
            .empty());
}

} // namespace
