#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;

// A plain SQLite look at a built file, below the session layer: checksums and query plans.
class RawFile {
public:
    explicit RawFile(const QString& path); // read-only
    QStringList tables() const;
    QByteArray checksum(const QString& table) const;   // every row in rowid order
    QStringList plan(const QString& sqliteText) const; // EXPLAIN QUERY PLAN details
    qint64 count(const QString& sqliteText) const;     // first column of the first row
    // "TABLE.COLUMN" of every value stored as text that has the shape of a stored date: a date written as
    // text, which the driver would read as text.
    QStringList datesWrittenAsText() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db;
};
