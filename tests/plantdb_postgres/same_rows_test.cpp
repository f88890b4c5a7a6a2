// The plant on the server holds what the file holds, table by table, read by each engine itself.
#include "engines.h"
#include "pg_test_server.h"
#include "plantdb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Salts are drawn anew by every build: the hashes differ, the names may not.
const QStringList kHashed = {QStringLiteral("ORA_ROLE"), QStringLiteral("ORA_USER")};

// Checks names first, then contents, taking the file's tables as the reference. The name lists are
// compared in iteration order, so a table that is missing or extra on either side fails before any
// row is read.
void expectSameTables(const engines::Tables& file, const engines::Tables& server) {
    QStringList fileNames, serverNames;
    for (const auto& [name, rows] : file)
        fileNames << name;
    for (const auto& [name, rows] : server)
        serverNames << name;
    // An ASSERT because the loop below looks up each of the file's names in the server's tables.
    // It leaves only this function: the calling test carries on after it.
    ASSERT_EQ(serverNames, fileNames);
    for (const auto& [name, rows] : file) {
        SCOPED_TRACE(name.toStdString());
        const QStringList& other = server.at(name);
        // In a salted table only the text before the first '|' has to match: of a row "ANA|x1"
        // just "ANA" is compared. The row count is asserted first because the loop indexes the
        // server's rows by the file's count.
        if (kHashed.contains(name)) {
            ASSERT_EQ(other.size(), rows.size());
            for (int i = 0; i < rows.size(); ++i)
                EXPECT_EQ(other[i].section(u'|', 0, 0), rows[i].section(u'|', 0, 0));
            continue;
        }
        EXPECT_EQ(other.size(), rows.size());
        // Runs to the shorter of the two lists: with 5 rows against 3, the count check above has
        // already failed, and rows 0 to 2 are still compared without reading past the end.
        for (int i = 0; i < std::min(rows.size(), other.size()); ++i)
            if (rows[i] != other[i]) {
                ADD_FAILURE() << "first difference:\n  file:   " << rows[i].toStdString()
                              << "\n  server: " << other[i].toStdString();
                // One missing row shifts all that follow, so reporting more than the first
                // difference would bury the cause.
                break;
            }
    }
}

// One case of the suite. The number of boxes is checked against the build's result only for
// Generated content; the other two cases pass 0.
struct Plant {
    plantdb::Content content;
    std::int64_t boxes;
};

class PgSameRows : public ::testing::TestWithParam<Plant> {};

TEST_P(PgSameRows, AsTheFileTableByTable) {
    // One settings object and one options object, seed included, go into both builds, so a
    // difference between the plants comes from the engines and not from the input.
    const InstallationSettings settings = engines::uniqueSettings();
    plantdb::BuildOptions options;
    options.content = GetParam().content;
    options.boxes = GetParam().boxes;
    options.seed = 7;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.db"));
    plantdb::createDatabase(path, options, settings);
    pgtest::ScratchDatabase db(QStringLiteral("rows"));
    const plantdb::BuildResult r = plantdb::createServerDatabase(db.uri(), options, settings);
    if (options.content == plantdb::Content::Generated) {
        EXPECT_EQ(r.boxes, options.boxes);
    }

    const engines::Tables file = engines::fileTables(path);
    const engines::PgConn c = engines::connect(db.uri());
    const engines::Tables server = engines::serverTables(c.get());
    expectSameTables(file, server);
    // Two empty tables also compare equal, so a plant that should have content must show at least
    // one row here.
    if (options.content != plantdb::Content::Empty) {
        EXPECT_FALSE(server.at(QStringLiteral("KORVA_PCP.LOTE_ENTRADA")).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Plants, PgSameRows,
                         ::testing::Values(Plant{plantdb::Content::Empty, 0},
                                           Plant{plantdb::Content::Demo, 0},
                                           Plant{plantdb::Content::Generated, 400}),
                         [](const auto& plant) {
                             // GoogleTest appends this to the test's name, as in
                             // Plants/PgSameRows.AsTheFileTableByTable/Demo, and accepts only
                             // letters, digits and underscores. A new Content value would fall
                             // into the default and clash with "Boxes", since the names in a suite
                             // must be unique.
                             switch (plant.param.content) {
                             case plantdb::Content::Empty:
                                 return std::string("Empty");
                             case plantdb::Content::Demo:
                                 return std::string("Demo");
                             default:
                                 return std::string("Boxes");
                             }
                         });

// Dates, numbers and keys have the server's types, so that the driver's typed parameters find the rows
// through their indexes.
TEST(PgSameRowsTypes, DatesNumbersAndKeys) {
    pgtest::ScratchDatabase db(QStringLiteral("types"));
    plantdb::BuildOptions options;
    // No rows are needed: the checks below read only the server's catalog.
    options.content = plantdb::Content::Empty;
    plantdb::createServerDatabase(db.uri(), options, engines::uniqueSettings());
    const engines::PgConn c = engines::connect(db.uri());
    // The placeholders are filled in the order schema, table, column, which the list passed in the
    // loop has to keep.
    const QString type = QStringLiteral(
        "SELECT data_type FROM information_schema.columns WHERE table_schema = $1 AND table_name = $2 "
        "AND column_name = $3");
    struct {
        const char* schema;
        const char* table;
        const char* column;
        const char* type;
    } const cases[] = {
        {"korva_pcp", "lote_entrada", "id_lote_entrada", "numeric"},
        {"korva_pcp", "lote_entrada", "peso", "numeric"},
        {"korva_pcp", "lote_entrada", "numero_caixa", "character varying"},
        {"korva_pcp", "lote_entrada", "data_etiqueta", "timestamp without time zone"},
        {"korva_pec", "lote_abate", "data", "timestamp without time zone"},
        {"public", "ora_temporary_table", "columns", "character varying"},
        {"public", "ora_routine", "body", "character varying"},
    };
    // The expected type is wrapped in single quotes because pgScalar hands text back quoted:
    // 'numeric' for a type name, but a bare 1 for the count further down.
    for (const auto& t : cases) {
        SCOPED_TRACE(t.column);
        EXPECT_EQ(engines::pgScalar(c.get(), type,
                                    {QString::fromLatin1(t.schema), QString::fromLatin1(t.table),
                                     QString::fromLatin1(t.column)}),
                  u'\'' + QString::fromLatin1(t.type) + u'\'');
    }
    // PostgreSQL names the index behind a primary key after its table, with _pkey added, when the
    // constraint is given no name of its own.
    EXPECT_EQ(engines::pgScalar(c.get(), QStringLiteral("SELECT count(*) FROM pg_indexes WHERE schemaname = "
                                                        "'korva_pcp' AND indexname = 'lote_entrada_pkey'")),
              "1");
    // The server rebuilds indexdef from its catalog, so the schema and "USING btree" are spelled
    // out however the index was created. The comparison is of the whole text, hence also of the
    // column and its table.
    EXPECT_EQ(
        engines::pgScalar(c.get(), QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname = "
                                                  "'lote_entrada_numero_caixa'")),
        "'CREATE INDEX lote_entrada_numero_caixa ON korva_pcp.lote_entrada USING btree (numero_caixa)'");
    EXPECT_EQ(engines::pgScalar(c.get(), QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname = "
                                                        "'lote_entrada_estorno_tabela_pcp'")),
              "'CREATE INDEX lote_entrada_estorno_tabela_pcp ON korva_pcp.lote_entrada_estorno USING btree "
              "(id_tabela_pcp)'");
}

} // namespace
