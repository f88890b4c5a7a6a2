// plant-db sql on a server prints what it prints for the same plant in a file.
#include "engines.h"
#include "pg_test_server.h"
#include "plantdb.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

// Uses EXPECT because an ASSERT cannot stand in a function that returns a value. After a timeout
// the failure is recorded, and whatever was printed so far is still returned.
ToolRun plantDb(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(PLANT_DB_PATH), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(PgTool, SqlPrintsWhatItPrintsForTheFile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    const InstallationSettings settings = engines::uniqueSettings();
    // The tool runs as a process of its own and gets the settings through this file, so it must be
    // written before the first run.
    settings.save(ini);
    const QString file = dir.filePath(QStringLiteral("plant.db"));
    plantdb::createDatabase(file, {}, settings);
    pgtest::ScratchDatabase db(QStringLiteral("sql"));
    plantdb::createServerDatabase(db.uri(), {}, settings);

    // A plain query, a package function, built-in functions, a write, and a statement that has to
    // fail. Each runs once on each plant, so the update changes both alike.
    const QStringList statements = {
        QStringLiteral("select numero_caixa, peso, data_etiqueta, cancelado from korva_pcp.lote_entrada "
                       "where id_lote_entrada between 1001 and 1006 order by id_lote_entrada"),
        QStringLiteral("select korva.pkg_erro.mensagem_erro('falhou: ORA-00001: chave') m from dual"),
        QStringLiteral(
            "select nvl(null, 'a') || 'b' x, decode(2, 1, 'um', 'outro') d, to_char(12.5) n from dual"),
        QStringLiteral("update korva_pcp.pallet set situacao = 'C' where id_pallet = 9001"),
        QStringLiteral("select nome from no_such_table"),
    };
    for (const QString& statement : statements) {
        SCOPED_TRACE(statement.toStdString());
        // The empty second argument is a slot for the plant: first the file's path, then the
        // server's URI. All else in the two command lines is identical.
        QStringList args = {QStringLiteral("sql"), QString(), statement, QStringLiteral("--settings"), ini};
        args[1] = file;
        const ToolRun onFile = plantDb(args);
        args[1] = db.uri();
        const ToolRun onServer = plantDb(args);
        EXPECT_EQ(onServer.code, onFile.code) << onServer.err.toStdString();
        // the server's driver reports column names upper-cased, as the plant's database does; the file's
        // keeps an alias as written
        EXPECT_EQ(onServer.out.section(u'\n', 0, 0).toUpper(), onFile.out.section(u'\n', 0, 0).toUpper());
        EXPECT_EQ(onServer.out.section(u'\n', 1), onFile.out.section(u'\n', 1));
        // Keeps the first two colon-separated parts, so "a: b: c" is compared as "a: b"; the
        // wording after them may differ between engines. For statements that succeed this also
        // compares what little stderr holds.
        EXPECT_EQ(onServer.err.section(u':', 0, 1), onFile.err.section(u':', 0, 1)) << "the same Oracle code";
    }
}

} // namespace
