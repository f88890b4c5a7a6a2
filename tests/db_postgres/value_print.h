#pragma once

#include "value.h"

#include <ostream>

namespace db {
// Test failures show the value, not its bytes.
inline void PrintTo(const Value& v, std::ostream* os) {
    static const char* const kinds[] = {"null", "integer", "float", "text", "date-time"};
    *os << kinds[int(v.type())] << ' ' << v.asText().toStdString();
    if (v.type() == Value::Type::DateTime || v.type() == Value::Type::Float)
        *os << " (" << v.asFloat() << ')';
}
} // namespace db
