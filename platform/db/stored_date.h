#pragma once

#include "platformdb_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// How the development database stores a date-time: the bytes "YYYY-MM-DD HH:MM:SS" as a BLOB. SQL text
// never makes a BLOB (literals, concatenation and every function give text or numbers), so no text can
// be taken for a date, while the value stays readable, sorts and compares byte by byte in time order, and
// keeps its type through expressions, function arguments, subqueries and aggregates, which a column's
// declared type would not. A column declared DATE takes nothing else (sqlite/date_columns.h).
namespace db::storeddate {

inline constexpr qsizetype kSize = 19;
inline constexpr qint64 kSecondsPerDay = 86400;

// Whole seconds from 30 December 1899 00:00:00, the epoch of the module's day counts. Throws db::Error
// (ORA-01841) for a year outside 1..9999.
PLATFORMDB_EXPORT QByteArray encode(qint64 seconds);
// Empty unless the bytes are exactly a valid stored date-time.
PLATFORMDB_EXPORT std::optional<qint64> decode(QByteArrayView bytes);

// Day counts (the fraction is the time of day) to whole seconds, as Oracle dates hold; throws db::Error
// (ORA-01841) for a count no date can have.
PLATFORMDB_EXPORT qint64 secondsOfDays(double days);
PLATFORMDB_EXPORT double daysOfSeconds(qint64 seconds);

} // namespace db::storeddate
