// The pack's files: the PDF's text as pdftotext reads it, the spreadsheet as Python's csv module reads it,
// and what a cancel leaves behind.
#include "RecallFiles.h"
#include "RecallGather.h"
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
    return rows.value(row).value(rows.value(0).indexOf(column));
}

TEST_F(RecallPlant, ThePdfTellsWhoWhenWhereFromAndWhereTo) {
    const recall::Written w = writePack(1001, folder());
    EXPECT_EQ(w.pdf, QDir(folder()).absoluteFilePath(QStringLiteral("rastreabilidade-25031001001.pdf")));
    const PdfContent pdf = readPdf(w.pdf);
    EXPECT_EQ(pdf.pages, w.pages);
    EXPECT_TRUE(pdf.pageSize.contains(QLatin1String("A4"))) << pdf.pageSize.toStdString();

    const QString text = pdfText(w.pdf);
    for (const QString& expected :
         {QStringLiteral("Rastreabilidade - Pacote de Recolhimento do Lote"),
          QStringLiteral("Empresa: Frigorífico São João Ltda"),
          QStringLiteral("Ordem de produção: 501 - DESOSSA TRASEIRO 10/03/2025"),
          QStringLiteral("Produto: 100201 - PICANHA BOVINA RESFRIADA"),
          QStringLiteral("Caixa de partida: 25031001001 Emitido por: ") + loginUser(),
          QStringLiteral("Balanço de massa"), QStringLiteral("Expedidas e faturadas 2 48,250"),
          QStringLiteral(
              "Conferência: as situações somam 3 caixas e 71,350 kg; produzidas: 3 caixas e 71,350 kg."),
          // the chain, drawn
          QStringLiteral("FAZENDA SANTA FÉ"), QStringLiteral("Lote de abate 12"),
          QStringLiteral("Recepção 5001"), QStringLiteral("Pallet 9001"), QStringLiteral("Pedido 8001"),
          QStringLiteral("Pedido 8003"),
          // one step back, one step forward
          QStringLiteral("Origem (um passo atrás)"), QStringLiteral("NFE 12345 - Série: 1"),
          QStringLiteral("Destino por cliente (um passo à frente)"),
          QStringLiteral("3001 - Supermercados Bom Preço Ltda"),
          QStringLiteral("3004 - Churrascaria Gaúcha Ltda"), QStringLiteral("Expedições e notas fiscais"),
          QStringLiteral("4002 - Série: 1"),
          // where every box is now
          QStringLiteral("Caixas do lote: onde estão agora"),
          QStringLiteral("25031001001 24,350 10/03/2025 Vendida Faturamento 12/03/2025 16:30:00 CÂMARA 02 - "
                         "CONGELADOS C02-R02-N1 9001"),
          QStringLiteral("25031001080 23,100 10/03/2025 Devolvida Produção")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\nin: " << text.toStdString();
}

TEST_F(RecallPlant, TheSpreadsheetReadsBackOneRowPerBoxAndPerDelivery) {
    // A customer name with the separator, quotes and a line break must come back whole.
    raw("UPDATE \"KORVA_FIN.CLIENTE\" SET RAZAO_SOCIAL = 'Churrascaria \"Gaúcha\"; Filial' || char(10) || "
        "'Sul' "
        "WHERE CODIGO_CLIENTE = 3004");
    const recall::Written w = writePack(1001, folder());
    QFile file(w.csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(3) == "\xEF\xBB\xBF") << "a byte-order mark tells spreadsheet programs it is UTF-8";

    const QList<QStringList> rows = csvRows(w.csv);
    ASSERT_EQ(rows.size(), 1 + 3 + 2);
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), rows.front().size());
    EXPECT_EQ(rows.front().mid(0, 6),
              (QStringList{"Registro", "Caixa", "Produto", "Ordem Produção", "Lote", "Peso Líquido (kg)"}));
    EXPECT_EQ(field(rows, 1, "Registro"), "Caixa");
    EXPECT_EQ(field(rows, 1, "Caixa"), "25031001001");
    EXPECT_EQ(field(rows, 1, "Peso Líquido (kg)"), "24,350");
    EXPECT_EQ(field(rows, 1, "Situação"), "Vendida");
    EXPECT_EQ(field(rows, 1, "Data Operação"), "12/03/2025 16:30:00");
    EXPECT_EQ(field(rows, 1, "Câmara"), "CÂMARA 02 - CONGELADOS");
    EXPECT_EQ(field(rows, 1, "Pallet"), "9001");
    EXPECT_EQ(field(rows, 3, "Situação"), "Devolvida");
    EXPECT_EQ(field(rows, 4, "Registro"), "Entrega");
    EXPECT_EQ(field(rows, 4, "Caixa"), "25031001001");
    EXPECT_EQ(field(rows, 4, "Pedido"), "8001");
    EXPECT_EQ(field(rows, 4, "Nota Fiscal"), "4001 - Série: 1");
    EXPECT_EQ(field(rows, 4, "Cliente"), "Supermercados Bom Preço Ltda");
    EXPECT_EQ(field(rows, 5, "Cliente"), "Churrascaria \"Gaúcha\"; Filial\nSul");
    EXPECT_EQ(field(rows, 5, "Data Faturamento"), "13/03/2025 11:00:00");
}

// Names and addresses come from the plant's database, which many people write: a spreadsheet program must
// open one that looks like a formula as text, and a weight as a number.
TEST_F(RecallPlant, AFormulaInTheDatabaseOpensAsTextInTheSpreadsheet) {
    raw("UPDATE \"KORVA_FIN.CLIENTE\" SET RAZAO_SOCIAL = '=HYPERLINK(\"http://x\";\"abrir\")' "
        "WHERE CODIGO_CLIENTE = 3004");
    const recall::Written w = writePack(1001, folder());
    const QList<QStringList> rows = csvRows(w.csv);
    ASSERT_EQ(rows.size(), 1 + 3 + 2);
    EXPECT_EQ(field(rows, 5, "Cliente"), "'=HYPERLINK(\"http://x\";\"abrir\")");
    EXPECT_EQ(field(rows, 4, "Cliente"), "Supermercados Bom Preço Ltda");
    EXPECT_EQ(field(rows, 1, "Peso Líquido (kg)"), "24,350");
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
    raw("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 600) "
        "INSERT INTO \"KORVA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, NUMERO_CAIXA, CODIGO_EMPRESA, "
        "SEQUENCIAL_PRODUTO, "
        "ID_TABELA_PCP, DATA_ETIQUETA, PESO) "
        "SELECT 20000 + k, '2503109' || printf('%04d', k), 1, 4, 501, CAST('2025-03-10 12:00:00' AS BLOB), "
        "20 FROM n");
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
