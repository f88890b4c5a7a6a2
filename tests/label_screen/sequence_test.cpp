// One read, one result: whatever was read before, the screen after a read shows what that read alone
// shows on a fresh screen, and a read that fails leaves it empty of box data.

#include "../support/param_name.h"
#include "LabelScreenState.h"
#include "plant_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

struct Passo {
    const char* nome;
    QString texto;
    bool porta; // delivered by the scanner, else typed and Enter
};

// Box 1002 weighs more than the plant's Oracle can hold: its read fails with a database error.
const QString pesoImpossivel =
    QStringLiteral("UPDATE KORVA_PCP.LOTE_ENTRADA SET PESO = 1e308, TARA_TOTAL = 1e308 "
                   "WHERE NUMERO_CAIXA = '25031001002'");

const Passo passos[] = {
    {"verde", QStringLiteral("25031001060"), false},
    {"vermelha_do_leitor", QStringLiteral("25031001061"), true},
    {"cinza_etiqueta44", QStringLiteral("10020110032500012503100100110100243509052501"), false},
    {"nao_localizada", QStringLiteral("99999999999"), false},
    {"invalida", QStringLiteral("000025031001"), false},
    {"sem_layout_do_leitor", QStringLiteral("12345"), true},
    {"gs1_diferente", QStringLiteral("(01)17891234100204(3103)024351(10)100(21)25031001001"), false},
    {"gs1_sem_serial", QStringLiteral("(01)17891234100204(10)200"), false},
    {"erro_do_banco", QStringLiteral("25031001002"), false},
};
constexpr int quantos = int(std::size(passos));

class Sequencia : public PlantScreen {
protected:
    void ler(const Passo& p) {
        if (p.porta) {
            tela().ComDataPacket2Packet(p.texto);
        } else {
            digitar(p.texto);
            enter();
        }
    }
    // What a person sees of the read; the log and what was told are the session's, not the screen's.
    QJsonObject estado(const Passo& p) {
        QJsonObject s = labelScreenState(&tela());
        s.remove(QStringLiteral("log"));
        // A scanned code that is not cut leaves the edit as the Parts say: as it was.
        if (p.porta)
            s.remove(QStringLiteral("edit"));
        return s;
    }
};

TEST_F(Sequencia, ATelaDepoisDeCadaLeituraEADaLeituraSozinha) {
    exec(pesoImpossivel);
    QJsonObject sozinha[quantos];
    QJsonObject vazia;
    for (int i = 0; i < quantos; ++i) {
        abrir();
        vazia = labelScreenState(&tela());
        ler(passos[i]);
        sozinha[i] = estado(passos[i]);
        fechar();
    }
    EXPECT_EQ(sozinha[0].value("status").toObject().value("word").toString(), QStringLiteral("OK"));
    EXPECT_EQ(sozinha[1].value("status").toObject().value("word").toString(), QStringLiteral("PARE"));
    EXPECT_TRUE(sozinha[6].value("label_check").toObject().value("visible").toBool());
    EXPECT_EQ(sozinha[0].value("focus").toString(), QStringLiteral("edtCodBar"));
    EXPECT_EQ(sozinha[quantos - 1].value("reading").toObject().value("outcome").toString(),
              QStringLiteral("error"));
    // A read that fails shows no box data at all.
    const QJsonObject falha = sozinha[quantos - 1];
    for (const char* chave : {"box", "status", "address", "details_enabled", "history", "label_check"})
        EXPECT_EQ(falha.value(QLatin1String(chave)), vazia.value(QLatin1String(chave))) << chave;

    // Every ordered pair of reads, one after the other on one screen.
    abrir();
    int anterior = -1;
    for (int i = 0; i < quantos; ++i) {
        for (int j = 0; j < quantos; ++j) {
            for (int k : {i, j}) {
                ler(passos[k]);
                const QJsonObject agora = estado(passos[k]);
                EXPECT_EQ(agora, sozinha[k]) << passos[k].nome << " after "
                                             << (anterior < 0 ? "nothing" : passos[anterior].nome) << "\n"
                                             << QJsonDocument(agora).toJson().toStdString();
                anterior = k;
            }
        }
    }
}

// A database error in any step of a read, after a box was shown: the screen is left empty of box data.
class FalhaEmCadaPasso : public Sequencia, public ::testing::WithParamInterface<const char*> {};

TEST_P(FalhaEmCadaPasso, DeixaATelaSemDadosDeCaixa) {
    TelaConsulta& t = abrir();
    const QJsonObject vazia = labelScreenState(&t);
    digitar(QStringLiteral("25031001061"));
    enter();
    ASSERT_TRUE(t.B_DetalhesEtiqueta()->isEnabled());
    dropTable(QString::fromUtf8(GetParam()));
    digitar(QStringLiteral("25031001060"));
    enter();
    const QJsonObject agora = labelScreenState(&t);
    for (const char* chave : {"box", "status", "address", "details_enabled", "history", "label_check"})
        EXPECT_EQ(agora.value(QLatin1String(chave)), vazia.value(QLatin1String(chave))) << chave;
    ASSERT_FALSE(t.registroLeituras().entradas().empty());
    const leitura::Entrada& ultima = t.registroLeituras().entradas().front();
    EXPECT_EQ(ultima.desfecho, leitura::Desfecho::Erro);
    EXPECT_EQ(ultima.status, QStringLiteral("ORA-00942"));
    EXPECT_EQ(sons(), QStringList{"alert"}); // the failed read plays nothing
}

INSTANTIATE_TEST_SUITE_P(Passos, FalhaEmCadaPasso,
                         ::testing::Values("KORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS",
                                           "KORVA_PCP.PARAMETRO_NUMERO_ETIQUETA", "KORVA_PEC.DESTINO_ABATE",
                                           "KORVA_PCP.HIST_BLOQUEIO_LOTE_ENTRADA"),
                         [](const auto& tested) { return paramName(tested.param); });

} // namespace
