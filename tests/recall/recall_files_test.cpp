// The pack's files: the PDF's text as pdftotext reads it, the spreadsheet as Python's csv module reads it,
// and what a cancel leaves behind.
#include "RecallFiles.h"
#include "RecallFormat.h"
#include "RecallGather.h"
#include "RecallPdf.h"
#include "U_KORVA.h"
#include "files/write_faults.h"
#include "pdfwords.h"
#include "recall_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

recall::Written writePack(double idLoteEntrada, const QString& folder) {
    recall::NoProgress progress;
    const recall::Pack pack = recall::gather(idLoteEntrada, progress, 400);
    return recall::writeFiles(pack, folder, progress, 400);
}

QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    // Lines as laid out, one blank between words wherever the layout put lines or columns.
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Every row of a CSV file as Python's csv module reads it.
QList<QStringList> csvRows(const QString& path) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 is needed to read the spreadsheet back";
        return {};
    }
    QProcess p;
    p.start(python,
            {QStringLiteral("-c"),
             QStringLiteral("import csv, json, sys\n"
                            "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                            "    json.dump(list(csv.reader(f, delimiter=';', strict=True)), sys.stdout)\n"),
             path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "the csv reader failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& f : row.toArray())
            fields << f.toString();
        rows << fields;
    }
    return rows;
}

QString field(const QList<QStringList>& rows, int row, const QString& column) {
    EXPECT_GE(rows.value(0).indexOf(column), 0) << "no column " << column.toStdString();
    return rows.value(row).value(rows.value(0).indexOf(column));
}

// The rows of one record type, by their position in the file.
QList<int> recordsOf(const QList<QStringList>& rows, const QString& record) {
    QList<int> out;
    for (int i = 1; i < rows.size(); ++i)
        if (rows[i].value(0) == record)
            out << i;
    return out;
}

// Every text the PDF of a pack draws, against the box it was drawn in.
void expectNothingCut(const recall::Pack& pack) {
    recall::NoProgress progress;
    const recall::PdfDocument document(pack, progress);
    const std::vector<report::DrawnText> texts = document.report().drawnTexts(document.sections());
    ASSERT_FALSE(texts.empty());
    for (const report::DrawnText& t : texts) {
        EXPECT_LE(t.width, t.box.width() + 0.01)
            << "cut on page " << t.page << ": \"" << t.text.toStdString() << "\" is " << t.width << " mm in "
            << t.box.width() << " mm";
        EXPECT_GE(t.box.left(), 10 - 0.01) << t.text.toStdString();
        EXPECT_LE(t.box.left() + std::max(t.width, t.box.width()), 200 + 0.01) << t.text.toStdString();
    }
}

QString issuedLine(const recall::Pack& pack) {
    return QStringLiteral("por %1 na estação %2 (login %3)")
        .arg(pack.header.osUser, pack.header.station, pack.header.user);
}

TEST_F(RecallPlant, ThePdfTellsWhichLotWhoWhenWhereFromAndWhereTo) {
    recall::NoProgress progress;
    const recall::Pack pack = recall::gather(1001, progress, 400);
    const recall::Written w = recall::writeFiles(pack, folder(), progress, 400);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/rastreabilidade-25031001001-\\d{8}-\\d{6}\\.pdf$"))
                    .match(w.pdf)
                    .hasMatch())
        << w.pdf.toStdString();
    const PdfContent pdf = readPdf(w.pdf);
    EXPECT_EQ(pdf.pages, w.pages);
    ASSERT_EQ(pdf.pages, 2);
    EXPECT_TRUE(pdf.pageSize.contains(QLatin1String("A4"))) << pdf.pageSize.toStdString();

    const QString text = pdfText(w.pdf);
    for (const QString& expected :
         {QStringLiteral("Rastreabilidade - Pacote de Recolhimento do Lote"), QStringLiteral("Página 1 de 2"),
          QStringLiteral("Página 2 de 2"),
          // which lot, whose, made by whom and when
          QStringLiteral("Identificação do lote"), QStringLiteral("Tipo de lote Lote de produção"),
          QStringLiteral("Produto 100201 - PICANHA BOVINA RESFRIADA (CSO)"),
          QStringLiteral("Ordem de produção 501 - DESOSSA TRASEIRO 10/03/2025"),
          QStringLiteral("Lotes das etiquetas 200 - LOTE EXPORTAÇÃO UE; 100 - LOTE PADRÃO"),
          QStringLiteral("Dias de produção 10/03/2025"), QStringLiteral("Validade 09/05/2025"),
          QStringLiteral("Estabelecimento Frigorífico São João Ltda - CNPJ 12.345.678/0001-90 - SIF 4567"),
          QStringLiteral("Caixa de partida 25031001001"), issuedLine(pack),
          QStringLiteral("Balanço de massa"), QStringLiteral("Expedidas e faturadas 2 48,250"),
          QStringLiteral(
              "Conferência: as situações somam 3 caixas e 71,350 kg; produzidas: 3 caixas e 71,350 kg."),
          // the chain, drawn
          QStringLiteral("FAZENDA SANTA FÉ"), QStringLiteral("Lote de abate 12"),
          QStringLiteral("Recepção 5001"), QStringLiteral("Pallet 9001"), QStringLiteral("Pedido 8001"),
          QStringLiteral("Pedido 8003"),
          // one step back, one step forward, with what it takes to call the customers
          QStringLiteral("Origem (um passo atrás)"), QStringLiteral("NFE 12345 - Série: 1"),
          QStringLiteral("3001 - Supermercados Bom Preço Ltda 45.678.901/0001-23 Campo Grande / MS 1 24,350 "
                         "12/03/2025 12/03/2025"),
          QStringLiteral("3004 - Churrascaria Gaúcha Ltda 78.901.234/0001-56 Cuiabá / MT"),
          QStringLiteral("Expedições e notas fiscais"), QStringLiteral("4002 - Série: 1"),
          // where every box is now
          QStringLiteral("Caixas do lote: onde estão agora"),
          QStringLiteral("Cliente 3001 - Supermercados Bom Preço Ltda / Pedido 8001"),
          QStringLiteral("25031001080 23,100 10/03/2025 Devolvida Devolução 10 - ESTOQUE PRODUTO ACABADO"),
          // signed off
          QStringLiteral("Aprovação do pacote"), QStringLiteral("Elaborado por"),
          QStringLiteral("Conferido por"), QStringLiteral("Aprovado por"), QStringLiteral("Assinatura")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
    // Box 1001 left for its customer: the cold room it was stored in is no longer where it is.
    EXPECT_FALSE(text.contains(QStringLiteral("CÂMARA 02"))) << text.toStdString();
    expectNothingCut(pack);
}

TEST_F(RecallPlant, ABoughtInBoxsPackNamesTheSupplierAndItsInvoice) {
    recall::NoProgress progress;
    const recall::Pack pack = recall::gather(1030, progress, 400);
    const recall::Written w = recall::writeFiles(pack, folder(), progress, 400);
    const QString text = pdfText(w.pdf);
    for (const QString& expected :
         {QStringLiteral("Rastreabilidade - Pacote de Recolhimento do Lote do Fornecedor"),
          QStringLiteral("Tipo de lote Lote do fornecedor"),
          QStringLiteral("Recepção 5001 (08/03/2025 12:00:00)"),
          QStringLiteral("Fornecedor 501 - Frigorífico Boi Gordo Ltda"),
          QStringLiteral("Nota do fornecedor NFE 12345 - Série: 1 (08/03/2025)"),
          QStringLiteral("SIF de origem 1234"), QStringLiteral("Abate na origem 07/03/2025"),
          QStringLiteral("Balanço de massa das caixas recebidas"),
          QStringLiteral("Balanço de massa das caixas produzidas com o lote"), QStringLiteral("(O.P. 501)"),
          QStringLiteral("(recebida)"), QStringLiteral("Consumida na O.P. 501"),
          QStringLiteral("3006 - Exportadora Atlântico S.A. 90.123.456/0001-78")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
    const QList<QStringList> rows = csvRows(w.csv);
    const QList<int> packRow = recordsOf(rows, QStringLiteral("Pacote"));
    ASSERT_EQ(packRow.size(), 1);
    EXPECT_EQ(field(rows, packRow[0], "Tipo de Lote"), "Lote do fornecedor");
    EXPECT_EQ(field(rows, packRow[0], "Recepção do Lote"), "5001");
    EXPECT_EQ(field(rows, packRow[0], "Fornecedor"), "501 - Frigorífico Boi Gordo Ltda");
    EXPECT_EQ(field(rows, packRow[0], "Nota do Fornecedor"), "NFE 12345 - Série: 1");
    EXPECT_EQ(field(rows, packRow[0], "SIF Origem"), "1234");
    EXPECT_EQ(recordsOf(rows, QStringLiteral("Caixa")).size(), 10);
    EXPECT_EQ(recordsOf(rows, QStringLiteral("Cliente")).size(), 3);
    expectNothingCut(pack);
}

// Names from the plant's tables can be long: every one of them wraps within its cell, in every section.
TEST_F(RecallPlant, LongNamesWrapInsteadOfBeingCut) {
    exec("UPDATE KORVA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Supermercados Bom Preço Comércio de Alimentos e "
         "Gêneros "
         "de Primeira Necessidade do Centro-Oeste Ltda' WHERE CODIGO_CLIENTE = 3001");
    exec("UPDATE KORVA_MAT.CAMARA SET DESCRICAO = 'CÂMARA 01 - RESFRIADOS DE CARNES COM OSSO E SEM OSSO PARA "
         "EXPORTAÇÃO' WHERE ID_CAMARA = 1");
    exec("UPDATE KORVA_VEN.ENTIDADE SET NOME = 'Frigorífico Boi Gordo Indústria e Comércio de Carnes e "
         "Derivados "
         "Ltda' WHERE ID_ENTIDADE = 2001");
    exec("UPDATE KORVA_PEC.PROPRIEDADE_RURAL SET NOME = 'FAZENDA SANTA FÉ DO RIBEIRÃO DAS ANTAS E "
         "AGROPECUÁRIA' "
         "WHERE ID_PROPRIEDADE_RURAL = 1");
    exec("UPDATE KORVA_VEN.PRODUTO SET DESCRICAO = 'PICANHA BOVINA RESFRIADA EMBALADA A VÁCUO PEÇA INTEIRA "
         "TIPO EXPORTAÇÃO' WHERE SEQUENCIAL_PRODUTO = 4");
    exec("UPDATE KORVA_PCP.PARAMETRO_LOTE SET DESCRICAO = 'LOTE_EXPORTACAO_UNIAO_EUROPEIA_SEM_ESPACOS_"
         "NO_NOME_DO_LOTE' WHERE ID_PARAMETRO_LOTE = 2");
    for (double box : {1001.0, 1030.0, 1002.0}) {
        SCOPED_TRACE(box);
        recall::NoProgress progress;
        const recall::Pack pack = recall::gather(box, progress);
        expectNothingCut(pack);
    }
    recall::NoProgress progress;
    const recall::Written w =
        recall::writeFiles(recall::gather(1001, progress, 400), folder(), progress, 400);
    // The words of a wrapped name are all there, as pdftotext reads them.
    const QString text = pdfText(w.pdf);
    for (const char* word : {"Primeira", "Necessidade", "Centro-Oeste", "EXPORTAÇÃO", "INTEIRA"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

TEST_F(RecallPlant, TheSpreadsheetReadsBackOneRowPerRecordWithTheLotOnEach) {
    // A customer name with the separator, quotes and a line break must come back whole.
    exec("UPDATE KORVA_FIN.CLIENTE SET RAZAO_SOCIAL = :texto WHERE CODIGO_CLIENTE = 3004",
         QStringLiteral("Churrascaria \"Gaúcha\"; Filial\nSul"));
    recall::NoProgress progress;
    const recall::Pack pack = recall::gather(1001, progress, 400);
    const recall::Written w = recall::writeFiles(pack, folder(), progress, 400);
    QFile file(w.csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(3) == "\xEF\xBB\xBF") << "a byte-order mark tells spreadsheet programs it is UTF-8";

    const QList<QStringList> rows = csvRows(w.csv);
    // The column names, the pack, four origins, three boxes, two deliveries, two customers.
    ASSERT_EQ(rows.size(), 1 + 1 + 4 + 3 + 2 + 2);
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), rows.front().size());
    EXPECT_EQ(rows.front().mid(0, 10),
              (QStringList{"Registro", "Pacote Emitido Em", "Empresa", "CNPJ Empresa", "SIF Empresa",
                           "Tipo de Lote", "Ordem Produção do Lote", "Recepção do Lote", "Produto do Lote",
                           "Caixa de Partida"}));
    // Every line carries the pack's subject, so a sorted or filtered sheet still says whose it is.
    for (int i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(field(rows, i, "Pacote Emitido Em"), recall::format::dateTime(pack.header.when));
        EXPECT_EQ(field(rows, i, "Empresa"), "Frigorífico São João Ltda");
        EXPECT_EQ(field(rows, i, "CNPJ Empresa"), "12.345.678/0001-90");
        EXPECT_EQ(field(rows, i, "SIF Empresa"), "4567");
        EXPECT_EQ(field(rows, i, "Ordem Produção do Lote"), "501 - DESOSSA TRASEIRO 10/03/2025");
        EXPECT_EQ(field(rows, i, "Produto do Lote"), "100201 - PICANHA BOVINA RESFRIADA");
        EXPECT_EQ(field(rows, i, "Caixa de Partida"), "25031001001");
    }
    // The provenance: who made it, where, and what the lot is.
    EXPECT_EQ(field(rows, 1, "Registro"), "Pacote");
    EXPECT_EQ(field(rows, 1, "Emitido por (Login)"), loginUser());
    EXPECT_EQ(field(rows, 1, "Estação"), NomeEstacao());
    EXPECT_EQ(field(rows, 1, "Usuário do Sistema"), pack.header.osUser);
    EXPECT_EQ(field(rows, 1, "Lotes"), QStringLiteral("200 - LOTE EXPORTAÇÃO UE | 100 - LOTE PADRÃO"));
    EXPECT_EQ(field(rows, 1, "Dias de Produção"), "10/03/2025");
    EXPECT_EQ(field(rows, 1, "Validade Até"), "09/05/2025");

    const QList<int> origins = recordsOf(rows, QStringLiteral("Origem"));
    ASSERT_EQ(origins.size(), 4);
    EXPECT_EQ(field(rows, origins[2], "Tipo Origem"), "Recepção");
    EXPECT_EQ(field(rows, origins[2], "Procedência"), "501 - Frigorífico Boi Gordo Ltda");
    EXPECT_EQ(field(rows, origins[2], "SIF Origem"), "1234");
    EXPECT_EQ(field(rows, origins[2], "Nota do Fornecedor"), "NFE 12345 - Série: 1");
    EXPECT_EQ(field(rows, origins[0], "Procedência"), "FAZENDA SANTA FÉ - Dourados/MS");
    EXPECT_EQ(field(rows, origins[0], "Data Origem"), "09/03/2025"); // a day has no midnight time

    const QList<int> boxes = recordsOf(rows, QStringLiteral("Caixa"));
    ASSERT_EQ(boxes.size(), 3);
    const int b = boxes[0];
    EXPECT_EQ(field(rows, b, "Caixa"), "25031001001");
    EXPECT_EQ(field(rows, b, "Peso Líquido (kg)"), "24,350");
    EXPECT_EQ(field(rows, b, "Data Produção"), "10/03/2025");
    EXPECT_EQ(field(rows, b, "Validade"), "09/05/2025");
    EXPECT_EQ(field(rows, b, "Situação"), "Vendida");
    EXPECT_EQ(field(rows, b, "Data Operação"), "12/03/2025 16:30:00");
    EXPECT_EQ(field(rows, b, "Código Cliente"), "3001");
    EXPECT_EQ(field(rows, b, "Cliente"), "Supermercados Bom Preço Ltda");
    EXPECT_EQ(field(rows, b, "Nota Fiscal"), "4001 - Série: 1");
    EXPECT_EQ(field(rows, b, "Câmara"), ""); // it left: no cold room holds it now
    EXPECT_EQ(field(rows, b, "Pallet"), "");
    EXPECT_EQ(field(rows, boxes[2], "Situação"), "Devolvida");
    EXPECT_EQ(field(rows, boxes[2], "Almoxarifado"), "10 - ESTOQUE PRODUTO ACABADO");

    const QList<int> deliveries = recordsOf(rows, QStringLiteral("Entrega"));
    ASSERT_EQ(deliveries.size(), 2);
    EXPECT_EQ(field(rows, deliveries[0], "Caixa"), "25031001001");
    EXPECT_EQ(field(rows, deliveries[0], "Pedido"), "8001");
    EXPECT_EQ(field(rows, deliveries[0], "CNPJ/CPF Cliente"), "45.678.901/0001-23");
    EXPECT_EQ(field(rows, deliveries[0], "Cidade"), "Campo Grande");
    EXPECT_EQ(field(rows, deliveries[0], "UF"), "MS");
    EXPECT_EQ(field(rows, deliveries[1], "Cliente"), "Churrascaria \"Gaúcha\"; Filial\nSul");
    EXPECT_EQ(field(rows, deliveries[1], "Data Faturamento"), "13/03/2025 11:00:00");

    const QList<int> customers = recordsOf(rows, QStringLiteral("Cliente"));
    ASSERT_EQ(customers.size(), 2);
    EXPECT_EQ(field(rows, customers[0], "Código Cliente"), "3001"); // the heaviest first
    EXPECT_EQ(field(rows, customers[0], "Caixas"), "1");
    EXPECT_EQ(field(rows, customers[0], "Peso Líquido (kg)"), "24,350");
    EXPECT_EQ(field(rows, customers[0], "Primeira Entrega"), "12/03/2025 14:00:00");
}

// Names and addresses come from the plant's database, which many people write: a spreadsheet program must
// open one that looks like a formula as text, and a weight as a number.
TEST_F(RecallPlant, AFormulaInTheDatabaseOpensAsTextInTheSpreadsheet) {
    exec("UPDATE KORVA_FIN.CLIENTE SET RAZAO_SOCIAL = :texto WHERE CODIGO_CLIENTE = 3004",
         QStringLiteral("=HYPERLINK(\"http://x\";\"abrir\")"));
    const recall::Written w = writePack(1001, folder());
    const QList<QStringList> rows = csvRows(w.csv);
    const QList<int> deliveries = recordsOf(rows, QStringLiteral("Entrega"));
    ASSERT_EQ(deliveries.size(), 2);
    EXPECT_EQ(field(rows, deliveries[1], "Cliente"), "'=HYPERLINK(\"http://x\";\"abrir\")");
    EXPECT_EQ(field(rows, deliveries[0], "Cliente"), "Supermercados Bom Preço Ltda");
    EXPECT_EQ(field(rows, recordsOf(rows, QStringLiteral("Caixa")).value(0), "Peso Líquido (kg)"), "24,350");
}

// A second pack of the same box, even within the same second, is a file of its own; the plant's group
// reads them, nobody else.
TEST_F(RecallPlant, ASecondPackNeverReplacesTheFirst) {
    recall::NoProgress progress;
    const recall::Pack pack = recall::gather(1001, progress, 400);
    const recall::Written first = recall::writeFiles(pack, folder(), progress, 400);
    QFile firstPdf(first.pdf);
    ASSERT_TRUE(firstPdf.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = firstPdf.readAll();
    firstPdf.close();
    const recall::Written second = recall::writeFiles(pack, folder(), progress, 400);
    EXPECT_NE(second.pdf, first.pdf);
    EXPECT_NE(second.csv, first.csv);
    EXPECT_TRUE(second.pdf.endsWith(QStringLiteral("-2.pdf"))) << second.pdf.toStdString();
    EXPECT_EQ(filesInFolder().size(), 4) << filesInFolder().join(u' ').toStdString();
    ASSERT_TRUE(firstPdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstPdf.readAll(), firstBytes);
    for (const QString& path : {first.pdf, first.csv, second.pdf, second.csv})
        EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup)
            << path.toStdString();
}

// Where a cancel falls: before any file, after the spreadsheet, after the PDF, right before the renames.
TEST_F(RecallPlant, ACancelLeavesTheFolderAsItWas) {
    QFile old(QDir(folder()).filePath(QStringLiteral("rastreabilidade-25031001001.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier pack");
    old.close();

    StopAt whole(-1);
    const recall::Pack pack = recall::gather(1001, whole, 400);
    QTemporaryDir elsewhere;
    recall::writeFiles(pack, elsewhere.path(), whole, 400);
    const QStringList steps = whole.steps;
    const QStringList before = filesInFolder();

    const QList<int> stops = {1, int(steps.indexOf(QStringLiteral("Caixas do lote"))) + 1,
                              int(steps.indexOf(QStringLiteral("Gravando a planilha"))) + 1,
                              int(steps.lastIndexOf(QStringLiteral("Montando o PDF"))) + 1,
                              int(steps.indexOf(QStringLiteral("Gravando os arquivos"))) + 1};
    for (int stop : stops) {
        SCOPED_TRACE(steps.value(stop - 1).toStdString());
        ASSERT_GT(stop, 0);
        StopAt progress(stop);
        EXPECT_THROW(
            {
                const recall::Pack p = recall::gather(1001, progress, 400);
                recall::writeFiles(p, folder(), progress, 400);
            },
            recall::Cancelled);
        EXPECT_EQ(progress.reports(), stop);
        EXPECT_EQ(filesInFolder(), before);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "an earlier pack");
        old.close();
    }
}

// A disk that fills while the spreadsheet or the PDF is written, or a folder that refuses the PDF's rename
// after the spreadsheet's went through: the operator is told, and both earlier files keep every byte.
TEST_F(RecallPlant, AFullDiskOrAFailedRenameLeavesBothEarlierFiles) {
    const QString pdf = QDir(folder()).filePath(QStringLiteral("rastreabilidade-25031001001.pdf"));
    const QString csv = QDir(folder()).filePath(QStringLiteral("rastreabilidade-25031001001.csv"));
    for (const QString& path : {pdf, csv}) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier " + path.toUtf8());
    }
    recall::NoProgress progress;
    const recall::Pack pack = recall::gather(1001, progress, 400);
    const QStringList before = filesInFolder();
    struct Case {
        const char* name;
        qint64 bytesLeft; // -1: room enough
        int failingRename;
    };
    for (const Case c : {Case{"disk full in the spreadsheet", 100, 0}, Case{"disk full in the PDF", 8000, 0},
                         Case{"the PDF's rename", -1, 2}}) {
        SCOPED_TRACE(c.name);
        std::optional<files::testing::FullDisk> full;
        std::optional<files::testing::FailingRename> rename;
        if (c.bytesLeft >= 0)
            full.emplace(c.bytesLeft);
        if (c.failingRename > 0)
            rename.emplace(c.failingRename);
        try {
            recall::writeFiles(pack, folder(), progress, 400);
            ADD_FAILURE() << "the pack was written";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Não foi possível gravar")))
                << e.what();
        }
        EXPECT_EQ(filesInFolder(), before);
        for (const QString& path : {pdf, csv}) {
            QFile kept(path);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), "earlier " + path.toUtf8());
        }
    }
}

// A long lot reports while the PDF is laid out; a cancel there leaves nothing either.
TEST_F(RecallPlant, ACancelWhileThePdfIsLaidOutLeavesNothing) {
    addBoxes(600);
    StopAt whole(-1);
    const recall::Pack pack = recall::gather(1001, whole, 400);
    StopAt counting(-1);
    QTemporaryDir elsewhere;
    recall::writeFiles(pack, elsewhere.path(), counting, 400);
    const int inside = int(counting.steps.indexOf(QStringLiteral("Montando o PDF"))) + 2;
    ASSERT_EQ(counting.steps.value(inside - 1), "Montando o PDF") << "no report while the rows are laid out";

    StopAt progress(inside);
    EXPECT_THROW(recall::writeFiles(pack, folder(), progress, 400), recall::Cancelled);
    EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(u' ').toStdString();
}

TEST_F(RecallPlant, AFolderThatIsNotThereIsAClearError) {
    recall::NoProgress progress;
    const recall::Pack pack = recall::gather(1001, progress);
    try {
        recall::writeFiles(pack, QDir(folder()).filePath(QStringLiteral("missing")), progress);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("não existe"))) << e.what();
    }
}

} // namespace
