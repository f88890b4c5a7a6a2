// The screens fit the operator's screen: run at 1024x768 and 1920x1080, at scale 1 and 1.5 (CTest runs
// this program once for each), in each of the host's languages, with the longest texts the demo plant
// holds. No caption, status word, heading, cell or button is cut, nothing sits outside its window, and
// the window starts within the screen's available area.
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "LeitorEtiqueta.h"
#include "RegistroLeituras.h"
#include "U_ConsultaEtiquetaDetalhe.h"
#include "U_ConsultaEtiquetaEnderecamento.h"
#include "U_Erro.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "U_RegistroLeituras.h"
#include "i18n/translations.h"
#include "plant_screen.h"
#include "text_fit.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

struct Idioma {
    const char* nome;
    const char* locale;
};
constexpr Idioma idiomas[] = {{"Portuguese", "pt_BR"}, {"Spanish", "es_ES"}, {"English", "en_US"}};

// The window as the operator has it, in one language: every text in place and the window on the screen.
void confere(QWidget& janela, const char* idioma) {
    // Wrapped texts settle their height over a few layout passes.
    for (int passo = 0; passo < 3; ++passo)
        QApplication::processEvents();
    const QList<textfit::Cut> cortes = textfit::cutTexts(janela);
    EXPECT_TRUE(cortes.isEmpty()) << idioma << ", " << qPrintable(janela.objectName()) << " of "
                                  << janela.width() << "x" << janela.height() << ":\n"
                                  << qPrintable(textfit::describe(cortes));
    const QStringList fora = textfit::outside(janela);
    EXPECT_TRUE(fora.isEmpty()) << idioma << ", " << qPrintable(janela.objectName()) << ": "
                                << qPrintable(fora.join(u'\n'));
}

class Encaixe : public PlantScreen {
protected:
    void emCadaIdioma(const std::function<void(const char*)>& passo) {
        for (const Idioma& idioma : idiomas) {
            SCOPED_TRACE(idioma.nome);
            i18n::Translations traducoes(QStringLiteral(":/i18n"), QStringLiteral("consultaetiqueta"));
            traducoes.apply(QLocale(QString::fromLatin1(idioma.locale)));
            QApplication::processEvents();
            passo(idioma.nome);
        }
    }
};

TEST_F(Encaixe, TheLabelScreenShowsEveryTextWhole) {
    TelaConsulta& t = abrir();
    const QRect disponivel = t.screen()->availableGeometry();
    EXPECT_TRUE(disponivel.contains(t.frameGeometry())) << disponivel.width() << "x" << disponivel.height();
    // A larger screen gives the history and the details more room.
    if (disponivel.width() >= 1500) {
        EXPECT_GT(t.width(), 990);
    }
    emCadaIdioma([&](const char* idioma) {
        // A quarter with eight reasons ("Quarto Desclassificado"), a 44-character label of a sold box, a
        // blocked box, a GS1 label that differs from the box (the warning banner).
        for (const char* codigo : {"25031001021", "10020110032500012503100100110100243509052501",
                                   "25031001061", "(01)17891234100204(3103)024351(10)100(21)25031001001"}) {
            SCOPED_TRACE(codigo);
            digitar(QString::fromLatin1(codigo));
            enter();
            confere(t, idioma);
        }
    });
}

TEST_F(Encaixe, DetailsAndTheAddressHistoryShowEveryColumnWhole) {
    TelaConsulta& t = abrir();
    digitar(QStringLiteral("25031001001"));
    enter();
    const double id = t.resultado().caixa.valor(0, u"ID_LOTE_ENTRADA").asFloat();
    const double producao = t.resultado().caixa.valor(0, u"DATA_PRODUCAO").asDateTime();
    emCadaIdioma([&](const char* idioma) {
        int vistas = 0;
        const auto medir = [&](QDialog& tela) {
            ++vistas;
            confere(tela, idioma);
            static_cast<TF_Single_Form5&>(tela).B_Sair()->click();
        };
        mensagens().pushDialogAnswer(medir);
        exibirDetalhesEtiqueta(&t, id, producao);
        mensagens().pushDialogAnswer(medir);
        abrirHistoricoEnderecamento(&t, id, *t.F_ImpressaoEtiquetasMensagem());
        EXPECT_EQ(vistas, 2);
    });
}

TEST_F(Encaixe, TheScanLogElidesALongReadAndShowsItWholeAsToolTip) {
    TelaConsulta& t = abrir();
    digitar(QStringLiteral("25031001021"));
    enter();
    digitar(QString(3000, u'7'));
    enter();
    limparRegistros();
    emCadaIdioma([&](const char* idioma) {
        TF_RegistroLeituras janela(t.registroLeituras(), &t);
        janela.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
        confere(janela, idioma);
        const QTableView& grade = *janela.grdLeituras();
        EXPECT_LT(grade.columnWidth(2), grade.viewport()->width() / 2);
        EXPECT_EQ(grade.model()->index(0, 2).data(Qt::ToolTipRole).toString(), QString(3000, u'7'));
    });
}

TEST_F(Encaixe, TheAlertBoxAndTheErrorDialogShowTheirTextsWhole) {
    TelaConsulta& t = abrir();
    emCadaIdioma([&](const char* idioma) {
        TF_ImpressaoEtiquetasMensagem& alerta = *t.F_ImpressaoEtiquetasMensagem();
        mensagens().pushDialogAnswer([&](QDialog& caixa) {
            confere(caixa, idioma);
            alerta.SpeedButton1()->click();
        });
        alerta.exibirMensagem(LeitorEtiqueta::textoSemLayout());
        TF_Erro erro;
        erro.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&erro));
        erro.mostrarInformacoesTecnicas(true);
        confere(erro, idioma);
    });
}

TEST_F(Encaixe, TheLookupDialogsAndTheInconsistencyScreenShowTheirCaptionsWhole) {
    emCadaIdioma([&](const char* idioma) {
        TF_PesquisaGlobal pesquisa;
        TF_PesquisaGlobal2 pesquisa2;
        TF_PesquisaGlobal5 pesquisa5;
        TF_PesquisaGlobal5Report relatorio;
        TF_ProcessarContabilizacaoInconsistencia inconsistencias;
        for (QDialog* d : std::initializer_list<QDialog*>{&pesquisa, &pesquisa2, &pesquisa5, &relatorio,
                                                          &inconsistencias}) {
            d->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            confere(*d, idioma);
            d->hide();
        }
    });
}

} // namespace
