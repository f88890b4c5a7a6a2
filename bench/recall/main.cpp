// bench-recall: the recall pack of one of the largest lots of the generated plant, both files written, as
// the label screen writes them, beside the pack's statements run by raw SQLite. Prints one line:
//
//   boxes_in_lot=N seconds=S gather_seconds=G raw_seconds=R ratio=Q peak_mb=M
//
//   bench-recall [--boxes 1000000] [--seed 1] [--runs 5] [--dir FOLDER]
//
// seconds is the median of the runs, from the box to both files in place; gather_seconds the median of its
// first part, the pack read from the plant; raw_seconds the median of the same statements translated,
// prepared once and stepped to their end on a raw SQLite handle of their own; ratio gather/raw; peak_mb
// the process's peak resident memory. The plant is built once in FOLDER (default: bench-scan in the temporary
// folder, shared with bench-scan) and found there by later runs. Notes go to the error output.

#include "Headless.h"
#include "RecallFiles.h"
#include "RecallGather.h"
#include "U_Datamodule_Library.h"
#include "connection_alias.h"
#include "db/query.h"
#include "memory.h"
#include "plant_cache.h"
#include "raw_statements.h"
#include "recallsql.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void say(const QString& line) {
    std::fprintf(stderr, "# %s\n", qPrintable(line));
}

struct Lot {
    double box = 0; // ID_LOTE_ENTRADA of one of its boxes
    long long boxes = 0;
    double order = 0;
    double product = 0;
    double produced = 0; // of that box
};

// The lot with the most boxes among the production orders of the plant's last months.
Lot largestLot() {
    db::Query q;
    q.setDatabaseName(kSharedConnectionAlias);
    q.setSqlText(
        QStringLiteral("select id_tabela_pcp, sequencial_produto, count(*) caixas, min(id_lote_entrada) caixa"
                       "  from korva_pcp.lote_entrada"
                       " where id_tabela_pcp is not null"
                       " group by id_tabela_pcp, sequencial_produto"
                       " order by 3 desc, 1"));
    q.open();
    if (q.isEmpty())
        throw std::runtime_error("the plant holds no lot");
    Lot lot{q.field(QStringLiteral("caixa")).asFloat(), q.field(QStringLiteral("caixas")).asInteger(),
            q.field(QStringLiteral("id_tabela_pcp")).asFloat(),
            q.field(QStringLiteral("sequencial_produto")).asFloat()};
    db::Query d;
    d.setDatabaseName(kSharedConnectionAlias);
    d.setSqlText(QStringLiteral("select nvl(data_abate, data_producao) d from korva_pcp.lote_entrada "
                                "where id_lote_entrada = :id"));
    d.setFloat(QStringLiteral("id"), lot.box);
    d.open();
    lot.produced = d.field(0).asDateTime();
    return lot;
}

// The statements the pack of a production lot reads, on the bare engine: in seconds.
double rawGather(RawStatements& raw, const Lot& lot) {
    using recallsql::Lot;
    const QHash<QString, db::Value> values{
        {QStringLiteral("ID_LOTE_ENTRADA"), db::Value::floating(lot.box)},
        {QStringLiteral("ID_TABELA_PCP"), db::Value::floating(lot.order)},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), db::Value::floating(lot.product)},
        {QStringLiteral("DATA_ABATE"), db::Value::dateTime(lot.produced)}};
    const std::pair<const char*, QString> statements[] = {
        {"key", recallsql::lotKey()},
        {"header", recallsql::lotHeader()},
        {"origins", recallsql::lotOrigins()},
        {"boxes", recallsql::lotBoxes(Lot::Production)},
        {"deliveries", recallsql::lotDeliveries(Lot::Production)}};
    double ms = 0;
    for (const auto& [name, text] : statements)
        ms += raw.select(QString::fromLatin1(name), text, values).wall;
    return ms / 1000;
}

int run(const QCommandLineParser& parser) {
    const std::int64_t boxes = parser.value(QStringLiteral("boxes")).toLongLong();
    const std::uint64_t seed = parser.value(QStringLiteral("seed")).toULongLong();
    const int runs = std::max(1, parser.value(QStringLiteral("runs")).toInt());
    if (boxes <= 0)
        throw std::invalid_argument("--boxes takes a number above 0");
    const PlantFile plant = plantFile(parser.value(QStringLiteral("dir")), boxes, seed, say);
    say(plant.built ? QStringLiteral("built %1 in %2 s").arg(plant.database).arg(plant.buildSeconds)
                    : QStringLiteral("found %1").arg(plant.database));
    readThrough(plant.database);

    qputenv("CONSULTAETIQUETA_SETTINGS", plant.settings.toLocal8Bit());
    TDataModule_Library data;
    data.Database1->open();
    const Lot lot = largestLot();
    say(QStringLiteral("lot of box id %1: %2 boxes").arg(lot.box).arg(lot.boxes));

    RawStatements raw(plant.database);
    std::vector<double> seconds, gathered, rawSeconds;
    long long shown = 0;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir folder;
        recall::NoProgress progress;
        QElapsedTimer clock;
        clock.start();
        const recall::Pack pack = recall::gather(lot.box, progress, 400);
        gathered.push_back(double(clock.nsecsElapsed()) / 1e9);
        const recall::Written written = recall::writeFiles(pack, folder.path(), progress, 400);
        seconds.push_back(double(clock.nsecsElapsed()) / 1e9);
        rawSeconds.push_back(rawGather(raw, lot));
        shown = static_cast<long long>(pack.boxes.size());
        say(QStringLiteral("run %1: %2 s, %3 deliveries, %4 pages")
                .arg(i + 1)
                .arg(seconds.back())
                .arg(pack.deliveries.size())
                .arg(written.pages));
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double gather = median(gathered), bare = median(rawSeconds);
    std::printf(
        "boxes_in_lot=%lld seconds=%.2f gather_seconds=%.3f raw_seconds=%.3f ratio=%.2f peak_mb=%.1f\n",
        shown, median(seconds), gather, bare, bare > 0 ? gather / bare : 0.0,
        double(peakResidentKb()) / 1024.0);
    return 0;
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
        QStringLiteral("Recall pack of one of the largest lots of a generated plant."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("boxes"), QStringLiteral("Boxes of the generated plant."),
                      QStringLiteral("n"), QStringLiteral("1000000")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the generated plant."),
                      QStringLiteral("s"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs whose median is printed."),
                      QStringLiteral("n"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Folder that keeps the plants between runs."),
                      QStringLiteral("folder"),
                      QDir(QDir::tempPath()).filePath(QStringLiteral("bench-scan"))});
    parser.process(app);
    try {
        return run(parser);
    } catch (const std::exception& e) {
        say(QString::fromUtf8(e.what()));
    }
    return 1;
}
