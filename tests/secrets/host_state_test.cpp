// A scripted run of the development host: what it writes for support and tests holds no secret.
#include "secrets_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <csignal>

namespace {

// The child starts with the whole environment of the test process, and insert replaces a value
// that is already set. The host therefore reads the settings file of this plant copy even when the
// variable points elsewhere in the developer's shell.
QProcessEnvironment hostEnvironment(const QString& settingsPath) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settingsPath);
    // Qt's offscreen platform plugin lets the host open its windows on a machine without a display
    // server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

TEST_F(Secrets, TheHostsStateOutputAndTheDatabaseHoldNoSecretAfterAScriptedRun) {
    const QString state = dir.filePath(QStringLiteral("state.json"));
    // The failure text quotes the role statement with the real password in it, so a place that
    // repeats the text unmasked is caught by the searches below.
    const QString raised =
        QStringLiteral("ORA-01979: missing or invalid password for role 'KORVA_USER' [SET ROLE "
                       "KORVA_USER IDENTIFIED BY ") +
        rolePassword + u']';
    host.reset(); // the host program opens the plant itself
    QProcess run;
    run.setProcessEnvironment(hostEnvironment(settingsPath));
    // The state is requested twice, once into the file and once to "-", so both ways out are
    // searched in a single run.
    run.start(QStringLiteral(ETIQUETA_HOST_PATH),
              {QStringLiteral("--lib"), QStringLiteral(CONSULTAETIQUETA_PATH), QStringLiteral("--db"), dbPath,
               QStringLiteral("--station"), QStringLiteral("MANUAL01"), QStringLiteral("--type"),
               QStringLiteral("10020110032500012503100100110100243509052577"), QStringLiteral("--raise"),
               raised, QStringLiteral("--state"), state, QStringLiteral("--state"), QStringLiteral("-")});
    // The wait also returns false when the program could not start, and errorString then tells
    // which of the two happened.
    ASSERT_TRUE(run.waitForFinished(120000)) << run.errorString();
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const QString err = QString::fromUtf8(run.readAllStandardError());
    ASSERT_EQ(run.exitCode(), 0) << err;

    QFile file(state);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray json = file.readAll();
    // Text that is not valid JSON gives an empty document and so an empty array, which the size
    // check below turns into a failure.
    const QJsonArray errors =
        QJsonDocument::fromJson(json).object().value(QStringLiteral("errors")).toArray();
    ASSERT_EQ(errors.size(), 1) << json.toStdString(); // the raised failure was shown and listed
    expectNoSecret(QStringLiteral("the state file"), QString::fromUtf8(json));
    expectNoSecret(QStringLiteral("the host's output"), out);
    expectNoSecret(QStringLiteral("the host's errors"), err);

    // The host's session rows, its password among them, lived in its memory only.
    const QByteArray bytes = filesBeside(dbPath);
    // This search respects case and compares UTF-8 bytes, unlike expectNoSecret, which ignores
    // case.
    EXPECT_FALSE(bytes.contains(loginPassword.toUtf8()));
    EXPECT_FALSE(bytes.contains(rolePassword.toUtf8()));
}

TEST_F(Secrets, NoFileBesideThePlantHoldsASecretWhileTheScreenIsOpenNorAfterTheHostIsKilled) {
    host.reset();
    QProcess run;
    run.setProcessEnvironment(hostEnvironment(settingsPath));
    // The screen shows a box, tells so, and then waits for a scanner that never sends.
    run.start(QStringLiteral(ETIQUETA_HOST_PATH),
              {QStringLiteral("--lib"), QStringLiteral(CONSULTAETIQUETA_PATH), QStringLiteral("--db"), dbPath,
               QStringLiteral("--station"), QStringLiteral("MANUAL01"), QStringLiteral("--type"),
               QStringLiteral("10020110032500012503100100110100243509052577"), QStringLiteral("--state"),
               QStringLiteral("-"), QStringLiteral("--listen"), QStringLiteral("1")});
    ASSERT_TRUE(run.waitForStarted()) << run.errorString();
    // The JSON may come in several pieces, so they are gathered here and parsed again after each
    // read until they form a whole object.
    QByteArray shown;
    QElapsedTimer waited;
    waited.start();
    // The loop also ends when the host exits or after 60 seconds; the two assertions below tell
    // these apart from success.
    while (!QJsonDocument::fromJson(shown).isObject() && run.state() == QProcess::Running &&
           waited.elapsed() < 60000) {
        run.waitForReadyRead(100);
        shown += run.readAllStandardOutput();
    }
    ASSERT_TRUE(QJsonDocument::fromJson(shown).isObject()) << run.readAllStandardError().toStdString();
    ASSERT_EQ(run.state(), QProcess::Running);
    // These digits are part of the text passed to --type.
    EXPECT_TRUE(shown.contains("25031001001")) << "the box is not on screen";

    const QByteArray open = filesBeside(dbPath);
    EXPECT_FALSE(open.contains(loginPassword.toUtf8()));
    EXPECT_FALSE(open.contains(rolePassword.toUtf8()));

    ::kill(pid_t(run.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the host has no chance to tidy up its files. Waiting for the
    // exit makes sure that the folder is read only after the process is gone.
    ASSERT_TRUE(run.waitForFinished(10000));
    const QByteArray killed = filesBeside(dbPath);
    EXPECT_FALSE(killed.contains(loginPassword.toUtf8()));
    EXPECT_FALSE(killed.contains(rolePassword.toUtf8()));
}

} // namespace
