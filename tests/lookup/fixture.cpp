#include "fixture.h"

#include "db/database.h"
#include "db/query.h"
#include "installation_settings.h"
#include "plantdb.h"

#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

void addTestTable(const QString& file) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &raw), SQLITE_OK);
    const char* ddl =
        "CREATE TABLE \"KORVA_TESTE.ITEM\"(ID INTEGER NOT NULL, NOME TEXT, GRUPO TEXT, ATIVO INTEGER);"
        "INSERT INTO \"KORVA_TESTE.ITEM\" VALUES"
        " (1, 'Picanha', 'BOVINO', 1), (2, 'Alcatra', 'BOVINO', 1), (3, 'Fraldinha', 'BOVINO', 0),"
        " (4, 'Costela suína', 'SUINO', 1), (5, 'Corte D''Ávila', 'BOVINO', 1),"
        " (6, 'Pernil', NULL, 0), (7, 'picanha suína', 'SUINO', 1);";
    char* error = nullptr;
    const int rc = sqlite3_exec(raw, ddl, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(raw);
}

} // namespace

LookupDatabase::LookupDatabase() = default;
LookupDatabase::~LookupDatabase() = default;

QString LookupDatabase::path() {
    return folder().filePath(QStringLiteral("plant.db"));
}

void LookupDatabase::SetUp() {
    ASSERT_TRUE(folder().isValid());
    InstallationSettings settings;
    settings.fillMissingSecrets();
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Demo;
    plantdb::createDatabase(path(), options, settings);
    addTestTable(path());
    m_database = std::make_unique<db::Database>();
    m_database->setDatabaseName(QStringLiteral("Data_Base"));
    m_database->setParams({QStringLiteral("SERVER NAME=") + path(),
                           QStringLiteral("USER NAME=") + settings.userName,
                           QStringLiteral("PASSWORD=") + settings.password});
    m_database->open();
}

void LookupDatabase::TearDown() {
    m_database.reset();
}

QString itemsSql() {
    return QStringLiteral("SELECT ID, NOME, GRUPO, ATIVO FROM KORVA_TESTE.ITEM ORDER BY ID");
}

QStringList columnTexts(const QString& sql, int column) {
    db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(sql);
    q.open();
    QStringList texts;
    for (q.first(); !q.eof(); q.next())
        texts << q.field(column).asText();
    return texts;
}
