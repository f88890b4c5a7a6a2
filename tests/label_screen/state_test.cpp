// The screen state that scripted runs write, read from the widgets alone.

#include "LabelScreenState.h"
#include "plant_screen.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Checks the JSON object that labelScreenState builds from a screen: after a box code was read, on
// a newly opened screen, and for a null pointer. The fixture's abrir() gives the screen and
// lerCodigo() feeds it a code, so the read has to come before the state is taken. Apart from the
// flags, the compared values are the texts as displayed, even for numbers and dates.
TEST_F(PlantScreen, EstadoDaTelaComUmaCaixaEncontrada) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001001"));

    const QJsonObject estado = labelScreenState(&t);
    EXPECT_EQ(estado.value("caption").toString(), QStringLiteral("Consulta Etiqueta"));
    EXPECT_EQ(estado.value("edit").toString(), QStringLiteral("25031001001"));
    const QJsonObject caixa = estado.value("box").toObject();
    // The exact count makes an added or dropped field fail here, although just four of them are
    // compared by text.
    EXPECT_EQ(caixa.size(), 17);
    EXPECT_EQ(caixa.value("Produto").toString(), QStringLiteral("100201 - PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(caixa.value(QStringLiteral("Peso Líquido")).toString(), QStringLiteral("24,350"));
    EXPECT_EQ(caixa.value(QStringLiteral("Endereço")).toString(), QStringLiteral("C02-R02-N1"));
    EXPECT_EQ(caixa.value(QStringLiteral("Habilitação")).toString(), QStringLiteral("UE"));
    const QJsonObject status = estado.value("status").toObject();
    EXPECT_TRUE(status.value("visible").toBool());
    EXPECT_EQ(status.value("color").toString(), QStringLiteral("#808080"));
    EXPECT_EQ(status.value("text").toString(), QStringLiteral("Vendida"));
    EXPECT_EQ(estado.value("address").toString(), QStringLiteral("C02-R02-N1"));
    EXPECT_TRUE(estado.value("details_enabled").toBool());

    const QJsonArray historico = estado.value("history").toArray();
    ASSERT_EQ(historico.size(), 3);
    // The newest entry comes first: index 0 has sequence 3 and index 2 has the production. The
    // weight keeps the decimal point of the history text, 24.35 Kg, while the box field above
    // shows 24,350.
    const QJsonObject topo = historico.at(0).toObject();
    EXPECT_EQ(topo.value("seq").toString(), QStringLiteral("3"));
    EXPECT_EQ(topo.value("date").toString(), QStringLiteral("12/03/2025 16:30:00"));
    EXPECT_EQ(topo.value("operation").toString(), QStringLiteral("Faturamento"));
    EXPECT_EQ(topo.value("weight").toString(), QStringLiteral("24.35 Kg"));
    const QJsonArray linhas = topo.value("lines").toArray();
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas.at(3).toString(), QStringLiteral("Pedido Nro: 8001"));
    EXPECT_EQ(historico.at(2).toObject().value("operation").toString(), QStringLiteral("Produção"));
    EXPECT_FALSE(estado.contains("alerts")); // the host adds what the recorders heard and saw
}

TEST_F(PlantScreen, EstadoDeUmaTelaRecemAbertaETelaNenhuma) {
    TelaConsulta& t = abrir();
    const QJsonObject estado = labelScreenState(&t);
    EXPECT_EQ(estado.value("edit").toString(), QString());
    EXPECT_FALSE(estado.value("status").toObject().value("visible").toBool());
    EXPECT_FALSE(estado.value("details_enabled").toBool());
    EXPECT_TRUE(estado.value("history").toArray().isEmpty());
    // The keys may be there before a box is read; what counts is that none of them holds a text
    // yet.
    for (const QJsonValue& v : estado.value("box").toObject())
        EXPECT_TRUE(v.toString().isEmpty());
    EXPECT_TRUE(labelScreenState(nullptr).isEmpty());
}

} // namespace
