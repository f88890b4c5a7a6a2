// bench-lookup: each lookup dialog opened offscreen over a million-row statement; prints the time to the
// first rows shown and the peak memory above the same dialog opened on one row.
//
//   bench-lookup [--db FILE [--settings INI]] [--boxes N] [--engine sqlite|postgres] [--transaction]
//                [--adopted]
//
// Without --db it builds a generated plant database of N boxes (1 000 000) in a temporary folder, or with
// --engine postgres on a throwaway server of the run (scripts/pg). Each dialog runs in a child process of
// its own, so that one's peak memory is not another's. --transaction opens each dialog inside an open
// transaction; --adopted on a server connection that a host opened and handed over (with --transaction,
// inside the host's transaction); their lines name the connection.

#include "Headless.h"
#include "connection_alias.h"
#include "db/connection.h"
#include "db/database.h"
#include "db/postgres/adopt.h"
#include "db/session.h"
#include "dialogs.h"
#include "installation_settings.h"
#include "memory.h"
#include "plantdb.h"
#include "throwaway_server.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>

namespace {

// The million rows: boxes and reversed boxes, one union.
const char* const baseOracle =
    "SELECT L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.SEQUENCIAL_PRODUTO, L.PESO, 1 - L.CANCELADO ATIVO "
    "FROM KORVA_PCP.LOTE_ENTRADA L\nUNION ALL\n"
    "SELECT E.ID_LOTE_ENTRADA, E.NUMERO_CAIXA, E.SEQUENCIAL_PRODUTO, E.PESO, 0 FROM "
    "KORVA_PCP.LOTE_ENTRADA_ESTORNO E";
const char* const baseSqlite =
    "SELECT L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.SEQUENCIAL_PRODUTO, L.PESO, 1 - L.CANCELADO ATIVO "
    "FROM \"KORVA_PCP.LOTE_ENTRADA\" L UNION ALL "
    "SELECT E.ID_LOTE_ENTRADA, E.NUMERO_CAIXA, E.SEQUENCIAL_PRODUTO, E.PESO, 0 FROM "
    "\"KORVA_PCP.LOTE_ENTRADA_ESTORNO\" E";

void say(const QString& line) {
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// The statement's rows and the time raw SQLite takes to its first 256 rows, as the yardstick.
struct RawFigures {
    long long rows = 0;
    double first256Ms = 0;
    double cursorFirst256Ms = 0; // on the server: through a cursor inside a transaction
    double heldFirst256Ms = 0;   // and through one held outside a transaction
};

RawFigures rawFigures(const QString& path) {
    RawFigures f;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    sqlite3_stmt* st = nullptr;
    const QByteArray count = QByteArray("SELECT COUNT(*) FROM (") + baseSqlite + ")";
    if (sqlite3_prepare_v2(db, count.constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        f.rows = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    QElapsedTimer clock;
    clock.start();
    if (sqlite3_prepare_v2(db, baseSqlite, -1, &st, nullptr) == SQLITE_OK)
        for (int i = 0; i < 256 && sqlite3_step(st) == SQLITE_ROW; ++i)
            sqlite3_column_text(st, 1);
    sqlite3_finalize(st);
    f.first256Ms = double(clock.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return f;
}

// The same on the server, through bare libpq: the union's rows counted, and the time to its first 256
// rows in single-row mode.
RawFigures rawServerFigures(const QString& uri, const InstallationSettings& settings) {
    RawFigures f;
    const QByteArray u = uri.toUtf8(), n = settings.userName.toUtf8(), p = settings.password.toUtf8();
    const char* keys[] = {"dbname", "user", "password", nullptr};
    const char* values[] = {u.constData(), n.constData(), p.constData(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    if (PQstatus(c) != CONNECTION_OK) {
        PQfinish(c);
        throw std::runtime_error("cannot log in to the bench's server plant");
    }
    const QByteArray base =
        QByteArray(baseSqlite)
            .replace("\"KORVA_PCP.LOTE_ENTRADA\"", "korva_pcp.lote_entrada")
            .replace("\"KORVA_PCP.LOTE_ENTRADA_ESTORNO\"", "korva_pcp.lote_entrada_estorno");
    PGresult* r = PQexec(c, ("SELECT count(*) FROM (" + base + ") u").constData());
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
        f.rows = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
    PQclear(r);
    QElapsedTimer clock;
    clock.start();
    if (PQsendQuery(c, base.constData()) && PQsetSingleRowMode(c)) {
        int rows = 0;
        while (PGresult* row = PQgetResult(c)) {
            if (PQresultStatus(row) == PGRES_SINGLE_TUPLE && ++rows == 256 && f.first256Ms == 0) {
                f.first256Ms = double(clock.nsecsElapsed()) / 1e6;
                PGcancel* cancel = PQgetCancel(c);
                char message[256];
                PQcancel(cancel, message, int(sizeof message));
                PQfreeCancel(cancel);
            }
            PQclear(row);
        }
    }
    // The same first rows from a cursor, as a select inside a transaction or on a host's connection
    // reads them.
    const auto throughCursor = [&](const QByteArray& declare, const char* before, const char* after) {
        QElapsedTimer cursorClock;
        cursorClock.start();
        if (before)
            PQclear(PQexec(c, before));
        PQclear(PQexec(c, (declare + base).constData()));
        PGresult* rows = PQexec(c, "FETCH FORWARD 256 FROM bench");
        const double ms = double(cursorClock.nsecsElapsed()) / 1e6;
        if (PQresultStatus(rows) != PGRES_TUPLES_OK || PQntuples(rows) != 256)
            throw std::runtime_error("the bare cursor gave no rows: " + std::string(PQerrorMessage(c)));
        PQclear(rows);
        PQclear(PQexec(c, "CLOSE bench"));
        if (after)
            PQclear(PQexec(c, after));
        return ms;
    };
    f.cursorFirst256Ms = throughCursor("DECLARE bench NO SCROLL CURSOR FOR ", "BEGIN", "COMMIT");
    f.heldFirst256Ms = throughCursor("DECLARE bench NO SCROLL CURSOR WITH HOLD FOR ", nullptr, nullptr);
    PQfinish(c);
    return f;
}

// How a child reaches the plant: logged in by itself or handed a host's connection, inside a
// transaction or not.
struct Reach {
    bool adopted = false;
    bool transaction = false;
    QString label() const {
        if (!adopted && !transaction)
            return {};
        return QStringLiteral(" connection=") +
               (adopted ? QStringLiteral("adopted") : QStringLiteral("own")) +
               (transaction ? QStringLiteral("-transaction") : QString());
    }
};

struct PGconnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};

int runChild(const QString& name, const QString& path, const QString& settingsPath, long long rows,
             const Reach& reach) {
    const InstallationSettings settings = InstallationSettings::load(settingsPath);
    db::Database database;
    database.setDatabaseName(kSharedConnectionAlias);
    std::unique_ptr<PGconn, PGconnDeleter> host;
    std::shared_ptr<db::Connection> adopted;
    db::Handle handle = 0;
    if (reach.adopted) {
        const QByteArray u = path.toUtf8(), n = settings.userName.toUtf8(), p = settings.password.toUtf8();
        const char* keys[] = {"dbname", "user", "password", nullptr};
        const char* values[] = {u.constData(), n.constData(), p.constData(), nullptr};
        host.reset(PQconnectdbParams(keys, values, 1));
        if (PQstatus(host.get()) != CONNECTION_OK)
            throw std::runtime_error("the host's connection failed: " +
                                     std::string(PQerrorMessage(host.get())));
        if (reach.transaction)
            PQclear(PQexec(host.get(), "BEGIN"));
        adopted = db::postgres::adopt(db::Session::defaultSession(), host.get());
        handle = db::Session::registerConnection(adopted);
        database.attachHandle(handle);
    } else {
        database.setParams({QStringLiteral("SERVER NAME=") + path,
                            QStringLiteral("USER NAME=") + settings.userName,
                            QStringLiteral("PASSWORD=") + settings.password});
        database.open();
        if (reach.transaction)
            database.connection()->executeRaw(QStringLiteral("BEGIN"));
    }
    runDialog(name, tinyStatementFor(name));
    const long empty = peakResidentKb();
    const DialogRun run = runDialog(name, statementFor(name, QString::fromLatin1(baseOracle)));
    const long peak = peakResidentKb();
    std::printf("dialog=%s rows=%lld first_rows_ms=%.1f peak_mb=%.1f%s\n", qPrintable(name), rows,
                run.firstRowsMs, double(peak - empty) / 1024.0, qPrintable(reach.label()));
    std::fprintf(stderr, "# %s listed %d rows when first shown\n", qPrintable(name), run.rowsShown);
    if (handle) {
        database.detachHandle();
        db::Session::unregisterConnection(handle);
    }
    return 0;
}

int runParent(const QCommandLineParser& options) {
    QTemporaryDir scratch;
    QString path = options.value(QStringLiteral("db"));
    QString settingsPath = options.isSet(QStringLiteral("settings"))
                               ? options.value(QStringLiteral("settings"))
                               : SettingsFiles::installed().writable();
    const bool onServer = options.value(QStringLiteral("engine")) == QLatin1String("postgres");
    std::unique_ptr<ThrowawayServer> server;
    if (onServer && path.isEmpty()) {
        say(QStringLiteral("# starting a throwaway PostgreSQL server (scripts/pg)"));
        server = std::make_unique<ThrowawayServer>();
        const ServerPlant plant =
            buildServerPlant(*server, scratch.path(), options.value(QStringLiteral("boxes")).toLongLong(), 1,
                             [](const QString& line) { say(QStringLiteral("# ") + line); });
        path = plant.database;
        settingsPath = plant.settings;
    } else if (path.isEmpty()) {
        InstallationSettings settings;
        settings.fillMissingSecrets();
        settingsPath = scratch.filePath(QStringLiteral("bench.ini"));
        settings.save(settingsPath);
        path = scratch.filePath(QStringLiteral("bench.db"));
        plantdb::BuildOptions build;
        build.content = plantdb::Content::Generated;
        build.boxes = options.value(QStringLiteral("boxes")).toLongLong();
        build.progress = [](const QString& line) { say(QStringLiteral("# ") + line); };
        say(QStringLiteral("# building a plant of %1 boxes in %2").arg(build.boxes).arg(scratch.path()));
        const plantdb::BuildResult built = plantdb::createDatabase(path, build, settings);
        say(QStringLiteral("# built %1 boxes in %2 s")
                .arg(built.boxes)
                .arg(double(built.milliseconds) / 1000.0));
    }
    say(QStringLiteral("# counting the rows and timing the bare engine's first rows"));
    const RawFigures raw = db::Connection::isServerName(path)
                               ? rawServerFigures(path, InstallationSettings::load(settingsPath))
                               : rawFigures(path);
    say(QStringLiteral("# bare engine, first 256 rows of the union: %1 ms").arg(raw.first256Ms, 0, 'f', 2));
    if (raw.cursorFirst256Ms > 0)
        say(QStringLiteral("# bare libpq, first 256 rows from a cursor: %1 ms in a transaction, %2 ms held")
                .arg(raw.cursorFirst256Ms, 0, 'f', 2)
                .arg(raw.heldFirst256Ms, 0, 'f', 2));
    int failures = 0;
    for (const QString& name : benchDialogNames()) {
        say(QStringLiteral("# opening %1 in a process of its own").arg(name));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{
            QStringLiteral("--child"),    name,         QStringLiteral("--db"),   path,
            QStringLiteral("--settings"), settingsPath, QStringLiteral("--rows"), QString::number(raw.rows)};
        for (const char* flag : {"transaction", "adopted"})
            if (options.isSet(QString::fromLatin1(flag)))
                arguments << QStringLiteral("--") + QString::fromLatin1(flag);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            say(QStringLiteral("# %1 failed").arg(name));
            ++failures;
        }
        std::fputs(child.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({QStringLiteral("db"), QStringLiteral("A plant database with generated boxes."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("settings"), QStringLiteral("Installation settings holding its login."),
                       QStringLiteral("ini")});
    options.addOption({QStringLiteral("engine"),
                       QStringLiteral("Without --db: sqlite, or postgres on a throwaway server of the run."),
                       QStringLiteral("engine"), QStringLiteral("sqlite")});
    options.addOption({QStringLiteral("boxes"), QStringLiteral("Boxes to generate without --db."),
                       QStringLiteral("n"), QStringLiteral("1000000")});
    options.addOption(
        {QStringLiteral("transaction"),
         QStringLiteral("Each dialog inside an open transaction (the host's, with --adopted).")});
    options.addOption(
        {QStringLiteral("adopted"),
         QStringLiteral("On the server: each dialog on a connection a host opened and handed over.")});
    options.addOption(
        {QStringLiteral("child"), QStringLiteral("(internal) measure one dialog."), QStringLiteral("name")});
    options.addOption(
        {QStringLiteral("rows"), QStringLiteral("(internal) rows of the statement."), QStringLiteral("n")});
    // Help and usage errors are plain text: answered before the window system is set up.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!options.parse(arguments)) {
        say(QStringLiteral("bench-lookup: %1").arg(options.errorText()));
        return 2;
    }
    if (options.isSet(QStringLiteral("help")) || options.isSet(QStringLiteral("help-all"))) {
        const QCoreApplication textOnly(argc, argv);
        std::fputs(qPrintable(options.helpText()), stdout);
        return 0;
    }
    if (options.isSet(QStringLiteral("adopted")) &&
        options.value(QStringLiteral("engine")) != QLatin1String("postgres") &&
        !db::Connection::isServerName(options.value(QStringLiteral("db")))) {
        say(QStringLiteral("bench-lookup: --adopted takes a server plant (--engine postgres)"));
        return 2;
    }
    bool boxesOk = false;
    if (options.value(QStringLiteral("boxes")).toLongLong(&boxesOk) <= 0 || !boxesOk) {
        say(QStringLiteral("bench-lookup: --boxes takes a number of boxes above 0"));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the figures and the '#' lines: Qt's notes about the offscreen platform say nothing here.
    headless::quietenEnvironmentWarnings();
    QApplication app(argc, argv);
    try {
        if (options.isSet(QStringLiteral("child")))
            return runChild(options.value(QStringLiteral("child")), options.value(QStringLiteral("db")),
                            options.value(QStringLiteral("settings")),
                            options.value(QStringLiteral("rows")).toLongLong(),
                            Reach{options.isSet(QStringLiteral("adopted")),
                                  options.isSet(QStringLiteral("transaction"))});
        return runParent(options);
    } catch (const std::exception& error) {
        say(QStringLiteral("bench-lookup: %1").arg(QString::fromUtf8(error.what())));
        return 1;
    }
}
