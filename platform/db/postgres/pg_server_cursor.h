#pragma once

#include "../cursor.h"

#include <QByteArray>
#include <QStringList>
#include <deque>
#include <exception>
#include <memory>

struct pg_result;

namespace db::postgres {

class PgHandle;

// The rows of a select kept by the server in a cursor of its own (DECLARE ... NO SCROLL CURSOR) and
// fetched in batches that grow as they are read: the connection is free between them, for our statements
// and for a host's. Inside a transaction the cursor lives as long as the transaction; on a host's
// connection outside one, it holds its rows beyond the statement's own transaction (WITH HOLD), so that
// nothing of ours stays open there. A transaction that ends under it, by anyone's hand, leaves a later
// fetch failing with ORA-01002; one that this driver ends reads the rest first.
class PgServerCursor final : public Cursor {
public:
    PgServerCursor(PgHandle& handle, QByteArray name, bool hold, pg_result* first, int asked,
                   QStringList names);
    ~PgServerCursor() override;
    PgServerCursor(const PgServerCursor&) = delete;
    PgServerCursor& operator=(const PgServerCursor&) = delete;

    bool step() override;
    int columnCount() const override { return int(m_names.size()); }
    QString columnName(int i) const override { return m_names.value(i); }
    Value column(int i) const override;

    // For the handle, before a statement that may end the transaction: every row left is read now, a
    // failure kept for when the rows before it are read.
    void readRest();
    // The connection closes under the cursor: the rows not fetched yet are lost.
    void detach();
    // Closed on the server when it still can be; the rows fetched stay readable.
    void closeOnServer() noexcept;

private:
    struct Clear {
        void operator()(pg_result* r) const;
    };
    using Batch = std::unique_ptr<pg_result, Clear>;

    void fetch(int count);
    // Whether the cursor is still there to fetch from; false when the transaction it lived in ended.
    bool alive() const;
    void release();

    PgHandle* m_handle; // while the cursor is open on its connection
    QByteArray m_name;
    bool m_hold;
    std::deque<Batch> m_batches; // fetched, the first one being read
    int m_row = -1;              // in the first batch
    int m_asked;                 // by the last fetch
    bool m_exhausted = false;    // the server has no more rows
    bool m_open = true;          // on the server
    bool m_ended = false;
    bool m_detached = false;
    std::exception_ptr m_failure; // read ahead: thrown after the rows before it
    QStringList m_names;
    bool m_utf8;
};

} // namespace db::postgres
