#include "pg_server_cursor.h"

#include "../error.h"
#include "pg_handle.h"
#include "pg_value.h"

#include <algorithm>
#include <libpq-fe.h>

namespace db::postgres {

namespace {

// Batches grow from what a list shows at once to what keeps a large result's memory small.
constexpr int kLargestBatch = 16384;

// Where the server no longer has the cursor: its transaction, or a savepoint from before it, ended.
bool cursorGone(const PGresult* r) {
    const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return state && qstrcmp(state, "34000") == 0;
}

Error outOfSequence(const QString& detail) {
    return Error(ora::kFetchOutOfSequence, detail);
}

} // namespace

void PgServerCursor::Clear::operator()(PGresult* r) const {
    PQclear(r);
}

PgServerCursor::PgServerCursor(PgHandle& handle, QByteArray name, bool hold, PGresult* first, int asked,
                               QStringList names)
    : m_handle(&handle), m_name(std::move(name)), m_hold(hold), m_asked(asked), m_names(std::move(names)),
      m_utf8(handle.m_utf8) {
    m_batches.emplace_back(first);
    m_exhausted = PQntuples(first) < asked;
    handle.m_cursors.push_back(this);
}

PgServerCursor::~PgServerCursor() {
    closeOnServer();
    release();
}

void PgServerCursor::release() {
    if (!m_handle)
        return;
    auto& open = m_handle->m_cursors;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    m_handle = nullptr;
}

bool PgServerCursor::alive() const {
    // A cursor of a transaction's own is gone once the connection is outside any: nothing to ask.
    return m_hold || PQtransactionStatus(m_handle->m_conn) != PQTRANS_IDLE;
}

void PgServerCursor::fetch(int count) {
    if (!alive()) {
        m_open = false;
        throw outOfSequence(QStringLiteral("the transaction the rows were read in has ended"));
    }
    const QByteArray statement =
        "FETCH FORWARD " + (count > 0 ? QByteArray::number(count) : QByteArray("ALL")) + " FROM " + m_name;
    Batch r(m_handle->guarded(statement));
    if (PQresultStatus(r.get()) == PGRES_TUPLES_OK) {
        m_asked = count;
        m_exhausted = count <= 0 || PQntuples(r.get()) < count;
        m_batches.push_back(std::move(r));
        return;
    }
    if (cursorGone(r.get())) {
        m_open = false;
        const char* message = PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY);
        throw outOfSequence(QString::fromUtf8(message ? message : "the cursor is gone"));
    }
    m_handle->failWith(r.release()); // as the select itself fails
}

bool PgServerCursor::step() {
    if (m_ended)
        return false;
    for (;;) {
        if (!m_batches.empty()) {
            if (++m_row < PQntuples(m_batches.front().get()))
                return true;
            m_batches.pop_front();
            m_row = -1;
            continue;
        }
        if (m_failure) {
            m_ended = true;
            std::rethrow_exception(std::exchange(m_failure, nullptr));
        }
        if (m_exhausted) {
            m_ended = true;
            closeOnServer();
            release();
            return false;
        }
        if (m_detached || !m_handle) {
            m_ended = true;
            throw Error(ora::kNotConnected, QStringLiteral("the connection closed while rows were arriving"));
        }
        try {
            fetch(std::min(m_asked * 4, kLargestBatch));
        } catch (...) {
            m_ended = true;
            closeOnServer();
            release();
            throw;
        }
    }
}

void PgServerCursor::readRest() {
    // A held cursor outlives the transaction: its rows stay on the server.
    if (!m_handle || m_hold)
        return;
    if (!m_exhausted && !m_failure) {
        try {
            fetch(0);
        } catch (...) {
            m_failure = std::current_exception();
        }
    }
    closeOnServer();
    release();
}

void PgServerCursor::detach() {
    if (!m_handle)
        return;
    if (!m_exhausted)
        m_detached = true;
    release();
}

void PgServerCursor::closeOnServer() noexcept {
    if (!m_open || !m_handle)
        return;
    m_open = false;
    try {
        if (m_exhausted || m_failure) {
            // Nothing of it runs on the server any more: closed with the next round trip.
            m_handle->m_closeLater.push_back(m_name);
            return;
        }
        if (m_handle->isOpen() && alive())
            m_handle->closeCursor(m_name, m_hold);
    } catch (...) {
        // Closing is tidiness: whatever failed is the next statement's to report.
    }
}

Value PgServerCursor::column(int i) const {
    if (m_batches.empty() || m_row < 0 || i < 0 || i >= m_names.size())
        return {};
    const PGresult* r = m_batches.front().get();
    if (m_row >= PQntuples(r) || PQgetisnull(r, m_row, i))
        return {};
    return readBinary(PQftype(r, i), PQgetvalue(r, m_row, i), PQgetlength(r, m_row, i), m_utf8);
}

} // namespace db::postgres
