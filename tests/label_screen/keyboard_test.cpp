// The label query from the keyboard alone: Tab reaches the edit, Details, the address link, the recall
// button and the history in that order; F2 and F3 open Details and the address history, Enter or Space
// the focused button or link; without a box each key says why in the alert box.
#include "i18n/translations.h"
#include "plant_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

// The captions a person reads on the label screen, not the box's data: labels that show no query column,
// buttons, tool tips.
QStringList legendas(QWidget& tela) {
    QStringList textos{tela.windowTitle()};
    for (QWidget* w : tela.findChildren<QWidget*>()) {
        if (auto* rotulo = qobject_cast<QLabel*>(w)) {
            if (rotulo->property("field").isValid() || rotulo->property("caption").isValid() ||
                rotulo->objectName() == u"txtStatus")
                continue;
            textos << rotulo->text();
        } else if (auto* botao = qobject_cast<QAbstractButton*>(w)) {
            textos << botao->text();
        }
        textos << w->toolTip();
    }
    textos.removeAll(QString());
    return textos;
}

class Teclado : public PlantScreen {
protected:
    // The controls Tab visits from the edit, by name, until the focus comes back or `voltas` presses.
    QStringList ordemDoTab(int voltas) {
        QStringList visitados;
        for (int i = 0; i < voltas; ++i) {
            tecla(Qt::Key_Tab);
            visitados << (tela().focusWidget() ? tela().focusWidget()->objectName() : QString());
        }
        return visitados;
    }
};

TEST_F(Teclado, TabGoesThroughTheEditDetailsAddressRecallAndHistory) {
    abrir();
    digitar(QStringLiteral("25031001001"));
    enter();
    ASSERT_EQ(tela().focusWidget(), tela().edtCodBar());
    EXPECT_EQ(ordemDoTab(4),
              (QStringList{QStringLiteral("B_DetalhesEtiqueta"), QStringLiteral("lblEndereco"),
                           QStringLiteral("btnRastreabilidade"), QStringLiteral("ctrlgrdOperacao")}));
    EXPECT_TRUE(alertas().isEmpty()) << alertas().join(u'\n').toStdString();
}

TEST_F(Teclado, WithoutABoxTabPassesTheDisabledButtonsAndTheEmptyLink) {
    abrir();
    tela().edtCodBar()->setFocus();
    EXPECT_EQ(ordemDoTab(1), QStringList{QStringLiteral("ctrlgrdOperacao")});
}

TEST_F(Teclado, KeysAndTheFocusedControlsOpenDetailsAndTheAddressHistory) {
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        const char* chamada;
    };
    const std::vector<Caso> casos{
        {"F2", [this] { tecla(Qt::Key_F2); }, "abrirDetalhes"},
        {"F3", [this] { tecla(Qt::Key_F3); }, "abrirEnderecamento"},
        {"Enter on Details",
         [this] {
             tela().B_DetalhesEtiqueta()->setFocus(Qt::TabFocusReason);
             tecla(Qt::Key_Return);
         },
         "abrirDetalhes"},
        {"Space on the address",
         [this] {
             tela().lblEndereco()->setFocus(Qt::TabFocusReason);
             tecla(Qt::Key_Space);
         },
         "abrirEnderecamento"},
        {"Enter on the address",
         [this] {
             tela().lblEndereco()->setFocus(Qt::TabFocusReason);
             tecla(Qt::Key_Return);
         },
         "abrirEnderecamento"},
    };
    abrir();
    digitar(QStringLiteral("25031001001"));
    enter();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tela().chamadas.clear();
        c.passo();
        EXPECT_TRUE(tela().chamadas.contains(QString::fromLatin1(c.chamada)))
            << tela().chamadas.join(u',').toStdString();
    }
    EXPECT_TRUE(alertas().isEmpty()) << alertas().join(u'\n').toStdString();
}

TEST_F(Teclado, WithoutABoxEachKeySaysWhy) {
    abrir();
    for (int key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F8})
        tecla(key);
    EXPECT_EQ(
        alertas(),
        (QStringList{QStringLiteral("alert: Nenhuma caixa na tela: leia uma etiqueta para ver os detalhes."),
                     QStringLiteral("alert: Nenhuma caixa na tela: leia uma etiqueta para ver o histórico de "
                                    "endereçamento."),
                     QStringLiteral("alert: Nenhuma caixa na tela: leia uma etiqueta para gerar o pacote de "
                                    "rastreabilidade.")}));
    EXPECT_TRUE(tela().chamadas.filter(QStringLiteral("abrir")).isEmpty());
}

TEST_F(Teclado, TheButtonsSayTheirKeys) {
    abrir();
    EXPECT_TRUE(tela().B_DetalhesEtiqueta()->text().startsWith(QStringLiteral("<F2>")));
    EXPECT_TRUE(tela().btnRastreabilidade()->text().startsWith(QStringLiteral("<F8>")));
    EXPECT_TRUE(tela().lblEndereco()->toolTip().startsWith(QStringLiteral("<F3>")));
}

// The host's language changed while the screen is open (a DBSync with another LANGUAGE): the screen
// speaks it at once and keeps the box it shows, its status word in the new language.
TEST_F(Teclado, AnOpenScreenSwitchesLanguageAndKeepsItsBox) {
    abrir();
    digitar(QStringLiteral("25031001001"));
    enter();
    const QString produto = valor(QStringLiteral("Produto"));
    ASSERT_FALSE(produto.isEmpty());
    const QStringList portugues = legendas(tela());
    {
        i18n::Translations ingles(QStringLiteral(":/i18n"), QStringLiteral("consultaetiqueta"));
        ingles.apply(QLocale(QLocale::English, QLocale::UnitedStates));
        QApplication::processEvents();
        EXPECT_EQ(tela().windowTitle(), QStringLiteral("Label Query"));
        EXPECT_EQ(tela().B_Sair()->text(), QStringLiteral("<F10> E&xit"));
        EXPECT_EQ(tela().B_DetalhesEtiqueta()->text(), QStringLiteral("<F2> Details"));
        EXPECT_EQ(tela().lblPalavraStatus()->text(), QStringLiteral("CAUTION"));
        EXPECT_EQ(valor(QStringLiteral("Produto")), produto);
        EXPECT_TRUE(tela().B_DetalhesEtiqueta()->isEnabled());
        // Nothing a person reads stays in Portuguese, but symbols and names the languages share.
        const QStringList emIngles = legendas(tela());
        ASSERT_EQ(emIngles.size(), portugues.size());
        static const QStringList iguais{QStringLiteral("SIF"), QStringLiteral("Pallet"),
                                        QStringLiteral("Status"), QStringLiteral("&OK"),
                                        QStringLiteral("OK")};
        for (int i = 0; i < emIngles.size(); ++i)
            EXPECT_TRUE(emIngles.at(i) != portugues.at(i) || iguais.contains(emIngles.at(i)) ||
                        !emIngles.at(i).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                << "shown untranslated: " << emIngles.at(i).toStdString();
    }
    QApplication::processEvents();
    EXPECT_EQ(tela().windowTitle(), QStringLiteral("Consulta Etiqueta"));
    EXPECT_EQ(tela().lblPalavraStatus()->text(), QStringLiteral("ATENÇÃO"));
}

// A panel elided in a narrow history shows its whole text on hover.
TEST_F(Teclado, AHistoryPanelShowsItsWholeTextOnHover) {
    abrir();
    digitar(QStringLiteral("25031001021"));
    enter();
    QListView& historico = *tela().ctrlgrdOperacao();
    const QModelIndex painel = historico.model()->index(0, 0);
    const QPoint ponto = historico.visualRect(painel).center();
    QHelpEvent dica(QEvent::ToolTip, ponto, historico.viewport()->mapToGlobal(ponto));
    QStyleOptionViewItem opcao;
    opcao.rect = historico.visualRect(painel);
    ASSERT_TRUE(historico.itemDelegate()->helpEvent(&dica, &historico, opcao, painel));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Desclassificação Quartos")))
        << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Motivo - CALO ÓSSEO")))
        << QToolTip::text().toStdString();
    QToolTip::hideText();
}

} // namespace
