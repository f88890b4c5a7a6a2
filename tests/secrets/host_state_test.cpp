// A scripted run of the development host: what it writes for support and tests holds no secret.
#include "raw_sqlite.h"
#include "secrets_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

TEST_F(Secrets, TheHostsStateOutputAndTheDatabaseHoldNoSecretAfterAScriptedRun) {
    const QString state = dir.filePath(QStringLiteral("state.json"));
    const QString raised =
        QStringLiteral("ORA-01979: missing or invalid password for role 'KORVA_USER' [SET ROLE "
                       "KORVA_USER IDENTIFIED BY ") +
        rolePassword + u']';
    host.reset(); // the host program opens the plant itself
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settingsPath);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(ETIQUETA_HOST_PATH),
              {QStringLiteral("--lib"), QStringLiteral(CONSULTAETIQUETA_PATH), QStringLiteral("--db"), dbPath,
               QStringLiteral("--station"), QStringLiteral("MANUAL01"), QStringLiteral("--type"),
               QStringLiteral("10020110032500012503100100110100243509052577"), QStringLiteral("--raise"),
               raised, QStringLiteral("--state"), state, QStringLiteral("--state"), QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(120000)) << run.errorString();
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const QString err = QString::fromUtf8(run.readAllStandardError());
    ASSERT_EQ(run.exitCode(), 0) << err;

    QFile file(state);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    const QJsonArray errors =
        QJsonDocument::fromJson(json).object().value(QStringLiteral("errors")).toArray();
    ASSERT_EQ(errors.size(), 1) << json.toStdString(); // the raised failure was shown and listed
    expectNoSecret(QStringLiteral("the state file"), QString::fromUtf8(json));
    expectNoSecret(QStringLiteral("the host's output"), out);
    expectNoSecret(QStringLiteral("the host's errors"), err);

    // The host's session rows, its password among them, went with the handshake.
    RawSqlite plant(dbPath);
    EXPECT_EQ(plant.count(QStringLiteral("KORVA.KORVA_SESSION")), 0);
    const QByteArray bytes = databaseBytes(dbPath);
    EXPECT_FALSE(bytes.contains(loginPassword.toUtf8()));
    EXPECT_FALSE(bytes.contains(rolePassword.toUtf8()));
}

} // namespace
