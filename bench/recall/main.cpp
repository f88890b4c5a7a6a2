// bench-recall: the recall pack of one of the largest lots of the generated plant, both files written, as
// the label screen writes them. Prints one line:
//
//   boxes_in_lot=N seconds=S peak_mb=M
//
//   bench-recall [--boxes 1000000] [--seed 1] [--runs 5] [--dir FOLDER]
//
// seconds is the median of the runs, from the box to both files in place; peak_mb the process's peak
// resident memory. The plant is built once in FOLDER (default: bench-scan in the temporary folder, shared
// with bench-scan) and found there by later runs. Notes go to the error output.

#include "RecallFiles.h"
#include "RecallGather.h"
#include "U_Datamodule_Library.h"
#include "connection_alias.h"
#include "db/query.h"
#include "memory.h"
#include "plant_cache.h"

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
    return {q.field(QStringLiteral("caixa")).asFloat(), q.field(QStringLiteral("caixas")).asInteger()};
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

    std::vector<double> seconds;
    long long shown = 0;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir folder;
        recall::NoProgress progress;
        QElapsedTimer clock;
        clock.start();
        const recall::Pack pack = recall::gather(lot.box, progress, 400);
        const recall::Written written = recall::writeFiles(pack, folder.path(), progress, 400);
        seconds.push_back(double(clock.nsecsElapsed()) / 1e9);
        shown = static_cast<long long>(pack.boxes.size());
        say(QStringLiteral("run %1: %2 s, %3 deliveries, %4 pages")
                .arg(i + 1)
                .arg(seconds.back())
                .arg(pack.deliveries.size())
                .arg(written.pages));
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf("boxes_in_lot=%lld seconds=%.2f peak_mb=%.1f\n", shown, median,
                double(peakResidentKb()) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
