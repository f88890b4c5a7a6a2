#include "sqlite_handle.h"

#include "../error.h"
#include "plant_file.h"
#include "sqlite_error.h"

#include <sqlite3.h>

namespace db::sqlite {

namespace {

QString fromUtf8(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

} // namespace

void SqliteHandle::open(const QString& path) {
    close();
    m_db = openPlantFile(path);
}

void SqliteHandle::close() {
    if (!m_db)
        return;
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void SqliteHandle::fail(const QString& context) const {
    const int code = sqlite3_errcode(m_db);
    QString msg = fromUtf8(sqlite3_errmsg(m_db));
    if (!context.isEmpty())
        msg += QStringLiteral(" [") + context + QStringLiteral("]");
    throw sqliteError(code, msg);
}

void SqliteHandle::exec(const QString& sqliteText) {
    if (!m_db)
        throw Error(ora::kNotConnected);
    char* err = nullptr;
    const int rc = sqlite3_exec(m_db, sqliteText.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = fromUtf8(err);
        sqlite3_free(err);
        throw sqliteError(rc, msg);
    }
}

sqlite3_stmt* SqliteHandle::prepare(const QString& sqliteText) {
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = sqliteText.toUtf8();
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        fail();
    }
    ++m_prepareCount;
    return st;
}

SqliteHandle::Lookup SqliteHandle::lookup(const char* sql) const {
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr);
    Lookup found(st, &sqlite3_finalize);
    if (rc == SQLITE_OK)
        return found;
    const QString msg = fromUtf8(sqlite3_errmsg(m_db));
    if (msg.startsWith(QLatin1String("no such table")))
        return Lookup(nullptr, &sqlite3_finalize);
    throw sqliteError(rc, msg);
}

bool SqliteHandle::step(sqlite3_stmt* lookup) const {
    const int rc = sqlite3_step(lookup);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw sqliteError(sqlite3_errcode(m_db), fromUtf8(sqlite3_errmsg(m_db)));
}

} // namespace db::sqlite
