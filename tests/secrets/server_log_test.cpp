// A plant on a PostgreSQL server whose administrator logs everything: no secret of the installation may
// reach the server's log, neither the login password that the host hands over in its session rows nor the
// role password that the module's own login enables its role with, also when a statement fails.
#include "db/connection.h"
#include "db/database.h"
#include "db/error.h"
#include "pg_test_server.h"
#include "plant_template.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

QString serverLog() {
    const QString folder = QUrlQuery(QUrl(pgtest::serverUri())).queryItemValue(QStringLiteral("host"));
    QFile log(folder + QStringLiteral("/server.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

void expectNotIn(const QString& text, const QString& secret, const char* what) {
    EXPECT_FALSE(text.contains(secret, Qt::CaseInsensitive)) << what << " is in the server's log";
}

TEST(ServerLog, HoldsNoSecretWithEveryLoggingOptionOn) {
    const testsupport::PlantTemplate& plant = testsupport::plantTemplate(testsupport::Engine::Postgres);
    QTemporaryDir dir;
    testsupport::PlantCopy copy(plant, dir.path());
    const InstallationSettings s = copy.settings();
    const QString database = QUrl(s.serverName).path().mid(1);
    for (const char* setting : {"log_statement = 'all'", "log_min_duration_statement = 0",
                                "log_parameter_max_length = -1", "log_parameter_max_length_on_error = -1",
                                "log_min_error_statement = 'debug5'", "log_error_verbosity = 'verbose'"})
        pgtest::adminExec(pgtest::serverUri(),
                          QStringLiteral("ALTER DATABASE %1 SET %2").arg(database, QLatin1String(setting)));
    const qsizetype before = serverLog().size();

    // The station: its own login, the handover rows with the login password, DBSync, a box found, one not.
    QFile ini(dir.filePath(QStringLiteral("consultaetiqueta.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Database]\nServerName=%1\nUserName=%2\nPassword=%3\nRolePassword=%4\n")
                  .arg(s.serverName, s.userName, s.password, s.rolePassword)
                  .toUtf8());
    ini.close();
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), ini.fileName());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(ETIQUETA_HOST_PATH),
               {"--db", s.serverName, "--station", "MANUAL01", "--type", "25031001001", "--type",
                "99999999999", "--state", dir.filePath(QStringLiteral("state.json"))});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();

    // The module's own login enables its role by the role password, once wrongly, once rightly.
    db::Database own;
    own.setDatabaseName(QStringLiteral("OWN_LOGIN"));
    own.setParams({QStringLiteral("SERVER NAME=") + s.serverName, QStringLiteral("USER NAME=") + s.userName,
                   QStringLiteral("PASSWORD=") + s.password});
    const QString wrong = s.rolePassword.left(28) + (s.rolePassword.endsWith(u'X') ? u'Y' : u'X');
    try {
        own.connection()->execute(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + wrong, {});
        ADD_FAILURE() << "a wrong role password enabled the role";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.code(), QStringLiteral("ORA-01979"));
    }
    own.connection()->execute(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + s.rolePassword, {});
    own.close();

    const QString log = serverLog().mid(before);
    EXPECT_TRUE(log.contains(QStringLiteral("ora_set_role"))) << "the server logged nothing of the run";
    EXPECT_TRUE(log.contains(QStringLiteral("korva_session"))) << "the handover was not logged";
    expectNotIn(log, s.password, "the login password");
    expectNotIn(log, s.rolePassword, "the role password");
    expectNotIn(log, wrong, "a wrong role password");
}

} // namespace
