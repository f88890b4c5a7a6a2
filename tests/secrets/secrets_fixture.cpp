#include "secrets_fixture.h"

#include "db/query.h"
#include "host_session_rows.h"
#include "plantdb.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Template {
    QTemporaryDir dir;
    QString path;
    InstallationSettings settings;
};
std::unique_ptr<Template> g_template;

QStringList g_logged;
QtMessageHandler g_chained = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_logged << message;
    if (g_chained)
        g_chained(type, context, message);
}

} // namespace

void Secrets::SetUpTestSuite() {
    if (g_template)
        return;
    auto t = std::make_unique<Template>();
    ASSERT_TRUE(t->dir.isValid());
    t->path = t->dir.filePath(QStringLiteral("demo.db"));
    t->settings.userName = QStringLiteral("KORVA");
    t->settings.password = loginPassword;
    t->settings.rolePassword = rolePassword;
    plantdb::BuildOptions options;
    options.content = plantdb::Content::Demo;
    plantdb::createDatabase(t->path, options, t->settings);
    g_template = std::move(t);
}

void Secrets::SetUp() {
    ASSERT_TRUE(g_template);
    ASSERT_TRUE(dir.isValid());
    dbPath = dir.filePath(QStringLiteral("plant.db"));
    ASSERT_TRUE(QFile::copy(g_template->path, dbPath));
    QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
    settings = g_template->settings;
    settings.serverName = dbPath;
    settingsPath = dir.filePath(QStringLiteral("consultaetiqueta.ini"));
    settings.save(settingsPath);
    qputenv("CONSULTAETIQUETA_SETTINGS", settingsPath.toLocal8Bit());
    qputenv("ClientName", "MANUAL01");

    g_logged.clear();
    g_chained = qInstallMessageHandler(keepMessage);
    m_previousHandler = g_chained;
    std::fflush(stderr);
    m_stderrPath = dir.filePath(QStringLiteral("stderr.txt"));
    const int fd = ::open(m_stderrPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    m_savedStderr = ::dup(STDERR_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);

    host = std::make_unique<db::Database>();
    host->setDatabaseName(QStringLiteral("HOST"));
    host->setParams({QStringLiteral("SERVER NAME=") + dbPath,
                     QStringLiteral("USER NAME=") + settings.userName,
                     QStringLiteral("PASSWORD=") + settings.password});
    host->open();
}

void Secrets::TearDown() {
    host.reset();
    std::fflush(stderr);
    if (m_savedStderr >= 0) {
        ::dup2(m_savedStderr, STDERR_FILENO);
        ::close(m_savedStderr);
        m_savedStderr = -1;
    }
    qInstallMessageHandler(m_previousHandler);
    g_chained = nullptr;
    qunsetenv("ClientName");
    qunsetenv("CONSULTAETIQUETA_SETTINGS");
}

void Secrets::writeSessionRows() {
    writeHostSessionRows(dbPath, settings);
}

void Secrets::expectNoSecret(const QString& where, const QString& text) {
    EXPECT_FALSE(text.contains(loginPassword, Qt::CaseInsensitive)) << where << " holds the login password:\n"
                                                                    << text;
    EXPECT_FALSE(text.contains(rolePassword, Qt::CaseInsensitive)) << where << " holds the role password:\n"
                                                                   << text;
}

QByteArray Secrets::databaseBytes(const QString& path) {
    QByteArray bytes;
    for (const QString& name : {path, path + QStringLiteral("-journal"), path + QStringLiteral("-wal")}) {
        QFile f(name);
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll();
    }
    return bytes;
}

QString Secrets::logs() {
    std::fflush(stderr);
    QFile captured(m_stderrPath);
    const QString err =
        captured.open(QIODevice::ReadOnly) ? QString::fromUtf8(captured.readAll()) : QString();
    return g_logged.join(u'\n') + u'\n' + err;
}
