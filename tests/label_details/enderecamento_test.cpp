#include "U_ConsultaEtiquetaEnderecamento.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "db/error.h"
#include "db/query.h"
#include "model_check.h"
#include "plant_details.h"
#include "sound/recorder.h"
#include "ui/query_model.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <vector>

namespace {

const QStringList titulos{"Data Entrada", "Data Saída", "Câmara", "Endereço", "Usuário"};
const QString semHistorico = QStringLiteral("Etiqueta sem Histórico de Endereçamento!");

class Enderecamento : public PlantDetails {
protected:
    // Opens the screen for a box as the address link does and returns what the person saw, if anything.
    std::optional<TelaLida> abrir(double caixa) {
        lerProximaTela(&dono);
        abrirHistoricoEnderecamento(&dono, caixa, alerta);
        return lida();
    }

    // A movement of a box; NULL columns as "NULL".
    void movimento(int id, int caixa, const QString& endereco, const QString& camara, const QString& data) {
        exec(QStringLiteral("INSERT INTO KORVA_PCP.ENDERECAMENTO_CAIXA (ID_MOVIMENTO, ID_LOTE_ENTRADA, "
                            "ID_ENDERECAMENTO_CAIXA, ID_CAMARA, DATA, DATA_SAIDA, USUARIO) "
                            "VALUES (%1, %2, %3, %4, TIMESTAMP '%5', NULL, 'ANA.EXPEDICAO')")
                 .arg(id)
                 .arg(caixa)
                 .arg(endereco, camara, data));
    }

    QWidget dono;
    TF_ImpressaoEtiquetasMensagem alerta{&dono};
    sound::Recorder sons;
};

struct CasoEnderecamento {
    const char* caso;
    int caixa;
    std::vector<QStringList> linhas;
};

TEST_F(Enderecamento, ListaOsEnderecosDaCaixaDoMaisAntigo) {
    const CasoEnderecamento casos[] = {
        {"a câmara do endereço quando o registro não tem a sua; o endereço atual da caixa quando o do "
         "registro "
         "não existe mais",
         1001,
         {{"10/03/2025 09:00:00", "11/03/2025 07:00:00", "CÂMARA 01 - RESFRIADOS", "C01-R01-N1",
           "JOAO.CAMARA"},
          {"11/03/2025 07:05:00", "12/03/2025 13:50:00", "CÂMARA 02 - CONGELADOS", "C02-R02-N1",
           "JOAO.CAMARA"}}},
        {"três movimentos; o último ainda sem saída",
         1022,
         {{"09/03/2025 17:00:00", "10/03/2025 06:00:00", "CÂMARA 01 - RESFRIADOS", "C01-R01-N2",
           "JOAO.CAMARA"},
          {"10/03/2025 06:10:00", "11/03/2025 06:00:00", "TÚNEL DE CONGELAMENTO 01", "C03-R01-N1",
           "JOAO.CAMARA"},
          {"11/03/2025 06:05:00", "", "CÂMARA 02 - CONGELADOS", "C02-R01-N2", "JOAO.CAMARA"}}},
        {"um movimento",
         1040,
         {{"09/03/2025 12:00:00", "", "CÂMARA 03 - MIÚDOS", "C04-R01-N1", "LUIZ.MIUDOS"}}},
    };
    for (const CasoEnderecamento& c : casos) {
        SCOPED_TRACE(c.caso);
        recorder().clear();
        const std::optional<TelaLida> tela = abrir(c.caixa);
        ASSERT_TRUE(tela.has_value());
        EXPECT_TRUE(tela->pai);
        EXPECT_EQ(tela->titulo, "Movimentação de Endereçamento");
        EXPECT_EQ(tela->colunas, titulos);
        ASSERT_EQ(tela->linhas.size(), qsizetype(c.linhas.size()));
        for (qsizetype i = 0; i < tela->linhas.size(); ++i)
            EXPECT_EQ(tela->linhas.at(i), c.linhas.at(std::size_t(i)));
        EXPECT_EQ(resultadoLida(), QDialog::Rejected); // closed with Esc
        ASSERT_EQ(recorder().shown().size(), 1);
        EXPECT_EQ(recorder().shown().front().kind, ui::BoxKind::Message);
        EXPECT_EQ(recorder().shown().front().title, "Movimentação de Endereçamento");
        // Destroyed at once.
        EXPECT_TRUE(F_ConsultaEtiquetaEnderecamento.isNull());
        EXPECT_TRUE(dono.findChildren<TF_ConsultaEtiquetaEnderecamento*>().isEmpty());
    }
    EXPECT_TRUE(sons.played().isEmpty());
}

TEST_F(Enderecamento, SemQuemLeiaATelaFechaPeloBotaoSair) {
    QDialog* exibida = nullptr;
    recorder().setObserver([&](const ui::ShownBox&) { exibida = F_ConsultaEtiquetaEnderecamento.data(); });
    abrirHistoricoEnderecamento(&dono, 1022, alerta);
    ASSERT_EQ(recorder().shown().size(), 1);
    EXPECT_EQ(recorder().shown().front().title, "Movimentação de Endereçamento");
    EXPECT_NE(exibida, nullptr);
    EXPECT_TRUE(F_ConsultaEtiquetaEnderecamento.isNull());
}

TEST_F(Enderecamento, CamaraEEnderecoNaFaltaDoProprio) {
    // Box 1003 has no address of its own; address 999 does not exist.
    movimento(9001, 1003, QStringLiteral("999"), QStringLiteral("NULL"),
              QStringLiteral("2025-03-12 00:00:00"));
    movimento(9002, 1003, QStringLiteral("101"), QStringLiteral("5"), QStringLiteral("2025-03-12 08:00:00"));
    movimento(9003, 1003, QStringLiteral("NULL"), QStringLiteral("NULL"),
              QStringLiteral("2025-03-12 09:00:00"));
    const std::optional<TelaLida> tela = abrir(1003);
    ASSERT_TRUE(tela.has_value());
    const std::vector<QStringList> esperadas{
        // Neither the record's address nor the box's: both blank; a date at midnight shows the day alone.
        {"12/03/2025", "", "", "", "ANA.EXPEDICAO"},
        // The record's own room wins over the address's room.
        {"12/03/2025 08:00:00", "", "CÂMARA DE EXPEDIÇÃO", "C01-R01-N1", "ANA.EXPEDICAO"},
        {"12/03/2025 09:00:00", "", "", "", "ANA.EXPEDICAO"},
    };
    ASSERT_EQ(tela->linhas.size(), qsizetype(esperadas.size()));
    for (qsizetype i = 0; i < tela->linhas.size(); ++i)
        EXPECT_EQ(tela->linhas.at(i), esperadas.at(std::size_t(i)));
}

TEST_F(Enderecamento, CaixaNuncaEnderecadaAlertaSemTela) {
    const struct {
        const char* caso;
        int caixa;
    } casos[] = {{"endereço atual, nenhum movimento", 1002},
                 {"sem endereço algum", 1003},
                 {"caixa que não existe", 999999}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        recorder().clear();
        sons.clear();
        alerta.resultado = 0;
        abrirHistoricoEnderecamento(&dono, c.caixa, alerta);
        ASSERT_EQ(recorder().shown().size(), 1); // the alert alone: no screen came up
        const ui::ShownBox& aviso = recorder().shown().front();
        EXPECT_EQ(aviso.kind, ui::BoxKind::Alert);
        EXPECT_EQ(aviso.text, semHistorico);
        EXPECT_EQ(alerta.resultado, TF_ImpressaoEtiquetasMensagem::OK);
        EXPECT_FALSE(alerta.SpeedButton1()->isHidden());
        EXPECT_TRUE(alerta.SpeedButton2()->isHidden());
        EXPECT_TRUE(alerta.SpeedButton3()->isHidden());
        EXPECT_EQ(sons.played().size(), 1); // the alert's error sound
        EXPECT_TRUE(F_ConsultaEtiquetaEnderecamento.isNull());
        EXPECT_TRUE(dono.findChildren<TF_ConsultaEtiquetaEnderecamento*>().isEmpty());
    }
}

TEST_F(Enderecamento, ErroDoBancoPassaAoChamadorEDestroiATela) {
    dropTable(QStringLiteral("KORVA_PCP.ENDERECAMENTO_CAIXA"));
    EXPECT_THROW(abrirHistoricoEnderecamento(&dono, 1001, alerta), db::Error);
    EXPECT_TRUE(recorder().shown().isEmpty());
    EXPECT_TRUE(F_ConsultaEtiquetaEnderecamento.isNull());
    EXPECT_TRUE(dono.findChildren<TF_ConsultaEtiquetaEnderecamento*>().isEmpty());
}

TEST_F(Enderecamento, GradeSomenteLeituraNoEstiloWindowsStandard) {
    TF_ConsultaEtiquetaEnderecamento tela(&dono);
    EXPECT_EQ(tela.objectName(), "F_ConsultaEtiquetaEnderecamento");
    EXPECT_EQ(tela.windowTitle(), "Movimentação de Endereçamento");
    EXPECT_EQ(tela.Q_Enderecamento()->objectName(), "Q_Enderecamento");
    EXPECT_EQ(tela.Q_Enderecamento()->databaseName(), "data_base");
    EXPECT_EQ(tela.dsEnderecamento()->objectName(), "dsEnderecamento");
    QTableView& grade = *tela.cxGrid1();
    EXPECT_EQ(grade.objectName(), "cxGrid1");
    EXPECT_EQ(grade.model(), tela.dsEnderecamento());
    EXPECT_EQ(grade.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grade.horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
    const ModelCheck verificadorLocal(tela.dsEnderecamento());
    tela.Q_Enderecamento()->setFloat(QStringLiteral("id_lote_entrada"), 1022);
    tela.Q_Enderecamento()->open();
    while (tela.dsEnderecamento()->canFetchMore({}))
        tela.dsEnderecamento()->fetchMore({});
    EXPECT_EQ(tela.dsEnderecamento()->rowCount(), 3);
    ASSERT_EQ(grade.model()->columnCount(), 5);
    for (int c = 0; c < grade.model()->columnCount(); ++c) {
        EXPECT_FALSE(grade.isColumnHidden(c));
        // Sized to fit: each column as wide as its texts, the address taking the rest of the width.
        EXPECT_EQ(grade.horizontalHeader()->sectionResizeMode(c),
                  c == 3 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    grade.ensurePolished();
    EXPECT_EQ(grade.font().family(), "Tahoma");
    EXPECT_EQ(grade.font().pixelSize(), 11);
    EXPECT_TRUE(grade.alternatingRowColors());
    EXPECT_EQ(grade.palette().color(QPalette::AlternateBase), QColor(0xF1, 0xF0, 0xED));
    EXPECT_EQ(grade.palette().color(QPalette::Highlight), QColor(0x0A, 0x24, 0x6A));
    EXPECT_EQ(grade.palette().color(QPalette::HighlightedText), QColor(0xFF, 0xFF, 0xFF));
}

} // namespace
