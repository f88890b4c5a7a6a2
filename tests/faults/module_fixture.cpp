#include "module_fixture.h"

#include "Module.h"
#include "ModuleApplication.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Erro.h"
#include "db/query.h"
#include "demo_template.h"
#include "host_session_rows.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

void ModuleFaults::SetUpTestSuite() {
    InstallationSettings secrets;
    secrets.fillMissingSecrets();
    buildDemoTemplate(secrets);
}

void ModuleFaults::SetUp() {
    ASSERT_TRUE(dir.isValid());
    PlantCopy plant = copyDemoTemplate(dir);
    host = openHost(plant);
    dbPath = plant.dbPath;
    settingsPath = plant.settingsPath;
    settings = plant.settings;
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

QStringList ModuleFaults::messageBoxes() const {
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
