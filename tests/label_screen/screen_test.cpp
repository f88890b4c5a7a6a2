// The label query driven as an operator drives it: typed codes, keys, the buttons and the address link.

#include "U_ImpressaoEtiquetasMensagem.h"
#include "db/query.h"
#include "db/value.h"
#include "plant_screen.h"
#include "sound/player.h"
#include "ui/query_model.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString caixa1001 = QStringLiteral("25031001001");

// A click on the check box's square.
void marcar(QCheckBox* caixa) {
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
}

struct Legenda {
    const char* legenda;
    const char* valor;
};

// Box 1001 of the demo plant: boneless picanha produced on 10/03/2025, shipped and invoiced.
const Legenda dadosCaixa1001[] = {
    {"Produto", "100201 - PICANHA BOVINA RESFRIADA"},
    {"Lote", "200 - LOTE EXPORTAÇÃO UE"},
    {"Quantidade", "12"},
    {"Peso Bruto", "25,200"},
    {"Tara", "0,850"},
    {"Peso Líquido", "24,350"},
    {"Almoxarifado", "10 - ESTOQUE PRODUTO ACABADO"},
    {"Câmara", "CÂMARA 02 - CONGELADOS"},
    {"Endereço", "C02-R02-N1"},
    {"Ordem Produção", "501"},
    {"SIF", "4567"},
    {"Data Produção", "10/03/2025"},
    {"Emissão", "10/03/2025 08:15:00"},
    {"Data Validade", "09/05/2025"},
    {"Pallet", "9001"},
    {"Situação Pallet", "INCOMPLETO"},
    {"Habilitação", "UE"},
};

TEST_F(PlantScreen, TelaTemLegendaTamanhoEBotoesDoProjeto) {
    TelaConsulta& t = abrir();
    EXPECT_EQ(t.objectName(), QStringLiteral("F_ConsultaEtiqueta"));
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Consulta Etiqueta"));
    // As designed where the screen has room for it, larger on a larger screen, never beyond its area.
    const QRect area = t.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(t.frameGeometry()));
    EXPECT_GE(t.width(), std::min(990, area.width() - 8));
    EXPECT_GE(t.height(), std::min(614, area.height() - 32));
    EXPECT_TRUE(t.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(t.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(t.B_Sair()->text(), QStringLiteral("<F10> &Sair"));
    EXPECT_EQ(t.btnLocalizar()->text(), QStringLiteral("<F9> &Localizar"));
    EXPECT_EQ(t.btnLocalizar()->toolTip(), QStringLiteral("Localiza Etiqueta"));
    EXPECT_EQ(t.B_DetalhesEtiqueta()->text(), QStringLiteral("<F2> Detalhes"));
    EXPECT_EQ(t.B_DetalhesEtiqueta()->toolTip(), QStringLiteral("Detalhes Etiqueta"));
    EXPECT_FALSE(t.B_DetalhesEtiqueta()->isEnabled());
    // The tool bar holds the exit button first, then Find, Details and the recall pack.
    const QList<QToolButton*> botoes = t.ToolBar1()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    QStringList nomes;
    for (QToolButton* b : botoes)
        if (!b->objectName().startsWith(QLatin1String("qt_")))
            nomes << b->objectName();
    EXPECT_EQ(nomes, (QStringList{"B_Sair", "btnLocalizar", "B_DetalhesEtiqueta", "btnRastreabilidade"}));
    EXPECT_EQ(t.cbCodBarManual()->text(), QStringLiteral("Informar Manualmente"));
    for (const char* titulo : {"Leitura", "Detalhes Etiqueta", "Histórico"}) {
        bool achou = false;
        for (const QLabel* l : t.findChildren<QLabel*>())
            achou = achou || (l->text() == QString::fromUtf8(titulo) && l->property("groupTitle").toBool());
        EXPECT_TRUE(achou) << titulo;
    }
    // Every box datum in order, then the status.
    QStringList legendas;
    for (const Legenda& l : dadosCaixa1001)
        legendas << QString::fromUtf8(l.legenda);
    QStringList naTela;
    for (const QLabel* l : t.findChildren<QLabel*>())
        if (!l->property("caption").toString().isEmpty())
            naTela << l->property("caption").toString();
    EXPECT_EQ(naTela, legendas);
    EXPECT_EQ(t.edtCodBar()->font().family(), QStringLiteral("Arial Narrow"));
    EXPECT_EQ(t.edtCodBar()->font().pixelSize(), 40);
}

TEST_F(PlantScreen, SemLeitorSerialAEntradaManualEObrigatoria) {
    TelaConsulta& t = abrir(QStringLiteral("MANUAL01"));
    EXPECT_TRUE(t.cbCodBarManual()->isChecked());
    EXPECT_FALSE(t.cbCodBarManual()->isEnabled());
    EXPECT_TRUE(t.edtCodBar()->isEnabled());
    EXPECT_EQ(t.edtCodBar()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_FALSE(t.chamadas.contains(QStringLiteral("iniciarLeitor")));
    EXPECT_FALSE(t.pnlStatus()->isVisible());
    EXPECT_TRUE(t.lblEndereco()->text().isEmpty());
    EXPECT_TRUE(t.PlayerOK()->isEnabled()); // the workstation's Ok.wav is there
}

TEST_F(PlantScreen, ComLeitorSerialOLeitorIniciaEOCampoEsperaAEscolha) {
    TelaConsulta& t = abrir(QStringLiteral("LEITOR01"));
    EXPECT_EQ(t.parametrizacao().TipoLeitor, QStringLiteral("S"));
    EXPECT_EQ(t.chamadas, QStringList{QStringLiteral("iniciarLeitor")});
    EXPECT_FALSE(t.cbCodBarManual()->isChecked());
    EXPECT_TRUE(t.cbCodBarManual()->isEnabled());
    EXPECT_FALSE(t.edtCodBar()->isEnabled());

    marcar(t.cbCodBarManual());
    EXPECT_TRUE(t.edtCodBar()->isEnabled());
    EXPECT_EQ(t.edtCodBar()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(t.focusWidget(), t.edtCodBar());
    marcar(t.cbCodBarManual());
    EXPECT_FALSE(t.edtCodBar()->isEnabled());
    EXPECT_EQ(t.edtCodBar()->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Window));
}

TEST_F(PlantScreen, CaixaEncontradaMostraDadosStatusEnderecoESom) {
    TelaConsulta& t = abrir();
    lerCodigo(etiqueta44(caixa1001, QStringLiteral("101")));

    for (const Legenda& l : dadosCaixa1001)
        EXPECT_EQ(valor(QString::fromUtf8(l.legenda)), QString::fromUtf8(l.valor)) << l.legenda;
    EXPECT_EQ(t.edtCodBar()->text(), caixa1001);
    EXPECT_EQ(t.numeroCaixa(), caixa1001);
    EXPECT_TRUE(t.B_DetalhesEtiqueta()->isEnabled());
    EXPECT_TRUE(t.pnlStatus()->isVisible());
    EXPECT_EQ(t.txtStatus()->text(), QStringLiteral("Vendida"));
    EXPECT_EQ(t.lblEndereco()->text(), QStringLiteral("C02-R02-N1"));
    EXPECT_EQ(sons(), QStringList{QStringLiteral("ok")});
    EXPECT_TRUE(alertas().isEmpty());
}

TEST_F(PlantScreen, EnterLeUmaVezEOCampoFicaComOFocoEOTextoSelecionado) {
    TelaConsulta& t = abrir();
    digitar(etiqueta44(caixa1001, QStringLiteral("101")));
    enter();
    // One read, one sound, one log entry; the edit keeps the focus with the box number selected, so the
    // next code typed replaces it, and leaving the edit now reads nothing: its text is the read's own.
    EXPECT_EQ(t.edtCodBar()->text(), caixa1001);
    EXPECT_EQ(t.focusWidget(), t.edtCodBar());
    EXPECT_EQ(t.edtCodBar()->selectedText(), caixa1001);
    sairDoCampo();
    EXPECT_EQ(sons(), QStringList{"ok"});
    EXPECT_EQ(t.registroLeituras().total(), 1);
    EXPECT_EQ(valor(QStringLiteral("Produto")), QStringLiteral("100201 - PICANHA BOVINA RESFRIADA"));
    EXPECT_TRUE(alertas().isEmpty());
}

// A keyboard-wedge scanner types code after code, each ended by Enter, without a click in between: each
// replaces the one before and is read once; Tab after a changed text reads it, after an unchanged one not.
TEST_F(PlantScreen, CodigoAposCodigoPeloTecladoCadaUmLidoUmaVez) {
    TelaConsulta& t = abrir();
    digitar(etiqueta44(caixa1001, QStringLiteral("101")));
    enter();
    QTest::keyClicks(t.edtCodBar(), QStringLiteral("25031001061"));
    enter();
    EXPECT_EQ(t.edtCodBar()->text(), QStringLiteral("25031001061"));
    EXPECT_EQ(t.txtStatus()->text(), QStringLiteral("Bloqueada"));
    QTest::keyClicks(t.edtCodBar(), QStringLiteral("99999999999"));
    enter();
    EXPECT_EQ(sons(), (QStringList{"ok", "alert", "error"}));
    EXPECT_EQ(t.registroLeituras().total(), 3);
    EXPECT_EQ(t.focusWidget(), t.edtCodBar());

    QTest::keyClicks(t.edtCodBar(), QStringLiteral("25031001060"));
    sairDoCampo(); // changed: read
    EXPECT_EQ(t.txtStatus()->text(), QStringLiteral("Desbloqueada"));
    t.edtCodBar()->setFocus(Qt::TabFocusReason);
    sairDoCampo(); // unchanged: no read
    EXPECT_EQ(t.registroLeituras().total(), 4);
    EXPECT_EQ(sons().size(), 4);
}

TEST_F(PlantScreen, EnterComCodigoInvalidoAlertaUmaVezEFicaNoCampo) {
    TelaConsulta& t = abrir();
    digitar(QStringLiteral("ABCD25031001"));
    enter();
    EXPECT_EQ(alertas(), QStringList{QStringLiteral("alert: Código de barra inválido !")});
    EXPECT_EQ(sons(), QStringList{QStringLiteral("error")});
    EXPECT_EQ(t.edtCodBar()->text(), QStringLiteral("ABCD25031001"));
    EXPECT_EQ(t.focusWidget(), t.edtCodBar());
}

TEST_F(PlantScreen, CampoSoComBrancosNaoFazNada) {
    TelaConsulta& t = abrir();
    digitar(QStringLiteral("    "));
    enter();
    sairDoCampo();
    EXPECT_TRUE(alertas().isEmpty());
    EXPECT_TRUE(sons().isEmpty());
    EXPECT_FALSE(t.Q_LoteEntrada()->active());
}

TEST_F(PlantScreen, CaixaNaoLocalizadaLimpaOCampoOsDadosOHistoricoEOStatus) {
    TelaConsulta& t = abrir();
    lerCodigo(caixa1001);
    ASSERT_GT(t.DS_Operacoes()->rowCount(), 0);
    limparRegistros();

    lerCodigo(QStringLiteral("99999999999"));

    EXPECT_EQ(alertas(), QStringList{QStringLiteral("alert: Caixa não localizada !")});
    EXPECT_EQ(sons(), QStringList{QStringLiteral("error")});
    EXPECT_TRUE(t.edtCodBar()->text().isEmpty());
    for (const Legenda& l : dadosCaixa1001)
        EXPECT_TRUE(valor(QString::fromUtf8(l.legenda)).isEmpty()) << l.legenda;
    EXPECT_FALSE(t.B_DetalhesEtiqueta()->isEnabled());
    EXPECT_EQ(t.DS_Operacoes()->rowCount(), 0);
    EXPECT_FALSE(t.pnlStatus()->isVisible());
    EXPECT_TRUE(t.txtStatus()->text().isEmpty());
}

TEST_F(PlantScreen, CodigoInvalidoMantemOCampoEApagaACaixaAnterior) {
    TelaConsulta& t = abrir();
    lerCodigo(caixa1001);
    limparRegistros();

    lerCodigo(QStringLiteral("ABCD25031001"));

    EXPECT_EQ(alertas(), QStringList{QStringLiteral("alert: Código de barra inválido !")});
    EXPECT_EQ(t.edtCodBar()->text(), QStringLiteral("ABCD25031001"));
    EXPECT_TRUE(valor(QStringLiteral("Produto")).isEmpty());
    EXPECT_TRUE(t.txtStatus()->text().isEmpty());
    EXPECT_FALSE(t.pnlStatus()->isVisible());
    EXPECT_FALSE(t.B_DetalhesEtiqueta()->isEnabled());
    EXPECT_EQ(t.DS_Operacoes()->rowCount(), 0);
}

TEST_F(PlantScreen, F9ComCampoVazioDeixaTudoEmBrancoSemAlertaNemSom) {
    TelaConsulta& t = abrir();
    lerCodigo(caixa1001);
    limparRegistros();

    digitar(QString());
    tecla(Qt::Key_F9);

    for (const Legenda& l : dadosCaixa1001)
        EXPECT_TRUE(valor(QString::fromUtf8(l.legenda)).isEmpty()) << l.legenda;
    EXPECT_FALSE(t.B_DetalhesEtiqueta()->isEnabled());
    EXPECT_TRUE(t.lblEndereco()->text().isEmpty());
    EXPECT_TRUE(t.Q_LoteEntrada()->active());
    EXPECT_EQ(t.DS_Operacoes()->rowCount(), 0);
    EXPECT_TRUE(alertas().isEmpty());
    EXPECT_TRUE(sons().isEmpty());
}

TEST_F(PlantScreen, F9ProcuraONumeroDigitadoSemDecodificarESemSom) {
    TelaConsulta& t = abrir();
    // 14 characters with company 1 would be cut to 11 by the layout; the Find button takes them as they are.
    digitar(QStringLiteral("  25031001002  "));
    tecla(Qt::Key_F9);
    EXPECT_EQ(valor(QStringLiteral("Produto")), QStringLiteral("100202 - ALCATRA BOVINA RESFRIADA"));
    EXPECT_TRUE(t.B_DetalhesEtiqueta()->isEnabled());
    EXPECT_TRUE(sons().isEmpty());
    EXPECT_TRUE(alertas().isEmpty());
}

TEST_F(PlantScreen, ModoConsultaMostraAEtiquetaSomenteLeituraComBip) {
    TelaConsulta& t = criar();
    bool verificou = false;
    QTimer::singleShot(0, &t, [&] {
        verificou = true;
        EXPECT_TRUE(t.emModoConsulta());
        EXPECT_TRUE(t.edtCodBar()->isReadOnly());
        EXPECT_FALSE(t.edtCodBar()->isEnabled());
        EXPECT_FALSE(t.cbCodBarManual()->isEnabled());
        EXPECT_EQ(t.edtCodBar()->palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::Button));
        EXPECT_TRUE(t.btnLocalizar()->isHidden());
        EXPECT_EQ(t.edtCodBar()->text(), caixa1001);
        EXPECT_EQ(valor(QStringLiteral("Produto")), QStringLiteral("100201 - PICANHA BOVINA RESFRIADA"));
        EXPECT_TRUE(t.lblEndereco()->text().isEmpty());
        EXPECT_TRUE(t.pnlStatus()->isVisible());
        EXPECT_EQ(t.txtStatus()->text(), QStringLiteral("Vendida"));
        // Query mode never prepares the success sound: the system beep stands in.
        EXPECT_EQ(sons(), QStringList{QStringLiteral("beep")});
        EXPECT_FALSE(t.chamadas.contains(QStringLiteral("iniciarLeitor")));
        QTest::mouseClick(t.B_Sair(), Qt::LeftButton);
    });
    t.AbrirFormModoConsulta(QStringLiteral(" 25031001001 "));
    EXPECT_TRUE(verificou);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(t.result(), int(QDialog::Rejected));
}

TEST_F(PlantScreen, ModoConsultaComNumeroEmBrancoNaoAbre) {
    TelaConsulta& t = criar();
    t.AbrirFormModoConsulta(QStringLiteral("   "));
    EXPECT_FALSE(t.emModoConsulta());
    EXPECT_FALSE(t.isVisible());
    EXPECT_TRUE(t.edtCodBar()->text().isEmpty());
}

TEST_F(PlantScreen, PacoteDoLeitorDecodificaEntreOsPassosDaPorta) {
    TelaConsulta& t = abrir(QStringLiteral("LEITOR01"));
    t.chamadas.clear();
    t.ComDataPacket2Packet(QStringLiteral("\x02 ") + etiqueta44(caixa1001, QStringLiteral("101")) +
                           QStringLiteral(" \r"));
    EXPECT_EQ(t.chamadas, (QStringList{"descartarNulosLeitor", "limparBufferLeitor"}));
    EXPECT_TRUE(t.dadosEntrada().isEmpty());
    EXPECT_EQ(t.edtCodBar()->text(), caixa1001);
    EXPECT_EQ(valor(QStringLiteral("Produto")), QStringLiteral("100201 - PICANHA BOVINA RESFRIADA"));
    EXPECT_EQ(sons(), QStringList{QStringLiteral("ok")});
}

TEST_F(PlantScreen, PacoteSemLayoutAvisaEGuardaOTexto) {
    TelaConsulta& t = abrir(QStringLiteral("LEITOR01"));
    t.chamadas.clear();
    for (const QString& pacote : {QStringLiteral("12345"), QStringLiteral("   ")}) {
        limparRegistros();
        t.ComDataPacket2Packet(pacote);
        EXPECT_EQ(alertas(), QStringList{QStringLiteral("message: Códio de Barras não parametrizado!")});
        EXPECT_EQ(t.dadosEntrada(), pacote.trimmed());
        EXPECT_TRUE(sons().isEmpty());
    }
    EXPECT_TRUE(t.chamadas.isEmpty());
}

TEST_F(PlantScreen, NaoLocalizadaComOAlertaNaTelaSoTrocaAMensagem) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("ABCD25031001"));
    ASSERT_EQ(alertas().size(), 1);
    // The alert box is still up when the next packet arrives: it takes the new message, no second box.
    TF_ImpressaoEtiquetasMensagem* alerta = t.F_ImpressaoEtiquetasMensagem();
    ASSERT_NE(alerta, nullptr);
    alerta->show();
    t.ComDataPacket2Packet(QStringLiteral("99999999999"));
    EXPECT_EQ(alertas().size(), 1);
    EXPECT_EQ(alerta->mensagem(), QStringLiteral("Caixa não localizada !"));
    alerta->hide();
}

TEST_F(PlantScreen, DetalhesAbreComACaixaMostradaSoQuandoHabilitado) {
    TelaConsulta& t = abrir();
    t.B_DetalhesEtiquetaClick();
    QTest::mouseClick(t.B_DetalhesEtiqueta(), Qt::LeftButton);
    EXPECT_FALSE(t.chamadas.contains(QStringLiteral("abrirDetalhes")));

    lerCodigo(caixa1001);
    QTest::mouseClick(t.B_DetalhesEtiqueta(), Qt::LeftButton);
    EXPECT_EQ(t.chamadas.count(QStringLiteral("abrirDetalhes")), 1);
    EXPECT_EQ(t.idDetalhes, 1001);
    EXPECT_EQ(db::fromDayCount(t.dataDetalhes), QDateTime(QDate(2025, 3, 10), QTime(0, 0)));
}

TEST_F(PlantScreen, EnderecoEUmLinkParaOHistoricoDeEnderecamento) {
    TelaConsulta& t = abrir();
    QLabel* link = t.lblEndereco();
    EXPECT_TRUE(link->font().bold());
    EXPECT_TRUE(link->font().underline());
    // Empty: no hand, no link.
    QEvent entrar(QEvent::Enter);
    QApplication::sendEvent(link, &entrar);
    EXPECT_NE(link->cursor().shape(), Qt::PointingHandCursor);
    t.lblEnderecoClick();
    EXPECT_TRUE(t.chamadas.filter(QStringLiteral("abrirEnderecamento")).isEmpty());

    lerCodigo(caixa1001);
    QApplication::sendEvent(link, &entrar);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link->font().bold());
    EXPECT_TRUE(link->font().underline());
    QEvent sair(QEvent::Leave);
    QApplication::sendEvent(link, &sair);
    EXPECT_NE(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(link->font().bold());
    EXPECT_TRUE(link->font().underline());

    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(t.chamadas.count(QStringLiteral("abrirEnderecamento")), 1);
    EXPECT_EQ(t.idEnderecamento, 1001);
}

TEST_F(PlantScreen, EscEF10SaemPeloBotaoComOLeitorParado) {
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_F10)}) {
        TelaConsulta& t = abrir(QStringLiteral("LEITOR01"));
        marcar(t.cbCodBarManual());
        // A code typed but not confirmed is not looked up on the way out.
        digitar(QStringLiteral("ABCD25031001"));
        limparRegistros();
        tecla(key);
        EXPECT_FALSE(t.isVisible());
        EXPECT_EQ(t.chamadas.last(), QStringLiteral("pararLeitor"));
        EXPECT_TRUE(alertas().isEmpty());
        EXPECT_TRUE(sons().isEmpty());
        EXPECT_FALSE(t.PlayerOK()->isOpen());
        fechar();
    }
}

TEST_F(PlantScreen, TelasTemCadaUmaSeuAlerta) {
    qputenv("ClientName", "MANUAL01");
    definirEmpresa(1);
    auto primeira = std::make_unique<TelaConsulta>();
    TelaConsulta segunda;
    QPointer<TF_ImpressaoEtiquetasMensagem> alertaDaSegunda = segunda.F_ImpressaoEtiquetasMensagem();
    ASSERT_NE(primeira->F_ImpressaoEtiquetasMensagem(), alertaDaSegunda.data());
    primeira.reset();
    ASSERT_FALSE(alertaDaSegunda.isNull());
    segunda.show();
    segunda.ComDataPacket2Packet(QStringLiteral("ABCD25031001"));
    EXPECT_EQ(alertas(), QStringList{QStringLiteral("alert: Código de barra inválido !")});
}

} // namespace
