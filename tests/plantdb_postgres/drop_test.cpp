// plant-db drop on a server of its own: the roles of a plant go with its last plant, never while another
// plant on that server uses them, and a database that a station is connected to stays.
#include "engines.h"
#include "installation_settings.h"
#include "pg_test_server.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

Outcome run(const QString& program, const QStringList& args, const QString& password = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), password);
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

Outcome plantDb(const QStringList& args, const QString& password = {}) {
    return run(QStringLiteral(PLANT_DB_PATH), args, password);
}

// The server: roles belong to it whole, so this test has one of its own.
class OwnServer {
public:
    OwnServer() {
        const Outcome started = run(QStringLiteral(SCRIPTS_PG_PATH), {QStringLiteral("start")});
        m_uri = started.out.trimmed().section(QLatin1Char('\n'), -1);
        EXPECT_EQ(started.code, 0) << started.err.toStdString();
    }
    ~OwnServer() { run(QStringLiteral(SCRIPTS_PG_PATH), {QStringLiteral("stop"), m_uri}); }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;
    const QString& uri() const { return m_uri; }
    QString database(const QString& name) const { return pgtest::uriForDatabase(m_uri, name); }
    bool has(const char* catalog, const char* column, const QString& name) const {
        const engines::PgConn c = engines::connect(m_uri);
        return engines::pgScalar(c.get(),
                                 QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = $1")
                                     .arg(QLatin1String(catalog), QLatin1String(column)),
                                 {name}) == QLatin1String("1");
    }
    bool hasRole(const QString& name) const { return has("pg_roles", "rolname", name); }
    bool hasDatabase(const QString& name) const { return has("pg_database", "datname", name); }

private:
    QString m_uri;
};

TEST(PgTool, DropTakesTheRolesWithTheLastPlantOnly) {
    OwnServer server;
    ASSERT_FALSE(server.uri().isEmpty());
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.ini"));
    const QString second = dir.filePath(QStringLiteral("second.ini"));
    InstallationSettings a = engines::uniqueSettings();
    InstallationSettings b = engines::uniqueSettings();
    a.save(first);
    b.save(second);
    for (const auto& [name, ini] : {std::pair{"plant_a", first}, std::pair{"plant_b", second}}) {
        const Outcome made = plantDb({QStringLiteral("create"), server.database(QString::fromLatin1(name)),
                                      QStringLiteral("--empty"), QStringLiteral("--settings"), ini});
        ASSERT_EQ(made.code, 0) << made.err.toStdString();
    }
    ASSERT_TRUE(server.hasRole(a.userName) && server.hasRole(b.userName) && server.hasRole("korva_user"));

    // The first plant goes with its own login; KORVA_USER holds the other plant and stays.
    const Outcome dropA = plantDb({QStringLiteral("drop"), server.database(QStringLiteral("plant_a")),
                                   QStringLiteral("--yes"), QStringLiteral("--settings"), first});
    ASSERT_EQ(dropA.code, 0) << dropA.out.toStdString() << dropA.err.toStdString();
    EXPECT_TRUE(dropA.out.contains(QStringLiteral("role: ") + a.userName)) << dropA.out.toStdString();
    EXPECT_TRUE(dropA.out.contains(QLatin1String("kept role: korva_user (holds the plant in plant_b)")))
        << dropA.out.toStdString();
    EXPECT_FALSE(server.hasDatabase(QStringLiteral("plant_a")));
    EXPECT_FALSE(server.hasRole(a.userName));
    EXPECT_TRUE(server.hasRole(b.userName) && server.hasRole("korva_user"));
    EXPECT_TRUE(InstallationSettings::load(first).serverName.isEmpty()) << "it named the plant that went";

    // A station is connected: the plant and its roles stay.
    {
        const engines::PgConn station = engines::connect(server.database(QStringLiteral("plant_b")));
        const Outcome refused = plantDb({QStringLiteral("drop"), server.database(QStringLiteral("plant_b")),
                                         QStringLiteral("--yes"), QStringLiteral("--settings"), second});
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.contains(QLatin1String("close the stations"))) << refused.err.toStdString();
        EXPECT_TRUE(server.hasDatabase(QStringLiteral("plant_b")) && server.hasRole(b.userName));
    }

    // The last plant takes KORVA_USER and its login along.
    const Outcome dropB = plantDb({QStringLiteral("drop"), server.database(QStringLiteral("plant_b")),
                                   QStringLiteral("--yes"), QStringLiteral("--settings"), second});
    ASSERT_EQ(dropB.code, 0) << dropB.out.toStdString() << dropB.err.toStdString();
    EXPECT_FALSE(server.hasDatabase(QStringLiteral("plant_b")));
    EXPECT_FALSE(server.hasRole(b.userName));
    EXPECT_FALSE(server.hasRole("korva_user"));

    // A database that holds no plant is left alone.
    pgtest::adminExec(server.uri(), QStringLiteral("CREATE DATABASE other"));
    const Outcome other =
        plantDb({QStringLiteral("drop"), server.database(QStringLiteral("other")), QStringLiteral("--yes")});
    EXPECT_EQ(other.code, 1);
    EXPECT_TRUE(other.err.contains(QLatin1String("holds no plant"))) << other.err.toStdString();
    EXPECT_TRUE(server.hasDatabase(QStringLiteral("other")));
}

} // namespace
