#pragma once

#include "../value.h"
#include "platformdb_export.h"

#include <QDateTime>
#include <QString>
#include <vector>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace db::oracle {

// What the SQL functions need from the connection they run on.
class FunctionHost {
public:
    virtual ~FunctionHost() = default;
    // A stored function called from a statement (ORA_CALL); throws db::Error on failure.
    virtual Value callFunction(const QString& routine, const std::vector<Value>& args) = 0;
    virtual QDateTime now() const = 0;         // SYSDATE
    virtual QString nlsDateFormat() const = 0; // TO_CHAR(date) without a mask
    // USER: the name the connection logged in with; null where nobody logged in
    virtual QString sessionUser() const { return {}; }
};

// Registers the functions that the translated statements call (and the Oracle versions of SQLite's
// built-ins whose meaning differs) on one connection.
PLATFORMDB_EXPORT void registerFunctions(sqlite3* db, FunctionHost* host);

// Shared conversions, also used by the connection when it binds and reads values.
PLATFORMDB_EXPORT Value fromSqlite(sqlite3_value* v);
PLATFORMDB_EXPORT void resultValue(sqlite3_context* ctx, const Value& v);

// TO_CHAR with a mask, as Oracle formats; exposed for tests.
PLATFORMDB_EXPORT QString formatNumber(double v, const QString& mask);
PLATFORMDB_EXPORT QString formatDate(double days, const QString& mask);

} // namespace db::oracle
