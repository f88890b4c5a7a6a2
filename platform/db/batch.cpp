#include "batch.h"

#include "connection.h"
#include "database.h"
#include "query.h"

#include <exception>

namespace db {

Batch& Batch::add(Query& query) {
    m_queries.push_back(&query);
    return *this;
}

void Batch::open() {
    std::vector<Query*> closed;
    for (Query* q : m_queries)
        if (!q->active())
            closed.push_back(q);
    if (closed.empty())
        return;
    Database& db = closed.front()->database();
    for (Query* q : closed) {
        if (&q->database() != &db) {
            for (Query* each : closed)
                each->open();
            return;
        }
    }
    auto connection = db.connection();
    std::vector<Connection::Select> selects;
    selects.reserve(closed.size());
    for (Query* q : closed)
        selects.push_back({&q->sqlText(), &q->params()});
    std::vector<CursorPtr> cursors;
    std::exception_ptr failure;
    try {
        connection->prepareSelects(selects, cursors);
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::size_t i = 0; i < cursors.size(); ++i)
        closed[i]->start(db, connection, std::move(cursors[i]));
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace db
