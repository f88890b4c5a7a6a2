#pragma once

#include "pg_schema.h"
#include "row_sink.h"

#include <map>
#include <memory>
#include <string>

struct pg_conn;

namespace plantdb {

class SqliteFile;

namespace pg {

// Rows streamed into a server's tables with COPY (text format). Each table's rows gather in a buffer of
// their own that goes to the server as one COPY whenever it fills, so that tables written in turns need
// no more than one COPY at a time on the connection. Dates are checked against the column: a date goes
// only into a date column and a date column takes nothing else.
class CopySinks final : public RowSinks {
public:
    CopySinks(pg_conn* connection, const Schema& schema);
    ~CopySinks() override;
    CopySinks(const CopySinks&) = delete;
    CopySinks& operator=(const CopySinks&) = delete;

    std::unique_ptr<RowSink> open(const char* table, const std::vector<const char*>& columns) override;
    void flush(); // sends every row still buffered

    struct Buffer {
        QString table;
        std::vector<const Column*> columns;
        std::string copySql;
        std::string data;
    };

private:
    void send(Buffer& b);
    friend class CopySink;

    pg_conn* m_conn;
    const Schema& m_schema;
    std::map<std::string, std::unique_ptr<Buffer>> m_buffers; // by table and columns
};

// Every row of every table of the file into the same tables on the server.
std::int64_t copyTables(SqliteFile& file, CopySinks& sinks, const Schema& schema);

} // namespace pg
} // namespace plantdb
