#pragma once

#include "platformdb_export.h"

#include <QStringList>

namespace db {

// How long a connection to a database server waits at most, so that a held lock, a statement that runs
// away or a listener that never answers cannot freeze a station: a lock wait ends with ORA-00054, a
// statement with ORA-01013, a login with ORA-12170. Zero waits without bound.
struct PLATFORMDB_EXPORT ServerLimits {
    int connectSeconds = 10;
    int lockMs = 2000;
    int statementMs = 30000;

    // From a database's parameter list: CONNECT TIMEOUT, LOCK TIMEOUT and STATEMENT TIMEOUT, in seconds
    // (a decimal point allowed); a missing or unreadable one keeps its default.
    static ServerLimits fromParams(const QStringList& params);
    // For tools that build or copy a plant: a bounded login, statements without bound.
    static ServerLimits tool() { return {10, 0, 0}; }
};

} // namespace db
