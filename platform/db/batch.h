#pragma once

#include "platformdb_export.h"

#include <vector>

namespace db {

class Query;

// Selects that need nothing of each other's rows, opened together: a server gets them in one round trip
// (libpq's pipeline mode), a plant file runs them one after another. Each query is open when open()
// returns, as its own open() leaves it. When one fails, those before it are open and its error is thrown,
// as opening them in turn would do; it and those after it stay closed. Queries of several databases, or
// already open, are opened each by itself.
class PLATFORMDB_EXPORT Batch {
public:
    Batch& add(Query& query);
    void open();

private:
    std::vector<Query*> m_queries;
};

} // namespace db
