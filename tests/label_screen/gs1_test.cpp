// GS1 element strings read by our own table, and a carton label compared with the box in the database.
#include "ConferenciaEtiqueta.h"
#include "Gs1.h"
#include "LeituraCodigo.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString gs(1, QChar(gs1::GS));
const QString gtin = QStringLiteral("17891234100204");

struct Texto {
    const char* caso;
    QString texto;
    gs1::Marca marca;
    QStringList elementos; // "AI=valor", in order; empty when the text is no element string
    const char* erro = ""; // part of the reason when it is none
};

class LerGs1 : public ::testing::TestWithParam<Texto> {};

TEST_P(LerGs1, LeCadaElementoOuDizPorQueNao) {
    const Texto& t = GetParam();
    const gs1::Leitura l = gs1::ler(t.texto, 2025);
    EXPECT_EQ(l.marca, t.marca);
    QStringList lidos;
    for (const gs1::Elemento& e : l.elementos) {
        lidos << e.ai + u'=' + e.valor;
        EXPECT_EQ(t.texto.mid(e.posicao, e.valor.size()), e.valor) << "the value sits where it says";
    }
    EXPECT_EQ(lidos, t.elementos);
    EXPECT_EQ(l.completa(), !t.elementos.isEmpty());
    EXPECT_TRUE(l.erro.contains(QString::fromUtf8(t.erro))) << l.erro.toStdString();
}

using M = gs1::Marca;

INSTANTIATE_TEST_SUITE_P(
    Textos, LerGs1,
    ::testing::Values(
        Texto{
            "]C1 with every fixed kind and GS after the batch",
            "]C101" + gtin + "3103024350" + "13250310" + "15250501" + "17250509" + "10200" + gs +
                "2125031001001",
            M::Simbologia,
            {"01=" + gtin, "3103=024350", "13=250310", "15=250501", "17=250509", "10=200", "21=25031001001"}},
        Texto{"leading GS instead of ]C1",
              gs + "01" + gtin + "21A-1/2" + gs + "10L7",
              M::SeparadorInicial,
              {"01=" + gtin, "21=A-1/2", "10=L7"}},
        Texto{"GS separators only",
              "01" + gtin + "10L7" + gs + "21X",
              M::Separadores,
              {"01=" + gtin, "10=L7", "21=X"}},
        Texto{"no GS: a variable field runs to the end",
              "01" + gtin + "10L721X",
              M::Nenhuma,
              {"01=" + gtin, "10=L721X"}},
        Texto{"trailing GS and blanks around",
              "  ]C101" + gtin + "21X" + gs + "\r\n",
              M::Simbologia,
              {"01=" + gtin, "21=X"}},
        Texto{"printed form",
              "(01)" + gtin + "(3103)024350(10)200(21)25031001001",
              M::Impressa,
              {"01=" + gtin, "3103=024350", "10=200", "21=25031001001"}},
        Texto{"printed form: a parenthesis inside a value",
              "(10)A(1)B(21)9",
              M::Impressa,
              {"10=A(1)B", "21=9"}},
        Texto{"kg with 0 decimals", "]C13100000024", M::Simbologia, {"3100=000024"}},
        Texto{"kg with 5 decimals", "]C13105024350", M::Simbologia, {"3105=024350"}},
        Texto{"lb with 2 decimals", "]C13202005368", M::Simbologia, {"3202=005368"}},
        Texto{"source reference and approval number",
              "]C1251REF/9" + gs + "7030076SIF-1234",
              M::Simbologia,
              {"251=REF/9", "7030=076SIF-1234"}},
        Texto{"countries: origin, one to five processing countries",
              "]C1422076423076032" + gs + "424076425076" + gs + "426076",
              M::Simbologia,
              {"422=076", "423=076032", "424=076", "425=076", "426=076"}},
        Texto{"date with day 00", "]C117250200", M::Simbologia, {"17=250200"}},
        Texto{"wrong GTIN check digit", "]C10117891234100205", M::Simbologia, {}, "dígito verificador"},
        Texto{"GTIN one digit short", "]C1011789123410020", M::Simbologia, {}, "pede 14"},
        Texto{"unknown AI", "]C10117891234100204" + QStringLiteral("99X"), M::Simbologia, {}, "desconhecido"},
        Texto{"batch of 21 characters", "]C110" + QString(21, u'7'), M::Simbologia, {}, "de 1 a 20"},
        Texto{"empty serial", "]C121" + gs + "10A", M::Simbologia, {}, "de 1 a 20"},
        Texto{"a blank in a batch", "]C110A B", M::Simbologia, {}, "fora do padrão"},
        Texto{"letters in a weight", "]C13103O24350", M::Simbologia, {}, "fora do padrão"},
        Texto{"month 13", "]C113251310", M::Simbologia, {}, "não é uma data"},
        Texto{"30 February", "]C113250230", M::Simbologia, {}, "não é uma data"},
        Texto{
            "two net weights", "]C13103024350" + QStringLiteral("3202005368"), M::Simbologia, {}, "repetido"},
        Texto{"423 not in threes", "]C14230760", M::Simbologia, {}, "fora do padrão"},
        Texto{"approval number without its country", "]C17030ABCD", M::Simbologia, {}, "fora do padrão"},
        Texto{"printed form without a closing parenthesis", "(01" + gtin, M::Impressa, {}, "parênteses"},
        Texto{"only ]C1", "]C1", M::Simbologia, {}, "nenhum"},
        Texto{"a plant code reads as a batch when forced", "1025031001", M::Nenhuma, {"10=25031001"}}));

TEST(Gs1, DigitoVerificadorDoGtin) {
    EXPECT_TRUE(gs1::digitoVerificadorValido(u"07891234567895"));
    EXPECT_TRUE(gs1::digitoVerificadorValido(u"17891234100204"));
    EXPECT_FALSE(gs1::digitoVerificadorValido(u"17891234100203"));
    EXPECT_FALSE(gs1::digitoVerificadorValido(u"1789123410020X"));
    EXPECT_FALSE(gs1::digitoVerificadorValido(u"7"));
}

TEST(Gs1, SeculoDasDatasPelaRegraDoGs1) {
    EXPECT_EQ(gs1::data(u"250310", 2025), QDate(2025, 3, 10));
    EXPECT_EQ(gs1::data(u"750101", 2025), QDate(2075, 1, 1));  // 50 ahead: still this century
    EXPECT_EQ(gs1::data(u"760101", 2025), QDate(1976, 1, 1));  // 51 ahead: the past one
    EXPECT_EQ(gs1::data(u"010101", 2098), QDate(2101, 1, 1));  // 97 behind: the next one
    EXPECT_EQ(gs1::data(u"240200", 2025), QDate(2024, 2, 29)); // day 00: the month's last day
    EXPECT_FALSE(gs1::data(u"250229", 2025));
    EXPECT_FALSE(gs1::data(u"25031", 2025));
}

TEST(Gs1, PesoComCadaCasaDecimal) {
    for (int decimais = 0; decimais <= 5; ++decimais) {
        for (const char* base : {"310", "320"}) {
            const gs1::Elemento e{QLatin1String(base) + QString::number(decimais), QStringLiteral("013600"),
                                  0};
            const std::optional<gs1::Peso> p = gs1::peso(e);
            ASSERT_TRUE(p) << e.ai.toStdString();
            EXPECT_EQ(p->decimais, decimais);
            EXPECT_EQ(p->libras, base[1] == '2');
            EXPECT_DOUBLE_EQ(p->valor, 13600.0 / std::pow(10.0, decimais));
        }
    }
    EXPECT_FALSE(gs1::peso({QStringLiteral("3106"), QStringLiteral("013600"), 0}));
}

// The demo's box 25031001001: 24.35 kg, produced 10/03/2025, expiring 09/05/2025, lot 200.
conferencia::DadosCaixa caixa1001() {
    return {24.35, QDate(2025, 3, 10), QDate(2025, 5, 9),
            conferencia::numeroDoLote("200 - LOTE EXPORTAÇÃO UE")};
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
        Conferencia{"packaging date", "13250311", {"Data Produção: 11/03/2025 | 10/03/2025"}},
        Conferencia{"best before and use by",
                    "15250601" + QStringLiteral("17250400"),
                    {"Data Validade: 01/06/2025 | 09/05/2025", "Data Validade: 04/2025 | 09/05/2025"}},
        Conferencia{"batch", "10100", {"Lote: 100 | 200"}},
        Conferencia{"serial alone: nothing to compare", "2125031001001", {}}));

TEST(ConferirEtiqueta, OQueOCadastroNaoGuardaNaoSeCompara) {
    const gs1::Leitura l =
        gs1::ler(QStringLiteral("]C13103099999") + QStringLiteral("13991231") + "17991231" + "10X", 2025);
    ASSERT_TRUE(l.completa());
    EXPECT_TRUE(conferencia::conferir(l, {}, 2025).empty());
    EXPECT_TRUE(
        conferencia::conferir(l, {std::nullopt, {}, {}, conferencia::numeroDoLote(" - ")}, 2025).empty());
}

} // namespace
