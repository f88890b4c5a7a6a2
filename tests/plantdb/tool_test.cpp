// plant-db as a person runs it.
#include "installation_settings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

class Tool : public ::testing::Test {
protected:
    ToolRun run(QStringList args) {
        // The commands that write settings are given this test's file by name: a development build's own
        // settings beside the programs, which a demo run fills, would otherwise be the layer below it.
        const bool writesSettings = !args.isEmpty() && (args.first() == QLatin1String("create") ||
                                                        args.first() == QLatin1String("drop"));
        if (writesSettings && !args.contains(QLatin1String("--settings")))
            args << QStringLiteral("--settings") << settings();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settings());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PLANT_DB_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString settings() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString demo() {
        const QString path = file(QStringLiteral("demo.db"));
        if (!QFile::exists(path)) {
            EXPECT_EQ(run({QStringLiteral("create"), path}).code, 0);
        }
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(Tool, HelpAndBadCommands) {
    const ToolRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains(QLatin1String("plant-db create FILE")));
    EXPECT_EQ(run({}).code, 2);
    const ToolRun unknown = run({QStringLiteral("frobnicate"), file(QStringLiteral("x.db"))});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains(QLatin1String("unknown command")));
    EXPECT_EQ(run({QStringLiteral("create"), file(QStringLiteral("x.db")), QStringLiteral("--boxes"),
                   QStringLiteral("many")})
                  .code,
              2);
    EXPECT_EQ(run({QStringLiteral("create"), file(QStringLiteral("x.db")), QStringLiteral("--demo"),
                   QStringLiteral("--empty")})
                  .code,
              2);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("x.db"))));
}

TEST_F(Tool, CreateCompletesTheSettingsAndKeepsAnExistingFile) {
    const QString path = file(QStringLiteral("plant.db"));
    // Named on the command line: a development build's own settings file, which a demo run beside these
    // programs may have filled, would otherwise already hold the secrets.
    const QString named = QStringLiteral("--settings");
    const ToolRun first =
        run({QStringLiteral("create"), path, QStringLiteral("--boxes"), QStringLiteral("200"),
             QStringLiteral("--seed"), QStringLiteral("3"), named, settings()});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QLatin1String("time: ")));
    EXPECT_TRUE(first.out.contains(QLatin1String("size: ")));
    const InstallationSettings s = InstallationSettings::load(settings());
    EXPECT_EQ(s.rolePassword.size(), 29);
    EXPECT_FALSE(s.password.isEmpty());
    EXPECT_FALSE(first.out.contains(s.password)) << "secrets are never printed";
    EXPECT_FALSE(first.out.contains(s.rolePassword));

    const ToolRun again = run({QStringLiteral("create"), path, named, settings()});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QLatin1String("--force")));
    EXPECT_EQ(run({QStringLiteral("create"), path, QStringLiteral("--force"), named, settings()}).code, 0);
    EXPECT_EQ(InstallationSettings::load(settings()).rolePassword, s.rolePassword) << "secrets are made once";
}

TEST_F(Tool, SqlPrintsRowsTabSeparatedWithNullAsEmpty) {
    const ToolRun r =
        run({QStringLiteral("sql"), demo(),
             QStringLiteral("select codigo_empresa, razao_social, null nada from korva_fis.empresa "
                            "where codigo_empresa = :c"),
             QStringLiteral("--param"), QStringLiteral("c=1")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).toUpper(), "CODIGO_EMPRESA\tRAZAO_SOCIAL\tNADA");
    EXPECT_EQ(lines.at(1), QStringLiteral("1\tFrigorífico São João Ltda\t"));
}

// One row of one statement, as `plant-db sql` prints it.
TEST_F(Tool, SqlAnswersAsOracleDoes) {
    struct Case {
        const char* statement;
        QStringList params;
        const char* row;
    };
    const Case cases[] = {
        {"select q'{a'b}' x, :p y from dual", {"p=1"}, "a'b\t1"},
        {"select dummy from dual", {}, "X"},
        // Texts stay texts whatever their shape; dates show as dates.
        {"select substr('2025-03-09', 1, 4) from dual", {}, "2025"},
        {"select length('2025-03-09') from dual", {}, "10"},
        {"select '2025-03-09' || '!' from dual", {}, "2025-03-09!"},
        {"select to_char(date '2026-12-16', 'YYYY-MM-DD') t, date '2026-12-16' d from dual",
         {},
         "2026-12-16\t16/12/2026"},
        {"select :p x from dual", {"p=2025-03-09 10:20:30"}, "2025-03-09 10:20:30"},
        {"select data_etiqueta from korva_pcp.lote_entrada where id_lote_entrada = 1001",
         {},
         "10/03/2025 08:15:00"},
    };
    const QString path = demo();
    for (const Case& c : cases) {
        QStringList args{QStringLiteral("sql"), path, QString::fromUtf8(c.statement)};
        for (const QString& p : c.params)
            args << QStringLiteral("--param") << p;
        const ToolRun r = run(args);
        EXPECT_EQ(r.code, 0) << c.statement << ": " << r.err.toStdString();
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(lines.value(1).toStdString(), c.row) << c.statement;
    }
}

// How commits reach the disk is one setting of the plant file, changed with a statement like any other.
TEST_F(Tool, CommitWaitIsWaitUntilSetAndTakesNoOtherValue) {
    const QString path = demo();
    const QString read = QStringLiteral("select value from ora_parameter where name = 'COMMIT_WAIT'");
    auto value = [&] { return run({QStringLiteral("sql"), path, read}).out.split(u'\n').value(1); };
    EXPECT_EQ(value(), QStringLiteral("WAIT"));
    const ToolRun set =
        run({QStringLiteral("sql"), path,
             QStringLiteral("update ora_parameter set value = 'NOWAIT' where name = 'COMMIT_WAIT'")});
    EXPECT_EQ(set.code, 0) << set.err.toStdString();
    EXPECT_EQ(value(), QStringLiteral("NOWAIT"));
    const ToolRun nonsense =
        run({QStringLiteral("sql"), path,
             QStringLiteral("update ora_parameter set value = 'LATER' where name = 'COMMIT_WAIT'")});
    EXPECT_EQ(nonsense.code, 1);
    EXPECT_TRUE(nonsense.err.contains(QLatin1String("ORA-02290"))) << nonsense.err.toStdString();
    EXPECT_EQ(value(), QStringLiteral("NOWAIT"));
}

// A file made before dates had a storage of their own keeps them as text: it is refused, with what to do.
TEST_F(Tool, SqlRefusesAFileOfTheOlderFormat) {
    const QString path = demo();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 0", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    const ToolRun r = run({QStringLiteral("sql"), path, QStringLiteral("select 1 from dual")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("ORA-00201"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("make the database file again"))) << r.err.toStdString();
}

TEST_F(Tool, SqlRunsOtherStatementsAndReportsErrors) {
    const QString path = demo();
    const ToolRun update =
        run({QStringLiteral("sql"), path,
             QStringLiteral("update korva_fis.empresa set nome_fantasia = nome_fantasia")});
    EXPECT_EQ(update.code, 0) << update.err.toStdString();
    EXPECT_EQ(update.out.trimmed(), "3 row(s)");
    const ToolRun missing =
        run({QStringLiteral("sql"), path, QStringLiteral("select * from korva_pcp.nada")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains(QLatin1String("ORA-00942")));
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_EQ(
        run({QStringLiteral("sql"), file(QStringLiteral("none.db")), QStringLiteral("select 1 from dual")})
            .code,
        1);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("none.db"))));
}

// A commented settings file keeps its comments, order and unknown keys; only what create fills changes.
TEST_F(Tool, CreateEditsACommentedSettingsFileInPlace) {
    const QByteArray kept = "; the station's own notes\n[Database]\n; which plant\nServerName=/old/plant.db\n"
                            "UserName=KORVA\nLocal=1\n\n[Scanner]\nDuplicateWindowMs=500 ; slow belt\n";
    {
        QFile f(settings());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kept);
    }
    const QString path = file(QStringLiteral("plant.db"));
    const ToolRun made = run({QStringLiteral("create"), path, QStringLiteral("--empty")});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    QFile f(settings());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    const InstallationSettings s = InstallationSettings::load(settings());
    EXPECT_EQ(text, QByteArray("; the station's own notes\n[Database]\n; which plant\nServerName=") +
                        path.toUtf8() + "\nUserName=KORVA\nLocal=1\nPassword=" + s.password.toUtf8() +
                        "\nRolePassword=" + s.rolePassword.toUtf8() +
                        "\n\n[Scanner]\nDuplicateWindowMs=500 ; slow belt\n");
    EXPECT_TRUE(made.err.contains(QStringLiteral("set Password (a new random value), RolePassword (a new "
                                                 "random value)")))
        << made.err.toStdString();
    EXPECT_TRUE(made.err.contains(QStringLiteral("set ServerName=") + path)) << made.err.toStdString();
    EXPECT_FALSE(made.err.contains(s.password));
    EXPECT_EQ(QFile::permissions(settings()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

TEST_F(Tool, DropRemovesAPlantFileOnlyWhenAskedAndOnlyAPlant) {
    const QString plant = demo();
    // No terminal and no --yes: nothing goes.
    const ToolRun unasked = run({QStringLiteral("drop"), plant});
    EXPECT_EQ(unasked.code, 2);
    EXPECT_TRUE(unasked.err.contains(QLatin1String("--yes"))) << unasked.err.toStdString();
    EXPECT_TRUE(QFile::exists(plant));

    // Anything that is not a plant stays, whatever it is.
    const QString text = file(QStringLiteral("notes.txt"));
    const QString otherDatabase = file(QStringLiteral("other.db"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database\n");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(otherDatabase.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE t (x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    for (const QString& other : {text, otherDatabase, file(QStringLiteral("missing.db")), m_dir.path()}) {
        const ToolRun r = run({QStringLiteral("drop"), other, QStringLiteral("--yes")});
        EXPECT_EQ(r.code, 1) << other.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    EXPECT_TRUE(QFile::exists(text) && QFile::exists(otherDatabase));

    // A station has it open: its write-ahead log is there, and the plant stays.
    sqlite3* station = nullptr;
    ASSERT_EQ(sqlite3_open(plant.toUtf8().constData(), &station), SQLITE_OK);
    sqlite3_exec(station, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const ToolRun open = run({QStringLiteral("drop"), plant, QStringLiteral("--yes")});
    EXPECT_EQ(open.code, 1);
    EXPECT_TRUE(open.err.contains(QLatin1String("close the stations"))) << open.err.toStdString();
    EXPECT_TRUE(QFile::exists(plant));
    sqlite3_close(station);

    const ToolRun dropped = run({QStringLiteral("drop"), plant, QStringLiteral("--yes")});
    ASSERT_EQ(dropped.code, 0) << dropped.err.toStdString();
    EXPECT_FALSE(QFile::exists(plant));
    EXPECT_FALSE(QFile::exists(plant + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(plant + QStringLiteral("-shm")));
    EXPECT_TRUE(InstallationSettings::load(settings()).serverName.isEmpty())
        << "it named the plant that went";
    EXPECT_FALSE(InstallationSettings::load(settings()).password.isEmpty());
}

} // namespace
