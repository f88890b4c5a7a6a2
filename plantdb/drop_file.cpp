#include "build_error.h"
#include "drop.h"
#include "plantdb.h"

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sqlite3.h>

namespace plantdb {

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

QStringList companionsOf(const QString& path) {
    QStringList found;
    for (const char* suffix : kCompanions)
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            found << path + QLatin1String(suffix);
    return found;
}

// True when the file is an SQLite database holding the plant's login and role tables. Opening it and
// closing it again also ends the write-ahead log when no other connection has it open.
bool holdsAPlant(const QString& path) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close);
    if (opened != SQLITE_OK)
        return false;
    sqlite3_stmt* raw_statement = nullptr;
    if (sqlite3_prepare_v2(db.get(),
                           "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND upper(name) IN "
                           "('ORA_USER', 'ORA_ROLE')",
                           -1, &raw_statement, nullptr) != SQLITE_OK)
        return false;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw_statement, &sqlite3_finalize);
    return sqlite3_step(statement.get()) == SQLITE_ROW && sqlite3_column_int(statement.get(), 0) == 2;
}

DropPlan planFileDrop(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw BuildError(QStringLiteral("%1 does not exist").arg(path));
    if (!info.isFile() || info.isSymLink())
        throw BuildError(
            QStringLiteral("%1 is no plant file (not a plain file); it is left alone").arg(path));
    if (!holdsAPlant(path))
        throw BuildError(QStringLiteral("%1 is no plant database; it is left alone").arg(path));
    // SQLite removes its log when the last connection closes: one still there belongs to a station.
    const QStringList companions = companionsOf(path);
    if (!companions.isEmpty())
        throw BuildError(QStringLiteral("%1 is open (%2 is there): close the stations that use it first")
                             .arg(path, companions.first()));
    DropPlan plan;
    plan.target = path;
    plan.files = {info.absoluteFilePath()};
    return plan;
}

void dropFile(const DropPlan& plan) {
    for (const QString& file : plan.files + companionsOf(plan.files.first()))
        if (QFileInfo::exists(file) && !QFile::remove(file))
            throw BuildError(QStringLiteral("Cannot remove %1").arg(file));
}

} // namespace

DropPlan planServerDrop(const QString& uri);
void dropServer(const DropPlan& plan, const QString& uri);

DropPlan planDrop(const QString& target) {
    return isServerUri(target) ? planServerDrop(target) : planFileDrop(target);
}

void drop(const DropPlan& plan, const QString& target) {
    if (isServerUri(target))
        dropServer(plan, target);
    else
        dropFile(plan);
}

} // namespace plantdb
