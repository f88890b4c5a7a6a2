/*
 * Gives each test its own copy of a demo plant and captures log messages and stderr, so that both
 * can be searched for the two passwords. The template is built once for the suite. SetUp copies
 * it, starts both captures and opens the host connection last, so messages from that opening are
 * recorded too. TearDown closes the host while the captures still run, then restores stderr and
 * the message handler.
 */
#include "secrets_fixture.h"

#include "db/query.h"
#include "demo_template.h"
#include "host_session_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QStringList g_logged;
// A Qt message handler is a plain function without an object, so the handler to pass messages on
// to is kept at file level.
QtMessageHandler g_chained = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    g_logged << message;
    if (g_chained)
        g_chained(type, context, message);
}

} // namespace

void Secrets::SetUpTestSuite() {
    InstallationSettings secrets;
    secrets.userName = QStringLiteral("KORVA");
    secrets.password = loginPassword;
    secrets.rolePassword = rolePassword;
    buildDemoTemplate(secrets);
}

void Secrets::SetUp() {
    ASSERT_TRUE(dir.isValid());
    const PlantCopy plant = copyDemoTemplate(dir, QStringLiteral("plant"));
    dbPath = plant.dbPath;
    settingsPath = plant.settingsPath;
    settings = plant.settings;

    g_logged.clear();
    g_chained = qInstallMessageHandler(keepMessage);
    m_previousHandler = g_chained;
    // Text still buffered belongs to the old stderr and must leave before the descriptor is
    // switched.
    std::fflush(stderr);
    m_stderrPath = dir.filePath(QStringLiteral("stderr.txt"));
    const int fd = ::open(m_stderrPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    m_savedStderr = ::dup(STDERR_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);

    host = openHost(plant);
}

void Secrets::TearDown() {
    host.reset();
    std::fflush(stderr);
    // TearDown also runs when an assertion stopped SetUp early; -1 then means that stderr was not
    // redirected.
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

QByteArray Secrets::filesBeside(const QString& path) {
    QByteArray bytes;
    const QDir folder = QFileInfo(path).dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Without this check a wrong folder would give no bytes, and a search for secrets in them
    // would pass.
    EXPECT_TRUE(names.contains(QFileInfo(path).fileName())) << "the search looks in the wrong place";
    for (const QString& name : names) {
        QFile f(folder.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll();
    }
    return bytes;
}

QString Secrets::logs() {
    // Buffered output has to reach the file before it is read back.
    std::fflush(stderr);
    QFile captured(m_stderrPath);
    const QString err =
        captured.open(QIODevice::ReadOnly) ? QString::fromUtf8(captured.readAll()) : QString();
    return g_logged.join(u'\n') + u'\n' + err;
}
