#include "U_ConsultaEtiquetaDetalhe.h"
#include "db/error.h"
#include "db/query.h"
#include "model_check.h"
#include "plant_details.h"
#include "ui/query_model.h"

#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QWidget>
#include <limits>
#include <vector>

namespace {

const QStringList titulos{"Data Abate", "Lote/Recepção", "Procedência", "Peso"};
const QString semDetalhes = QStringLiteral("Etiqueta informada não possui detalhes!");

class Detalhe : public PlantDetails {
protected:
    // Opens the screen for a box as the label query does and returns what the person saw, if anything.
    std::optional<TelaLida> exibir(double caixa, double dataAbate) {
        TF_ConsultaEtiquetaDetalhe tela;
        const ModelCheck verificador(tela.DS_LoteEntradaDetalhe());
        lerProximaTela();
        tela.exibirDetalhes(caixa, dataAbate);
        EXPECT_FALSE(tela.isVisible());
        return lida();
    }

    void pesarQuarto1020(const QString& peso) {
        exec(QStringLiteral("UPDATE KORVA_PEC.PESAGEM_DESOSSA SET PESO = %1 WHERE ID_LOTE_ENTRADA = 1020")
                 .arg(peso));
    }
};

struct CasoDetalhe {
    const char* caso;
    double caixa;
    double dataAbate; // the box row's DATA_PRODUCAO
    std::vector<QStringList> linhas;
};

TEST_F(Detalhe, MostraDeOndeVeioACarne) {
    const CasoDetalhe casos[] = {
        {"carne com osso: o lote da carcaça do quarto, pesado na desossa",
         1020,
         dia(2025, 3, 9),
         {{"09/03/2025", "12", "FAZENDA SANTA FÉ - Dourados/MS", "98,100"}}},
        {"carne sem osso com desossa própria: os quartos comprados, com e sem SIF",
         1001,
         dia(2025, 3, 10),
         {{"07/03/2025", "5001", "501 - Frigorífico Boi Gordo Ltda - SIF: 1234", "100,900"},
          {"07/03/2025", "5002", "502 - Comercial de Carnes Pantanal Ltda", "95,500"}}},
        // Six boxes of the day bring quarter 1020's weighing each; the hour of the date does not count.
        {"carne sem osso sem desossa própria: os lotes de todas as caixas impressas no dia",
         1002,
         dia(2025, 3, 10, 14, 30),
         {{"09/03/2025", "12", "FAZENDA SANTA FÉ - Dourados/MS", "588,600"}}},
        {"miúdos: os lotes do dia da produção com pesagem de carcaça, cada um com o peso da caixa",
         1040,
         dia(2025, 3, 9),
         {{"09/03/2025", "12", "FAZENDA SANTA FÉ - Dourados/MS", "10,000"},
          {"09/03/2025", "13", "SÍTIO SÃO BENEDITO", "10,000"}}},
    };
    for (const CasoDetalhe& c : casos) {
        SCOPED_TRACE(c.caso);
        recorder().clear();
        const std::optional<TelaLida> tela = exibir(c.caixa, c.dataAbate);
        ASSERT_TRUE(tela.has_value());
        EXPECT_EQ(tela->titulo, "Detalhes Rastreabilidade");
        EXPECT_EQ(tela->colunas, titulos);
        ASSERT_EQ(tela->linhas.size(), qsizetype(c.linhas.size()));
        for (qsizetype i = 0; i < tela->linhas.size(); ++i)
            EXPECT_EQ(tela->linhas.at(i), c.linhas.at(std::size_t(i)));
        EXPECT_EQ(resultadoLida(), QDialog::Rejected); // closed with Esc
        ASSERT_EQ(recorder().shown().size(), 1);
        EXPECT_EQ(recorder().shown().front().kind, ui::BoxKind::Message);
        EXPECT_EQ(recorder().shown().front().title, "Detalhes Rastreabilidade");
    }
}

TEST_F(Detalhe, SemLinhasAvisaENaoMostraATela) {
    const struct {
        const char* caso;
        double caixa;
        double dataAbate;
    } casos[] = {
        {"caixa recebida: nada por trás dela", 1072, dia(2025, 3, 3)},
        {"carne sem osso sem desossa própria, num dia sem caixas", 1002, dia(2025, 3, 11)},
        {"caixa que não existe, num dia sem caixas", 999999, dia(2025, 3, 11)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        recorder().clear();
        EXPECT_FALSE(exibir(c.caixa, c.dataAbate).has_value());
        ASSERT_EQ(recorder().shown().size(), 1);
        const ui::ShownBox& aviso = recorder().shown().front();
        EXPECT_EQ(aviso.kind, ui::BoxKind::Message);
        EXPECT_EQ(aviso.icon, QMessageBox::Warning);
        EXPECT_EQ(aviso.text, semDetalhes);
    }
}

TEST_F(Detalhe, PesoComMilharesETresDecimais) {
    const struct {
        const char* peso;
        const char* exibido;
    } casos[] = {
        {"1234.5", "1.234,500"}, {"1234567.891", "1.234.567,891"}, {"0.25", "0,250"}, {"0", "0,000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.peso);
        pesarQuarto1020(QLatin1String(c.peso));
        const std::optional<TelaLida> tela = exibir(1020, dia(2025, 3, 9));
        ASSERT_TRUE(tela.has_value());
        ASSERT_EQ(tela->linhas.size(), 1);
        EXPECT_EQ(tela->linhas.front().at(3), QLatin1String(c.exibido));
    }
}

TEST_F(Detalhe, DataSemHoraELoteComoNumero) {
    TF_ConsultaEtiquetaDetalhe tela;
    lerProximaTela();
    tela.exibirDetalhes(1020, dia(2025, 3, 9, 23, 59));
    db::Query& query = *tela.Q_LoteEntradaDetalhe();
    EXPECT_EQ(query.paramByName(QStringLiteral("data_abate")).value, db::Value::dateTime(dia(2025, 3, 9)));
    EXPECT_EQ(query.paramByName(QStringLiteral("id_lote_entrada")).value, db::Value::floating(1020));
    ASSERT_TRUE(lida().has_value());
    EXPECT_EQ(lida()->linhas.size(), 1);
}

TEST_F(Detalhe, OutrasColunasDaConsultaFicamOcultas) {
    TF_ConsultaEtiquetaDetalhe tela;
    const ModelCheck verificador(tela.DS_LoteEntradaDetalhe());
    tela.Q_LoteEntradaDetalhe()->setSqlText(
        QStringLiteral("select la.data DATA_ABATE, 'interno' ID_INTERNO, la.sequencia LOTE_RECEPCAO, "
                       "'FAZENDA' PROCEDENCIA, 7.5 PESO from korva_pec.lote_abate la "
                       "where la.id_lote_abate = :id_lote_entrada and la.data = :data_abate"));
    lerProximaTela();
    tela.exibirDetalhes(301, dia(2025, 3, 9));
    ASSERT_TRUE(lida().has_value());
    EXPECT_EQ(lida()->colunas, titulos);
    EXPECT_EQ(lida()->linhas.front(), (QStringList{"09/03/2025", "12", "FAZENDA", "7,500"}));
    EXPECT_TRUE(tela.cxGridPrincipal()->isColumnHidden(1));
}

TEST_F(Detalhe, GradeSomenteLeituraNoEstiloWindowsStandard) {
    TF_ConsultaEtiquetaDetalhe tela;
    EXPECT_EQ(tela.objectName(), "F_ConsultaEtiquetaDetalhe");
    EXPECT_EQ(tela.windowTitle(), "Detalhes Rastreabilidade");
    EXPECT_EQ(tela.Q_LoteEntradaDetalhe()->objectName(), "Q_LoteEntradaDetalhe");
    EXPECT_EQ(tela.Q_LoteEntradaDetalhe()->databaseName(), "Data_Base");
    EXPECT_EQ(tela.DS_LoteEntradaDetalhe()->objectName(), "DS_LoteEntradaDetalhe");
    QTableView& grade = *tela.cxGridPrincipal();
    EXPECT_EQ(grade.objectName(), "cxGridPrincipal");
    EXPECT_EQ(grade.model(), tela.DS_LoteEntradaDetalhe());
    EXPECT_EQ(grade.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grade.horizontalHeader()->defaultAlignment(), Qt::AlignCenter);

    lerProximaTela();
    tela.exibirDetalhes(1001, dia(2025, 3, 10));
    grade.ensurePolished();
    EXPECT_EQ(grade.font().family(), "Tahoma");
    EXPECT_EQ(grade.font().pixelSize(), 13);
    EXPECT_TRUE(grade.alternatingRowColors());
    EXPECT_EQ(grade.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(grade.palette().color(QPalette::AlternateBase), QColor(0xF1, 0xF0, 0xED));
    EXPECT_EQ(grade.palette().color(QPalette::Highlight), QColor(0x0A, 0x24, 0x6A));
    EXPECT_EQ(grade.palette().color(QPalette::HighlightedText), QColor(0xFF, 0xFF, 0xFF));
    ASSERT_EQ(grade.model()->columnCount(), 4);
    // Sized to fit: each column as wide as its texts, the provenance taking the rest of the width.
    for (int c = 0; c < grade.model()->columnCount(); ++c)
        EXPECT_EQ(grade.horizontalHeader()->sectionResizeMode(c),
                  c == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);

    tela.resize(640, 300);
    const QImage cabecalho = grade.horizontalHeader()->grab().toImage();
    ASSERT_FALSE(cabecalho.isNull());
    EXPECT_EQ(QColor(cabecalho.pixel(4, 4)), QColor(0xDE, 0xDE, 0xBC));
}

TEST_F(Detalhe, DataOuCaixaQueNaoSaoNumeroDaoErroClaro) {
    TF_ConsultaEtiquetaDetalhe tela;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(tela.exibirDetalhes(1020, nan), std::invalid_argument);
    EXPECT_THROW(tela.exibirDetalhes(nan, dia(2025, 3, 9)), std::invalid_argument);
    EXPECT_THROW(tela.exibirDetalhes(1020, inf), std::invalid_argument);
    EXPECT_TRUE(recorder().shown().isEmpty());
}

// The Details step of the label query, from making the screen to releasing it.
class AberturaDetalhes : public PlantDetails {
protected:
    QWidget dono;
};

TEST_F(AberturaDetalhes, MostraComODonoELiberaDepois) {
    QDialog* exibida = nullptr;
    recorder().pushDialogAnswer([&](QDialog& tela) {
        exibida = &tela;
        EXPECT_EQ(F_ConsultaEtiquetaDetalhe.data(), &tela);
        EXPECT_EQ(tela.parentWidget(), &dono);
        EXPECT_EQ(lerTela(tela).linhas.size(), 1);
        tela.reject();
    });
    exibirDetalhesEtiqueta(&dono, 1020, dia(2025, 3, 9));
    ASSERT_NE(exibida, nullptr);
    // A deferred release: the screen goes when the event loop next runs.
    EXPECT_EQ(F_ConsultaEtiquetaDetalhe.data(), exibida);
    runDeferredDeletes();
    EXPECT_TRUE(F_ConsultaEtiquetaDetalhe.isNull());
    EXPECT_TRUE(dono.findChildren<QDialog*>().isEmpty());
}

TEST_F(AberturaDetalhes, SemDetalhesAvisaELibera) {
    exibirDetalhesEtiqueta(&dono, 1072, dia(2025, 3, 3));
    ASSERT_EQ(recorder().shown().size(), 1);
    EXPECT_EQ(recorder().shown().front().text, semDetalhes);
    EXPECT_FALSE(F_ConsultaEtiquetaDetalhe.isNull());
    EXPECT_FALSE(F_ConsultaEtiquetaDetalhe->isVisible());
    runDeferredDeletes();
    EXPECT_TRUE(F_ConsultaEtiquetaDetalhe.isNull());
}

TEST_F(AberturaDetalhes, ErroDoBancoPassaAoChamadorELiberaATela) {
    dropTable(QStringLiteral("KORVA_PEC.PESAGEM_DESOSSA"));
    EXPECT_THROW(exibirDetalhesEtiqueta(&dono, 1020, dia(2025, 3, 9)), db::Error);
    EXPECT_TRUE(recorder().shown().isEmpty());
    runDeferredDeletes();
    EXPECT_TRUE(F_ConsultaEtiquetaDetalhe.isNull());
    EXPECT_TRUE(dono.findChildren<QDialog*>().isEmpty());
}

TEST_F(AberturaDetalhes, SemQuemLeiaATelaFechaPeloBotaoSair) {
    exibirDetalhesEtiqueta(&dono, 1001, dia(2025, 3, 10));
    ASSERT_EQ(recorder().shown().size(), 1);
    EXPECT_EQ(recorder().shown().front().title, "Detalhes Rastreabilidade");
    ASSERT_FALSE(F_ConsultaEtiquetaDetalhe.isNull());
    EXPECT_FALSE(F_ConsultaEtiquetaDetalhe->isVisible());
    EXPECT_EQ(F_ConsultaEtiquetaDetalhe->result(), QDialog::Rejected);
    runDeferredDeletes();
    EXPECT_TRUE(F_ConsultaEtiquetaDetalhe.isNull());
}

TEST_F(AberturaDetalhes, SemDono) {
    lerProximaTela();
    exibirDetalhesEtiqueta(nullptr, 1040, dia(2025, 3, 9));
    ASSERT_TRUE(lida().has_value());
    EXPECT_EQ(lida()->linhas.size(), 2);
    runDeferredDeletes();
    EXPECT_TRUE(F_ConsultaEtiquetaDetalhe.isNull());
}

} // namespace
