#pragma once

#include "platformdb_export.h"

#include <memory>

struct pg_conn;

namespace db {

class Connection;
class Session;

namespace postgres {

// Adopts a PostgreSQL connection that a host opened and keeps: never closed, never reconfigured. Throws
// db::Error when it is not usable.
PLATFORMDB_EXPORT std::shared_ptr<Connection> adopt(Session& session, pg_conn* connection);

} // namespace postgres
} // namespace db
