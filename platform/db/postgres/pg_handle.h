#pragma once

#include "../cursor.h"
#include "../oracle/translator.h"
#include "../server_limits.h"
#include "../value.h"
#include "platformdb_export.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace db::postgres {

class PgStream;
class PgServerCursor;

// One connection to a PostgreSQL server: either logged in by itself (and closed by it) or adopted from a
// host, which keeps it: an adopted connection is never closed and never reconfigured. Statements are
// prepared once per connection under names of their own, parameters travel typed ($1..$n in the text; a
// text takes the type of the number or text it meets, as Oracle converts it), and inside a transaction each
// statement runs in a savepoint, so that a failing one leaves the transaction usable. Only the thread that
// opened it may use it.
class PLATFORMDB_EXPORT PgHandle {
public:
    // Logs in; `uri` is a postgresql:// URI, user and password (when not empty) override the URI's. The
    // login, each lock wait and each statement end after `limits` (a URI's own connect_timeout or
    // keepalive settings are kept); TCP keepalives find a server that went away while the station idles.
    static std::unique_ptr<PgHandle> open(const QString& uri, const QString& user, const QString& password,
                                          const ServerLimits& limits = ServerLimits::tool());
    // Adopts an open connection of a host's. Throws when it is not usable.
    static std::unique_ptr<PgHandle> adopt(pg_conn* connection);
    ~PgHandle();
    PgHandle(const PgHandle&) = delete;
    PgHandle& operator=(const PgHandle&) = delete;

    bool isOpen() const;
    bool lost() const; // the server went away under it
    bool adopted() const { return m_adopted; }
    bool inTransaction() const; // a transaction block is open, whoever opened it
    void close();               // lets go of an adopted connection, closes its own
    // The connection itself, free for a statement of the caller's: a select still streaming in single-row
    // mode reads its remaining rows first. Cursors on the server stay open; a transaction the caller ends
    // ends them, as a host's does.
    pg_conn* raw() const {
        settle();
        return m_conn;
    }

    // The names a translated select's columns go by, kept with its translation: worked out from the
    // server's names at its first run, and again only when the server reports other names.
    struct ColumnNames {
        std::vector<QByteArray> reported;
        QStringList names;
    };

    // A select: all rows arrive at once, the cursor keeps nothing of the connection busy. Its columns are
    // named as `translated` names them (oracle::columnName), kept in `known`, else as the server does,
    // upper-cased.
    CursorPtr select(const QString& sql, const std::vector<Value>& args,
                     const oracle::Statement* translated = nullptr, ColumnNames* known = nullptr);
    // A select whose rows arrive as the cursor reads them, so that a large result costs neither the
    // client's memory nor the wait for its last row. Outside a transaction on a connection of our own, in
    // libpq's single-row mode: the connection is the cursor's until its last row, anything else run on it
    // first reads the rest into memory. Inside a transaction, and on a host's connection, from a cursor
    // on the server (PgServerCursor) fetched in batches: the connection is free between them; a
    // statement of ours that may end the transaction (executeRaw) first reads the rest, one that a host
    // ends makes the next fetch fail with ORA-01002. A select that locks or changes rows comes whole, as
    // select(). A wait for a row is bounded by the statement time-out, as the server bounds a statement.
    CursorPtr stream(const QString& sql, const std::vector<Value>& args, const oracle::Statement* translated,
                     ColumnNames* known);
    // Selects sent together in one round trip (libpq's pipeline mode), each one's rows arriving whole:
    // `out` gets their cursors in order. A failing one throws its error as select() would, with `out`
    // holding the cursors of those before it; inside a transaction, the transaction stays usable.
    struct Select {
        const QString* sql;
        std::vector<Value> args;
        const oracle::Statement* translated;
        ColumnNames* known;
    };
    void selectMany(const std::vector<Select>& selects, std::vector<CursorPtr>& out);
    // Any other statement; returns the number of rows it changed.
    int execute(const QString& sql, const std::vector<Value>& args);
    // Text run as it is (several statements allowed, no parameters): for schema scripts, tools and
    // transaction control.
    void executeRaw(const QString& sql);
    // Rows sent as COPY data (text format, an empty text as NULL) into a table named as the server
    // names it: no statement text or parameter holds their values.
    void copyRows(const QString& table, const QStringList& columns, const QList<QStringList>& rows);

    std::uint64_t prepareCount() const { return m_prepareCount; }

private:
    struct Result;
    using ResultPtr = std::unique_ptr<Result>;
    friend class PgStream;
    friend class PgServerCursor;

    // One statement of a pipeline; a sync after it closes the implicit transaction of those before it,
    // and ends a failure's skipping of the rest.
    struct Command {
        QByteArray text;
        int count = 0; // parameters, their types and values as libpq takes them
        const unsigned* types = nullptr;
        const char* const* values = nullptr;
        bool sync = false;
    };

    PgHandle(pg_conn* connection, bool adopted);
    void checkEncoding();
    ResultPtr run(const QString& sql, const std::vector<Value>& args);
    ResultPtr runPrepared(const QString& sql, const std::vector<Value>& args);
    QByteArray prepare(const QString& sql, const std::vector<unsigned>& types);
    bool isPrepared(const QString& sql, const std::vector<unsigned>& types) const;
    // As prepare(); the types the server was given for the parameters.
    std::vector<unsigned> preparedTypes(const QString& sql, const std::vector<unsigned>& types);
    bool prepareAs(const QByteArray& name, const QByteArray& text, const std::vector<unsigned>& types,
                   bool mayBeUndecided);
    bool prepareUntyped(const QByteArray& name, const QByteArray& text, std::vector<unsigned>& types);
    void simple(const char* sql);
    // The commands sent in one round trip, each one's result (a skipped one's says so); the last carries
    // a sync.
    std::vector<ResultPtr> pipelined(const std::vector<Command>& commands);
    // The select's cursor and its first batch, in one round trip; `hold` on a host's connection outside a
    // transaction.
    CursorPtr declare(const QString& sql, const std::vector<Value>& args, const oracle::Statement* translated,
                      ColumnNames* known, bool hold);
    // A cursor's statement (FETCH, CLOSE): inside a transaction in a savepoint, so that its failure leaves
    // the transaction as a whole select's failure does. The caller takes the result, failed or not.
    pg_result* guarded(const QByteArray& statement);
    void closeCursor(const QByteArray& name, bool hold);
    void readCursorsRest();  // before a statement that may end the transaction they live in
    void closeLeftCursors(); // those read to their end, when no round trip of ours takes them along
    // Before anything else runs: the streaming select reads its remaining rows, the statement time-out
    // that a stream set aside is back.
    void settle() const;
    void ready();
    pg_result* nextResult(); // PQgetResult, its wait bounded by the statement time-out
    void drain();            // every result that is left of the statement sent
    void endPipeline();      // after a stream's select: the rest of its pipeline
    void cancel();
    void forget(const QString& sql, const QByteArray& name); // a prepared statement of ours, gone
    CursorPtr cursorOf(Result& result, const oracle::Statement* translated, ColumnNames* known);
    QStringList namesOf(const pg_result* result, const oracle::Statement* translated, ColumnNames* known);
    [[noreturn]] void fail(const Result* result) const;
    [[noreturn]] void failWith(pg_result* result) const; // takes the result

    pg_conn* m_conn;
    bool m_adopted;
    bool m_utf8 = true;
    mutable bool m_lost = false;            // the server went away; the connection is of no more use
    mutable PgStream* m_stream = nullptr;   // the select whose rows are still arriving
    std::vector<PgServerCursor*> m_cursors; // open on the server
    std::vector<QByteArray> m_closeLater;   // to close: read to their end, or kept by an aborted transaction
    std::uint64_t m_cursorCount = 0;
    int m_statementMs = 0;          // the statement time-out this driver set; 0: the host's or none
    bool m_timeoutSetAside = false; // a stream runs with the server's time-out off
    QByteArray m_prefix;
    struct Prepared {
        std::vector<unsigned> types; // of the values bound, as the statement was asked for
        QByteArray name;
        std::vector<unsigned> given; // as the server was told them
    };
    // By text, one per set of bound types. Looked up at every run: keyed by the text itself, whose data
    // the caller's translation shares, so that a hit compares no characters.
    QHash<QString, std::vector<Prepared>> m_prepared;
    std::uint64_t m_prepareCount = 0;
};

} // namespace db::postgres
