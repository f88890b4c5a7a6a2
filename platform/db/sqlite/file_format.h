#pragma once

namespace db::sqlite {

// The file format the SQLite driver writes and reads (PRAGMA user_version): 2 keeps dates as BLOBs of
// their stored form. Whoever builds a database file with logins stamps it.
inline constexpr int kFormatVersion = 2;

} // namespace db::sqlite
