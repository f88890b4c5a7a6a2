#pragma once

#include "platformdb_export.h"

#include <QString>

namespace db::postgres {

// The SQL functions that give translated statements Oracle's meaning on a PostgreSQL server, in their own
// schema `oracle_compat` (CREATE OR REPLACE throughout: running it again updates them). The driver runs it
// on a database that lacks them or holds an older version; whoever builds a plant database may run it
// first, so that logins without the right to create need none.
PLATFORMDB_EXPORT QString oracleCompatScript();
constexpr int kOracleCompatVersion = 3;

} // namespace db::postgres
