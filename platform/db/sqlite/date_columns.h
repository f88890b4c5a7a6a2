#pragma once

struct sqlite3;

namespace db {

// Keeps every column that the file declares DATE holding dates only, as an Oracle DATE column: a text
// written into one, as a literal or a parameter, is read by the session's date format (the statement
// fails as that conversion fails), and a number is refused. The guards are this connection's own temporary
// triggers, made again whenever the schema may have changed: the file stays as it is, and other programs
// that open it need none of the driver's functions. Throws db::Error.
void guardDateColumns(sqlite3* db);

} // namespace db
