// bench-scan: the label query screen offscreen on generated plants of several sizes. For each size it
// prints the time from a typed code to the filled screen, beside the same statements run by the bare engine
// (raw SQLite, or bare libpq prepared statements) and through the session layer alone:
//
//   boxes=N median_ms=X p99_ms=Y raw_median_ms=Z ratio=R prepares=P layer_median_ms=L layer_ratio=Q
//
//   bench-scan [--engine sqlite|postgres] [--sizes 10000,100000,1000000] [--lookups 200] [--seed 1]
//              [--dir FOLDER]
//
// Plant files are built once in FOLDER (default: bench-scan in the temporary folder) and found there by
// later runs; on PostgreSQL the plant is built anew on a throwaway server of the run (scripts/pg), which is
// stopped at the end. Notes on each run (load, what the screen ran, boxes shown) go to the error output.

#include "Headless.h"
#include "boxes.h"
#include "delay_proxy.h"
#include "figures.h"
#include "installation_settings.h"
#include "layer_statements.h"
#include "pg_raw_statements.h"
#include "plant_cache.h"
#include "raw_statements.h"
#include "screen_bench.h"
#include "throwaway_server.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <libpq-fe.h>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kWarmUp = 10;
const QString kNotFound = QStringLiteral("Caixa não localizada !");

struct Options {
    QList<std::int64_t> sizes;
    int lookups = 200;
    std::uint64_t seed = 1;
    QString folder;
    QString engine = QStringLiteral("sqlite");
    QList<int> roundTripsMs; // through the delaying proxy, on the server engine
};

void say(const QString& line) {
    std::fprintf(stderr, "# %s\n", qPrintable(line));
}

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

Options parse(const QCommandLineParser& parser) {
    Options o;
    for (const QString& item : parser.value(QStringLiteral("sizes")).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const std::int64_t n = item.trimmed().toLongLong(&ok);
        if (!ok || n <= 0)
            throw std::invalid_argument("--sizes takes box counts above 0, separated by commas");
        o.sizes << n;
    }
    if (o.sizes.isEmpty())
        throw std::invalid_argument("--sizes names no size");
    bool ok = false;
    o.lookups = parser.value(QStringLiteral("lookups")).toInt(&ok);
    if (!ok || o.lookups < 1)
        throw std::invalid_argument("--lookups takes a number above 0");
    o.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok)
        throw std::invalid_argument("--seed takes a whole number, 0 or more");
    o.folder = parser.value(QStringLiteral("dir"));
    o.engine = parser.value(QStringLiteral("engine"));
    if (o.engine != QLatin1String("sqlite") && o.engine != QLatin1String("postgres"))
        throw std::invalid_argument("--engine takes sqlite or postgres");
    for (const QString& item : parser.value(QStringLiteral("rtt-ms")).split(u',', Qt::SkipEmptyParts)) {
        const int ms = item.trimmed().toInt(&ok);
        if (!ok || ms < 0 || ms > 10000)
            throw std::invalid_argument(
                "--rtt-ms takes round-trip times of 0 to 10000 ms, separated by commas");
        o.roundTripsMs << ms;
    }
    if (parser.isSet(QStringLiteral("rtt-ms")) && o.engine != QLatin1String("postgres"))
        throw std::invalid_argument("--rtt-ms needs --engine postgres");
    if (!parser.isSet(QStringLiteral("rtt-ms")) && o.engine == QLatin1String("postgres"))
        o.roundTripsMs = {0, 1, 5};
    return o;
}

// What one typed code made the screen start, beside what the raw run started for it, statement by
// statement; false when they differ, for the ratio then compares unlike work.
bool compareStatements(const QHash<QString, int>& screenRan, const QHash<QString, int>& rawRan,
                       const QList<QPair<QString, QString>>& named) {
    QStringList parts;
    QSet<QString> texts;
    for (const auto& [name, text] : named) {
        parts << QStringLiteral("%1 %2/%3").arg(name).arg(screenRan.value(text)).arg(rawRan.value(text));
        texts.insert(text);
    }
    int screenTotal = 0;
    int rawTotal = 0;
    QSet<QString> others;
    for (auto it = screenRan.cbegin(); it != screenRan.cend(); ++it) {
        screenTotal += it.value();
        if (!texts.contains(it.key()))
            others.insert(it.key());
    }
    for (auto it = rawRan.cbegin(); it != rawRan.cend(); ++it) {
        rawTotal += it.value();
        if (!texts.contains(it.key()))
            others.insert(it.key());
    }
    for (const QString& text : std::as_const(others))
        say(QStringLiteral("  also, screen/raw %1/%2: %3")
                .arg(screenRan.value(text))
                .arg(rawRan.value(text))
                .arg(text.simplified().left(100)));
    say(QStringLiteral("per typed code, screen/raw: %1; statements started in all: screen %2, raw SQLite %3")
            .arg(parts.join(QStringLiteral(", ")))
            .arg(screenTotal)
            .arg(rawTotal));
    const bool same = screenRan == rawRan;
    if (!same)
        say(QStringLiteral(
            "the raw run does not replay what the screen runs: the ratio compares unlike work"));
    return same;
}

// The measured lookups of one size.
struct Run {
    std::vector<double> wall, cpu, handled; // the screen's
    std::vector<double> rawWall, rawCpu;
    std::vector<double> layerWall; // the same statements through the session layer alone
    std::uint64_t prepares = 0;
    std::uint64_t translations = 0;
    std::uint64_t roundTrips = 0; // through the proxy, by the screen's reads
    std::uint64_t reads = 0;
    int sounds = 0;
    int wrongBox = 0; // lookups that left another box on screen than the one typed
};

template <typename Raw>
Run measure(ScreenBench& screen, Raw& raw, LayerStatements& layer, const QStringList& numbers,
            const DelayProxy* proxy = nullptr) {
    Run run;
    auto timeScreen = [&](const QString& code) {
        const std::uint64_t tripsBefore = proxy ? proxy->roundTrips() : 0;
        const std::uint64_t readsBefore = screen.reads();
        const ScreenBench::Timing t = screen.lookup(code);
        run.roundTrips += proxy ? proxy->roundTrips() - tripsBefore : 0;
        run.reads += screen.reads() - readsBefore;
        run.wall.push_back(t.total.wall);
        run.cpu.push_back(t.total.cpu);
        run.handled.push_back(t.handled);
    };
    auto timeRaw = [&](const QString& code, const QString& numero) {
        const Elapsed t = raw.lookup(code, numero);
        run.rawWall.push_back(t.wall);
        run.rawCpu.push_back(t.cpu);
    };
    auto timeLayer = [&](const QString& code, const QString& numero) {
        run.layerWall.push_back(layer.lookup(code, numero).wall);
    };
    const int soundsBefore = screen.soundsPlayed();
    const std::uint64_t preparesBefore = screen.prepareCount();
    const std::uint64_t translationsBefore = screen.translateCount();
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const QString& numero = numbers.at(i);
        const QString code = standardLabel(numero);
        // Turn about which side goes first, so none always finds the pages another just read.
        if (i % 3 == 0) {
            timeScreen(code);
            timeRaw(code, numero);
            timeLayer(code, numero);
        } else if (i % 3 == 1) {
            timeRaw(code, numero);
            timeLayer(code, numero);
            timeScreen(code);
        } else {
            timeLayer(code, numero);
            timeScreen(code);
            timeRaw(code, numero);
        }
        if (screen.boxShown() != numero)
            ++run.wrongBox;
    }
    run.prepares = screen.prepareCount() - preparesBefore;
    run.translations = screen.translateCount() - translationsBefore;
    run.sounds = screen.soundsPlayed() - soundsBefore;
    return run;
}

void report(std::int64_t boxes, const Run& run, std::optional<int> roundTripMs = std::nullopt) {
    const double med = median(run.wall);
    const double rawMed = median(run.rawWall);
    const double layerMed = median(run.layerWall);
    std::printf("boxes=%lld median_ms=%.3f p99_ms=%.3f raw_median_ms=%.3f ratio=%.2f prepares=%llu "
                "layer_median_ms=%.3f layer_ratio=%.2f",
                static_cast<long long>(boxes), med, percentile(run.wall, 0.99), rawMed, med / rawMed,
                static_cast<unsigned long long>(run.prepares), layerMed, layerMed / rawMed);
    // Per read: a typed code may be read more than once (on Enter, and as the focus leaves the edit).
    if (roundTripMs)
        std::printf(" rtt_ms=%d round_trips=%.2f reads_per_code=%.2f", *roundTripMs,
                    run.reads ? double(run.roundTrips) / double(run.reads) : 0.0,
                    double(run.reads) / double(run.wall.size()));
    std::printf("\n");
    std::fflush(stdout);
    const double handled = median(run.handled);
    say(QStringLiteral("Enter handled (decoding, queries, box data set) median %1 ms, then layout and paint "
                       "%2 ms; raw p99 %3 ms")
            .arg(handled, 0, 'f', 3)
            .arg(med - handled, 0, 'f', 3)
            .arg(percentile(run.rawWall, 0.99), 0, 'f', 3));
    say(QStringLiteral("processor time of the thread: screen median %1 ms, raw median %2 ms, ratio %3")
            .arg(median(run.cpu), 0, 'f', 3)
            .arg(median(run.rawCpu), 0, 'f', 3)
            .arg(median(run.cpu) / median(run.rawCpu), 0, 'f', 2));
    say(QStringLiteral("%1 lookups; translations %2; sounds recorded per typed code %3; load average %4")
            .arg(run.wall.size())
            .arg(run.translations)
            .arg(double(run.sounds) / double(run.wall.size()), 0, 'f', 2)
            .arg(loadAverage()));
}

// Runs one plant size; false when a lookup went wrong.
bool runSize(std::int64_t boxes, const Options& o) {
    say(QStringLiteral("%1 boxes, seed %2, load average %3").arg(boxes).arg(o.seed).arg(loadAverage()));
    const PlantFile plant = plantFile(o.folder, boxes, o.seed, [](const QString& line) { say(line); });
    say(plant.built
            ? QStringLiteral("built %1 in %2 s").arg(plant.database).arg(plant.buildSeconds, 0, 'f', 1)
            : QStringLiteral("reusing %1").arg(plant.database));
    say(QStringLiteral("reading the plant file once, so that every lookup finds it in memory"));
    readThrough(plant.database);
    RawStatements raw(plant.database);
    const QStringList numbers =
        pickBoxNumbers(raw.handle(), kWarmUp + o.lookups, o.seed + std::uint64_t(boxes));
    ScreenBench screen(plant.settings);
    raw.setPackageState(screen.packageState());
    LayerStatements layer(plant.settings);

    say(QStringLiteral("warming up with %1 lookups").arg(kWarmUp));
    for (int i = 0; i < kWarmUp - 1; ++i) {
        screen.lookup(standardLabel(numbers.at(i)));
        raw.lookup(standardLabel(numbers.at(i)), numbers.at(i));
        layer.lookup(standardLabel(numbers.at(i)), numbers.at(i));
    }
    const QString last = numbers.at(kWarmUp - 1);
    const bool comparable = compareStatements(screen.tracedLookup(standardLabel(last)),
                                              raw.tracedLookup(standardLabel(last), last), raw.statements());
    say(QStringLiteral("measuring %1 lookups, the screen, raw SQLite and the session layer in turn")
            .arg(o.lookups));
    const Run run = measure(screen, raw, layer, numbers.mid(kWarmUp));
    report(boxes, run);

    // A box that is found plays its sound and raises no message: any message shown is a fault of the bench.
    const QStringList alerts = screen.alertTexts();
    QStringList kinds = alerts;
    kinds.removeDuplicates();
    for (const QString& text : std::as_const(kinds))
        say(QStringLiteral("shown %1 times: \"%2\"%3")
                .arg(QString::number(alerts.count(text)), text,
                     text == kNotFound ? QStringLiteral(" (a box the bench picked was not found)")
                                       : QString()));
    if (run.wrongBox)
        say(QStringLiteral("%1 lookups left another box on screen than the one typed").arg(run.wrongBox));
    return comparable && alerts.isEmpty() && run.wrongBox == 0;
}

// The same box numbers as pickBoxNumbers draws, read from the server.
QStringList pickServerBoxNumbers(PGconn* c, int count, std::uint64_t seed) {
    auto one = [&](const char* sql, const QByteArray& arg) -> std::optional<QString> {
        const char* params[] = {arg.constData()};
        std::unique_ptr<PGresult, void (*)(PGresult*)> r(PQexecParams(c, sql, arg.isNull() ? 0 : 1, nullptr,
                                                                      arg.isNull() ? nullptr : params,
                                                                      nullptr, nullptr, 0),
                                                         &PQclear);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
            throw std::runtime_error(std::string("cannot pick boxes: ") + PQerrorMessage(c));
        if (PQntuples(r.get()) == 0 || PQgetisnull(r.get(), 0, 0))
            return std::nullopt;
        return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    };
    const std::int64_t highest =
        one("SELECT greatest((SELECT max(id_lote_entrada) FROM korva_pcp.lote_entrada), "
            "(SELECT max(id_lote_entrada) FROM korva_pcp.lote_entrada_estorno))",
            QByteArray())
            .value_or(QStringLiteral("0"))
            .toLongLong();
    return drawBoxNumbers(highest, count, seed, [&](std::int64_t id) {
        return one("SELECT numero_caixa FROM korva_pcp.lote_entrada WHERE id_lote_entrada = $1 "
                   "UNION ALL SELECT numero_caixa FROM korva_pcp.lote_entrada_estorno "
                   "WHERE id_lote_entrada = $1 LIMIT 1",
                   QByteArray::number(qlonglong(id)));
    });
}

// What one typed code made the screen prepare on the server, beside the raw run's statements: false when
// a raw statement is not among them, for the ratio then compares unlike work.
bool compareServerStatements(const QStringList& screenPrepared, const QList<QPair<QString, QString>>& raw) {
    QStringList missing;
    for (const auto& [name, text] : raw)
        if (!screenPrepared.contains(text))
            missing << name;
    say(QStringLiteral("the screen's connection holds %1 prepared statements; raw runs %2 of them")
            .arg(screenPrepared.size())
            .arg(raw.size() - missing.size()));
    if (!missing.isEmpty())
        say(QStringLiteral("the screen never prepared raw's %1: the ratio compares unlike work")
                .arg(missing.join(QStringLiteral(", "))));
    return missing.isEmpty();
}

bool measureServer(const QString& settingsPath, const QString& uri, std::int64_t boxes, const Options& o,
                   const DelayProxy* proxy, std::optional<int> roundTripMs);

// One plant size on the run's server, built anew.
bool runServerSize(const ThrowawayServer& server, std::int64_t boxes, const Options& o) {
    say(QStringLiteral("%1 boxes on PostgreSQL, seed %2, load average %3")
            .arg(boxes)
            .arg(o.seed)
            .arg(loadAverage()));
    const QString folder = QDir(o.folder).filePath(QStringLiteral("postgres-%1").arg(boxes));
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("Cannot create %1").arg(folder).toStdString());
    const ServerPlant plant =
        buildServerPlant(server, folder, boxes, o.seed, [](const QString& line) { say(line); });
    say(QStringLiteral("built %1 in %2 s").arg(plant.database).arg(plant.buildSeconds, 0, 'f', 1));
    if (o.roundTripsMs.isEmpty())
        return measureServer(plant.settings, plant.database, boxes, o, nullptr, std::nullopt);
    bool allWell = true;
    for (const int ms : o.roundTripsMs) {
        // Everything of the run through the proxy: the screen, bare libpq and the session layer alike.
        const DelayProxy proxy(server.uri(), ms);
        InstallationSettings through = InstallationSettings::load(plant.settings);
        through.serverName = proxy.through(plant.database);
        const QString settingsPath = QDir(folder).filePath(QStringLiteral("through-proxy.ini"));
        through.save(settingsPath);
        say(QStringLiteral("through a proxy that adds %1 ms of round-trip time").arg(ms));
        allWell = measureServer(settingsPath, through.serverName, boxes, o, &proxy, ms) && allWell;
    }
    return allWell;
}

bool measureServer(const QString& settingsPath, const QString& uri, std::int64_t boxes, const Options& o,
                   const DelayProxy* proxy, std::optional<int> roundTripMs) {
    const InstallationSettings settings = InstallationSettings::load(settingsPath);
    PgRawStatements raw(uri, settings.userName, settings.password);
    raw.setCompany(1);
    const QStringList numbers =
        pickServerBoxNumbers(raw.handle(), kWarmUp + o.lookups, o.seed + std::uint64_t(boxes));
    ScreenBench screen(settingsPath);
    LayerStatements layer(settingsPath);
    say(QStringLiteral("warming up with %1 lookups").arg(kWarmUp));
    for (int i = 0; i < kWarmUp; ++i) {
        screen.lookup(standardLabel(numbers.at(i)));
        raw.lookup(standardLabel(numbers.at(i)), numbers.at(i));
        layer.lookup(standardLabel(numbers.at(i)), numbers.at(i));
    }
    const bool comparable = compareServerStatements(screen.preparedOnServer(), raw.statements());
    say(QStringLiteral("measuring %1 lookups, the screen, bare libpq and the session layer in turn")
            .arg(o.lookups));
    const Run run = measure(screen, raw, layer, numbers.mid(kWarmUp), proxy);
    report(boxes, run, roundTripMs);
    const QStringList alerts = screen.alertTexts();
    for (const QString& text : alerts)
        say(QStringLiteral("shown: \"%1\"").arg(text));
    if (run.wrongBox)
        say(QStringLiteral("%1 lookups left another box on screen than the one typed").arg(run.wrongBox));
    return comparable && alerts.isEmpty() && run.wrongBox == 0;
}

} // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Typed code to filled label query screen, beside raw SQLite."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("sizes"), QStringLiteral("Plant sizes in boxes, separated by commas."),
                      QStringLiteral("n,n"), QStringLiteral("10000,100000,1000000")});
    parser.addOption({QStringLiteral("lookups"),
                      QStringLiteral("Measured lookups per size (200 or more to report)."),
                      QStringLiteral("n"), QStringLiteral("200")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Generator seed; also picks the boxes."),
                      QStringLiteral("s"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("engine"), QStringLiteral("Database engine: sqlite or postgres."),
                      QStringLiteral("engine"), QStringLiteral("sqlite")});
    parser.addOption(
        {QStringLiteral("rtt-ms"),
         QStringLiteral("With --engine postgres: round-trip times in ms that a delaying proxy adds, "
                        "separated by commas; each a run of its own (0,1,5 by default)."),
         QStringLiteral("ms,ms")});
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Folder that keeps the plants between runs."),
                      QStringLiteral("folder"),
                      QDir(QDir::tempPath()).filePath(QStringLiteral("bench-scan"))});
    // Help and usage errors are plain text: answered before the window system is set up.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "bench-scan: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        const QCoreApplication textOnly(argc, argv);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    Options options;
    try {
        options = parse(parser);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-scan: %s\n", e.what());
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the figures and the '#' lines: Qt's notes about the offscreen platform say nothing here.
    headless::quietenEnvironmentWarnings();
    QApplication app(argc, argv);

    // Sounds are recorded, never heard: with no sound file the players fall back to the system beep,
    // which the offscreen platform does not sound.
    QTemporaryDir silence;
    if (!silence.isValid()) {
        say(QStringLiteral("cannot make a temporary folder"));
        return 2;
    }
    qputenv("KORVA_SOUND_DIR", silence.path().toLocal8Bit());

    if (options.lookups < 200)
        say(QStringLiteral("fewer than 200 lookups: figures for a try, not for a report"));
    bool allWell = true;
    std::unique_ptr<ThrowawayServer> server;
    if (options.engine == QLatin1String("postgres")) {
        say(QStringLiteral("starting a throwaway PostgreSQL server (scripts/pg)"));
        server = std::make_unique<ThrowawayServer>();
    }
    for (std::int64_t boxes : std::as_const(options.sizes)) {
        try {
            allWell = (server ? runServerSize(*server, boxes, options) : runSize(boxes, options)) && allWell;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench-scan: %lld boxes: %s\n", static_cast<long long>(boxes), e.what());
            allWell = false;
        }
    }
    return allWell ? 0 : 1;
}
