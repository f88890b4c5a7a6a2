#pragma once

#include "platformdb_export.h"
#include "value.h"

#include <QString>
#include <memory>

namespace db {

// The rows of one select as a driver hands them out: stepped forward once, read by position. Whatever
// engine resource it holds goes back to its connection when the cursor is destroyed.
class PLATFORMDB_EXPORT Cursor {
public:
    virtual ~Cursor() = default;
    virtual bool step() = 0; // true while a row is there; a failure throws db::Error
    // The result's columns from the moment the driver hands the cursor out, whatever changed in the
    // tables since the statement was prepared.
    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0; // as the plant's database reports it: upper case
    virtual Value column(int i) const = 0;
};

using CursorPtr = std::unique_ptr<Cursor>;

} // namespace db
