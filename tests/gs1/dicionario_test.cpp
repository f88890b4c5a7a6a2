// The AI table is GS1's dictionary file and nothing else: the file the build embedded reads whole, and a
// changed file changes what is read.
#include "caso.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QString arquivoDoProjeto() {
    QFile f(QStringLiteral(GS1_DICTIONARY_FILE));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << GS1_DICTIONARY_FILE;
    return QString::fromUtf8(f.readAll());
}

// Every AI the file's entry lines name, ranges expanded.
QStringList aisDoArquivo(const QString& texto) {
    QStringList ais;
    static const QRegularExpression entrada(QStringLiteral(R"(^([0-9]{2,4})(?:-([0-9]{2,4}))?\s)"));
    for (const QString& linha : texto.split(u'\n')) {
        const QRegularExpressionMatch m = entrada.match(linha);
        if (!m.hasMatch())
            continue;
        const int de = m.captured(1).toInt();
        const int ate = m.hasCaptured(2) ? m.captured(2).toInt() : de;
        for (int n = de; n <= ate; ++n)
            ais << QStringLiteral("%1").arg(n, int(m.captured(1).size()), 10, QLatin1Char('0'));
    }
    return ais;
}

TEST(Dicionario, OEmbutidoEOArquivoDoProjetoInteiro) {
    const QString arquivo = arquivoDoProjeto();
    const gs1::Dicionario& d = gs1::Dicionario::padrao();
    EXPECT_TRUE(d.erros().isEmpty()) << d.erros().join(u'\n').toStdString();
    EXPECT_EQ(d.versao(), QStringLiteral("2026-01-27"));
    const QStringList ais = aisDoArquivo(arquivo);
    ASSERT_GT(ais.size(), 400);
    EXPECT_EQ(qsizetype(d.definicoes().size()), ais.size());
    for (const QString& ai : ais)
        EXPECT_TRUE(d.definicao(ai)) << ai.toStdString();
    // The same text read again gives the same table: nothing but the file is behind it.
    const gs1::Dicionario relido = gs1::Dicionario::ler(arquivo);
    ASSERT_EQ(relido.definicoes().size(), d.definicoes().size());
    for (std::size_t i = 0; i < d.definicoes().size(); ++i) {
        EXPECT_EQ(relido.definicoes()[i].ai, d.definicoes()[i].ai);
        EXPECT_EQ(relido.definicoes()[i].formato, d.definicoes()[i].formato);
    }
}

TEST(Dicionario, CadaEntradaComSeusComponentesEAtributos) {
    const gs1::Dicionario& d = gs1::Dicionario::padrao();
    const gs1::Definicao* gtin = d.definicao(u"01");
    ASSERT_TRUE(gtin);
    EXPECT_TRUE(gtin->comprimentoPredefinido);
    EXPECT_TRUE(gtin->chavePrimariaDl);
    EXPECT_EQ(gtin->formato, QStringLiteral("N14,csum,gcppos2"));
    ASSERT_EQ(gtin->qualificadoresDl.size(), 2u);
    EXPECT_EQ(gtin->qualificadoresDl[0], (QStringList{"22", "10", "21"}));
    EXPECT_EQ(gtin->qualificadoresDl[1], QStringList{"235"});
    EXPECT_EQ(gtin->exclusoes, (QStringList{"255", "37"}));
    EXPECT_EQ(gtin->titulo, QStringLiteral("GTIN"));

    const gs1::Definicao* peso = d.definicao(u"3103");
    ASSERT_TRUE(peso);
    EXPECT_EQ(peso->exclusoes, QStringList{"310n"});
    EXPECT_EQ(peso->titulo, QStringLiteral("NET WEIGHT (kg)"));

    const gs1::Definicao* paises = d.definicao(u"423");
    ASSERT_TRUE(paises);
    EXPECT_FALSE(paises->comprimentoPredefinido);
    ASSERT_EQ(paises->componentes.size(), 5u);
    EXPECT_FALSE(paises->componentes[0].opcional);
    EXPECT_TRUE(paises->componentes[4].opcional);
    EXPECT_EQ(paises->minimo(), 3);
    EXPECT_EQ(paises->maximo(), 15);

    const gs1::Definicao* segundo = d.definicao(u"250");
    ASSERT_TRUE(segundo);
    ASSERT_EQ(segundo->requisitos.size(), 2u); // req=01,8006 req=21: both must hold
    const gs1::Definicao* imei2 = d.definicao(u"8041");
    ASSERT_TRUE(imei2);
    EXPECT_EQ(imei2->requisitos.at(0).at(0), (QStringList{"01", "21", "8040"}));

    EXPECT_EQ(d.tamanhoAi(u"31"), 4);
    EXPECT_EQ(d.tamanhoAi(u"25"), 3);
    EXPECT_EQ(d.tamanhoAi(u"89"), 0);
}

// A release that adds an AI, widens another, drops a third and names a check we do not know yet reads
// with no change of code.
TEST(Dicionario, UmaNovaVersaoDoArquivoBasta) {
    QString texto = arquivoDoProjeto();
    texto.replace(QRegularExpression(QStringLiteral("# Release: [0-9-]+")),
                  QStringLiteral("# Release: 2099-01-01"));
    texto.replace(QRegularExpression(QStringLiteral("\n10 [^\n]*")),
                  QStringLiteral("\n10          ?  X..25                             req=01 # BATCH/LOT"));
    texto.remove(QRegularExpression(QStringLiteral("\n7002 [^\n]*")));
    texto +=
        QStringLiteral("7299       *?  N4,csum,futurecheck               req=01 newkey=1   # NEW THING\n");
    const gs1::Dicionario d = gs1::Dicionario::ler(texto);
    EXPECT_TRUE(d.erros().isEmpty()) << d.erros().join(u'\n').toStdString();
    EXPECT_EQ(d.versao(), QStringLiteral("2099-01-01"));

    const QString carton = QStringLiteral("]C10117891234100204");
    const gs1::Leitura nova = gs1::ler(carton + "72991236" + "10" + QString(25, u'L'), d, 2025);
    ASSERT_TRUE(nova.completa()) << nova.erro.toStdString();
    EXPECT_EQ(nova.elemento(u"7299")->valor, QStringLiteral("1236"));
    EXPECT_EQ(nova.elemento(u"10")->valor, QString(25, u'L'));
    EXPECT_TRUE(gs1::ler(carton + "72991235", d, 2025).erro.contains(QStringLiteral("dígito verificador")));
    EXPECT_TRUE(
        gs1::ler(carton + "7002ABC", d, 2025).erro.contains(QStringLiteral("AI (7002) desconhecido")));
    // The shipped table does not know the new AI.
    EXPECT_TRUE(gs1::ler(carton + "72991236", 2025).erro.contains(QStringLiteral("AI (7299) desconhecido")));
}

TEST(Dicionario, LinhasQueNaoLeNomeiaESegue) {
    const gs1::Dicionario d = gs1::Dicionario::ler(u"# Release: x\n01 *? N14,csum # GTIN\nABC N5 # not an "
                                                   u"AI\n21 Q7 # no format\n\n10 ? X..20 # BATCH\n");
    EXPECT_EQ(d.erros().size(), 2);
    EXPECT_TRUE(d.definicao(u"01"));
    EXPECT_TRUE(d.definicao(u"10"));
    EXPECT_FALSE(d.definicao(u"21"));
}

} // namespace
