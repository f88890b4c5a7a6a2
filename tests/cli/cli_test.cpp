// The programs as an operator meets them over SSH: no display, no runtime folder, output to a terminal or
// to a file.
#include "../support/param_name.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace {

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// What a shell over SSH has: no display, no platform chosen, no runtime folder.
QProcessEnvironment headless() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    return env;
}

Outcome run(const QString& program, const QStringList& args, const QProcessEnvironment& env = headless()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Outcome r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

struct UsageCase {
    const char* program;
    QStringList args;
    int code;
    const char* says; // on standard output for exit status 0, on the error output otherwise
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << QFileInfo(QString::fromUtf8(c.program)).fileName().toStdString() << ' '
        << c.args.join(QLatin1Char(' ')).toStdString();
}

class Usage : public testing::TestWithParam<UsageCase> {};

TEST_P(Usage, IsAnsweredWithoutADisplay) {
    const UsageCase& c = GetParam();
    const Outcome r = run(QString::fromUtf8(c.program), c.args);
    EXPECT_EQ(r.code, c.code) << r.err.toStdString();
    EXPECT_TRUE((c.code == 0 ? r.out : r.err).contains(QString::fromUtf8(c.says)))
        << r.out.toStdString() << r.err.toStdString();
    if (c.code == 0) {
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

const UsageCase kUsage[] = {
    {HOST_PATH, {"--help"}, 0, "--screenshot FILE"},
    {HOST_PATH, {"--company", "first"}, 2, "--company needs a whole number"},
    {HOST_PATH, {"--key", "F5"}, 2, "--key takes "},
    {HOST_PATH, {"-platform", "xcb"}, 2, "unknown option '-platform'"},
    {HOST_PATH, {"--db"}, 2, "--db needs a value"},
    {PLANT_DB_PATH, {"--help"}, 0, "plant-db create FILE"},
    {PLANT_DB_PATH, {}, 2, "Usage:"},
    {PLANT_DB_PATH, {"frobnicate"}, 2, "unknown command"},
    {PLANT_DB_PATH, {"drop"}, 2, "drop takes one FILE"},
    {PLANT_DB_PATH, {"create"}, 2, "create takes one FILE"},
    {PLANT_DB_PATH, {"create", "x.db", "--seed", "3"}, 2, "--seed goes with --boxes"},
    {PLANT_DB_PATH, {"create", "x.db", "--colour"}, 2, "Unknown option 'colour'"},
    {PLANT_DB_PATH, {"sql", "x.db"}, 2, "sql takes FILE and one STATEMENT"},
    {SCANNER_SIM_PATH, {"--help"}, 0, "--wait-open MS"},
    {SCANNER_SIM_PATH, {"--delay", "soon"}, 2, "--delay needs a number of milliseconds"},
#ifdef BENCH_SCAN_PATH
    {BENCH_SCAN_PATH, {"--help"}, 0, "--sizes"},
    {BENCH_SCAN_PATH, {"--sizes", "0"}, 2, "--sizes takes box counts above 0"},
    {BENCH_SCAN_PATH, {"--fast"}, 2, "Unknown option 'fast'"},
    {BENCH_LOOKUP_PATH, {"--help"}, 0, "--boxes"},
    {BENCH_LOOKUP_PATH, {"--boxes", "many"}, 2, "--boxes takes a number of boxes above 0"},
    {BENCH_LOOKUP_PATH, {"--fast"}, 2, "Unknown option 'fast'"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Programs, Usage, testing::ValuesIn(kUsage), [](const auto& tested) {
    return paramName(QFileInfo(QString::fromUtf8(tested.param.program)).fileName() + u' ' +
                     tested.param.args.join(u' '));
});

// A demo plant and its settings, made once for the host's runs.
class Host : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(dir().isValid());
        const Outcome made =
            run(QStringLiteral(PLANT_DB_PATH), {"create", database(), "--demo", "--settings", settings()});
        ASSERT_EQ(made.code, 0) << made.err.toStdString();
    }
    static QTemporaryDir& dir() {
        static QTemporaryDir d;
        return d;
    }
    static QString database() { return dir().filePath(QStringLiteral("plant.db")); }
    static QString settings() { return dir().filePath(QStringLiteral("consultaetiqueta.ini")); }
    static QProcessEnvironment environment() {
        QProcessEnvironment env = headless();
        env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), settings());
        return env;
    }
};

TEST_F(Host, AScriptGoesOffscreenByItselfAndSaysNothingAboutTheMachine) {
    const QString state = dir().filePath(QStringLiteral("state.json"));
    const Outcome r = run(QStringLiteral(HOST_PATH),
                          {"--db", database(), "--station", "MANUAL01", "--type", "25031001021", "--click",
                           "details", "--state", state},
                          environment());
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile f(state);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject s = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(s.value("edit").toString(), "25031001021");
    EXPECT_FALSE(s.value("box").toObject().isEmpty());
    for (const char* noise : {"XDG_RUNTIME_DIR", "This plugin does not support", "PulseAudio",
                              "No audio device detected", "qt.qpa"})
        EXPECT_FALSE(r.err.contains(QLatin1String(noise))) << r.err.toStdString();
    EXPECT_LE(r.err.count(QLatin1String("no sound device")), 1) << r.err.toStdString();
}

TEST_F(Host, WithoutScriptOrDisplayItExplainsInsteadOfAborting) {
    const Outcome r = run(QStringLiteral(HOST_PATH), {"--db", database()}, environment());
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("no display"))) << r.err.toStdString();
}

// Runs plant-db with its error output on a pseudo-terminal, as from an interactive shell.
Outcome onTerminal(const QStringList& args, const QProcessEnvironment& env) {
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return {};
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([slave] { ::dup2(slave, STDERR_FILENO); });
    p.start(QStringLiteral(PLANT_DB_PATH), args);
    const bool finished = p.waitForFinished(60000);
    ::close(slave);
    Outcome r;
    r.code = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    QByteArray terminal;
    char buffer[4096];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        terminal.append(buffer, n);
    ::close(master);
    r.err = QString::fromLocal8Bit(terminal);
    return r;
}

TEST(PlantDb, ShowsProgressOnATerminalOnly) {
    QTemporaryDir dir;
    QProcessEnvironment env = headless();
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), dir.filePath(QStringLiteral("settings.ini")));
    const QStringList create = {"create", dir.filePath(QStringLiteral("plant.db")), "--boxes", "30",
                                "--force"};

    const Outcome watched = onTerminal(create, env);
    ASSERT_EQ(watched.code, 0) << watched.err.toStdString();
    EXPECT_TRUE(watched.err.contains(QLatin1String("generating 30 boxes"))) << watched.err.toStdString();
    EXPECT_TRUE(watched.err.contains(QLatin1String("building indexes"))) << watched.err.toStdString();
    EXPECT_TRUE(watched.out.contains(QLatin1String("30 boxes"))) << watched.out.toStdString();

    const Outcome logged = run(QStringLiteral(PLANT_DB_PATH), create, env);
    ASSERT_EQ(logged.code, 0) << logged.err.toStdString();
    EXPECT_TRUE(logged.err.isEmpty()) << logged.err.toStdString();
    EXPECT_FALSE(logged.out.contains(QLatin1String("generating"))) << logged.out.toStdString();
    EXPECT_TRUE(logged.out.contains(QLatin1String("created"))) << logged.out.toStdString();
}

} // namespace
