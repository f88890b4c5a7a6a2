#pragma once

#include "../value.h"
#include "platformdb_export.h"

#include <QByteArray>
#include <QString>

namespace db::postgres {

// Type ids of the server's built-in types that the driver reads and binds (pg_type.oid).
namespace oid {
constexpr unsigned kBool = 16, kBytea = 17, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25,
                   kOid = 26, kFloat4 = 700, kFloat8 = 701, kUnknown = 705, kBpchar = 1042, kVarchar = 1043,
                   kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700, kVoid = 2278;
}

// How a value travels to the server: its type id (0: let the server decide, for NULL) and its text.
struct BoundValue {
    unsigned type = 0;
    bool null = true;
    QByteArray text; // in the connection's client encoding
};

// Text goes as text (empty text as an untyped NULL: Oracle keeps no empty text), numbers as numeric, never
// float8, so that comparisons with NUMBER columns keep their indexes; date-times as timestamp in whole
// seconds.
PLATFORMDB_EXPORT BoundValue bindValue(const Value& v, bool clientIsUtf8);

// Reads one column of a result in binary format. Throws db::Error for a type that the driver does not
// read, naming it. Text arrives in the client encoding.
PLATFORMDB_EXPORT Value readBinary(unsigned type, const char* data, int length, bool clientIsUtf8);

} // namespace db::postgres
