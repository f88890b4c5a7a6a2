#pragma once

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

// A failure while building a development database; the message names the file or statement.
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

// Bytes bound as a BLOB: the driver's stored form of a date-time.
struct Blob {
    QByteArray bytes;
};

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

    void exec(const QString& sql);
    Statement prepare(std::string_view sql);
    sqlite3* handle() const { return m_db.get(); }

private:
    explicit SqliteFile(sqlite3* db, bool owned);
    std::unique_ptr<sqlite3, void (*)(sqlite3*)> m_db;
};

} // namespace plantdb
