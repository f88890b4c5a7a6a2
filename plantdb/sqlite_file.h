#pragma once

#include "build_error.h"
#include "row_sink.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace plantdb {

// One prepared statement of a raw build connection, bound by position (1-based) and stepped to the end.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt, &finalize) {}

    void bind(int index, std::nullptr_t);
    void bind(int index, std::int64_t v);
    void bind(int index, int v) { bind(index, std::int64_t(v)); }
    void bind(int index, double v);
    void bind(int index, std::string_view v);
    void bind(int index, const char* v) { bind(index, std::string_view(v)); }
    void bind(int index, const std::string& v) { bind(index, std::string_view(v)); }
    void bind(int index, const QString& v);
    void bind(int index, const Blob& v);
    template <typename T> void bind(int index, const std::optional<T>& v) {
        if (v)
            bind(index, *v);
        else
            bind(index, nullptr);
    }

    bool step();  // true while a row is there
    void reset(); // rewinds and clears the bindings
    std::int64_t columnInteger(int index) const;
    sqlite3_stmt* raw() const { return m_stmt.get(); }
    QString columnText(int index) const;

    // Binds the values in order, runs the statement and rewinds it for the next row.
    template <typename... Args> void insert(const Args&... args) {
        int i = 0;
        (bind(++i, args), ...);
        step();
        reset();
    }

private:
    static void finalize(sqlite3_stmt* stmt);
    [[noreturn]] void fail() const;

    sqlite3* m_db;
    std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> m_stmt;
};

// A raw SQLite connection used while a database is built; closes the file when it goes.
class SqliteFile {
public:
    static SqliteFile create(const QString& path); // the file must not exist yet
    static SqliteFile adopt(sqlite3* db);          // borrows an open handle; does not close it
    static SqliteFile memory();                    // a database in memory, gone when closed

    void exec(const QString& sql);
    Statement prepare(std::string_view sql);
    sqlite3* handle() const { return m_db.get(); }

    // The generator's rows go into prepared inserts.
    std::unique_ptr<RowSinks> sinks();

private:
    explicit SqliteFile(sqlite3* db, bool owned);
    std::unique_ptr<sqlite3, void (*)(sqlite3*)> m_db;
};

} // namespace plantdb
