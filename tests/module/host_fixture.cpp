#include "host_fixture.h"

#include "db/query.h"
#include "plant_template.h"

void PlantFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
    m_plant = std::make_unique<testsupport::PlantCopy>(plant, dir.path());
    dbPath = m_plant->serverName();
    settingsPath = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    settings = m_plant->settings();
    settings.save(settingsPath);
    qputenv("CONSULTAETIQUETA_SETTINGS", settingsPath.toLocal8Bit());
    host = testsupport::connectPlant(dbPath, settings, QStringLiteral("HOST"));
    host->open();
}

void PlantFixture::TearDown() {
    host.reset(); // before its database goes
    m_plant.reset();
    qunsetenv("CONSULTAETIQUETA_SETTINGS");
}

void PlantFixture::hostExec(const QString& sql) {
    db::Query q;
    q.setDatabaseName(QStringLiteral("HOST"));
    q.setSqlText(sql);
    q.execSql();
}

void PlantFixture::writeSessionRows(const QList<QPair<QString, QString>>& rows) {
    db::Query q;
    q.setDatabaseName(QStringLiteral("HOST"));
    q.setSqlText(QStringLiteral(
        "insert into korva.korva_session (name, c_value, n_value) values (:name, :value, :n)"));
    int n = 0;
    for (const auto& [name, value] : rows) {
        q.setText(QStringLiteral("name"), QStringLiteral("*BDE*") + name);
        q.setText(QStringLiteral("value"), value);
        q.setInteger(QStringLiteral("n"), ++n);
        q.execSql();
    }
}
