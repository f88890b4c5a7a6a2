#pragma once

#include "../error.h"
#include "platformdb_export.h"

#include <QString>

namespace db {

// An SQLite failure as the module and the plant's error catalogue read it: the Oracle error that means the
// same, SQLite's own words as its detail. A text that already carries a code (one of the SQL functions'
// own failures, relayed by SQLite) keeps it.
PLATFORMDB_EXPORT Error sqliteError(int code, const QString& msg);

} // namespace db
