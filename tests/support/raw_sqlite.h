#pragma once

#include <QString>

struct sqlite3;

// A connection of another program to a plant database file, outside the module's session layer: the
// other writer that locks the file, and the eye that checks what the file holds after a fault.
class RawSqlite {
public:
    explicit RawSqlite(const QString& path); // fails the test when the file does not open
    ~RawSqlite();
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    bool exec(const QString& sql);     // false (with the engine's message in lastError) when it fails
    qint64 scalar(const QString& sql); // first column of the first row; -1 when it fails
    qint64 count(const QString& table) {
        return scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
    }
    const QString& lastError() const { return m_error; }

private:
    sqlite3* m_db = nullptr;
    QString m_error;
};
