// GS1 Digital Link URIs read into the same elements as an element string.
#include "caso.h"

namespace {

const QString gtin = QStringLiteral("17891234100204");

class DigitalLink : public ::testing::TestWithParam<Caso> {};

TEST_P(DigitalLink, LeAsChavesQualificadoresEAtributos) {
    const Caso& c = GetParam();
    const gs1::Leitura l = gs1::ler(c.texto, 2025);
    EXPECT_EQ(l.marca, gs1::Marca::DigitalLink) << c.caso;
    conferirCaso(c, l);
}

INSTANTIATE_TEST_SUITE_P(
    Uris, DigitalLink,
    ::testing::Values(
        Caso{"a carton: key, qualifiers and an attribute",
             "https://id.example.com/01/17891234100204/10/200/21/25031001001?17=250509",
             {"01=" + gtin, "10=200", "21=25031001001", "17=250509"}},
        Caso{"behind ]Q1, with a path stem and any host",
             "]Q1https://brand.example.org/a/b/01/17891234100204/21/25031001001",
             {"01=" + gtin, "21=25031001001"}},
        Caso{"behind ]d1, upper-case scheme, port",
             "]d1HTTP://x.example:8080/01/17891234100204",
             {"01=" + gtin}},
        Caso{"a qualifier left out keeps the order",
             "https://id.example.com/01/17891234100204/22/V1/21/S1",
             {"01=" + gtin, "22=V1", "21=S1"}},
        Caso{"qualifiers out of order",
             "https://id.example.com/01/17891234100204/21/S1/10/L1",
             {},
             "qualificadores de (01) fora da ordem do GS1: 21/10"},
        Caso{"qualifiers of two sequences mixed",
             "https://id.example.com/01/17891234100204/10/L1/235/T1",
             {},
             "fora da ordem"},
        Caso{"a qualifier the key does not take",
             "https://id.example.com/00/106141412345678908/10/L1",
             {},
             "fora da ordem"},
        Caso{"an attribute in the path",
             "https://id.example.com/01/17891234100204/17/250509",
             {},
             "fora da ordem"},
        Caso{"no primary key", "https://id.example.com/10/200/21/25031001001", {}, "sem chave primária"},
        Caso{"no path at all", "https://id.example.com", {}, "sem chave primária"},
        Caso{"no host", "https:///01/17891234100204", {}, "sem servidor"},
        Caso{"an SSCC", "https://id.example.com/00/106141412345678908", {"00=106141412345678908"}},
        Caso{"a GTIN-13 padded to 14 digits",
             "https://id.example.com/01/7891234100207",
             {"01=07891234100207"}},
        Caso{"a GTIN with a wrong check digit",
             "https://id.example.com/01/17891234100205",
             {},
             "dígito verificador"},
        Caso{"percent-escapes decoded",
             "https://id.example.com/01/17891234100204/10/A%2FB%41?90=%25x",
             {"01=" + gtin, "10=A/BA", "90=%x"}},
        Caso{"a broken escape", "https://id.example.com/01/17891234100204/10/A%2", {}, "escape % incompleto"},
        Caso{"an escape to a character outside the set",
             "https://id.example.com/01/17891234100204/10/A%20B",
             {},
             "fora do padrão"},
        Caso{"a blank in a URI",
             "https://id.example.com/01/17891234100204/10/A B",
             {},
             "não permitido numa URI"},
        Caso{"query keys that are no AI are the resolver's",
             "https://id.example.com/01/17891234100204?linkType=gs1:pip&3103=024350&context=x",
             {"01=" + gtin, "3103=024350"}},
        Caso{"an AI not allowed as an attribute",
             "https://id.example.com/01/17891234100204?21=S1",
             {},
             "AI (21) não pode vir como atributo"},
        Caso{"an unknown AI in the query",
             "https://id.example.com/01/17891234100204?89=1",
             {},
             "AI (89) desconhecido"},
        Caso{"an attribute without a value",
             "https://id.example.com/01/17891234100204?17",
             {},
             "AI (17) pede 6"},
        Caso{"an exclusion across path and query",
             "https://id.example.com/01/17891234100204?3102=002435&3103=024350",
             {},
             "não pode vir com"},
        Caso{"the same AI in path and query with one value",
             "https://id.example.com/01/17891234100204/10/200?10=200",
             {"01=" + gtin, "10=200"}},
        Caso{"a fragment is no data",
             "https://id.example.com/01/17891234100204/21/S1#top",
             {"01=" + gtin, "21=S1"}},
        Caso{"a trailing slash", "https://id.example.com/01/17891234100204/21/S1/", {"01=" + gtin, "21=S1"}},
        Caso{"a location with its extension",
             "https://id.example.com/414/0614141000012/254/A1",
             {"414=0614141000012", "254=A1"}},
        Caso{"a requirement missing is a warning",
             "https://id.example.com/00/106141412345678908?11=250310",
             {"00=106141412345678908", "11=250310"},
             "",
             {"AI (11) pede (01)"}}),
    nomeDoCaso);

TEST(DigitalLinkPosicao, OSerialMarcadoNoTextoComoVeio) {
    const QString uri = QStringLiteral("https://id.example.com/01/17891234100204/21/250%2F1");
    const gs1::Leitura l = gs1::ler(uri, 2025);
    const gs1::Elemento* serial = l.elemento(u"21");
    ASSERT_TRUE(serial) << l.erro.toStdString();
    EXPECT_EQ(serial->valor, QStringLiteral("250/1"));
    EXPECT_EQ(uri.mid(serial->posicao, serial->tamanhoNoTexto()), QStringLiteral("250%2F1"));
    EXPECT_EQ(gs1::regra(*serial), QStringLiteral("X..20 · caminho da URI Digital Link"));
}

} // namespace
