#include "../support/param_name.h"
#include "CodigoBarras.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

struct Corte {
    const char* caso;
    QString dados;
    std::int64_t inicio;
    std::int64_t quantidade;
    std::optional<QString> numero;
};

class CortarNumeroCaixa : public ::testing::TestWithParam<Corte> {};

TEST_P(CortarNumeroCaixa, CortaPelaPosicaoEQuantidade) {
    const Corte& c = GetParam();
    EXPECT_EQ(codigobarras::cortarNumeroCaixa(c.dados, c.inicio, c.quantidade), c.numero) << c.caso;
}

constexpr std::int64_t maior = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Regras, CortarNumeroCaixa,
    ::testing::Values(Corte{"meio do texto", "ABCD25031001001XYZ", 5, 11, QString("25031001001")},
                      Corte{"até o fim exato", "AB1234", 3, 4, QString("1234")},
                      Corte{"início 0 conta como 1", "25031001001XY", 0, 11, QString("25031001001")},
                      Corte{"início negativo conta como 1", "25031001001XY", -7, 11, QString("25031001001")},
                      Corte{"além do fim fica curto", "ABCD2503100", 5, 11, std::nullopt},
                      Corte{"início depois do fim", "ABC", 9, 2, std::nullopt},
                      Corte{"quantidade 0 dá vazio", "ABC", 1, 0, QString("")},
                      Corte{"quantidade negativa é inválida", "ABC", 1, -1, std::nullopt},
                      Corte{"quantidade enorme", "ABC", 1, maior, std::nullopt},
                      Corte{"início enorme", "ABC", maior, 1, std::nullopt},
                      Corte{"brancos e controles em volta", QString("\x02  2503\t"), 1, 4, QString("2503")},
                      Corte{"texto vazio, quantidade 0", "", 1, 0, QString("")}),
    [](const auto& tested) { return paramName(tested.param.caso); });

TEST(Aparar, TiraBrancosEControlesDasPontas) {
    EXPECT_EQ(codigobarras::aparar(QString::fromLatin1("\x00\x02 \r\n 2503 100\x1f\t", 16)), "2503 100");
    EXPECT_EQ(codigobarras::aparar("   "), "");
    EXPECT_EQ(codigobarras::aparar(QStringLiteral("çã ")), QStringLiteral("çã"));
}

TEST(Somar, SeguraNasPontasDoIntervalo) {
    constexpr std::int64_t menor = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(codigobarras::somar(11, 3), 14);
    EXPECT_EQ(codigobarras::somar(maior, 3), maior);
    EXPECT_EQ(codigobarras::somar(menor, -3), menor);
    EXPECT_EQ(codigobarras::somar(-5, 3), -2);
}

} // namespace
