#include "module_fixture.h"

#include "Module.h"
#include "ModuleApplication.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Erro.h"
#include "db/query.h"
#include "host_session_rows.h"
#include "plantdb.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// Building the demo plant takes a while: every test copies one build.
struct Template {
    QTemporaryDir dir;
    QString path;
    InstallationSettings settings;
};
std::unique_ptr<Template> g_template;

} // namespace

void ModuleFaults::SetUpTestSuite() {
    if (g_template)
        return;
    auto t = std::make_unique<Template>();
    ASSERT_TRUE(t->dir.isValid());
    t->path = t->dir.filePath(QStringLiteral("demo.db"));
    t->settings.fillMissingSecrets();
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Demo;
    plantdb::createDatabase(t->path, options, t->settings);
    g_template = std::move(t);
}

void ModuleFaults::SetUp() {
    ASSERT_TRUE(g_template);
    ASSERT_TRUE(dir.isValid());
    dbPath = dir.filePath(QStringLiteral("plant.db"));
    ASSERT_TRUE(QFile::copy(g_template->path, dbPath));
    QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
    settings = g_template->settings;
    settings.serverName = dbPath;
    settingsPath = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    settings.save(settingsPath);
    qputenv("CONSULTAETIQUETA_SETTINGS", settingsPath.toLocal8Bit());
    qputenv("ClientName", "MANUAL01"); // a workstation without a serial scanner
    host = std::make_unique<db::Database>();
    host->setDatabaseName(QStringLiteral("HOST"));
    host->setParams({QStringLiteral("SERVER NAME=") + dbPath,
                     QStringLiteral("USER NAME=") + settings.userName,
                     QStringLiteral("PASSWORD=") + settings.password});
    host->open();
    module::start();
}

void ModuleFaults::TearDown() {
    module::libExit();
    module::unload();
    host.reset();
    qunsetenv("ClientName");
    qunsetenv("CONSULTAETIQUETA_SETTINGS");
}

void ModuleFaults::attach() {
    writeHostSessionRows(dbPath, settings);
    module::dbSync(host->handle());
}

TF_ConsultaEtiqueta& ModuleFaults::openScreen() {
    module::exibirConsultaEtiqueta(false);
    TF_ConsultaEtiqueta* screen = F_ConsultaEtiqueta.data();
    EXPECT_NE(screen, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
    return *screen;
}

void ModuleFaults::scan(TF_ConsultaEtiqueta& screen, const QString& barcode) {
    screen.ComDataPacket2Packet(barcode);
}

void ModuleFaults::type(TF_ConsultaEtiqueta& screen, const QString& barcode) {
    QLineEdit* edit = screen.edtCodBar();
    EXPECT_TRUE(edit->isEnabled());
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, barcode);
    QTest::keyClick(edit, Qt::Key_Return);
}

bool ModuleFaults::showsBox1001(const TF_ConsultaEtiqueta& screen) {
    const db::Query* box = screen.Q_LoteEntrada();
    return box->active() && !box->isEmpty() &&
           box->field(QStringLiteral("NUMERO_CAIXA")).asText() == caixa1001;
}

void ModuleFaults::hostExec(const QString& oracleText) {
    db::Query q;
    q.setDatabaseName(QStringLiteral("HOST"));
    q.setSqlText(oracleText);
    q.execSql();
}

QStringList ModuleFaults::boxes() const {
    QStringList out;
    for (const ui::ShownBox& box : messages.shown())
        out << ui::boxKindName(box.kind) + QStringLiteral(": ") + box.text;
    return out;
}

QString ModuleFaults::lastTechnical() const {
    return F_Erro ? F_Erro->sMensagemTecnica : QString();
}

QString ModuleFaults::catalogue(const QString& code) const {
    db::Query q;
    q.setDatabaseName(QStringLiteral("HOST"));
    q.setSqlText(QStringLiteral("select mensagem from korva.erro_mensagem where codigo = :codigo"));
    q.setText(QStringLiteral("codigo"), code);
    q.open();
    return q.field(0).asText();
}
