/*
 * Prepares the plant database that the lookup tests read, and gives them small helpers to query
 * it. SetUp copies the plant template into a temporary directory, adds the test table with a
 * direct connection, and only then opens the shared connection. TearDown goes the other way. The
 * helpers reach the database by the connection's name alone, so they work only between the two.
 */
#include "fixture.h"

#include "db/database.h"
#include "db/query.h"
#include "pg_test_server.h"
#include "plant_template.h"

#include <sqlite3.h>

namespace {

// Every test of the program reads the same plant, so it is made once around them all.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new LookupDatabase);

// %1 is the table's name, which each engine writes differently. The doubled apostrophe is SQL for
// a single one.
const char* const kItems =
    "INSERT INTO %1 VALUES"
    " (1, 'Picanha', 'BOVINO', 1), (2, 'Alcatra', 'BOVINO', 1), (3, 'Fraldinha', 'BOVINO', 0),"
    " (4, 'Costela suína', 'SUINO', 1), (5, 'Corte D''Ávila', 'BOVINO', 1),"
    " (6, 'Pernil', NULL, 0), (7, 'picanha suína', 'SUINO', 1);";

// The table is the test's own, made in each engine's terms as plant-db makes the plant's: on a server by
// the plant's owner, for its login to read through korva_user.
void addTestTable(const testsupport::PlantCopy& plant) {
    if (testsupport::onPostgres()) {
        pgtest::adminExec(plant.serverName(),
                          QStringLiteral("CREATE SCHEMA korva_teste;"
                                         "CREATE TABLE korva_teste.item(id numeric NOT NULL, nome varchar, "
                                         "grupo varchar, ativo numeric);"
                                         "GRANT USAGE ON SCHEMA korva_teste TO korva_user;"
                                         "GRANT SELECT ON korva_teste.item TO korva_user;") +
                              QString::fromUtf8(kItems).arg(QStringLiteral("korva_teste.item")));
        return;
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(plant.serverName().toUtf8().constData(), &raw), SQLITE_OK);
    // The quotes make the dotted name one plain table name; without them SQLite would look for an
    // attached database called KORVA_TESTE.
    const QByteArray ddl =
        (QStringLiteral("CREATE TABLE \"KORVA_TESTE.ITEM\"(ID INTEGER NOT NULL, NOME TEXT, "
                        "GRUPO TEXT, ATIVO INTEGER);") +
         QString::fromUtf8(kItems).arg(QStringLiteral("\"KORVA_TESTE.ITEM\"")))
            .toUtf8();
    char* error = nullptr;
    const int rc = sqlite3_exec(raw, ddl.constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must be given back to it; freeing null does nothing.
    sqlite3_free(error);
    sqlite3_close(raw);
}

} // namespace

// Defined here because the header only declares db::Database, and destroying the unique_ptr needs
// the full type.
LookupDatabase::LookupDatabase() = default;
LookupDatabase::~LookupDatabase() = default;

void LookupDatabase::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate();
    m_plant = std::make_unique<testsupport::PlantCopy>(plant, m_dir.path());
    addTestTable(*m_plant);
    m_database =
        testsupport::connectPlant(m_plant->serverName(), plant.settings, QStringLiteral("Data_Base"));
    m_database->open();
}

void LookupDatabase::TearDown() {
    m_database.reset(); // before its database goes
    m_plant.reset();
}

QString itemsSql() {
    return QStringLiteral("SELECT ID, NOME, GRUPO, ATIVO FROM KORVA_TESTE.ITEM ORDER BY ID");
}

QStringList columnTexts(const QString& sql, int column) {
    db::Query q;
    // The same name that SetUp gives to connectPlant.
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(sql);
    q.open();
    QStringList texts;
    // A result without rows is at its end at once and gives an empty list.
    for (q.first(); !q.eof(); q.next())
        texts << q.field(column).asText();
    return texts;
}
