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

namespace {

QString pg(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(PG_SCRIPT), arguments);
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().section(u'\n', -1);
}

// A server of the test's own, as the test stops it under the station.
class OwnServer {
public:
    OwnServer() : m_uri(pg({QStringLiteral("start")})) {}
    ~OwnServer() { pg({QStringLiteral("stop"), m_uri}); }
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;
    const QString& uri() const { return m_uri; }
    QString plant() const {
        QUrl url(m_uri);
        url.setPath(QStringLiteral("/plant"));
        return url.toString();
    }

private:
    QString m_uri;
};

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

} // namespace
