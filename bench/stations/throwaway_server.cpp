#include "throwaway_server.h"

#include "installation_settings.h"
#include "plantdb.h"

#include <QDir>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace {

QString runScript(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(SCRIPTS_PG_PATH), args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        throw std::runtime_error(
            QStringLiteral("scripts/pg %1 failed: %2")
                .arg(args.join(u' '), QString::fromUtf8(p.readAllStandardError()).trimmed())
                .toStdString());
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().section(u'\n', -1);
}

QString withDatabase(const QString& uri, const QString& database, bool keepUser) {
    QUrl url(uri);
    url.setPath(u'/' + database);
    if (!keepUser) {
        QUrlQuery query(url);
        query.removeAllQueryItems(QStringLiteral("user"));
        url.setQuery(query);
    }
    return url.toString();
}

} // namespace

ThrowawayServer::ThrowawayServer() : m_uri(runScript({QStringLiteral("start")})) {
    if (!m_uri.startsWith(QLatin1String("postgresql://"))) {
        const QString printed = m_uri;
        m_uri.clear();
        throw std::runtime_error("scripts/pg start printed no URI: " + printed.toStdString());
    }
}

ThrowawayServer::ThrowawayServer(const ThrowawayServer& primary, bool)
    : m_uri(runScript({QStringLiteral("start"), QStringLiteral("--standby-of"), primary.uri()})) {}

void ThrowawayServer::promote() const {
    runScript({QStringLiteral("promote"), m_uri});
}

QString ThrowawayServer::folder() const {
    return QUrlQuery(QUrl(m_uri)).queryItemValue(QStringLiteral("host"));
}

ThrowawayServer::~ThrowawayServer() {
    stop();
}

void ThrowawayServer::stop() {
    if (m_uri.isEmpty())
        return;
    const QString uri = std::exchange(m_uri, QString());
    try {
        runScript({QStringLiteral("stop"), uri});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "# %s (stop it with: scripts/pg stop '%s')\n", e.what(), qPrintable(uri));
    }
}

const InstallationSettings& ThrowawayServer::login() const {
    if (m_login.userName.isEmpty()) {
        m_login.userName = QStringLiteral("BENCH");
        m_login.fillMissingSecrets();
    }
    return m_login;
}

ServerPlant buildServerPlant(const ThrowawayServer& server, const QString& folder, std::int64_t boxes,
                             std::uint64_t seed, const std::function<void(const QString&)>& progress) {
    const QString name = QStringLiteral("plant_%1_seed_%2").arg(boxes).arg(seed);
    ServerPlant plant;
    plant.database = withDatabase(server.uri(), name, false);
    plant.settings = QDir(folder).absoluteFilePath(QStringLiteral("plant.ini"));
    InstallationSettings settings = server.login();
    settings.serverName = plant.database;
    settings.save(plant.settings);
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Generated;
    options.boxes = boxes;
    options.seed = seed;
    options.progress = progress;
    const plantdb::BuildResult result =
        plantdb::createServerDatabase(withDatabase(server.uri(), name, true), options, settings);
    plant.buildSeconds = double(result.milliseconds) / 1000.0;
    return plant;
}
