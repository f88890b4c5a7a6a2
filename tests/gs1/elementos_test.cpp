// Element strings and the printed form, read by GS1's rules: each family of the dictionary at its edges.
#include "caso.h"

#include <cmath>

namespace {

const QString gtin = QStringLiteral("17891234100204");
const QString c1 = QStringLiteral("]C101") + gtin; // a GS1-128 start every carton has

class Elementos : public ::testing::TestWithParam<Caso> {};

TEST_P(Elementos, LePelasRegrasDoGs1) {
    const Caso& c = GetParam();
    const gs1::Leitura l = gs1::ler(c.texto, 2025);
    conferirCaso(c, l);
    for (const gs1::Elemento& e : l.elementos)
        EXPECT_EQ(
            c.texto.mid(e.posicao, e.tamanhoNoTexto()).replace(QStringLiteral("\\("), QStringLiteral("(")),
            e.valor)
            << c.caso << ": the value sits where it says";
}

INSTANTIATE_TEST_SUITE_P(
    Cartoes, Elementos,
    ::testing::Values(
        Caso{"US/EU/JP meat carton: production date and a net weight",
             "(01)14912345000108(3102)002435(11)250310(21)25031001001",
             {"01=14912345000108", "3102=002435", "11=250310", "21=25031001001"}},
        Caso{"an AI in parentheses ends the value before it",
             "(01)17891234100204(10)200(11)250310(21)25031001001",
             {"01=" + gtin, "10=200", "11=250310", "21=25031001001"}},
        Caso{"an internal AI after the serial",
             "(01)17891234100204(21)25031001001(90)A1",
             {"01=" + gtin, "21=25031001001", "90=A1"}},
        Caso{"meat cut, gross weight, production time, sell by, price",
             c1 + "7002" + "EAB12345" + gs + "3301025000" + "16250401" + "8008" + "25031014" + gs +
                 "3102024350" + "3922" + "12345" + gs + "2125031001001",
             {"01=" + gtin, "7002=EAB12345", "3301=025000", "16=250401", "8008=25031014", "3102=024350",
              "3922=12345", "21=25031001001"}},
        Caso{"an SSCC on a carton shipped as its own unit",
             "]C100106141412345678908" + QStringLiteral("3301025000"),
             {"00=106141412345678908", "3301=025000"}},
        Caso{"a kg weight beside an lb weight",
             c1 + "3102002435" + "3202005368",
             {"01=" + gtin, "3102=002435", "3202=005368"}},
        Caso{"two kg weights", c1 + "3102002435" + "3103024350", {}, "AI (3102) não pode vir com (3103)"},
        Caso{"GTIN beside CONTENT", c1 + "02" + gtin + "37" + "12", {}, "não pode vir com"},
        Caso{"a serial beside a TPX", c1 + "21A" + gs + "235B", {}, "AI (21) não pode vir com (235)"},
        Caso{"a repeat with the same value is one element",
             "(10)200(10)200",
             {"10=200"},
             "",
             {"AI (10) pede (01) ou (02) ou (03) ou (8006) ou (8026)"}},
        Caso{"a repeat with another value",
             "(10)200(10)201",
             {},
             "AI (10) repetido com outro valor: 200 e 201"},
        Caso{"the serial alone reads, its GTIN missing is a warning",
             "]C12125031001001",
             {"21=25031001001"},
             "",
             {"AI (21) pede (01) ou (03) ou (8006)"}},
        Caso{"every requirement of 250: one missing",
             c1 + "250X",
             {"01=" + gtin, "250=X"},
             "",
             {"AI (250) pede (21)"}}),
    nomeDoCaso);

INSTANTIATE_TEST_SUITE_P(
    Formas, Elementos,
    ::testing::Values(
        Caso{"GS after each variable field",
             c1 + "10200" + gs + "2125031001001",
             {"01=" + gtin, "10=200", "21=25031001001"}},
        Caso{"leading GS instead of ]C1",
             gs + "01" + gtin + "21A-1/2" + gs + "10L7",
             {"01=" + gtin, "21=A-1/2", "10=L7"}},
        Caso{"GS separators only", "01" + gtin + "10L7" + gs + "21X", {"01=" + gtin, "10=L7", "21=X"}},
        Caso{"no GS: a variable field runs to the end", "01" + gtin + "10L721X", {"01=" + gtin, "10=L721X"}},
        Caso{"trailing GS and blanks around", "  " + c1 + "21X" + gs + "\r\n", {"01=" + gtin, "21=X"}},
        Caso{"a GS after a predefined length is tolerated", c1 + gs + "21X", {"01=" + gtin, "21=X"}},
        Caso{"a fixed-length AI without * needs its GS",
             c1 + "422076" + "21X",
             {},
             "AI (422) pede 3 caracteres, veio com 6"},
        Caso{"the same with its GS", c1 + "422076" + gs + "21X", {"01=" + gtin, "422=076", "21=X"}},
        Caso{"a parenthesis that is no AI stays in the value",
             "(01)" + gtin + "(10)A(1)B(21)9",
             {"01=" + gtin, "10=A(1)B", "21=9"}},
        Caso{"an escaped parenthesis is data",
             "(01)" + gtin + "(10)A\\(12)B(21)9",
             {"01=" + gtin, "10=A(12)B", "21=9"}},
        Caso{"a backslash alone is outside the set", "(01)" + gtin + "(10)A\\B", {}, "fora do padrão"},
        Caso{"a fixed value cut short by the next AI",
             "(01)1789123410020(10)1",
             {},
             "AI (01) pede 14 caracteres, veio com 13"},
        Caso{"a fixed value running on", "(01)178912341002045(10)1", {}, "veio com 15"},
        Caso{"an unknown AI in parentheses",
             "(01)" + gtin + "(89)X",
             {},
             "AI (89) desconhecido na posição 20"},
        Caso{"an unknown AI of a known prefix", "(01)" + gtin + "(3106)000001", {}, "AI (3106) desconhecido"},
        Caso{"no closing parenthesis", "(01" + gtin, {}, "AI entre parênteses esperado na posição 1"},
        Caso{"a blank before an AI belongs to the value before it",
             "(01)" + gtin + " (10)1",
             {},
             "veio com 15"},
        Caso{"an empty value", "(10)(21)9", {}, "AI (10) pede de 1 a 20 caracteres, veio com 0"},
        Caso{"an unknown AI in an element string", c1 + "89X", {}, "AI (89) desconhecido na posição 20"},
        Caso{"an unknown four-digit AI", c1 + "3106000001", {}, "AI (3106) desconhecido na posição 20"},
        Caso{"letters where an AI should be", c1 + "AB", {}, "AI esperado na posição 20"},
        Caso{"]C1 alone", "]C1", {}, "nenhum elemento GS1"},
        Caso{"an empty serial before a GS", "]C121" + gs + "10A", {}, "AI (21) pede de 1 a 20"}),
    nomeDoCaso);

INSTANTIATE_TEST_SUITE_P(Simbologias, Elementos,
                         ::testing::Values(Caso{"GS1 DataBar",
                                                "]e00117891234100204" + QStringLiteral("3103024350"),
                                                {"01=" + gtin, "3103=024350"}},
                                           Caso{"GS1 DataMatrix",
                                                "]d20117891234100204" + QStringLiteral("10200") + gs +
                                                    "2125031001001",
                                                {"01=" + gtin, "10=200", "21=25031001001"}},
                                           Caso{"GS1 QR Code",
                                                "]Q30117891234100204" + QStringLiteral("2125031001001"),
                                                {"01=" + gtin, "21=25031001001"}},
                                           Caso{"GS1 DotCode",
                                                "]J10117891234100204" + QStringLiteral("17250509"),
                                                {"01=" + gtin, "17=250509"}},
                                           Caso{"a GS1 identifier with a URI is no element string",
                                                "]Q3https://id.example.com/01/" + gtin,
                                                {},
                                                "AI esperado na posição 4"}),
                         nomeDoCaso);

INSTANTIATE_TEST_SUITE_P(
    Familias, Elementos,
    ::testing::Values(
        Caso{"GTIN: wrong check digit",
             "]C10117891234100205",
             {},
             "AI (01) 17891234100205: dígito verificador errado"},
        Caso{"GTIN: a letter", "]C1011789123410020X", {}, "fora do padrão (dígitos) na posição 14"},
        Caso{"GTIN: one digit short at the end",
             "]C1011789123410020",
             {},
             "AI (01) pede 14 caracteres, veio com 13"},
        Caso{"SSCC: wrong check digit", "]C100106141412345678909", {}, "dígito verificador errado"},
        Caso{"GLN ship to", c1 + "4100614141000012", {"01=" + gtin, "410=0614141000012"}},
        Caso{
            "batch: 20 characters", c1 + "10" + QString(20, u'7'), {"01=" + gtin, "10=" + QString(20, u'7')}},
        Caso{"batch: 21 characters",
             c1 + "10" + QString(21, u'7'),
             {},
             "AI (10) pede de 1 a 20 caracteres, veio com 21"},
        Caso{"batch: every mark of the 82-character set",
             c1 + "10!\"%&'()*+,-./:;<=>?_",
             {"01=" + gtin, "10=!\"%&'()*+,-./:;<=>?_"}},
        Caso{"batch: a blank",
             c1 + "10A B",
             {},
             "fora do padrão (conjunto de 82 caracteres do GS1) na posição 2"},
        Caso{"batch: '#' is outside the set", c1 + "10A#", {}, "fora do padrão"},
        Caso{"batch: an accented letter", c1 + QStringLiteral("10AÇ"), {}, "fora do padrão"},
        Caso{"percent signs are plain characters outside URIs", c1 + "10A%2F", {"01=" + gtin, "10=A%2F"}},
        Caso{"date: 000000 has no month", c1 + "11000000", {}, "não é uma data"},
        Caso{"date: 991231", c1 + "17991231", {"01=" + gtin, "17=991231"}},
        Caso{"date: day 00 where the dictionary allows it", c1 + "17250200", {"01=" + gtin, "17=250200"}},
        Caso{"date: day 00 where it does not (first freeze)", c1 + "7006250200", {}, "dia 00 não vale aqui"},
        Caso{"date: 30 February", c1 + "13250230", {}, "não é uma data"},
        Caso{"date: 29 February of a leap year", c1 + "13240229", {"01=" + gtin, "13=240229"}},
        Caso{"date: month 13", c1 + "13251310", {}, "não é uma data"},
        Caso{"date and time: minute 60", c1 + "70032503101260", {}, "não é uma hora"},
        Caso{"production time: hour only", c1 + "800825031014", {"01=" + gtin, "8008=25031014"}},
        Caso{"production time: hour 24", c1 + "800825031024", {}, "não é uma hora"},
        Caso{"production time: hour and a lone minute digit",
             c1 + "8008250310141",
             {},
             "a parte 3 do valor pede 2"},
        Caso{"country: Brazil", c1 + "422076", {"01=" + gtin, "422=076"}},
        Caso{"country: 000 is none", c1 + "422000", {}, "000 não é um país ISO 3166"},
        Caso{"countries: one to five",
             c1 + "423076032" + gs + "425076032036840276",
             {"01=" + gtin, "423=076032", "425=076032036840276"}},
        Caso{"countries: not in threes", c1 + "4230760", {}, "a parte 2 do valor pede 3"},
        Caso{"approval number: country then the 82-set",
             c1 + "7030076SIF-1234",
             {"01=" + gtin, "7030=076SIF-1234"}},
        Caso{"approval number: 999 for no country", c1 + "7031999EU-99", {"01=" + gtin, "7031=999EU-99"}},
        Caso{"approval number without its country", c1 + "7030ABCD", {}, "fora do padrão (dígitos)"},
        Caso{"ship-to country alpha-2",
             "]C100106141412345678908" + QStringLiteral("4307BR"),
             {"00=106141412345678908", "4307=BR"}},
        Caso{"ship-to country alpha-2 that is none",
             "]C100106141412345678908" + QStringLiteral("4307XX"),
             {},
             "XX não é um país"},
        Caso{"price with an ISO currency",
             c1 + "3102002435" + "3932986" + "1250",
             {"01=" + gtin, "3102=002435", "3932=9861250"}},
        Caso{"price with a currency that is none",
             c1 + "3102002435" + "3932000" + "1250",
             {},
             "não é uma moeda"},
        Caso{"39-character set",
             c1 + "2" + "1X" + gs + "80101234#-/AZ" + gs + "801199",
             {"01=" + gtin, "21=X", "8010=1234#-/AZ", "8011=99"}},
        Caso{"39-character set: lower case", "]C180101234a", {}, "conjunto de 39 caracteres"},
        Caso{"company prefix first: letters", "]C18004ABC123", {}, "prefixo de empresa"},
        Caso{"base64url with its padding",
             c1 + "21A" + gs + "8030aZ-_09==",
             {"01=" + gtin, "21=A", "8030=aZ-_09=="}},
        Caso{"base64url: padding inside", c1 + "21A" + gs + "8030aZ=9", {}, "base64url"},
        Caso{"alphanumeric check pair",
             "]C180131987654Ad4X4bL5ttr2310c2K",
             {"8013=1987654Ad4X4bL5ttr2310c2K"}},
        Caso{"alphanumeric check pair wrong",
             "]C180131987654Ad4X4bL5ttr2310c2L",
             {},
             "par de caracteres de verificação"},
        Caso{"piece of a total", "]C18006" + gtin + "0102", {"8006=" + gtin + "0102"}},
        Caso{"piece beyond its total", "]C18006" + gtin + "0302", {}, "não é peça de um total"},
        Caso{"weight with 0 decimals", c1 + "3100000024", {"01=" + gtin, "3100=000024"}},
        Caso{"weight with 5 decimals", c1 + "3105024350", {"01=" + gtin, "3105=024350"}},
        Caso{"weight: a letter", c1 + "3103O24350", {}, "fora do padrão"},
        Caso{"count: leading zero refused by CPID serial",
             "]C1801012345" + gs + "801101",
             {},
             "não pode começar por zero"},
        Caso{"dimensions: zero width", c1 + "8001" + "12340000010001", {}, "não pode ser zero"},
        Caso{"temperature with its sign",
             "]C100106141412345678908" + QStringLiteral("4331001250-"),
             {"00=106141412345678908", "4331=001250-"}},
        Caso{"percent-encoded name: a broken escape",
             "]C100106141412345678908" + QStringLiteral("4301A%2"),
             {},
             "%-escape incompleto"}),
    nomeDoCaso);

TEST(Gs1, NomesDosAisEmPortuguesOuComoOGs1Escreve) {
    EXPECT_EQ(gs1::nomeAi(u"11"), QStringLiteral("Data de produção"));
    EXPECT_EQ(gs1::nomeAi(u"3102"), QStringLiteral("Peso líquido (kg)"));
    EXPECT_EQ(gs1::nomeAi(u"3401"), QStringLiteral("Peso bruto (lb)"));
    EXPECT_EQ(gs1::nomeAi(u"8012"), QStringLiteral("VERSION")); // GS1's own title
    EXPECT_TRUE(gs1::nomeAi(u"89").isEmpty());
}

TEST(Gs1, ARegraQueLeuCadaElemento) {
    const gs1::Leitura l = gs1::ler(c1 + "10200" + gs + "2125031001001", 2025);
    ASSERT_TRUE(l.completa()) << l.erro.toStdString();
    EXPECT_EQ(gs1::regra(l.elementos[0]), QStringLiteral("N14,csum,gcppos2 · tamanho predefinido"));
    EXPECT_EQ(gs1::regra(l.elementos[1]), QStringLiteral("X..20 · até o separador GS"));
    EXPECT_EQ(gs1::regra(l.elementos[2]), QStringLiteral("X..20 · até o fim do código"));
}

TEST(Gs1, MarcaDeCadaForma) {
    using M = gs1::Marca;
    const struct {
        QString texto;
        M marca;
        bool marcada;
    } casos[] = {
        {c1, M::Simbologia, true},
        {"]d2" + gtin, M::Simbologia, true},
        {gs + "01", M::SeparadorInicial, true},
        {"01" + gs, M::Separadores, true},
        {"(01)", M::Impressa, true},
        {"https://a.b/01/" + gtin, M::DigitalLink, false},
        {"]Q1https://a.b/01/" + gtin, M::DigitalLink, true},
        {"]d1HTTP://a.b/01/" + gtin, M::DigitalLink, true},
        {"]Q1" + gtin, M::Nenhuma, false},
        {"25031001001", M::Nenhuma, false},
    };
    for (const auto& c : casos) {
        const gs1::Leitura l = gs1::ler(c.texto, 2025);
        EXPECT_EQ(gs1::marca(c.texto), c.marca) << c.texto.toStdString();
        EXPECT_EQ(l.marca, c.marca) << c.texto.toStdString();
        EXPECT_EQ(l.marcada(), c.marcada) << c.texto.toStdString();
    }
    EXPECT_EQ(gs1::ler("]d20117891234100204", 2025).simbologia, QStringLiteral("]d2"));
}

TEST(Gs1, DigitoVerificadorEDatas) {
    EXPECT_TRUE(gs1::digitoVerificadorValido(u"07891234567895"));
    EXPECT_FALSE(gs1::digitoVerificadorValido(u"17891234100203"));
    EXPECT_FALSE(gs1::digitoVerificadorValido(u"7"));
    EXPECT_EQ(gs1::data(u"750101", 2025), QDate(2075, 1, 1));  // 50 ahead: still this century
    EXPECT_EQ(gs1::data(u"760101", 2025), QDate(1976, 1, 1));  // 51 ahead: the past one
    EXPECT_EQ(gs1::data(u"010101", 2098), QDate(2101, 1, 1));  // 97 behind: the next one
    EXPECT_EQ(gs1::data(u"240200", 2025), QDate(2024, 2, 29)); // day 00: the month's last day
    EXPECT_FALSE(gs1::data(u"250229", 2025));
}

TEST(Gs1, PesosLiquidosEBrutosEmKgELb) {
    for (const char* base : {"310", "320", "330", "340"}) {
        for (int decimais = 0; decimais <= 5; ++decimais) {
            const gs1::Elemento e{QLatin1String(base) + QString::number(decimais), QStringLiteral("013600"),
                                  0};
            const std::optional<gs1::Peso> p = gs1::peso(e);
            ASSERT_TRUE(p) << e.ai.toStdString();
            EXPECT_EQ(p->decimais, decimais);
            EXPECT_EQ(p->libras, base[1] == '2' || base[1] == '4');
            EXPECT_EQ(p->bruto, base[1] == '3' || base[1] == '4');
            EXPECT_DOUBLE_EQ(p->valor, 13600.0 / std::pow(10.0, decimais));
        }
    }
    EXPECT_FALSE(gs1::peso({QStringLiteral("3106"), QStringLiteral("013600"), 0}));
    EXPECT_FALSE(gs1::peso({QStringLiteral("3110"), QStringLiteral("013600"), 0})); // a length, not a weight
}

} // namespace
