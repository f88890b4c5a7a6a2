// bench-scan: the label query screen offscreen on generated plants of several sizes. For each size it
// prints the time from a typed code to the filled screen, beside the same statements run by raw SQLite:
//
//   boxes=N median_ms=X p99_ms=Y raw_median_ms=Z ratio=R prepares=P
//
//   bench-scan [--sizes 10000,100000,1000000] [--lookups 200] [--seed 1] [--dir FOLDER]
//
// Plants are built once in FOLDER (default: bench-scan in the temporary folder) and found there by later
// runs. Notes on each run (load, what the screen ran, boxes shown) go to the error output.

#include "boxes.h"
#include "figures.h"
#include "plant_cache.h"
#include "raw_statements.h"
#include "screen_bench.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kWarmUp = 10;
const QString kNotFound = QStringLiteral("Caixa não localizada !");

struct Options {
    QList<std::int64_t> sizes;
    int lookups = 200;
    std::uint64_t seed = 1;
    QString folder;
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
    std::uint64_t prepares = 0;
    std::uint64_t translations = 0;
    int sounds = 0;
    int wrongBox = 0; // lookups that left another box on screen than the one typed
};

Run measure(ScreenBench& screen, RawStatements& raw, const QStringList& numbers) {
    Run run;
    auto timeScreen = [&](const QString& code) {
        const ScreenBench::Timing t = screen.lookup(code);
        run.wall.push_back(t.total.wall);
        run.cpu.push_back(t.total.cpu);
        run.handled.push_back(t.handled);
    };
    auto timeRaw = [&](const QString& code, const QString& numero) {
        const Elapsed t = raw.lookup(code, numero);
        run.rawWall.push_back(t.wall);
        run.rawCpu.push_back(t.cpu);
    };
    const int soundsBefore = screen.soundsPlayed();
    const std::uint64_t preparesBefore = screen.prepareCount();
    const std::uint64_t translationsBefore = screen.translateCount();
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const QString& numero = numbers.at(i);
        const QString code = standardLabel(numero);
        // Alternate which side goes first, so neither always finds the pages the other just read.
        if (i % 2 == 0) {
            timeScreen(code);
            timeRaw(code, numero);
        } else {
            timeRaw(code, numero);
            timeScreen(code);
        }
        if (screen.boxShown() != numero)
            ++run.wrongBox;
    }
    run.prepares = screen.prepareCount() - preparesBefore;
    run.translations = screen.translateCount() - translationsBefore;
    run.sounds = screen.soundsPlayed() - soundsBefore;
    return run;
}

void report(std::int64_t boxes, const Run& run) {
    const double med = median(run.wall);
    const double rawMed = median(run.rawWall);
    std::printf("boxes=%lld median_ms=%.3f p99_ms=%.3f raw_median_ms=%.3f ratio=%.2f prepares=%llu\n",
                static_cast<long long>(boxes), med, percentile(run.wall, 0.99), rawMed, med / rawMed,
                static_cast<unsigned long long>(run.prepares));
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

    say(QStringLiteral("warming up with %1 lookups").arg(kWarmUp));
    for (int i = 0; i < kWarmUp - 1; ++i) {
        screen.lookup(standardLabel(numbers.at(i)));
        raw.lookup(standardLabel(numbers.at(i)), numbers.at(i));
    }
    const QString last = numbers.at(kWarmUp - 1);
    const bool comparable = compareStatements(screen.tracedLookup(standardLabel(last)),
                                              raw.tracedLookup(standardLabel(last), last), raw.statements());
    say(QStringLiteral("measuring %1 lookups, the screen and raw SQLite in turn").arg(o.lookups));
    const Run run = measure(screen, raw, numbers.mid(kWarmUp));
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
    for (std::int64_t boxes : std::as_const(options.sizes)) {
        try {
            allWell = runSize(boxes, options) && allWell;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench-scan: %lld boxes: %s\n", static_cast<long long>(boxes), e.what());
            allWell = false;
        }
    }
    return allWell ? 0 : 1;
}
