/*
 * Builds and tears down the surroundings of one test: a private plant database, a settings file,
 * the host's connection and the loaded module. The helpers then drive the module through its entry
 * points and the screen's own input handlers, and read back what came of it. Those that act for
 * the host find its connection by the alias HOST in the default session, so they need it open.
 */
#include "module_fixture.h"

#include "Module.h"
#include "ModuleApplication.h"
#include "TF_ConsultaEtiqueta.h"
#include "U_Erro.h"
#include "db/query.h"
#include "db/session.h"
#include "host_session_rows.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

void ModuleFaults::SetUp() {
    ASSERT_TRUE(dir.isValid());
    m_plant = std::make_unique<testsupport::PlantCopy>(testsupport::plantTemplate(), dir.path());
    dbPath = m_plant->serverName();
    settings = m_plant->settings();
    settingsPath = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    settings.save(settingsPath);
    // Both variables are set before module::start(), so whatever the module reads from them while
    // loading belongs to this test.
    qputenv("CONSULTAETIQUETA_SETTINGS", settingsPath.toLocal8Bit());
    qputenv("ClientName", "MANUAL01");
    host = testsupport::connectPlant(dbPath, settings, QStringLiteral("HOST"));
    host->open();
    module::start();
}

// The module goes first because after attach() it works on the host's connection.
void ModuleFaults::TearDown() {
    module::libExit();
    module::unload();
    host.reset(); // before its database goes
    m_plant.reset();
    qunsetenv("ClientName");
    qunsetenv("CONSULTAETIQUETA_SETTINGS");
}

// A handshake consumes the rows, so they are written anew for each call.
void ModuleFaults::attach() {
    writeHostSessionRows(dbPath, settings);
    module::dbSync(host->handle());
}

// The reference holds only as long as F_ConsultaEtiqueta does; libExit() clears that pointer.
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
    // Text left from an earlier entry is removed first, or the new barcode would be mixed with it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, barcode);
    QTest::keyClick(edit, Qt::Key_Return);
}

bool ModuleFaults::showsBox1001(const TF_ConsultaEtiqueta& screen) {
    const db::Query* box = screen.Q_LoteEntrada();
    // The order matters: the field is read only once the query is known to be open and to have a
    // row.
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

void ModuleFaults::dropTable(const QString& table) {
    m_plant->dropTable(table);
}

void ModuleFaults::dropRoutine(const QString& routine) {
    m_plant->dropRoutine(routine);
}

qint64 ModuleFaults::plantRows(const QString& table) const {
    // A separate session keeps the alias COUNT and this login out of the default session the
    // module uses. It is declared first so that the query and the connection are destroyed before
    // it.
    db::Session own(QStringLiteral("ModuleFaults.plantRows"));
    const auto reader = testsupport::connectPlant(dbPath, settings, QStringLiteral("COUNT"), &own);
    reader->open();
    db::Query q(nullptr, &own);
    q.setDatabaseName(QStringLiteral("COUNT"));
    q.setSqlText(QStringLiteral("select count(*) from ") + table);
    q.open();
    return q.field(0).asInteger();
}

QString ModuleFaults::catalogue(const QString& code) const {
    db::Query q;
    q.setDatabaseName(QStringLiteral("HOST"));
    q.setSqlText(QStringLiteral("select mensagem from korva.erro_mensagem where codigo = :codigo"));
    q.setText(QStringLiteral("codigo"), code);
    q.open();
    return q.field(0).asText();
}
