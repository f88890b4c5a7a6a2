#include "coordinator.h"

#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "figures.h"
#include "installation_settings.h"
#include "plan.h"
#include "plant_cache.h"
#include "roles.h"
#include "throwaway_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::int64_t kPlantBoxes = 1000000;
constexpr int kReadyTimeoutMs = 600000;

volatile std::sig_atomic_t g_interrupted = 0;

// Ctrl-C or a kill ends the run through its clean-up, so that a server it started is stopped.
void interrupted(int) {
    g_interrupted = 1;
}

void throwWhenInterrupted() {
    if (g_interrupted)
        throw std::runtime_error("interrupted");
}

void say(const QString& line) {
    std::fprintf(stderr, "# %s\n", qPrintable(line));
}

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(u' ', 0, 2)
                                          : QStringLiteral("unknown");
}

struct Figures {
    std::vector<double> load, idle, writes, routine;
    QStringList failures; // of stations
    QStringList writeFailures;
    QSet<QString> committed;
    std::vector<std::int64_t> recovered; // when a writer committed again after failing, epoch ms
};

void readFigures(const QString& path, const QString& who, Figures& f, bool writerSide) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("no figures in %1").arg(path).toStdString());
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString kind = line.section(u' ', 0, 0);
        const QString value = line.section(u' ', 1);
        if (kind == QLatin1String("load"))
            f.load.push_back(value.toDouble());
        else if (kind == QLatin1String("idle"))
            f.idle.push_back(value.toDouble());
        else if (kind == QLatin1String("write"))
            f.writes.push_back(value.toDouble());
        else if (kind == QLatin1String("routine"))
            f.routine.push_back(value.toDouble());
        else if (kind == QLatin1String("committed"))
            f.committed.insert(value);
        else if (kind == QLatin1String("recovered"))
            f.recovered.push_back(value.toLongLong());
        else if (kind == QLatin1String("failure"))
            (writerSide ? f.writeFailures : f.failures) << who + QStringLiteral(": ") + value;
    }
}

using Sqlite = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Sqlite openRaw(const QString& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Sqlite db(raw, &sqlite3_close_v2);
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot open the plant copy at the end");
    return db;
}

// The writers' boxes the server's plant holds at the end, read through the session layer.
QSet<QString> boxesHeldOnServer(const Plan& plan) {
    const InstallationSettings settings = InstallationSettings::load(plan.settings);
    db::Database database;
    database.setDatabaseName(QStringLiteral("CONTAGEM"));
    database.setParams({QStringLiteral("SERVER NAME=") + plan.database,
                        QStringLiteral("USER NAME=") + settings.userName,
                        QStringLiteral("PASSWORD=") + settings.password});
    database.open();
    db::Query q;
    q.setDatabaseName(QStringLiteral("CONTAGEM"));
    q.setSqlText(
        QStringLiteral("select numero_caixa from korva_pcp.lote_entrada where numero_caixa like '99%'"));
    q.open();
    QSet<QString> held;
    for (; !q.eof(); q.next())
        held.insert(q.field(0).asText());
    return held;
}

// The writers' boxes the file holds at the end.
QSet<QString> boxesHeld(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT NUMERO_CAIXA FROM \"KORVA_PCP.LOTE_ENTRADA\" WHERE NUMERO_CAIXA LIKE '99%'",
                       -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, &sqlite3_finalize);
    QSet<QString> held;
    while (st && sqlite3_step(st.get()) == SQLITE_ROW)
        held.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))));
    return held;
}

QString integrity(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, &sqlite3_finalize);
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
}

// The plant copy this run writes to, with settings that name it: the cached plant stays as generated.
Plan preparePlan(const RunOptions& o, const QString& runFolder) {
    const PlantFile plant = plantFile(o.folder, kPlantBoxes, o.seed, [](const QString& line) { say(line); });
    say(plant.built
            ? QStringLiteral("built %1 in %2 s").arg(plant.database).arg(plant.buildSeconds, 0, 'f', 1)
            : QStringLiteral("reusing %1").arg(plant.database));
    Plan plan;
    plan.folder = runFolder;
    plan.database = QDir(runFolder).filePath(QStringLiteral("plant.db"));
    plan.settings = QDir(runFolder).filePath(QStringLiteral("plant.ini"));
    plan.seconds = o.seconds;
    plan.rate = o.rate;
    plan.seed = o.seed;
    if (!QFile::copy(plant.database, plan.database))
        throw std::runtime_error("cannot copy the plant for this run");
    QFile::setPermissions(plan.database, QFile::ReadOwner | QFile::WriteOwner);
    {
        // A plant cached by an older build may still be in rollback-journal mode: every process of the run
        // finds it in write-ahead-log mode, as plant-db makes plants now.
        sqlite3* raw = nullptr;
        sqlite3_open_v2(plan.database.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Sqlite db(raw, &sqlite3_close_v2);
        if (sqlite3_exec(db.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot put the plant copy in write-ahead-log mode");
        // The run's choice of how commits reach the disk; a plant cached by an older build has no setting.
        const QByteArray commitWait =
            "CREATE TABLE IF NOT EXISTS ORA_PARAMETER (NAME TEXT PRIMARY KEY, VALUE TEXT NOT NULL);"
            "INSERT OR REPLACE INTO ORA_PARAMETER (NAME, VALUE) VALUES ('COMMIT_WAIT', '" +
            o.commitWait.toLatin1() + "')";
        if (sqlite3_exec(db.get(), commitWait.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot set the plant copy's COMMIT_WAIT");
    }
    InstallationSettings settings = InstallationSettings::load(plant.settings);
    settings.serverName = plan.database;
    settings.save(plan.settings);
    readThrough(plan.database);
    return plan;
}

// The run's plant on a throwaway server: built anew each run, the server goes with the run.
Plan prepareServerPlan(const RunOptions& o, const ThrowawayServer& server, const QString& runFolder) {
    say(QStringLiteral("building %1 boxes (seed %2) on %3").arg(kPlantBoxes).arg(o.seed).arg(server.uri()));
    const ServerPlant plant =
        buildServerPlant(server, runFolder, kPlantBoxes, o.seed, [](const QString& line) { say(line); });
    say(QStringLiteral("built %1 in %2 s").arg(plant.database).arg(plant.buildSeconds, 0, 'f', 1));
    Plan plan;
    plan.folder = runFolder;
    plan.database = plant.database;
    plan.settings = plant.settings;
    plan.seconds = o.seconds;
    plan.rate = o.rate;
    plan.seed = o.seed;
    return plan;
}

struct Child {
    QString who;
    std::unique_ptr<QProcess> process;
};

Child start(const Plan& plan, const QString& role, int index, const QString& silence) {
    Child c;
    c.who = index < 0 ? role : QStringLiteral("%1-%2").arg(role).arg(index);
    c.process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KORVA_SOUND_DIR"), silence);
    env.insert(QStringLiteral("CONSULTAETIQUETA_SETTINGS"), plan.settings);
    env.insert(QStringLiteral("ClientName"), QStringLiteral("MANUAL01"));
    c.process->setProcessEnvironment(env);
    c.process->setProcessChannelMode(QProcess::ForwardedChannels);
    c.process->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--role"), role, QStringLiteral("--index"), QString::number(index),
                      QStringLiteral("--db"), plan.database, QStringLiteral("--settings"), plan.settings,
                      QStringLiteral("--run-folder"), plan.folder, QStringLiteral("--seconds"),
                      QString::number(plan.seconds), QStringLiteral("--rate"), QString::number(plan.rate),
                      QStringLiteral("--seed"), QString::number(plan.seed)});
    if (!c.process->waitForStarted())
        throw std::runtime_error(QStringLiteral("cannot start the %1").arg(c.who).toStdString());
    return c;
}

void waitUntilReady(const Plan& plan, const std::vector<Child>& children) {
    const std::int64_t deadline = nowMs() + kReadyTimeoutMs;
    for (const Child& c : children) {
        while (!QFile::exists(plan.readyMark(c.who))) {
            if (c.process->state() != QProcess::Running)
                throw std::runtime_error(
                    QStringLiteral("the %1 stopped before it was ready").arg(c.who).toStdString());
            if (nowMs() > deadline)
                throw std::runtime_error(QStringLiteral("the %1 never got ready").arg(c.who).toStdString());
            throwWhenInterrupted();
            c.process->waitForFinished(20);
        }
    }
}

void stopAll(std::vector<Child>& children) {
    for (Child& c : children)
        c.process->kill();
    for (Child& c : children)
        c.process->waitForFinished(5000);
}

double p(const std::vector<double>& v, double fraction) {
    return v.empty() ? 0.0 : percentile(v, fraction);
}

} // namespace

int runCoordinator(const RunOptions& o) {
    std::signal(SIGINT, interrupted);
    std::signal(SIGTERM, interrupted);
    const bool onServer = o.engine == QLatin1String("postgres");
    if (!QDir().mkpath(o.folder))
        throw std::runtime_error(QStringLiteral("cannot make %1").arg(o.folder).toStdString());
    QTemporaryDir runFolder(QDir(o.folder).filePath(QStringLiteral("stations-run-XXXXXX")));
    QTemporaryDir silence;
    if (!runFolder.isValid() || !silence.isValid())
        throw std::runtime_error("cannot make the run's folders");
    std::unique_ptr<ThrowawayServer> server;
    if (onServer) {
        say(QStringLiteral("starting a throwaway PostgreSQL server (scripts/pg start)"));
        server = std::make_unique<ThrowawayServer>();
    }
    Plan plan = server ? prepareServerPlan(o, *server, runFolder.path()) : preparePlan(o, runFolder.path());
    std::unique_ptr<ThrowawayServer> standby;
    if (o.failover) {
        say(QStringLiteral("starting a synchronous standby (scripts/pg start --standby-of)"));
        standby = std::make_unique<ThrowawayServer>(*server, true);
        // Every process reaches the plant by both servers and takes the one that writes.
        QUrl url(plan.database);
        plan.database = QStringLiteral("postgresql://%1?host=%2,%3&target_session_attrs=read-write")
                            .arg(url.path(), server->folder(), standby->folder());
        InstallationSettings s = InstallationSettings::load(plan.settings);
        s.serverName = plan.database;
        s.save(plan.settings);
    }
    throwWhenInterrupted();
    say(QStringLiteral("%1 stations, %2 writers at %3 boxes a second each, %4 s under load, %5 s idle; %7; "
                       "load average %6")
            .arg(o.stations)
            .arg(o.writers)
            .arg(o.rate)
            .arg(o.seconds)
            .arg(plan.idleSeconds())
            .arg(loadAverage())
            .arg(onServer ? QStringLiteral("commits as the throwaway server keeps them (without fsync)")
                          : QStringLiteral("COMMIT_WAIT ") + o.commitWait));

    std::vector<Child> children;
    try {
        for (int i = 0; i < o.stations; ++i)
            children.push_back(start(plan, QStringLiteral("station"), i, silence.path()));
        for (int i = 0; i < o.writers; ++i)
            children.push_back(start(plan, QStringLiteral("writer"), i, silence.path()));
        children.push_back(start(plan, QStringLiteral("accounting"), -1, silence.path()));
        waitUntilReady(plan, children);
    } catch (...) {
        stopAll(children);
        throw;
    }
    const std::int64_t startAt = nowMs() + 500;
    plan.writeStart(startAt);
    // Half-way under load the primary dies (stopped at once, its folder gone) and the standby is promoted.
    const std::int64_t killAt = startAt + std::int64_t(o.seconds) * 500;
    std::int64_t killed = 0;
    bool childFailed = false;
    for (Child& c : children) {
        while (!c.process->waitForFinished(100) && c.process->state() != QProcess::NotRunning) {
            if (g_interrupted) {
                stopAll(children);
                throwWhenInterrupted();
            }
            if (standby && !killed && nowMs() >= killAt) {
                killed = nowMs();
                server->stop();
                standby->promote();
                say(QStringLiteral("the primary is stopped and the standby promoted"));
            }
        }
        if (c.process->exitStatus() != QProcess::NormalExit || c.process->exitCode() != 0) {
            say(QStringLiteral("the %1 failed (exit %2)").arg(c.who).arg(c.process->exitCode()));
            childFailed = true;
        }
    }

    Figures f;
    for (const Child& c : children)
        readFigures(plan.figures(c.who), c.who, f, !c.who.startsWith(QLatin1String("station")));
    Sqlite db(nullptr, &sqlite3_close_v2);
    if (!onServer)
        db = openRaw(plan.database);
    const QSet<QString> held = onServer ? boxesHeldOnServer(plan) : boxesHeld(db.get());
    const qsizetype lost = (f.committed - held).size();
    const qsizetype unreported = (held - f.committed).size();
    // From the primary's death to the first commit of a production line on the promoted standby.
    double failoverSeconds = -1;
    for (std::int64_t at : f.recovered)
        if (killed && at >= killed && (failoverSeconds < 0 || double(at - killed) / 1000.0 < failoverSeconds))
            failoverSeconds = double(at - killed) / 1000.0;

    std::printf("engine=%s stations=%d writers=%d seconds=%d scans=%zu scan_p50_ms=%.3f scan_p99_ms=%.3f "
                "idle_p99_ms=%.3f writes=%zu write_p99_ms=%.3f write_failures=%lld lost_rows=%lld\n",
                qPrintable(o.engine), o.stations, o.writers, o.seconds, f.load.size(), p(f.load, 0.5),
                p(f.load, 0.99), p(f.idle, 0.99), f.writes.size(), p(f.writes, 0.99),
                static_cast<long long>(f.writeFailures.size()), static_cast<long long>(lost));
    if (o.failover)
        std::printf("failover_s=%.2f lost_rows=%lld\n", failoverSeconds, static_cast<long long>(lost));
    std::fflush(stdout);

    say(QStringLiteral(
            "idle: %1 scans, median %2 ms; writes median %3 ms; the accounting routine ran %4 times, "
            "median %5 ms; load average %6")
            .arg(f.idle.size())
            .arg(p(f.idle, 0.5), 0, 'f', 3)
            .arg(p(f.writes, 0.5), 0, 'f', 3)
            .arg(f.routine.size())
            .arg(p(f.routine, 0.5), 0, 'f', 3)
            .arg(loadAverage()));
    QStringList kinds = f.writeFailures + f.failures;
    kinds.removeDuplicates();
    for (const QString& text : std::as_const(kinds))
        say(QStringLiteral("failed %1 times: %2").arg((f.writeFailures + f.failures).count(text)).arg(text));
    if (unreported)
        say(QStringLiteral("%1 boxes are in the file that no writer saw committed").arg(unreported));
    const QString check = onServer ? QStringLiteral("ok") : integrity(db.get());
    if (!onServer)
        say(QStringLiteral("the plant copy at the end: %1").arg(check));
    if (server) {
        server->stop();
        if (standby)
            standby->stop();
        say(QStringLiteral("the throwaway server is stopped"));
    }
    // A failover makes reads and writes fail for its moment: counted above, not a failed run.
    const bool clean = !childFailed && (o.failover || f.failures.isEmpty()) && check == QLatin1String("ok") &&
                       !f.load.empty() && !f.idle.empty() && (!o.failover || failoverSeconds >= 0);
    return clean ? 0 : 1;
}
