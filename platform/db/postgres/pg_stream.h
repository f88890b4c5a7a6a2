#pragma once

#include "../cursor.h"

#include <QStringList>
#include <deque>

struct pg_result;

namespace db::postgres {

class PgHandle;

// The rows of a select as the server sends them, one result a row (libpq's single-row mode). It holds its
// connection until the last row: left before it, the statement is cancelled and what is left of it read
// away; when anything else must run on the connection first, the rest is read into memory.
class PgStream final : public Cursor {
public:
    PgStream(PgHandle& handle, pg_result* first, QStringList names);
    ~PgStream() override;
    PgStream(const PgStream&) = delete;
    PgStream& operator=(const PgStream&) = delete;

    bool step() override;
    int columnCount() const override { return int(m_names.size()); }
    QString columnName(int i) const override { return m_names.value(i); }
    Value column(int i) const override;

    // For the connection: every result left is read now, the connection is free after it.
    void readRest();
    // The connection closes under the cursor: the rows not read yet are lost.
    void detach();

private:
    pg_result* next();
    void release();

    PgHandle* m_handle;             // while the connection is the stream's
    std::deque<pg_result*> m_ahead; // read, not stepped to yet (the first, and the rest when settled)
    pg_result* m_row = nullptr;
    QStringList m_names;
    bool m_utf8;
    bool m_ended = false;
    bool m_detached = false;
};

} // namespace db::postgres
