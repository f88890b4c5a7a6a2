// A station on a PostgreSQL server that goes away under an open screen: the operator is told once that
// the station is reconnecting, etiqueta-host logs in again and hands the module the new connection, and
// the next read finds its box, with nothing restarted.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

QString pg(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(PG_SCRIPT), arguments);
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().section(u'\n', -1);
}

// A server of the test's own, as the test stops it under the station; or a streaming standby of one.
class OwnServer {
public:
    OwnServer() : m_uri(pg({QStringLiteral("start")})) {}
    struct StandbyOf {
        const OwnServer& primary;
    };
    explicit OwnServer(StandbyOf of)
        : m_uri(pg({QStringLiteral("start"), QStringLiteral("--standby-of"), of.primary.uri()})) {}
    ~OwnServer() { stop(); }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;
    const QString& uri() const { return m_uri; }
    QString folder() const { return QUrlQuery(QUrl(m_uri)).queryItemValue(QStringLiteral("host")); }
    QString plant() const {
        QUrl url(m_uri);
        url.setPath(QStringLiteral("/plant"));
        return url.toString();
    }
    void stop() {
        if (!m_stopped)
            pg({QStringLiteral("stop"), m_uri});
        m_stopped = true;
    }
    void promote() { pg({QStringLiteral("promote"), m_uri}); }

private:
    QString m_uri;
    bool m_stopped = false;
};

QProcessEnvironment hostEnvironment(const QString& settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settings);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

void buildDemoPlant(const QString& uri, const QString& settings) {
    QProcess build;
    build.setProcessEnvironment(hostEnvironment(settings));
    build.start(QStringLiteral(PLANT_DB_PATH), {"create", uri, "--demo", "--settings", settings});
    ASSERT_TRUE(build.waitForFinished(120000));
    ASSERT_EQ(build.exitCode(), 0) << build.readAllStandardError().toStdString();
}

QJsonObject readState(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject{};
}

PGconn* superuser(const OwnServer& server) {
    return PQconnectdb(server.plant().toUtf8().constData());
}

bool waitForFile(const QString& path, int ms) {
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(path) && t.elapsed() < ms)
        QThread::msleep(20);
    return QFileInfo::exists(path);
}

TEST(HostReconnect, AServerRestartedUnderAnOpenScreenIsToldOnceAndTheNextReadFindsItsBox) {
    OwnServer server;
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settings);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess build;
    build.setProcessEnvironment(env);
    build.start(QStringLiteral(PLANT_DB_PATH), {"create", server.plant(), "--demo", "--settings", settings});
    ASSERT_TRUE(build.waitForFinished(120000));
    ASSERT_EQ(build.exitCode(), 0) << build.readAllStandardError().toStdString();

    const QString reading = dir.filePath(QStringLiteral("reading.json"));
    const QString cue = dir.filePath(QStringLiteral("restarted"));
    const QString state = dir.filePath(QStringLiteral("state.json"));
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(HOST_PATH),
               {"--db", server.plant(), "--station", "MANUAL01", "--type", "25031001001", "--state", reading,
                "--wait-for", cue, "--type", "25031001001", "--type", "25031001050", "--state", state});
    ASSERT_TRUE(waitForFile(reading, 60000)) << host.readAllStandardError().toStdString();
    pg({QStringLiteral("restart"), server.uri()});
    QElapsedTimer sinceRestart;
    sinceRestart.start();
    QFile(cue).open(QIODevice::WriteOnly);
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString err = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
    EXPECT_LT(sinceRestart.elapsed(), 10000);
    EXPECT_TRUE(err.contains(QStringLiteral("connected again"))) << err.toStdString();

    QFile f(state);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject s = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(s.value("edit").toString(), "25031001050") << "the read after the reconnection found its box";
    EXPECT_TRUE(s.value("status").toObject().value("visible").toBool());
    int told = 0;
    for (const QJsonValue& a : s.value("alerts").toArray())
        told += a.toObject().value("text").toString().contains(QStringLiteral("perdeu a conexão")) ? 1 : 0;
    EXPECT_EQ(told, 1) << QJsonDocument(s.value("alerts").toArray()).toJson().toStdString();
    // The notice is what the error dialog records; no read added another.
    const QJsonArray errors = s.value("errors").toArray();
    ASSERT_EQ(errors.size(), 1) << QJsonDocument(errors).toJson().toStdString();
    EXPECT_TRUE(
        errors.first().toObject().value("technical").toString().startsWith(QStringLiteral("ORA-03114")));
}

// The plant on a primary with a synchronous standby; the station reaches it by a multi-host URI that takes
// the server that writes. The primary dies under an open screen and the standby is promoted: the station's
// next reads find their boxes within 10 s, and no commit the primary confirmed is lost.
TEST(HostReconnect, AStandbyPromotedAfterThePrimaryDiedKeepsTheStationScanning) {
    OwnServer primary;
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    buildDemoPlant(primary.plant(), settings);
    OwnServer standby(OwnServer::StandbyOf{primary});

    PGconn* line = superuser(primary);
    ASSERT_EQ(PQstatus(line), CONNECTION_OK) << PQerrorMessage(line);
    PQclear(PQexec(line, "CREATE TABLE producao_confirmada (id integer)"));
    for (int i = 1; i <= 50; ++i)
        PQclear(PQexec(line,
                       QByteArray("INSERT INTO producao_confirmada VALUES (" + QByteArray::number(i) + ")")));
    PQfinish(line);

    const QString plant = QStringLiteral("postgresql:///plant?host=%1,%2&target_session_attrs=read-write")
                              .arg(primary.folder(), standby.folder());
    const QString reading = dir.filePath(QStringLiteral("reading.json"));
    const QString cue = dir.filePath(QStringLiteral("promoted"));
    const QString state = dir.filePath(QStringLiteral("state.json"));
    QProcess host;
    host.setProcessEnvironment(hostEnvironment(settings));
    host.start(QStringLiteral(HOST_PATH),
               {"--db", plant, "--station", "MANUAL01", "--type", "25031001001", "--state", reading,
                "--wait-for", cue, "--type", "25031001001", "--type", "25031001050", "--state", state});
    ASSERT_TRUE(waitForFile(reading, 60000)) << host.readAllStandardError().toStdString();
    EXPECT_EQ(readState(reading).value("edit").toString(), "25031001001");

    QElapsedTimer sinceDeath;
    sinceDeath.start();
    primary.stop();
    standby.promote();
    QFile(cue).open(QIODevice::WriteOnly);
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString err = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
    EXPECT_LT(sinceDeath.elapsed(), 10000) << err.toStdString();
    const QJsonObject s = readState(state);
    EXPECT_EQ(s.value("edit").toString(), "25031001050") << err.toStdString();
    EXPECT_TRUE(s.value("status").toObject().value("visible").toBool());

    PGconn* after = superuser(standby);
    ASSERT_EQ(PQstatus(after), CONNECTION_OK) << PQerrorMessage(after);
    PGresult* count = PQexec(after, "SELECT count(*) FROM producao_confirmada");
    EXPECT_STREQ(PQgetvalue(count, 0, 0), "50") << "a commit the primary confirmed was lost";
    PQclear(count);
    PQfinish(after);
}

// A server at its limit of sessions refuses the station's login with the catalogue's code for it, not as
// a wrong password or a missing listener.
TEST(HostReconnect, AServerAtItsLimitOfSessionsRefusesTheLoginAsTooManySessions) {
    OwnServer server;
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    buildDemoPlant(server.plant(), settings);
    PGconn* admin = superuser(server);
    PQclear(PQexec(admin, "ALTER SYSTEM SET max_connections = 2"));
    PQclear(PQexec(admin, "ALTER SYSTEM SET superuser_reserved_connections = 0"));
    PQfinish(admin);
    pg({QStringLiteral("restart"), server.uri()});
    PGconn* first = superuser(server);
    PGconn* second = superuser(server);
    ASSERT_EQ(PQstatus(second), CONNECTION_OK) << PQerrorMessage(second);

    QProcess host;
    host.setProcessEnvironment(hostEnvironment(settings));
    host.start(QStringLiteral(HOST_PATH),
               {"--db", server.plant(), "--station", "MANUAL01", "--type", "25031001001"});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString err = QString::fromUtf8(host.readAllStandardError());
    PQfinish(first);
    PQfinish(second);
    EXPECT_NE(host.exitCode(), 0);
    EXPECT_TRUE(err.contains(QStringLiteral("ORA-00018"))) << err.toStdString();
}

} // namespace
