/*
 * Counts the statements a SQLite handle starts while a callback runs, by hooking SQLite's trace
 * for just that time.
 */
#include "statement_trace.h"

#include <sqlite3.h>
#include <string_view>

namespace {

int countStatement(unsigned type, void* context, void* statement, void* text) {
    // Statements run by triggers come as comments.
    if (type != SQLITE_TRACE_STMT || std::string_view(static_cast<const char*>(text)).starts_with("--"))
        return 0;
    auto& counts = *static_cast<QHash<QString, int>*>(context);
    // sqlite3_sql keeps the placeholders, so runs with different parameters share one count.
    ++counts[QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)))];
    return 0;
}

} // namespace

QHash<QString, int> traceStatements(sqlite3* db, const std::function<void()>& work) {
    QHash<QString, int> counts;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &countStatement, &counts);
    try {
        work();
    } catch (...) {
        // The hook points at the local counts, so it must go before they do.
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        throw;
    }
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return counts;
}
