#include "pg_stream.h"

#include "../error.h"
#include "pg_error.h"
#include "pg_handle.h"
#include "pg_value.h"

#include <libpq-fe.h>

namespace db::postgres {

namespace {

// A failure read ahead, after the connection was free again.
Error failureOf(const PGresult* r) {
    const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const QString message = QString::fromUtf8(primary ? primary : PQresultErrorMessage(r)).trimmed();
    if (!state)
        return Error(ora::kNotConnected, message);
    return serverError(QString::fromUtf8(state), message);
}

} // namespace

PgStream::PgStream(PgHandle& handle, PGresult* first, QStringList names)
    : m_handle(&handle), m_names(std::move(names)), m_utf8(handle.m_utf8) {
    m_ahead.push_back(first);
    handle.m_stream = this;
}

PgStream::~PgStream() {
    if (m_handle && !m_ended) {
        // Left before its last row: the server stops, the connection is read clear of it.
        m_handle->cancel();
        m_handle->drain();
    }
    release();
    PQclear(m_row);
    for (PGresult* r : m_ahead)
        PQclear(r);
}

void PgStream::release() {
    if (m_handle)
        m_handle->m_stream = nullptr;
    m_handle = nullptr;
}

PGresult* PgStream::next() {
    if (!m_ahead.empty()) {
        PGresult* r = m_ahead.front();
        m_ahead.pop_front();
        return r;
    }
    if (m_detached)
        throw Error(ora::kNotConnected, QStringLiteral("the connection closed while rows were arriving"));
    if (!m_handle)
        return nullptr;
    return m_handle->nextResult();
}

void PgStream::readRest() {
    if (!m_handle)
        return;
    while (PGresult* r = m_handle->nextResult())
        m_ahead.push_back(r);
    m_handle->endPipeline();
    release();
}

void PgStream::detach() {
    if (!m_handle)
        return;
    if (!m_ended)
        m_detached = true;
    release();
}

bool PgStream::step() {
    PQclear(m_row);
    m_row = nullptr;
    if (m_ended)
        return false;
    PGresult* r = next();
    if (!r) {
        // The statement's results ended without the closing one: the connection went away.
        m_ended = true;
        throw Error(ora::kNotConnected);
    }
    switch (PQresultStatus(r)) {
    case PGRES_SINGLE_TUPLE:
        m_row = r;
        return true;
    case PGRES_TUPLES_OK:
        PQclear(r);
        m_ended = true;
        if (m_handle) {
            m_handle->drain(); // only the end of the statement's results is left
            release();
        }
        return false;
    default: {
        m_ended = true;
        PgHandle* handle = m_handle;
        if (handle) {
            handle->drain();
            release();
            handle->failWith(r);
        }
        for (PGresult* rest : m_ahead)
            PQclear(rest);
        m_ahead.clear();
        const Error failure = failureOf(r);
        PQclear(r);
        throw failure;
    }
    }
}

Value PgStream::column(int i) const {
    if (!m_row || i < 0 || i >= m_names.size() || PQgetisnull(m_row, 0, i))
        return {};
    return readBinary(PQftype(m_row, i), PQgetvalue(m_row, 0, i), PQgetlength(m_row, 0, i), m_utf8);
}

} // namespace db::postgres
