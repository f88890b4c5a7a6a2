#pragma once

#include "platformdb_export.h"

#include <QString>

namespace db::postgres {

// The server's statement that makes a connection's own copy of a global temporary table, from the
// definition the plant database keeps for every engine (ORA_TEMPORARY_TABLE: a dotted name and a column
// list "NAME TEXT NOT NULL, N_VALUE REAL"). The table lives in the session's pg_temp schema under the
// whole dotted name in lower case, as the PostgreSQL output names it. Throws db::Error naming a column
// type or clause that it does not know.
PLATFORMDB_EXPORT QString createTemporaryTable(const QString& dottedName, const QString& columns);

} // namespace db::postgres
