// bench-stations: many workstations scanning boxes through the label query screen while production lines
// write new boxes into the same plant database and the accounting routine runs now and then. It prints:
//
//   engine=sqlite stations=S writers=W seconds=T scans=N scan_p50_ms= scan_p99_ms= idle_p99_ms= writes=M
//   write_p99_ms= write_failures=F lost_rows=L
//
//   bench-stations [--engine sqlite|postgres] [--stations 4] [--writers 2] [--rate 20] [--seconds 60]
//                  [--commit-wait wait|nowait] [--seed 1] [--dir FOLDER] [--failover]
//
// The plant of 1 000 000 boxes is built once in FOLDER (bench-scan's, by default) and copied for each run.
// Every station, writer and the accounting office is a process of its own (this program, started again
// with --role). Notes on the run go to the error output.

#include "Headless.h"
#include "coordinator.h"
#include "plan.h"
#include "roles.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

int positive(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const int n = parser.value(name).toInt(&ok);
    if (!ok || n < 1)
        throw std::invalid_argument(
            QStringLiteral("--%1 takes a whole number above 0").arg(name).toStdString());
    return n;
}

RunOptions parse(const QCommandLineParser& parser) {
    RunOptions o;
    o.engine = parser.value(QStringLiteral("engine"));
    if (o.engine != QLatin1String("sqlite") && o.engine != QLatin1String("postgres"))
        throw std::invalid_argument("--engine takes sqlite or postgres");
    o.stations = positive(parser, QStringLiteral("stations"));
    bool ok = false;
    o.writers = parser.value(QStringLiteral("writers")).toInt(&ok);
    if (!ok || o.writers < 0 || o.writers > 99)
        throw std::invalid_argument("--writers takes a whole number from 0 to 99");
    o.rate = parser.value(QStringLiteral("rate")).toDouble(&ok);
    if (!ok || !(o.rate > 0) || o.rate > 10000)
        throw std::invalid_argument("--rate takes boxes a second above 0");
    o.seconds = positive(parser, QStringLiteral("seconds"));
    o.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok)
        throw std::invalid_argument("--seed takes a whole number, 0 or more");
    o.commitWait = parser.value(QStringLiteral("commit-wait")).toUpper();
    o.failover = parser.isSet(QStringLiteral("failover"));
    if (o.failover && o.engine != QLatin1String("postgres"))
        throw std::invalid_argument("--failover takes a server's standby: for --engine postgres only");
    if (o.engine != QLatin1String("sqlite") && parser.isSet(QStringLiteral("commit-wait")))
        throw std::invalid_argument("--commit-wait is the plant file's setting: for --engine sqlite only");
    if (o.commitWait != QLatin1String("WAIT") && o.commitWait != QLatin1String("NOWAIT"))
        throw std::invalid_argument("--commit-wait takes wait or nowait");
    o.folder = parser.value(QStringLiteral("dir"));
    return o;
}

Plan childPlan(const QCommandLineParser& parser) {
    Plan plan;
    plan.database = parser.value(QStringLiteral("db"));
    plan.settings = parser.value(QStringLiteral("settings"));
    plan.folder = parser.value(QStringLiteral("run-folder"));
    plan.seconds = parser.value(QStringLiteral("seconds")).toInt();
    plan.rate = parser.value(QStringLiteral("rate")).toDouble();
    plan.seed = parser.value(QStringLiteral("seed")).toULongLong();
    return plan;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the figures and the '#' lines: Qt's notes about the offscreen platform say nothing here.
    headless::quietenEnvironmentWarnings();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stations scanning boxes while production lines write, on one plant database."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("engine"), QStringLiteral("Database engine: sqlite or postgres."),
                      QStringLiteral("name"), QStringLiteral("sqlite")});
    parser.addOption({QStringLiteral("stations"), QStringLiteral("Station processes."), QStringLiteral("S"),
                      QStringLiteral("4")});
    parser.addOption({QStringLiteral("writers"), QStringLiteral("Production line processes."),
                      QStringLiteral("W"), QStringLiteral("2")});
    parser.addOption({QStringLiteral("rate"), QStringLiteral("Boxes a second, each writer."),
                      QStringLiteral("R"), QStringLiteral("20")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Seconds under load."), QStringLiteral("T"),
                      QStringLiteral("60")});
    parser.addOption(
        {QStringLiteral("commit-wait"),
         QStringLiteral("The plant's COMMIT_WAIT on SQLite: wait (every commit synced) or nowait."),
         QStringLiteral("wait|nowait"), QStringLiteral("wait")});
    parser.addOption(
        {QStringLiteral("failover"),
         QStringLiteral("PostgreSQL: a synchronous standby; the primary is stopped half-way under "
                        "load and the standby promoted (failover_s=, lost_rows=).")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Generator seed; also picks the boxes."),
                      QStringLiteral("s"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Folder that keeps the plant between runs."),
                      QStringLiteral("folder"),
                      QDir(QDir::tempPath()).filePath(QStringLiteral("bench-scan"))});
    // The coordinator starts the other processes with these.
    for (const char* name : {"role", "index", "db", "settings", "run-folder"}) {
        QCommandLineOption hidden(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        hidden.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(hidden);
    }
    parser.process(app);

    try {
        const QString role = parser.value(QStringLiteral("role"));
        if (role.isEmpty())
            return runCoordinator(parse(parser));
        const Plan plan = childPlan(parser);
        const int index = parser.value(QStringLiteral("index")).toInt();
        if (role == QLatin1String("station"))
            return runStation(plan, index);
        if (role == QLatin1String("writer"))
            return runWriter(plan, index);
        if (role == QLatin1String("accounting"))
            return runAccounting(plan);
        throw std::invalid_argument("unknown --role");
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "bench-stations: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-stations: %s\n", e.what());
        return 1;
    }
}
