#include "plant_fixture.h"

#include "plantdb.h"

#include "db/query.h"

void PlantFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    dbPath = dir.filePath(QStringLiteral("plant.db"));
    settingsPath = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    settings.fillMissingSecrets();
    settings.serverName = dbPath;
    settings.save(settingsPath);
    qputenv("CONSULTAETIQUETA_SETTINGS", settingsPath.toLocal8Bit());
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Demo;
    plantdb::createDatabase(dbPath, options, settings);
    host = std::make_unique<db::Database>();
    host->setDatabaseName(QStringLiteral("HOST"));
    host->setParams({QStringLiteral("SERVER NAME=") + dbPath, QStringLiteral("USER NAME=") + settings.userName,
                     QStringLiteral("PASSWORD=") + settings.password});
    host->open();
}

void PlantFixture::TearDown() {
    host.reset();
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
    q.setSqlText(QStringLiteral("insert into korva.korva_session (name, c_value, n_value) values (:name, :value, :n)"));
    int n = 0;
    for (const auto& [name, value] : rows) {
        q.setText(QStringLiteral("name"), QStringLiteral("*BDE*") + name);
        q.setText(QStringLiteral("value"), value);
        q.setInteger(QStringLiteral("n"), ++n);
        q.execSql();
    }
}
