// The label query's reader without its screen: one read in, one whole result out, on each engine.

#include "ConsultasLeitura.h"
#include "LeitorEtiqueta.h"
#include "db/query.h"
#include "plant_screen.h"

#include <QDateTime>

namespace {

using leitura::Aviso;
using leitura::Desfecho;
using leitura::Origem;

const QString invalido = QStringLiteral("Código de barra inválido !");
const QString naoLocalizada = QStringLiteral("Caixa não localizada !");
const QChar gs(0x1D);

class Leitor : public PlantScreen {
protected:
    void SetUp() override {
        PlantScreen::SetUp();
        definirEmpresa(1);
        m_leitor.definirAiCaixa(QStringLiteral("21"));
    }
    leitura::Resultado ler(const QString& texto, Origem origem = Origem::Digitada, int instante = 0) {
        return m_leitor.ler({texto, origem, QDateTime(QDate(2026, 12, 16), QTime(6, 0)),
                             std::chrono::milliseconds(instante)});
    }
    LeitorEtiqueta m_leitor;
};

struct Caso {
    const char* nome;
    QString texto;
    Origem origem;
    Desfecho desfecho;
    QString caixa;  // the box found, empty when none
    QString status; // the log's status: the box's status or what the operator was told
    Aviso aviso;
    QString som;      // "ok" or "alert" for a box found
    std::int64_t cor; // -1 without a box
};

class Desfechos : public Leitor, public ::testing::WithParamInterface<Caso> {};

TEST_P(Desfechos, UmaLeituraDaUmResultadoInteiro) {
    const Caso& c = GetParam();
    const leitura::Resultado r = ler(c.texto, c.origem);

    EXPECT_TRUE(r.exibir);
    EXPECT_EQ(r.desfecho, c.desfecho);
    EXPECT_FALSE(r.erro);
    EXPECT_EQ(r.encontrada(), !c.caixa.isEmpty());
    EXPECT_EQ(r.caixa.valor(0, u"NUMERO_CAIXA").asText(), c.caixa);
    EXPECT_EQ(r.historico.vazia(), c.caixa.isEmpty());
    EXPECT_EQ(r.aviso, c.aviso);
    EXPECT_EQ(r.som, c.som);
    EXPECT_EQ(r.cor, c.cor);
    if (!c.caixa.isEmpty()) {
        EXPECT_EQ(r.edit, std::optional<QString>(c.caixa));
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.mensagem.isEmpty());
    } else {
        EXPECT_TRUE(r.status.isEmpty());
        EXPECT_TRUE(r.endereco.isEmpty());
        EXPECT_TRUE(r.conferencia.isEmpty());
    }
    ASSERT_TRUE(r.entrada);
    EXPECT_EQ(r.entrada->desfecho, c.desfecho);
    EXPECT_EQ(r.entrada->origem, c.origem);
    EXPECT_EQ(r.entrada->status, c.status);
    EXPECT_EQ(r.entrada->hora, QDateTime(QDate(2026, 12, 16), QTime(6, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Leituras, Desfechos,
    ::testing::Values(
        Caso{"produzida_desbloqueada", "25031001060", Origem::Digitada, Desfecho::Localizada, "25031001060",
             "Desbloqueada", Aviso::Nenhum, "ok", 0},
        Caso{"bloqueada", "25031001061", Origem::Porta, Desfecho::Localizada, "25031001061", "Bloqueada",
             Aviso::Nenhum, "alert", 1},
        Caso{"vendida_etiqueta44", "10020110032500012503100100110100243509052501", Origem::Porta,
             Desfecho::Localizada, "25031001001", "Vendida", Aviso::Nenhum, "ok", 2},
        Caso{"nao_localizada", "99999999999", Origem::Digitada, Desfecho::NaoLocalizada, "", naoLocalizada,
             Aviso::Alerta, "", -1},
        Caso{"curta_demais", "000025031001", Origem::Digitada, Desfecho::Invalida, "", invalido,
             Aviso::Alerta, "", -1},
        Caso{"sem_layout_digitado", "12345", Origem::Digitada, Desfecho::NaoLocalizada, "", naoLocalizada,
             Aviso::Alerta, "", -1},
        Caso{"sem_layout_do_leitor", "12345", Origem::Porta, Desfecho::SemLayout, "",
             "Códio de Barras não parametrizado!", Aviso::Informacao, "", -1},
        Caso{"gs1_impresso", "(01)17891234100204(3103)024350(13)250310(17)250509(10)200(21)25031001001",
             Origem::Digitada, Desfecho::Localizada, "25031001001", "Vendida", Aviso::Nenhum, "ok", 2},
        Caso{"gs1_sem_serial", "(01)17891234100204(10)200", Origem::Porta, Desfecho::Invalida, "", invalido,
             Aviso::Alerta, "", -1},
        // Digits of other scripts look alike on a label but are no number of the plant's.
        Caso{"digitos_arabes", QString::fromUtf8("٢٥٠٣١٠٠١٠٠١"), Origem::Digitada, Desfecho::Invalida, "",
             invalido, Aviso::Alerta, "", -1},
        Caso{"digitos_largos", QString::fromUtf8("２５０３１００１００１"), Origem::Porta, Desfecho::Invalida,
             "", invalido, Aviso::Alerta, "", -1},
        Caso{"um_digito_arabe_no_meio", QString::fromUtf8("25031٠01001"), Origem::Digitada,
             Desfecho::Invalida, "", invalido, Aviso::Alerta, "", -1}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(Leitor, UmaEtiquetaGs1DiferenteDoCadastroTrazAsDiferencas) {
    const leitura::Resultado r =
        ler("]C101178912341002043103024351132503101010" + QString("0") + gs + "2125031001001");
    ASSERT_EQ(r.desfecho, Desfecho::Localizada);
    EXPECT_TRUE(r.conferencia.startsWith(QStringLiteral("⚠ ATENÇÃO: ETIQUETA DIFERE DO CADASTRO\n")))
        << r.conferencia.toStdString();
    EXPECT_FALSE(r.fatos.diferencas.empty());
}

TEST_F(Leitor, UmErroDoBancoDeixaOResultadoVazioComOErro) {
    dropTable(QStringLiteral("KORVA_PCP.ITEM_TABELA_PCP")); // the box query joins it
    const leitura::Resultado r = ler(QStringLiteral("25031001061"), Origem::Porta);
    EXPECT_EQ(r.desfecho, Desfecho::Erro);
    ASSERT_TRUE(r.erro);
    EXPECT_TRUE(r.caixa.vazia());
    EXPECT_TRUE(r.historico.vazia());
    EXPECT_TRUE(r.status.isEmpty());
    EXPECT_EQ(r.cor, -1);
    EXPECT_EQ(r.aviso, Aviso::Nenhum);
    EXPECT_TRUE(r.som.isEmpty());
    EXPECT_EQ(r.fatos.resultado, LeituraCodigo::Resultado::Erro);
    ASSERT_TRUE(r.entrada);
    EXPECT_EQ(r.entrada->desfecho, Desfecho::Erro);
    EXPECT_EQ(r.entrada->status, QStringLiteral("ORA-00942"));
    EXPECT_TRUE(r.decodificada); // the port is purged all the same
}

TEST_F(Leitor, UmaOperacaoSemDataNuncaEMaisNovaQueAsDatadas) {
    // Box 1061 blocked after its production; its production now has no label date.
    exec(QStringLiteral(
        "UPDATE KORVA_PCP.LOTE_ENTRADA SET DATA_ETIQUETA = NULL WHERE ID_LOTE_ENTRADA = 1061"));
    const leitura::Resultado r = ler(QStringLiteral("25031001061"));
    ASSERT_EQ(r.desfecho, Desfecho::Localizada);
    ASSERT_EQ(r.historico.tamanho(), 2);
    EXPECT_EQ(r.historico.valor(0, u"OPERACAO").asText(), QStringLiteral("Produção Bloqueada"));
    EXPECT_EQ(r.historico.valor(1, u"OPERACAO").asText(), QStringLiteral("Produção"));
    EXPECT_TRUE(r.historico.valor(1, u"DATA_OPERACAO").isNull());
    EXPECT_EQ(r.historico.valor(1, u"SEQUENCIA_OPERACAO").asInteger(), 1);
    EXPECT_EQ(r.status, QStringLiteral("Bloqueada"));
    EXPECT_EQ(r.cor, 1);
    EXPECT_EQ(r.situacao, leitura::SituacaoCaixa::Bloqueada);
    EXPECT_EQ(r.som, QStringLiteral("alert"));
}

// Several layouts for one length: the lowest id reads, on every engine and whatever the rows' order, and
// the facts say which one and that others exist.
TEST_F(Leitor, DoisLayoutsDoMesmoTamanhoLeemPeloDeMenorId) {
    exec(QStringLiteral(
        "INSERT INTO KORVA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, CAMPO_CHAVE, DESCRICAO) "
        "VALUES (90, 11, 'OUTRO');"
        "INSERT INTO KORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
        "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS, DESCRICAO) VALUES "
        "(9, 90, 'NUMERO_CAIXA', 1, 10, 'OUTRO');"
        "INSERT INTO KORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
        "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS, DESCRICAO) VALUES "
        "(39, 3, 'NUMERO_CAIXA', 2, 10, 'SEGUNDO ITEM');"
        // An ordinary update moves the layout's rows on a server's disk.
        "UPDATE KORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS SET DESCRICAO = 'Número' "
        "WHERE ID_ITEM_PARAMETRO_CODIGO_BARRAS = 31"));
    for (int vez = 0; vez < 2; ++vez) {
        const leitura::Resultado r = ler(QStringLiteral("25031001001"));
        ASSERT_EQ(r.desfecho, Desfecho::Localizada) << vez;
        EXPECT_EQ(r.fatos.numeroCaixa, QStringLiteral("25031001001"));
        EXPECT_EQ(r.fatos.layout, 3);
        EXPECT_EQ(r.fatos.itemNumeroCaixa.posicao, 1);
        EXPECT_EQ(r.fatos.itemNumeroCaixa.digitos, 11);
        EXPECT_EQ(r.fatos.outrosLayouts, QList<std::int64_t>{90});
        EXPECT_EQ(r.fatos.outrosItensNumero, 1);
    }
}

TEST_F(Leitor, AJanelaDeDuplicadosSeguraSoOPacoteRepetidoDoLeitor) {
    m_leitor.janelaDuplicados().definirJanela(std::chrono::milliseconds(800));
    EXPECT_TRUE(ler(QStringLiteral("25031001061"), Origem::Porta, 0).exibir);
    const leitura::Resultado repetido = ler(QStringLiteral("25031001061"), Origem::Porta, 799);
    EXPECT_FALSE(repetido.exibir);
    EXPECT_EQ(repetido.desfecho, Desfecho::Duplicada);
    ASSERT_TRUE(repetido.entrada);
    EXPECT_EQ(repetido.entrada->desfecho, Desfecho::Duplicada);
    EXPECT_TRUE(repetido.som.isEmpty());
    EXPECT_EQ(ler(QStringLiteral("25031001061"), Origem::Digitada, 800).desfecho, Desfecho::Localizada);
    EXPECT_EQ(ler(QStringLiteral("25031001061"), Origem::Porta, 800).desfecho, Desfecho::Localizada);
}

TEST_F(Leitor, UmTextoEmBrancoDigitadoNaoELeitura) {
    const leitura::Resultado r = ler(QStringLiteral("   "));
    EXPECT_FALSE(r.exibir);
    EXPECT_FALSE(r.entrada);
}

TEST_F(Leitor, LocalizarNaoELeitura) {
    const leitura::Resultado achou = m_leitor.localizar(QStringLiteral(" 25031001061 "));
    EXPECT_TRUE(achou.encontrada());
    EXPECT_FALSE(achou.entrada);
    EXPECT_TRUE(achou.som.isEmpty());
    EXPECT_FALSE(achou.edit);
    const leitura::Resultado nada = m_leitor.localizar(QString());
    EXPECT_FALSE(nada.encontrada());
    EXPECT_EQ(nada.aviso, Aviso::Nenhum);
}

} // namespace
