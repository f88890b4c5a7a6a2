#include "plant_file.h"

#include "../error.h"
#include "sqlite_error.h"

#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QUrl>
#include <memory>
#include <sqlite3.h>

namespace db {

namespace {

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

QString errorText(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("cannot open");
}

Handle openHandle(const QByteArray& name, int flags, const QString& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Handle db(raw, &sqlite3_close_v2);
    if (rc != SQLITE_OK)
        throw sqliteError(rc, errorText(raw) + QStringLiteral(": ") + path);
    return db;
}

// Returns the result of the first read of the schema: a file that is no database fails there.
int setUp(sqlite3* db) {
    sqlite3_busy_timeout(db, kWriterWaitMs);
    // Deleted rows are overwritten, not left in free pages, whatever SQLite's build defaults.
    sqlite3_exec(db, "PRAGMA secure_delete = ON", nullptr, nullptr, nullptr);
    // Temporary tables carry what is the connection's alone (the host's handover among it): never on disk.
    sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    // Oracle has no double-quoted strings: an unknown "NAME" is an unknown column, not a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_extended_result_codes(db, 0);
    return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}

// A read-only file in write-ahead-log mode needs its shared index beside it; where that cannot be made
// (read-only media) the first read fails with one of these.
bool lacksSharedIndex(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_IOERR;
}

QByteArray immutableUri(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?mode=ro&immutable=1";
}

QString quotedName(QString name) {
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// One statement and nothing after it, run to its end.
void runSingle(sqlite3* db, const QString& sql) {
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &raw, &tail);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK)
        throw sqliteError(rc, errorText(db));
    if (!st || !QByteArray(tail).trimmed().isEmpty())
        throw Error(ora::kInvalidCharacter, QStringLiteral("one statement expected"));
    if (sqlite3_step(st.get()) != SQLITE_DONE)
        throw sqliteError(sqlite3_errcode(db), errorText(db));
}

} // namespace

sqlite3* openPlantFile(const QString& path) {
    // SQLite takes an empty file for a new database and would write to it: refused before anything is
    // written, so a file given by mistake stays as it was.
    const auto notAPlant = [&](const QString& why) {
        return Error(ora::kUnknownConnectIdentifier,
                     QStringLiteral("%1 is not a plant database: %2").arg(path, why));
    };
    if (QFileInfo(path).size() == 0)
        throw notAPlant(QStringLiteral("the file is empty"));
    Handle db = openHandle(path.toUtf8(), SQLITE_OPEN_READWRITE, path);
    int rc = setUp(db.get());
    if (rc != SQLITE_OK && lacksSharedIndex(rc) && sqlite3_db_readonly(db.get(), "main") == 1) {
        // Nobody can write it either: read the file as it lies, without locks or an index beside it.
        db = openHandle(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, path);
        rc = setUp(db.get());
    }
    if (rc != SQLITE_OK)
        throw sqliteError(rc, errorText(db.get()));
    if (sqlite3_db_readonly(db.get(), "main") == 0) {
        // A file still in rollback-journal mode changes over now; when another program holds it open in
        // that mode just then, this connection works in it and a later one changes it.
        sqlite3_exec(db.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    }
    return db.release();
}

void createTemporaryTables(sqlite3* db) {
    QList<QPair<QString, QString>> tables;
    {
        sqlite3_stmt* raw = nullptr;
        const int rc =
            sqlite3_prepare_v2(db, "SELECT NAME, COLUMNS FROM ORA_TEMPORARY_TABLE", -1, &raw, nullptr);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, &sqlite3_finalize);
        if (rc != SQLITE_OK) {
            if (errorText(db).startsWith(QLatin1String("no such table")))
                return; // a database that declares none
            throw sqliteError(rc, errorText(db));
        }
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(st.get())) == SQLITE_ROW)
            tables.append(
                {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))),
                 QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)))});
        if (step != SQLITE_DONE)
            throw sqliteError(sqlite3_errcode(db), errorText(db));
    }
    for (const auto& [name, columns] : tables) {
        try {
            runSingle(
                db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)").arg(quotedName(name), columns));
        } catch (const Error& e) {
            throw Error(ora::kBlockCorrupted,
                        QStringLiteral("temporary table %1: %2").arg(name, e.message()));
        }
    }
}

} // namespace db
