#pragma once

#include <QString>
#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db::sqlite {

// One SQLite connection to a plant file, as the driver works it: opened as every connection is set up
// (plant_file.h), its failures as Oracle's errors, its statements prepared once for good, and the
// look-ups in the driver's own catalogue tables. Closed when it goes.
class SqliteHandle {
public:
    SqliteHandle() = default;
    ~SqliteHandle() { close(); }
    SqliteHandle(const SqliteHandle&) = delete;
    SqliteHandle& operator=(const SqliteHandle&) = delete;

    void open(const QString& path); // throws db::Error
    // close_v2: statements still checked out by open queries are finalized when those let go.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* raw() const { return m_db; }

    // The connection's last failure as Oracle's error, with `context` after SQLite's words.
    [[noreturn]] void fail(const QString& context = {}) const;
    void exec(const QString& sqliteText);             // several statements, no parameters
    sqlite3_stmt* prepare(const QString& sqliteText); // for the life of the connection
    std::uint64_t prepareCount() const { return m_prepareCount; }

    // One of the driver's look-ups (logins, roles, routines): null when its table is not there at all;
    // any other failure throws, so that a damaged or locked catalogue is never taken for an empty one.
    using Lookup = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    Lookup lookup(const char* sql) const;
    bool step(sqlite3_stmt* lookup) const; // true with a row, false at the end; a failure throws

private:
    sqlite3* m_db = nullptr;
    std::uint64_t m_prepareCount = 0;
};

} // namespace db::sqlite
