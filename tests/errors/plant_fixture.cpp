/*
 * Gives each test a private copy of the demo plant as an open database, with helpers that run SQL,
 * read single values and raise errors. The plant is built at most once per process into
 * g_template; SetUp copies that file, opens it, and then installs the message recorder and the
 * dialog's exception handler. TearDown takes these apart again, handler first and database last.
 * The SQL helpers need the database that SetUp opens.
 */
#include "plant_fixture.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "installation_settings.h"
#include "plantdb.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace {

// Building the demo plant takes a while; every test gets a copy of one build.
struct Template {
    QTemporaryDir dir;
    QString path;
    InstallationSettings settings;
};
std::unique_ptr<Template> g_template;

} // namespace

void PlantFixture::SetUpTestSuite() {
    if (g_template)
        return;
    auto t = std::make_unique<Template>();
    ASSERT_TRUE(t->dir.isValid());
    t->path = t->dir.filePath(QStringLiteral("demo.db"));
    t->settings.fillMissingSecrets();
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Demo;
    plantdb::createDatabase(t->path, options, t->settings);
    // Stored only once the build has succeeded: if createDatabase throws or an assertion returns
    // early, g_template stays null and the next suite tries again.
    g_template = std::move(t);
}

void PlantFixture::SetUp() {
    ASSERT_TRUE(g_template);
    ASSERT_TRUE(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("plant.db"));
    ASSERT_TRUE(QFile::copy(g_template->path, path));
    m_database = std::make_unique<db::Database>();
    m_database->setDatabaseName(QStringLiteral("Data_Base"));
    m_database->setParams({QStringLiteral("SERVER NAME=") + path,
                           QStringLiteral("USER NAME=") + g_template->settings.userName,
                           QStringLiteral("PASSWORD=") + g_template->settings.password});
    m_database->open();
    m_recorder = std::make_unique<ui::MessageRecorder>();
    m_dialog = std::make_unique<TF_Erro>();
    m_previousHandler = ui::setExceptionHandler(m_dialog->exceptionHandler());
}

void PlantFixture::TearDown() {
    // The installed handler came from m_dialog, so the previous one goes back before the dialog is
    // destroyed.
    ui::setExceptionHandler(m_previousHandler);
    m_dialog.reset();
    // Carries out pending deleteLater calls now, while the recorder and the database still exist.
    runDeferredDeletes();
    m_recorder.reset();
    m_database.reset();
}

void PlantFixture::raw(const QString& sqliteText) {
    m_database->connection()->executeRaw(sqliteText);
}

void PlantFixture::exec(const QString& oracleText) {
    db::Query query;
    query.setSqlText(oracleText);
    query.execSql();
}

QString PlantFixture::scalar(const QString& oracleText) {
    db::Query query;
    query.setSqlText(oracleText);
    query.open();
    // An empty result gives a null string, which count() would turn into 0.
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
    query.setSqlText(QStringLiteral("select mensagem from korva.erro_mensagem where codigo = :codigo"));
    query.setText(QStringLiteral("codigo"), code);
    query.open();
    // EXPECT does not stop the function, so the next line has to handle the empty result as well.
    EXPECT_FALSE(query.eof()) << "no catalogue entry for " << code.toStdString();
    return query.eof() ? QString() : query.field(0).asText();
}

void PlantFixture::raise(const QString& message) {
    ui::guarded([&] { throw db::Error(message); });
}

void PlantFixture::runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
