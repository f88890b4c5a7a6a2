#pragma once

#include "reportrows.h"

namespace db {
class Query;
}

// The rows of an open query as a report reads them, from the first to the last. It reads the rows the
// query holds (fetching the rest as it goes) and leaves the query's current row where it is, so a grid
// over the same query keeps its place while the report prints.
class QueryRowSource : public report::RowSource {
public:
    explicit QueryRowSource(db::Query& query) : m_query(query) {}

    bool next() override;
    QString value(const QString& field) const override; // throws report::Error for an unknown field

private:
    db::Query& m_query;
    int m_row = -1;
};
