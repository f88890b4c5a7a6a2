#pragma once

#include <QString>

struct sqlite3;

namespace db {

// How long a writer waits for another before it fails with ORA-00054.
inline constexpr int kWriterWaitMs = 2000;

// Opens a database file for one connection and sets it up as every connection works: writers wait a
// bounded time for each other, readers keep a snapshot and never hold a writer up (write-ahead log),
// deleted rows are overwritten and temporary data stays in memory. A file that may only be read opens for
// reading, also in write-ahead-log mode on a medium where nothing can be written beside it. The schema has
// been read once when it returns. Throws db::Error; the caller owns the handle.
sqlite3* openPlantFile(const QString& path);

// Makes this connection's own empty copy of every temporary table that the file declares in
// ORA_TEMPORARY_TABLE (NAME, COLUMNS), as Oracle's global temporary tables: the definition is the
// database's, the rows are the session's and never reach the file.
void createTemporaryTables(sqlite3* db);

} // namespace db
