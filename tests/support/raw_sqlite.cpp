/*
 * Opens a plant file directly with SQLite and runs statements on it at once, keeping the engine's
 * message when one fails.
 */
#include "raw_sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

RawSqlite::RawSqlite(const QString& path) {
    // Opened without the CREATE flag, so a missing file fails the test.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << (m_db ? sqlite3_errmsg(m_db) : "no memory");
    // A writer that is in the way never waits for the module.
    sqlite3_busy_timeout(m_db, 0);
}

RawSqlite::~RawSqlite() {
    sqlite3_close_v2(m_db);
}

bool RawSqlite::exec(const QString& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // A success clears the message of an earlier failure.
    m_error = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

qint64 RawSqlite::scalar(const QString& sql) {
    sqlite3_stmt* st = nullptr;
    qint64 value = -1;
    // A query without rows also gives -1, the same as a stored -1.
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int64(st, 0);
    else
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(st);
    return value;
}
