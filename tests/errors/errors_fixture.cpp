/*
 * Builds and takes down the surroundings of the error tests and runs their SQL through db::Query
 * on Data_Base. SetUp copies the plant, opens the connection and installs the dialog's exception
 * handler last; TearDown goes the opposite way. A test calls raise, which throws inside
 * ui::guarded, so the failure takes the route of a failing screen handler.
 */
#include "errors_fixture.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "plant_template.h"

#include <QCoreApplication>
#include <QEvent>

void PlantFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
    m_plant = std::make_unique<testsupport::PlantCopy>(plant, m_dir.path());
    m_database =
        testsupport::connectPlant(m_plant->serverName(), plant.settings, QStringLiteral("Data_Base"));
    m_database->open();
    m_recorder = std::make_unique<ui::MessageRecorder>();
    m_dialog = std::make_unique<TF_Erro>();
    m_previousHandler = ui::setExceptionHandler(m_dialog->exceptionHandler());
}

void PlantFixture::TearDown() {
    // Restored while the dialog still exists, because the installed handler came from it.
    ui::setExceptionHandler(m_previousHandler);
    m_dialog.reset();
    // Objects waiting on deleteLater go now, while the recorder and the database are still there.
    runDeferredDeletes();
    m_recorder.reset();
    m_database.reset(); // before its database goes
    m_plant.reset();
}

void PlantFixture::dropRoutine(const QString& routine) {
    m_plant->dropRoutine(routine);
}

void PlantFixture::exec(const QString& oracleText) {
    db::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.setSqlText(oracleText);
    query.execSql();
}

QString PlantFixture::scalar(const QString& oracleText) {
    db::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.setSqlText(oracleText);
    query.open();
    // A result without rows gives a null string, which toInt turns into 0.
    return query.eof() ? QString() : query.field(0).asText();
}

int PlantFixture::count(const QString& oracleTable) {
    return scalar(QStringLiteral("select count(*) from ") + oracleTable).toInt();
}

void PlantFixture::setCompany(int company) {
    exec(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(%1); END;").arg(company));
}

void PlantFixture::pinServerClock(const QDateTime& now) {
    m_database->connection()->setFixedSysdate(now);
}

QString PlantFixture::catalogue(const QString& code) {
    db::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.setSqlText(QStringLiteral("select mensagem from korva.erro_mensagem where codigo = :codigo"));
    query.setText(QStringLiteral("codigo"), code);
    query.open();
    // EXPECT lets the function go on, so the return below must test for a missing row again.
    EXPECT_FALSE(query.eof()) << "no catalogue entry for " << code.toStdString();
    return query.eof() ? QString() : query.field(0).asText();
}

void PlantFixture::raise(const QString& message) {
    ui::guarded([&] { throw db::Error(message); });
}

void PlantFixture::runDeferredDeletes() {
    // A null receiver means the pending deletions of all objects; no event loop has to run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
