#include "small_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct HostResult {
    int exitCode = -1;
    QString err;
    QJsonObject state;
};

// One demo plant and one installation settings file for the whole suite, as an installation has.
class HostRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(dir().isValid());
        // Suites derived from this one share its plant; one process may run them all.
        if (QFileInfo::exists(database()))
            return;
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral(PLANT_DB_PATH),
                {QStringLiteral("create"), database(), QStringLiteral("--demo"), QStringLiteral("--settings"),
                 settings()});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    static QTemporaryDir& dir() {
        static QTemporaryDir d;
        return d;
    }
    static QString database() { return dir().filePath(QStringLiteral("plant.db")); }
    static QString settings() { return dir().filePath(QStringLiteral("consultaetiqueta.ini")); }
    static QProcessEnvironment environment() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settings());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    static HostResult host(QStringList steps) {
        const QString statePath = dir().filePath(QStringLiteral("state.json"));
        QFile::remove(statePath);
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setWorkingDirectory(dir().path());
        p.start(QStringLiteral(HOST_PATH), QStringList{QStringLiteral("--db"), database()} + steps +
                                               QStringList{QStringLiteral("--state"), statePath});
        HostResult r;
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "etiqueta-host did not finish";
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        QFile f(statePath);
        if (f.open(QIODevice::ReadOnly))
            r.state = QJsonDocument::fromJson(f.readAll()).object();
        return r;
    }
};

QStringList texts(const QJsonArray& list, const QString& key) {
    QStringList out;
    for (const QJsonValue& v : list)
        out << (key.isEmpty() ? v.toString() : v.toObject().value(key).toString());
    return out;
}

TEST_F(HostRun, AScriptedSessionShowsWhatTheOperatorSaw) {
    const HostResult r =
        host({"--station", "MANUAL01", "--type", "10020110032500012503100100110100243509052501", "--click",
              "details", "--type", "99999999999", "--scan", "25031001061"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject& s = r.state;
    EXPECT_EQ(s.value("caption").toString(), "Consulta Etiqueta");
    EXPECT_EQ(s.value("box").toObject().size(), 17);

    // The last code: the blocked box, red.
    const QJsonObject status = s.value("status").toObject();
    EXPECT_TRUE(status.value("visible").toBool());
    EXPECT_EQ(status.value("text").toString(), "Bloqueada");
    EXPECT_EQ(status.value("color").toString(), "#FF0000");
    const QJsonArray history = s.value("history").toArray();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(texts(history, "operation"), (QStringList{"Produção Bloqueada", "Produção"}));
    for (const QJsonValue& panel : history)
        EXPECT_EQ(panel.toObject().value("lines").toArray().size(), 6);

    // The first box's details: its two bought-in quarters.
    const QJsonObject details = s.value("details").toObject();
    EXPECT_EQ(details.value("rows").toArray().size(), 2);

    EXPECT_TRUE(texts(s.value("alerts").toArray(), "text").contains("Caixa não localizada !"));
    const QStringList sounds = texts(s.value("sounds").toArray(), {});
    EXPECT_TRUE(sounds.contains("error"));
    EXPECT_EQ(sounds.last(), "alert"); // the blocked box has a warning of its own
    const QJsonArray inputs = s.value("inputs").toArray();
    EXPECT_EQ(texts(inputs, "kind"), (QStringList{"type", "type", "scan"}));
}

// --recall writes the pack of the shown box's lot and records its files.
TEST_F(HostRun, RecallWritesBothFilesOfTheShownBoxsLot) {
    const QString folder = dir().filePath(QStringLiteral("recall"));
    const HostResult r = host({"--station", "MANUAL01", "--type", "25031001001", "--recall", folder});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject recall = r.state.value("recall").toObject();
    EXPECT_EQ(recall.value("folder").toString(), folder);
    const QStringList files = texts(recall.value("files").toArray(), {});
    ASSERT_EQ(files.size(), 2);
    const QRegularExpression name(QStringLiteral("^%1/rastreabilidade-25031001001-\\d{8}-\\d{6}\\.(pdf|csv)$")
                                      .arg(QRegularExpression::escape(folder)));
    EXPECT_TRUE(name.match(files[0]).hasMatch() && files[0].endsWith(".pdf")) << files[0].toStdString();
    EXPECT_TRUE(name.match(files[1]).hasMatch() && files[1].endsWith(".csv")) << files[1].toStdString();
    for (const QString& file : files)
        EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();
    EXPECT_TRUE(texts(r.state.value("alerts").toArray(), "text")
                    .last()
                    .startsWith("Pacote de recolhimento gravado:"));
}

// The scanner simulator on a pseudo-terminal, named by PORT.INI in the folder the host starts from. The
// codes come a moment apart, as a person scans them: the screen purges the port after each decoding.
TEST_F(HostRun, ListenWaitsForPacketsFromTheRealPortAndRecordsThem) {
    QProcess sim;
    sim.start(QStringLiteral(SCANNER_SIM_PATH),
              {"--wait-open", "60000", "--hold", "20000", "--delay", "1500",
               "10020110032500012503100100110100243509052501", "25031001061"});
    ASSERT_TRUE(sim.waitForReadyRead(10000));
    const QByteArray pty = sim.readLine().trimmed();
    ASSERT_TRUE(pty.startsWith("/dev/")) << pty.toStdString();
    QFile ini(dir().filePath(QStringLiteral("PORT.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ComPort2]\nPort=" + pty + "\n");
    ini.close();

    const HostResult r = host({"--station", "LEITOR01", "--listen", "2"});
    ini.remove();
    sim.kill();
    sim.waitForFinished();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray inputs = r.state.value("inputs").toArray();
    EXPECT_EQ(texts(inputs, "text"),
              (QStringList{"10020110032500012503100100110100243509052501", "25031001061", ""}));
    EXPECT_EQ(inputs.last().toObject().value("packets").toInt(), 2);
    EXPECT_EQ(r.state.value("status").toObject().value("text").toString(), "Bloqueada");
    EXPECT_TRUE(r.state.value("alerts").toArray().isEmpty());
}

// The shop floor: a mark and a word beside the status, a repeated packet dropped, the scan log in the
// state, in its window (F6) and in a CSV file.
TEST_F(HostRun, TheScanLogListsTheSessionsReadsAndARepeatedPacketIsDroppedOnce) {
    {
        QSettings ini(settings(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Scanner/DuplicateWindowMs"), 600000); // no machine is that slow
    }
    const QString csvPath = dir().filePath(QStringLiteral("leituras.csv"));
    const HostResult r =
        host({"--station", "MANUAL01", "--scan", "25031001061", "--scan", "25031001061", "--scan",
              "12\x1e" // RS, not GS: a GS would mark the text as a GS1 code
              "34",
              "--type", "99999999999", "--key", "F6", "--save-log", csvPath});
    {
        QSettings ini(settings(), QSettings::IniFormat);
        ini.remove(QStringLiteral("Scanner"));
    }
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject log = r.state.value("log").toObject();
    const QJsonArray entries = log.value("entries").toArray();
    EXPECT_EQ(texts(entries, "outcome"), (QStringList{"not found", "no layout", "duplicate", "found"}));
    EXPECT_EQ(texts(entries, "source"), (QStringList{"typed", "port", "port", "port"}));
    EXPECT_EQ(entries.at(1).toObject().value("raw").toString(), "12<RS>34");
    EXPECT_EQ(entries.at(3).toObject().value("status").toString(), "Bloqueada");
    EXPECT_EQ(entries.at(3).toObject().value("box").toString(), "25031001061");
    const QJsonObject counts = log.value("counts").toObject();
    EXPECT_EQ(counts.value("found").toInt(), 1);
    EXPECT_EQ(counts.value("duplicate").toInt(), 1);
    EXPECT_EQ(counts.value("error").toInt(), 0);

    // The blocked box: one warning sound, the status marked for a colour-blind eye across the room.
    EXPECT_EQ(texts(r.state.value("sounds").toArray(), {}).count("alert"), 1);
    const QJsonObject window = r.state.value("log_window").toObject();
    EXPECT_EQ(window.value("caption").toString(), "Registro de Leituras");
    EXPECT_EQ(window.value("rows").toArray().size(), 4);
    EXPECT_TRUE(window.value("counts").toString().contains("Leitura repetida: 1"));
    EXPECT_FALSE(texts(r.state.value("alerts").toArray(), "text").contains("Registro de Leituras"));

    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines.at(0).startsWith("\"Hora\";\"Origem\";")) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(2).contains("\"Leitor\";\"12<RS>34\";\"\";\"Sem layout\";"))
        << lines.at(2).toStdString();
}

TEST_F(HostRun, TheStatusCarriesAMarkAndAWord) {
    const HostResult r = host({"--station", "MANUAL01", "--scan", "25031001061"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject status = r.state.value("status").toObject();
    EXPECT_EQ(status.value("mark").toString(), QString::fromUtf8("✖"));
    EXPECT_EQ(status.value("word").toString(), "PARE");
}

// The module's own dialogs, made at its start, open on the demo plant and answer with their current row
// when Enter is pressed.
TEST_F(HostRun, EachLookupDialogOfTheModuleAnswersWithItsCurrentRow) {
    for (const char* name :
         {"PesquisaGlobal", "PesquisaGlobal2", "PesquisaGlobal5", "PesquisaGlobal5Report"}) {
        SCOPED_TRACE(name);
        const HostResult r = host({"--station", "MANUAL01", "--lookup", name});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonObject lookup = r.state.value("lookup").toObject();
        EXPECT_EQ(lookup.value("name").toString(), name);
        EXPECT_FALSE(lookup.value("answer").isNull()) << QJsonDocument(lookup).toJson().toStdString();
        // the dialog itself, nothing else
        EXPECT_EQ(r.state.value("alerts").toArray().size(), 1)
            << QJsonDocument(r.state).toJson().toStdString();
    }
}

TEST_F(HostRun, BadStepsEndInAClearErrorAndAFailedRun) {
    const HostResult unknown = host({"--lookup", "NoSuchDialog"});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.err.contains("NoSuchDialog")) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.contains("PesquisaGlobal5Report")) << unknown.err.toStdString();

    const HostResult option = host({"--frobnicate", "1"});
    EXPECT_NE(option.exitCode, 0);
    EXPECT_TRUE(option.err.contains("unknown option")) << option.err.toStdString();
}

} // namespace

// The reading inspector (F7) and the state's `reading`: what a plant layout and what GS1 made of a code.
// A typed code is one read: one sound, one entry of the log, the focus back in the edit. Any character can
// be typed; digits of another script are no digits of a layout. The state's box holds the 17 captions of
// the box data, also while the reading inspector is open over the screen.
TEST_F(HostRun, ATypedCodeIsReadOnceAndAnyCharacterCanBeTyped) {
    const HostResult r = host({"--station", "MANUAL01", "--type", "25031001061", "--type",
                               QString::fromUtf8("٢٥٠٣١٠٠١٠٠١"), "--key", "F7"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(texts(r.state.value("sounds").toArray(), {}), (QStringList{"alert", "error"}));
    EXPECT_EQ(texts(r.state.value("alerts").toArray(), "text"),
              QStringList{QString::fromUtf8("Código de barra inválido !")});
    const QJsonObject counts = r.state.value("log").toObject().value("counts").toObject();
    EXPECT_EQ(counts.value("found").toInt(), 1);
    EXPECT_EQ(counts.value("invalid").toInt(), 1);
    EXPECT_EQ(r.state.value("edit").toString(), QString::fromUtf8("٢٥٠٣١٠٠١٠٠١"));
    EXPECT_EQ(r.state.value("focus").toString(), "edtCodBar");
    const QJsonObject box = r.state.value("box").toObject();
    EXPECT_EQ(box.size(), 17);
    EXPECT_FALSE(box.contains("true"));
    for (auto it = box.begin(); it != box.end(); ++it)
        EXPECT_TRUE(it.value().toString().isEmpty()) << it.key().toStdString();
    EXPECT_FALSE(r.state.value("status").toObject().value("visible").toBool());
    EXPECT_TRUE(r.state.value("history").toArray().isEmpty());
    EXPECT_EQ(r.state.value("reading").toObject().value("outcome").toString(), "invalid");
}

TEST_F(HostRun, TheReadingFactsOfAPlantCodeAndOfAGs1Code) {
    HostResult r = host(
        {"--station", "MANUAL01", "--type", "10020110032500012503100100110100243509052501", "--key", "F7"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonObject reading = r.state.value("reading").toObject();
    EXPECT_EQ(reading.value("rule").toString(), "layout");
    EXPECT_EQ(reading.value("source").toString(), "typed");
    EXPECT_EQ(reading.value("length").toInt(), 44);
    const QJsonObject layout = reading.value("layout").toObject();
    EXPECT_EQ(layout.value("id").toInt(), 1);
    EXPECT_EQ(layout.value("box_number").toObject().value("position").toInt(), 17);
    EXPECT_EQ(layout.value("box_number").toObject().value("digits").toInt(), 11);
    EXPECT_EQ(layout.value("factory_code").toObject().value("digits").toInt(), 3);
    EXPECT_EQ(layout.value("prints_factory_code").toDouble(), 0.0);
    EXPECT_EQ(reading.value("marked").toString(), "1002011003250001[25031001001]10100243509052501");
    EXPECT_EQ(reading.value("outcome").toString(), "found");
    const QJsonObject inspector = r.state.value("inspector").toObject();
    EXPECT_EQ(inspector.value("caption").toString(), QString::fromUtf8("Inspetor de Leitura"));
    EXPECT_EQ(inspector.value("txtRegra").toString(),
              QString::fromUtf8("Layout da planta 1 (código de 44 caracteres)"));
    EXPECT_FALSE(texts(r.state.value("alerts").toArray(), "text").contains("Inspetor de Leitura"));

    // Scanned with the separators written as \x1d; the label's weight and batch differ from the box's.
    r = host({"--station", "MANUAL01", "--scan",
              "]C10117891234100204310302435113250310"
              "10100\\x1d2125031001001",
              "--key", "F7"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    reading = r.state.value("reading").toObject();
    EXPECT_EQ(reading.value("rule").toString(), "gs1");
    EXPECT_EQ(reading.value("source").toString(), "port");
    EXPECT_EQ(reading.value("raw").toString(), "]C10117891234100204310302435113250310"
                                               "10100<GS>2125031001001");
    const QJsonObject gs1 = reading.value("gs1").toObject();
    EXPECT_EQ(gs1.value("form").toString(), "]C1");
    EXPECT_EQ(gs1.value("box_ai").toString(), "21");
    EXPECT_EQ(texts(gs1.value("elements").toArray(), "ai"), (QStringList{"01", "3103", "13", "10", "21"}));
    EXPECT_EQ(reading.value("box_number").toObject().value("start").toInt(), 46);
    EXPECT_EQ(reading.value("outcome").toString(), "found");
    EXPECT_EQ(texts(reading.value("differences").toArray(), "item"), (QStringList{"Peso Líquido", "Lote"}));
    const QJsonObject check = r.state.value("label_check").toObject();
    EXPECT_TRUE(check.value("visible").toBool());
    EXPECT_TRUE(check.value("text").toString().startsWith(QString::fromUtf8("⚠ ATENÇÃO")));
    EXPECT_EQ(texts(r.state.value("inputs").toArray(), "text").first(),
              "]C10117891234100204310302435113250310"
              "10100\x1d"
              "2125031001001");
}

namespace {

// The disk that holds the operator's files fills up: the scan log's CSV and the recall pack are refused
// with a message that says so, and the files already there keep every byte; a link is refused as well.
TEST_F(HostRun, TheScanLogAndTheRecallPackSayTheDiskIsFullAndKeepTheOldFiles) {
    testsupport::SmallDisk disk(256);
    if (!disk.mounted())
        GTEST_SKIP() << "only root mounts a small disk here";
    const QString csv = disk.filePath(QStringLiteral("leituras.csv"));
    const QString recall = disk.filePath(QStringLiteral("recall"));
    ASSERT_TRUE(QDir().mkpath(recall));
    const QStringList pack = {recall + "/rastreabilidade-25031001001.pdf",
                              recall + "/rastreabilidade-25031001001.csv"};
    for (const QString& path : QStringList{csv} + pack) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier " + path.toUtf8());
    }
    disk.fill();

    const HostResult log = host({"--station", "MANUAL01", "--type", "25031001001", "--save-log", csv});
    EXPECT_NE(log.exitCode, 0);
    EXPECT_TRUE(log.err.contains(QStringLiteral("o disco está cheio"))) << log.err.toStdString();

    const HostResult r = host({"--station", "MANUAL01", "--type", "25031001001", "--recall", recall});
    const QString shown = QJsonDocument(r.state.value("errors").toArray()).toJson() +
                          QJsonDocument(r.state.value("alerts").toArray()).toJson();
    EXPECT_FALSE(shown.contains(QStringLiteral("Pacote de recolhimento gravado"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("o disco está cheio"))) << shown.toStdString();

    for (const QString& path : QStringList{csv} + pack) {
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "earlier " + path.toUtf8()) << path.toStdString();
    }
    EXPECT_EQ(QDir(recall).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // the old CSV, the filler
}

TEST_F(HostRun, ALinkAsTheScanLogIsRefusedAndWhatItNamesIsKept) {
    const QString precious = dir().filePath(QStringLiteral("precious.txt"));
    {
        QFile f(precious);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    const QString link = dir().filePath(QStringLiteral("log-link.csv"));
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(precious, link));
    const HostResult r = host({"--station", "MANUAL01", "--type", "25031001001", "--save-log", link});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("link simbólico"))) << r.err.toStdString();
    QFile f(precious);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep me");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

} // namespace
