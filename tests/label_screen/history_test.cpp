// The history panels and the status panel of the label query.

#include "../support/param_name.h"
#include "PainelOperacao.h"
#include "db/query.h"
#include "plant_screen.h"

#include <QAbstractItemModelTester>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Painel {
    QString seq, data, operacao, peso;
    QStringList linhas;
};

// The panels as the grid shows them, top first. The model is checked while it fetches them; a tester
// cannot stay across the query's reopening, for its own check fetches inside the model's reset.
QList<Painel> paineis(TelaConsulta& t) {
    QAbstractItemModel* m = t.DS_Operacoes();
    const QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    while (m->canFetchMore({}))
        m->fetchMore({});
    QList<Painel> lista;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, 0);
        Painel p{PainelOperacaoDelegate::texto(i, "SEQUENCIA_OPERACAO"),
                 PainelOperacaoDelegate::texto(i, "DATA_OPERACAO"),
                 PainelOperacaoDelegate::texto(i, "OPERACAO"),
                 PainelOperacaoDelegate::texto(i, "PESO_OPERACAO"),
                 {}};
        for (int n = 1; n <= 6; ++n)
            p.linhas << PainelOperacaoDelegate::texto(i, QStringLiteral("LINHA_%1").arg(n));
        lista << p;
    }
    return lista;
}

QColor corDoStatus(TelaConsulta& t) {
    return t.pnlStatus()->palette().color(QPalette::Window);
}

// What the panel really paints, away from its text.
QColor corPintada(QWidget* w) {
    return w->grab().toImage().pixelColor(2, 2);
}

TEST_F(PlantScreen, CaixaProduzidaExpedidaEFaturadaListaTresPaineisDoMaisNovo) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001001"));

    const QList<Painel> p = paineis(t);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].operacao, QStringLiteral("Faturamento"));
    EXPECT_EQ(p[1].operacao, QStringLiteral("Expedição"));
    EXPECT_EQ(p[2].operacao, QStringLiteral("Produção"));
    EXPECT_EQ((QStringList{p[0].seq, p[1].seq, p[2].seq}), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(p[0].data, QStringLiteral("12/03/2025 16:30:00"));
    EXPECT_EQ(p[1].data, QStringLiteral("12/03/2025 14:00:00"));
    EXPECT_EQ(p[2].data, QStringLiteral("10/03/2025 08:15:00"));
    for (const Painel& x : p)
        EXPECT_EQ(x.peso, QStringLiteral("24.35 Kg"));
    EXPECT_EQ(p[0].linhas[3], QStringLiteral("Pedido Nro: 8001"));
    EXPECT_EQ(p[1].linhas[0], QStringLiteral("Pedido Nro: 8001"));
    EXPECT_EQ(p[2].linhas[0], QStringLiteral("O.P.: 501"));

    // The newest panel is the grid's current one and gives the status.
    EXPECT_EQ(t.ctrlgrdOperacao()->currentIndex().row(), 0);
    EXPECT_EQ(t.txtStatus()->text(), QStringLiteral("Vendida"));
}

TEST_F(PlantScreen, DesclassificacaoComOitoMotivosMostraSeis) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001021"));
    const QList<Painel> p = paineis(t);
    int achados = 0;
    for (const Painel& x : p) {
        if (x.operacao != QStringLiteral("Desclassificação Quartos"))
            continue;
        ++achados;
        for (const QString& linha : x.linhas)
            EXPECT_TRUE(linha.startsWith(QStringLiteral("Motivo - "))) << linha.toStdString();
        EXPECT_EQ(QSet<QString>(x.linhas.begin(), x.linhas.end()).size(), 6);
        EXPECT_EQ(x.data, QStringLiteral("10/03/2025"));
    }
    EXPECT_EQ(achados, 1);
}

TEST_F(PlantScreen, PesoQueNaoCabeNaMascaraVemComCerquilhas) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001130"));
    const QList<Painel> p = paineis(t);
    ASSERT_FALSE(p.isEmpty());
    for (const Painel& x : p)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^#+ Kg$")).match(x.peso).hasMatch())
            << x.peso.toStdString();
    EXPECT_EQ(valor(QStringLiteral("Peso Líquido")), QStringLiteral("10.250,500"));
    EXPECT_EQ(valor(QStringLiteral("Peso Bruto")), QStringLiteral("10.295,500"));

    // A box not weighed yet: no weight at all.
    lerCodigo(QStringLiteral("25031001131"));
    const QList<Painel> semPeso = paineis(t);
    ASSERT_FALSE(semPeso.isEmpty());
    EXPECT_EQ(semPeso[0].peso, QStringLiteral(" Kg"));
    EXPECT_EQ(valor(QStringLiteral("Peso Líquido")), QString());
    EXPECT_EQ(valor(QStringLiteral("Tara")), QStringLiteral("0,800"));
}

struct CorDoStatus {
    const char* caixa;
    QColor cor;
    const char* status;
};

class CoresDoStatus : public PlantScreen, public ::testing::WithParamInterface<CorDoStatus> {};

TEST_P(CoresDoStatus, PintaPelaCorDaOperacaoMaisNova) {
    const CorDoStatus& c = GetParam();
    TelaConsulta& t = abrir();
    lerCodigo(QString::fromLatin1(c.caixa));
    EXPECT_TRUE(t.pnlStatus()->isVisible());
    EXPECT_EQ(t.txtStatus()->text(), QString::fromUtf8(c.status));
    EXPECT_EQ(corDoStatus(t), c.cor);
    EXPECT_EQ(corPintada(t.pnlStatus()), c.cor);
}

INSTANTIATE_TEST_SUITE_P(Cores, CoresDoStatus,
                         ::testing::Values(CorDoStatus{"25031001060", QColor(0x00, 0x80, 0x00),
                                                       "Desbloqueada"},
                                           CorDoStatus{"25031001061", QColor(0xFF, 0x00, 0x00), "Bloqueada"},
                                           CorDoStatus{"25031001001", QColor(0x80, 0x80, 0x80), "Vendida"}),
                         [](const auto& tested) { return paramName(tested.param.status); });

TEST_F(PlantScreen, OutroPainelTrocaOTextoDoStatusMasNaoACor) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001061")); // blocked after its production
    ASSERT_EQ(t.txtStatus()->text(), QStringLiteral("Bloqueada"));
    const QColor vermelho = corDoStatus(t);
    QListView* grid = t.ctrlgrdOperacao();
    const QModelIndex producao = t.DS_Operacoes()->index(1, 0);
    ASSERT_TRUE(producao.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(producao).center());
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(t.txtStatus()->text(), QStringLiteral("Produzida"));
    EXPECT_EQ(corDoStatus(t), vermelho);
}

TEST_F(PlantScreen, CaixaSemHistoricoFicaVerdeSemTexto) {
    // A return item that does not exist keeps the box out of the production and the return entries.
    exec(QStringLiteral("UPDATE KORVA_PCP.LOTE_ENTRADA SET ID_ITEM_LOTE_DEVOLUCAO = 99999 "
                        "WHERE ID_LOTE_ENTRADA = 1002;"));
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001002"));
    EXPECT_EQ(t.DS_Operacoes()->rowCount(), 0);
    EXPECT_TRUE(t.pnlStatus()->isVisible());
    EXPECT_TRUE(t.txtStatus()->text().isEmpty());
    EXPECT_EQ(corDoStatus(t), QColor(0x00, 0x80, 0x00));
}

TEST_F(PlantScreen, PainelPintaBarraDoTopoECaixaDaSequencia) {
    TelaConsulta& t = abrir();
    lerCodigo(QStringLiteral("25031001001"));
    QListView* grid = t.ctrlgrdOperacao();
    const QRect r = grid->visualRect(t.DS_Operacoes()->index(0, 0));
    ASSERT_FALSE(r.isEmpty());
    // Room for the header bar and six lines, across the grid's width.
    EXPECT_GE(r.height(), 6 * grid->fontMetrics().lineSpacing() + 20);
    EXPECT_GE(r.width(), grid->viewport()->width() - 2 * grid->spacing() - 2);
    const QImage imagem = grid->viewport()->grab().toImage();
    EXPECT_EQ(imagem.pixelColor(r.right() - 5, r.top() + 4), QColor(0xAE, 0xAE, 0xAE));
    EXPECT_EQ(imagem.pixelColor(r.left() + 5, r.top() + 4), QColor(0x6F, 0x6F, 0x6F));
}

} // namespace
