/*
 * Reads a database file directly through the SQLite library, to check what was really stored. The
 * constructor opens the file and owns the handle; the queries each prepare a short-lived statement
 * on it, which is finalized when it goes out of scope.
 */
#include "raw_file.h"

#include <QCryptographicHash>
#include <QUrl>
#include <sqlite3.h>
#include <stdexcept>

namespace {

struct Stmt {
    Stmt(sqlite3* db, const QString& sql) {
        // The UTF-8 temporary lives until the call returns, which is long enough because SQLite
        // keeps its own copy of the text.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Stmt() { sqlite3_finalize(s); }
    bool step() { return sqlite3_step(s) == SQLITE_ROW; }
    sqlite3_stmt* s = nullptr;
};

} // namespace

RawFile::RawFile(const QString& path) : m_db(nullptr, &sqlite3_close) {
    sqlite3* db = nullptr;
    // Immutable: a reader of a closed file in write-ahead-log mode would otherwise leave its -wal and
    // -shm files behind, which the tests count as the builder's.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
    const int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // Taken over before the check, because SQLite usually hands out a handle even when opening
    // fails, and the throw below must still close it.
    m_db.reset(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
}

QStringList RawFile::tables() const {
    QStringList out;
    Stmt st(m_db.get(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (st.step())
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0)));
    return out;
}

QByteArray RawFile::checksum(const QString& table) const {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    Stmt st(m_db.get(), QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
    const int columns = sqlite3_column_count(st.s);
    while (st.step()) {
        for (int i = 0; i < columns; ++i) {
            // Read before the text, since sqlite3_column_text may convert the value and leave its
            // type undefined. The type goes into the hash so that equal-looking values differ:
            // integer 5 adds "15|", text '5' adds "35|".
            const int type = sqlite3_column_type(st.s, i);
            hash.addData(QByteArray::number(type));
            hash.addData(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st.s, i)),
                                    sqlite3_column_bytes(st.s, i)));
            hash.addData(QByteArrayView("|"));
        }
        hash.addData(QByteArrayView("\n"));
    }
    return hash.result().toHex();
}

QStringList RawFile::plan(const QString& sqliteText) const {
    QStringList out;
    Stmt st(m_db.get(), QStringLiteral("EXPLAIN QUERY PLAN ") + sqliteText);
    while (st.step())
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 3)));
    return out;
}

qint64 RawFile::count(const QString& sqliteText) const {
    Stmt st(m_db.get(), sqliteText);
    // A query without rows counts as 0.
    return st.step() ? sqlite3_column_int64(st.s, 0) : 0;
}

QStringList RawFile::datesWrittenAsText() const {
    QStringList out;
    for (const QString& table : tables()) {
        Stmt columns(m_db.get(), QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        while (columns.step()) {
            const QString column =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns.s, 0)));
            // The trailing * also accepts a time, so the text '2025-03-09 10:20' counts. The
            // typeof test leaves out values in another storage class.
            const qint64 n =
                count(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE typeof(\"%2\") = 'text' AND "
                                     "\"%2\" GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*'")
                          .arg(table, column));
            if (n > 0)
                out << table + u'.' + column;
        }
    }
    return out;
}
