// GS1 carton labels on the label query, beside the plant's layouts: typed and scanned, the box number from
// the configured AI, the label compared with the box, and the reading inspector (F7).

#include "../support/param_name.h"
#include "U_ConsultaEtiquetaLeitura.h"
#include "db/query.h"
#include "plant_screen.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString gs(1, QChar(0x1D));
const QString gtin = QStringLiteral("0117891234100204");
const QString caixa = QStringLiteral("25031001001");
const QString invalido = QStringLiteral("alert: Código de barra inválido !");
const QString naoLocalizada = QStringLiteral("alert: Caixa não localizada !");
const QString naoParametrizado = QStringLiteral("message: Códio de Barras não parametrizado!");

// What the demo holds for box 25031001001: 24.35 kg, produced 10/03/2025, expiring 09/05/2025, lot 200.
const QString conforme = gtin + "3103024350" + "13250310" + "17250509" + "10200" + gs + "21" + caixa;
// 39 characters: no demo layout has that length.
const QString semMarca = gtin + "3103024350" + "21" + caixa;

QString layout(int id, int tamanho, int posicao, int digitos) {
    return QStringLiteral(
               "INSERT INTO KORVA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, CAMPO_CHAVE, "
               "DESCRICAO) VALUES (%1, %2, 'TESTE');"
               "INSERT INTO KORVA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
               "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS, DESCRICAO) VALUES "
               "(%1, %1, 'NUMERO_CAIXA', %3, %4, 'TESTE');")
        .arg(id)
        .arg(tamanho)
        .arg(posicao)
        .arg(digitos);
}

// Types as a keyboard-wedge scanner does: the GS separator comes as Ctrl+] with the GS character as its text
// (QTest cannot type a control character itself).
void teclar(QWidget* campo, const QString& texto) {
    const QStringList partes = texto.split(gs);
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0)
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_BracketRight, gs, Qt::ControlModifier);
        QTest::keyClicks(campo, partes.at(i));
    }
}

struct Caso {
    const char* nome;
    bool lido; // through the scanner's packet step, else typed
    QString preparo;
    QString codigo;
    QString caixa; // the box shown, empty when none
    QStringList alertas;
    const char* regra; // the rule of the reading facts
};

class Gs1NaTela : public PlantScreen, public ::testing::WithParamInterface<Caso> {};

TEST_P(Gs1NaTela, DecodificaNaOrdemQueNaoMudaOQueJaFunciona) {
    const Caso& c = GetParam();
    if (!c.preparo.isEmpty())
        exec(c.preparo);
    TelaConsulta& t = abrir();
    if (c.lido) {
        t.ComDataPacket2Packet(c.codigo);
    } else {
        digitar(QString());
        teclar(t.edtCodBar(), c.codigo);
        sairDoCampo();
    }

    EXPECT_EQ(alertas(), c.alertas);
    const bool achou = !c.caixa.isEmpty();
    EXPECT_EQ(t.Q_LoteEntrada()->active() && !t.Q_LoteEntrada()->isEmpty(), achou);
    if (achou) {
        EXPECT_EQ(t.Q_LoteEntrada()->field(QStringLiteral("NUMERO_CAIXA")).asText(), c.caixa);
    }
    EXPECT_EQ(t.fatosLeitura().value(QStringLiteral("rule")).toString(), QLatin1String(c.regra));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Gs1NaTela,
    ::testing::Values(
        Caso{"typed ]C1 with GS keys", false, {}, "]C1" + conforme, caixa, {}, "gs1"},
        Caso{"typed printed form", false, {}, "(01)17891234100204(3103)024350(21)" + caixa, caixa, {}, "gs1"},
        Caso{"typed unmarked, no layout for its length", false, {}, semMarca, caixa, {}, "gs1"},
        Caso{"typed without the serial", false, {}, "]C1" + gtin + "10200", {}, {invalido}, "gs1"},
        Caso{"typed with a wrong GTIN check digit",
             false,
             {},
             "]C10117891234100205" + QStringLiteral("21") + caixa,
             {},
             {invalido},
             "gs1"},
        Caso{"scanned with a leading GS", true, {}, gs + conforme, caixa, {}, "gs1"},
        Caso{"scanned ]C1", true, {}, "]C1" + conforme, caixa, {}, "gs1"},
        Caso{"scanned with GS separators only",
             true,
             {},
             gtin + "10200" + gs + "21" + caixa,
             caixa,
             {},
             "gs1"},
        Caso{"scanned unmarked, no layout for its length", true, {}, semMarca, caixa, {}, "gs1"},
        Caso{"scanned GS1 without the serial", true, {}, "]C1" + gtin, {}, {invalido}, "gs1"},
        Caso{"scanned unknown box", true, {}, "]C1" + gtin + "2199999999999", {}, {naoLocalizada}, "gs1"},
        Caso{"scanned Digital Link URI, unmarked",
             true,
             {},
             "https://id.example.com/01/17891234100204/21/" + caixa,
             caixa,
             {},
             "gs1"},
        Caso{"scanned unmarked URI that is no Digital Link: invalid, not unknown",
             true,
             {},
             "https://id.example.com/products/picanha",
             {},
             {invalido},
             "gs1"},
        Caso{"a layout of the same length wins over an unmarked URI",
             true,
             layout(90, 55, 45, 11),
             "https://id.example.com/01/17891234100204/21/" + caixa,
             caixa,
             {},
             "layout"},
        Caso{"a layout of the same length wins over an unmarked code",
             true,
             layout(90, 39, 1, 11),
             semMarca,
             {},
             {naoLocalizada},
             "layout"},
        Caso{"]C1 wins over a layout of its length",
             true,
             layout(90, 42, 1, 11),
             "]C1" + semMarca,
             caixa,
             {},
             "gs1"},
        Caso{"a GS wins over a layout of its length",
             true,
             layout(90, 39, 1, 11),
             gs + semMarca,
             caixa,
             {},
             "gs1"},
        Caso{"a numeric plant code that parses as AI 10 stays the plant's",
             true,
             layout(90, 13, 3, 11),
             "10" + caixa,
             caixa,
             {},
             "layout"},
        Caso{"the 44-character label starting with 10 is the plant's",
             true,
             {},
             "10020110032500012503100100110100243509052501",
             caixa,
             {},
             "layout"},
        Caso{"AI 10 alone without a layout: no GS1 without a GTIN",
             true,
             {},
             "1025031001",
             {},
             {naoParametrizado},
             "none"},
        Caso{
            "typed AI 10 alone stays the plant's cut", false, {}, "1025031001", {}, {naoLocalizada}, "none"}),
    [](const auto& tested) { return paramName(tested.param.nome); });

// Cartons built from the meat industry's labelling guidelines, each carrying demo box 25031001001 as its
// serial, typed or scanned: each finds its box; what it says that the database holds otherwise, or what
// GS1 asks for and it lacks, is shown beside the box.
struct Carton {
    const char* nome;
    bool lido;
    QString codigo;
    QStringList diferencas = {}; // "item: label | database"
    QStringList avisos = {};
};

class CartoesDeCarne : public PlantScreen, public ::testing::WithParamInterface<Carton> {};

TEST_P(CartoesDeCarne, AchamACaixaDoSerial) {
    const Carton& c = GetParam();
    TelaConsulta& t = abrir();
    if (c.lido) {
        t.ComDataPacket2Packet(c.codigo);
    } else {
        digitar(QString());
        teclar(t.edtCodBar(), c.codigo);
        enter();
    }
    EXPECT_TRUE(alertas().isEmpty()) << alertas().join(u'\n').toStdString() << " "
                                     << t.leitura().mensagem.toStdString();
    ASSERT_TRUE(t.Q_LoteEntrada()->active() && !t.Q_LoteEntrada()->isEmpty())
        << t.leitura().mensagem.toStdString();
    EXPECT_EQ(t.Q_LoteEntrada()->field(QStringLiteral("NUMERO_CAIXA")).asText(), caixa);
    EXPECT_EQ(t.leitura().regra, LeituraCodigo::Regra::Gs1);
    EXPECT_EQ(t.leitura().numeroCaixa, caixa);
    QStringList diferencas;
    for (const conferencia::Diferenca& d : t.leitura().diferencas)
        diferencas << d.item + QStringLiteral(": ") + d.etiqueta + QStringLiteral(" | ") + d.cadastro;
    EXPECT_EQ(diferencas, c.diferencas);
    EXPECT_EQ(t.lblConferencia()->isVisible(), !c.diferencas.isEmpty());
    EXPECT_EQ(t.leitura().gs1.avisos, c.avisos);
    // The box number is marked where the code carries it.
    const LeituraCodigo& l = t.leitura();
    EXPECT_EQ(l.bruto.mid(l.inicioNumero, l.tamanhoNumero), caixa);
}

INSTANTIATE_TEST_SUITE_P(
    Cartoes, CartoesDeCarne,
    ::testing::Values(
        Carton{"production date and net weight, printed", false,
               "(01)14912345000108(3102)002435(11)250310(21)" + caixa},
        Carton{"an AI in parentheses ends the lot", false, "(01)17891234100204(10)200(11)250310(21)" + caixa},
        Carton{"an internal AI after the serial", false, "(01)17891234100204(21)" + caixa + "(90)A1"},
        Carton{"a repeated AI with its value", false, "(01)17891234100204(10)200(10)200(21)" + caixa},
        Carton{"kg beside lb", false, "(01)17891234100204(3102)002435(3202)005368(21)" + caixa},
        Carton{"GS1 DataMatrix: meat cut, gross weight, production time, sell by, price", true,
               "]d2" + gtin + "7002EAB1" + gs + "3301000252" + "3102002435" + "16250401" + "800825031008" +
                   gs + "3922123" + gs + "21" + caixa},
        Carton{"GS1 QR Code", true, "]Q3" + gtin + "3103024350" + "11250310" + "13250310" + "21" + caixa},
        Carton{"GS1 DataBar", true, "]e0" + gtin + "3103024350" + "21" + caixa},
        Carton{"GS1 DotCode", true, "]J1" + gtin + "17250509" + "21" + caixa},
        Carton{"an SSCC carton: the serial's GTIN is missing",
               true,
               "]C100106141412345678908" + QStringLiteral("3301000252") + "21" + caixa,
               {},
               {"AI (21) pede (01) ou (03) ou (8006)"}},
        Carton{"Digital Link typed", false,
               "https://id.example.com/01/17891234100204/10/200/21/" + caixa + "?17=250509&3103=024350"},
        Carton{"Digital Link behind ]Q1", true,
               "]Q1https://brand.example/p/01/17891234100204/21/" + caixa + "?11=250310"},
        Carton{"relabelled: production and label dates, gross weight",
               false,
               "(01)17891234100204(11)250311(13)250312(3401)000560(21)" + caixa,
               {"Peso Bruto: 56,0 lb | 55,56 lb", "Data Produção: 11/03/2025 | 10/03/2025",
                "Emissão: 12/03/2025 | 10/03/2025"}}),
    [](const auto& tested) { return paramName(tested.param.nome); });

TEST_F(PlantScreen, UmSeparadorDigitadoComoCtrlColcheteEntraNoCampo) {
    TelaConsulta& t = abrir();
    digitar(QStringLiteral("01"));
    teclar(t.edtCodBar(), gs + "21" + gs + "10");
    EXPECT_EQ(t.edtCodBar()->text(), "01" + gs + "21" + gs + "10");
    // Ctrl+] without the character types nothing, as before.
    QTest::keyClick(t.edtCodBar(), Qt::Key_BracketRight, Qt::ControlModifier);
    EXPECT_EQ(t.edtCodBar()->text(), "01" + gs + "21" + gs + "10");
}

// The installation's settings file, named by CONSULTAETIQUETA_SETTINGS while the test runs.
class AjusteAi : public PlantScreen {
protected:
    void usar(const QByteArray& conteudo) {
        ASSERT_TRUE(m_dir.isValid());
        const QString caminho = m_dir.filePath(QStringLiteral("consultaetiqueta.ini"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        m_anterior = qgetenv("CONSULTAETIQUETA_SETTINGS");
        qputenv("CONSULTAETIQUETA_SETTINGS", caminho.toLocal8Bit());
    }
    void TearDown() override {
        PlantScreen::TearDown();
        qputenv("CONSULTAETIQUETA_SETTINGS", m_anterior);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_anterior;
};

TEST_F(AjusteAi, ONumeroDaCaixaVemDoAiConfigurado) {
    usar("[Labels]\nGs1BoxNumberAi=251\n");
    TelaConsulta& t = abrir();
    t.ComDataPacket2Packet("]C1" + gtin + "251" + caixa + gs + "21999");
    EXPECT_TRUE(alertas().isEmpty()) << alertas().join(u'\n').toStdString();
    EXPECT_EQ(t.numeroCaixa(), caixa);
    EXPECT_EQ(t.leitura().aiCaixa, QStringLiteral("251"));
    t.ComDataPacket2Packet("]C1" + gtin + "21" + caixa);
    EXPECT_EQ(alertas(), QStringList{invalido});
}

TEST_F(AjusteAi, UmAiDesconhecidoNoAjusteDizOMotivo) {
    usar("[Labels]\nGs1BoxNumberAi=89\n");
    TelaConsulta& t = abrir();
    t.ComDataPacket2Packet("]C1" + conforme);
    EXPECT_EQ(alertas(), QStringList{invalido});
    EXPECT_TRUE(t.leitura().mensagem.contains(QStringLiteral("desconhecido: 89")))
        << t.leitura().mensagem.toStdString();
}

TEST_F(PlantScreen, EtiquetaDiferenteDoCadastroApareceComMarcaETexto) {
    TelaConsulta& t = abrir();
    const QString errada = gtin + "3103024351" + "13250310" + "10100" + gs + "21" + caixa;
    digitar(QString());
    teclar(t.edtCodBar(), "]C1" + errada);
    enter();

    // The box is shown; the finding beside it, in words and with a mark.
    EXPECT_TRUE(alertas().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("Peso Líquido")), QStringLiteral("24,350"));
    QLabel* painel = t.lblConferencia();
    ASSERT_TRUE(painel->isVisible());
    EXPECT_EQ(painel->text(), QStringLiteral("⚠ ATENÇÃO: ETIQUETA DIFERE DO CADASTRO\n"
                                             "Peso Líquido: etiqueta 24,351 kg | cadastro 24,350 kg\n"
                                             "Lote: etiqueta 100 | cadastro 200"));
    // One read: leaving the edit afterwards reads nothing, so the finding and the facts stay.
    EXPECT_EQ(t.edtCodBar()->text(), caixa);
    sairDoCampo();
    EXPECT_EQ(sons(), QStringList{"ok"});
    EXPECT_EQ(t.leitura().regra, LeituraCodigo::Regra::Gs1);
    EXPECT_EQ(t.leitura().diferencas.size(), 2u);
    EXPECT_TRUE(painel->isVisible());

    lerCodigo(QStringLiteral("25031001002"));
    EXPECT_FALSE(painel->isVisible());
    digitar(QString());
    teclar(t.edtCodBar(), "]C1" + errada);
    sairDoCampo();
    EXPECT_TRUE(painel->isVisible());
    lerCodigo(QStringLiteral("(01)17891234100204(3103)024350(10)200(21)") + caixa);
    EXPECT_FALSE(painel->isVisible());
}

// What the inspector shows, read from its widgets as a person reads them.
struct Inspetor {
    QString texto, tamanho, origem, regra, numero, resultado;
    QStringList itens; // "item = valor"
};

class InspetorLeitura : public PlantScreen {
protected:
    Inspetor abrirInspetor() {
        Inspetor i;
        mensagens().pushDialogAnswer([&i](QDialog& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("F_ConsultaEtiquetaLeitura"));
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Inspetor de Leitura"));
            const auto texto = [&d](const char* nome) {
                const auto* l = d.findChild<QLabel*>(QLatin1String(nome));
                return l ? l->text() : QStringLiteral("?");
            };
            i = {texto("txtTexto"),
                 texto("txtTamanho"),
                 texto("txtOrigem"),
                 texto("txtRegra"),
                 texto("txtNumeroCaixa"),
                 texto("txtResultado"),
                 {}};
            const auto* grade = d.findChild<QTableWidget*>(QStringLiteral("grdItens"));
            for (int r = 0; grade && r < grade->rowCount(); ++r)
                i.itens << grade->item(r, 0)->text() + QStringLiteral(" = ") + grade->item(r, 1)->text();
            d.reject();
        });
        tecla(Qt::Key_F7);
        return i;
    }
};

TEST_F(InspetorLeitura, CodigoDaPlantaMostraOLayoutSeusItensEOAjusteDaEmpresa) {
    TelaConsulta& t = abrir();
    t.ComDataPacket2Packet(QStringLiteral(" 10020110032500012503100100110100243509052501\r"));
    const Inspetor i = abrirInspetor();
    // The box number's characters marked in place, the carriage return named.
    EXPECT_TRUE(i.texto.startsWith(QStringLiteral(" 1002011003250001<span"))) << i.texto.toStdString();
    EXPECT_TRUE(i.texto.endsWith(QStringLiteral(">25031001001</span>10100243509052501&lt;CR&gt;")))
        << i.texto.toStdString();
    EXPECT_EQ(i.tamanho, QStringLiteral("46 caracteres"));
    EXPECT_EQ(i.origem, QStringLiteral("Leitor serial"));
    EXPECT_EQ(i.regra, QStringLiteral("Layout da planta 1 (código de 44 caracteres)"));
    EXPECT_EQ(i.numero, QStringLiteral("25031001001 (posição 18, 11 caracteres)"));
    EXPECT_EQ(i.resultado, QStringLiteral("Caixa encontrada"));
    EXPECT_EQ(i.itens,
              (QStringList{"NUMERO_CAIXA = posição 17, 11 dígitos", "CODIGO_FABRICA = posição 28, 3 dígitos",
                           "IMPRIME_EMPRESA da empresa = 0"}));
}

TEST_F(InspetorLeitura, CodigoGs1MostraCadaAiEOsSeparadores) {
    TelaConsulta& t = abrir();
    digitar(QString());
    teclar(t.edtCodBar(), "]C1" + conforme);
    enter();
    const Inspetor i = abrirInspetor();
    EXPECT_TRUE(i.texto.startsWith("]C1" + gtin + "3103024350")) << i.texto.toStdString();
    EXPECT_TRUE(i.texto.contains(QStringLiteral("10200&lt;GS&gt;21<span"))) << i.texto.toStdString();
    EXPECT_TRUE(i.texto.endsWith(QStringLiteral(">25031001001</span>")));
    EXPECT_EQ(i.origem, QStringLiteral("Digitado"));
    EXPECT_EQ(i.regra, QStringLiteral("GS1, identificador de simbologia ]C1 (GS1-128)"));
    EXPECT_EQ(i.resultado, QStringLiteral("Caixa encontrada"));
    EXPECT_EQ(i.itens, (QStringList{"AI do número da caixa = (21)",
                                    "(01) GTIN = 17891234100204   [N14,csum,gcppos2 · tamanho predefinido]",
                                    "(3103) Peso líquido (kg) = 024350   [N6 · tamanho predefinido]",
                                    "(13) Data de embalagem = 250310   [N6,yymmd0 · tamanho predefinido]",
                                    "(17) Data de validade = 250509   [N6,yymmd0 · tamanho predefinido]",
                                    "(10) Lote = 200   [X..20 · até o separador GS]",
                                    "(21) Número de série = 25031001001   [X..20 · até o fim do código]"}));
}

TEST_F(InspetorLeitura, AntesDeQualquerLeituraDizQueNaoHa) {
    abrir();
    const Inspetor i = abrirInspetor();
    EXPECT_EQ(i.texto, QStringLiteral("Nenhuma leitura desde que a tela abriu."));
    EXPECT_TRUE(i.itens.isEmpty());
    EXPECT_EQ(alertas(), QStringList{"message: Inspetor de Leitura"});
}

} // namespace
