#include "fixture.h"

#include "db/database.h"
#include "db/query.h"
#include "plant_template.h"

#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// Every test of the program reads the same plant, so it is made once around them all.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new LookupDatabase);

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
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
    testsupport::copyPlant(plant, folder().path());
    addTestTable(path());
    m_database = testsupport::connectPlant(path(), plant.settings, QStringLiteral("Data_Base"));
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
