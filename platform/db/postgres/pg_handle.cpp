#include "pg_handle.h"

#include "../copy_text.h"
#include "../error.h"
#include "pg_error.h"
#include "pg_server_cursor.h"
#include "pg_stream.h"
#include "pg_value.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <libpq-fe.h>
#include <poll.h>

namespace db::postgres {

struct PgHandle::Result {
    explicit Result(PGresult* r) : result(r) {}
    ~Result() { PQclear(result); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    PGresult* result;
};

namespace {

constexpr char kSavepoint[] = "SAVEPOINT platformdb_statement";
constexpr char kRelease[] = "RELEASE SAVEPOINT platformdb_statement";
constexpr char kRollback[] = "ROLLBACK TO SAVEPOINT platformdb_statement";
constexpr char kUndo[] = "ROLLBACK TO SAVEPOINT platformdb_statement; RELEASE SAVEPOINT platformdb_statement";

// A server cursor's first batch: what a list shows at once, in the round trip that declares it.
constexpr int kFirstBatch = 256;

// Statements that cannot end a transaction or close a cursor opened before them: the savepoints of a
// block or of the driver's own set-up, one statement alone.
// Closes those of the cursors named that are still open: one gone with its transaction is no failure.
// The names are the driver's own.
QByteArray closingText(const std::vector<QByteArray>& names) {
    QByteArray text =
        "DO $platformdb$ DECLARE c text; BEGIN FOR c IN SELECT name FROM pg_cursors WHERE name IN (";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i > 0 ? ", '" : "'") + names[i] + '\'';
    return text + ") LOOP EXECUTE 'CLOSE ' || quote_ident(c); END LOOP; END $platformdb$";
}

// Whether a cursor may hold the select's rows as a whole read does: a plain query, no rows locked (a
// cursor locks them as it fetches them, a whole read at once), no data changed on the way. Anything
// else is read whole.
bool cursorHolds(const QString& sql) {
    static const QRegularExpression query(QStringLiteral("^[\\s(]*(SELECT|WITH|VALUES)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression other(
        QStringLiteral(
            "\\bFOR\\s+(UPDATE|SHARE|NO\\s+KEY|KEY\\s+SHARE)\\b|\\b(INSERT|UPDATE|DELETE|MERGE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return query.match(sql).hasMatch() && !other.match(sql).hasMatch();
}

bool keepsCursors(const QString& sql) {
    QString text = sql.trimmed();
    if (text.endsWith(u';'))
        text.chop(1);
    if (text.contains(u';'))
        return false;
    const QString first = text.section(u' ', 0, 0).toUpper();
    return first == QLatin1String("SAVEPOINT") || first == QLatin1String("RELEASE");
}

bool succeeded(const PGresult* r) {
    const auto s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_EMPTY_QUERY;
}

QString field(const PGresult* r, int code) {
    const char* v = r ? PQresultErrorField(r, code) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

ConnectionLost lostConnection(PGconn* conn) {
    return ConnectionLost(ora::kNotConnected, QString::fromUtf8(PQerrorMessage(conn)).trimmed());
}

// The server's notices on our own connections (a name cut to 63 bytes, which the driver cuts as the server
// does; "already exists, skipping") are no news to anyone watching a station: dropped. Warnings are said.
void onNotice(void*, const PGresult* notice) {
    const char* severity = PQresultErrorField(notice, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (severity && std::strcmp(severity, "WARNING") == 0)
        if (const char* message = PQresultErrorField(notice, PG_DIAG_MESSAGE_PRIMARY))
            qWarning("PostgreSQL: %s", message);
}

// A login that fails has no SQLSTATE in libpq before version 16: its message tells.
Error loginFailure(PGconn* conn) {
    const QString msg = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (msg.contains(QLatin1String("too many connections for role")))
        return Error(ora::kSessionsPerUser, msg);
    if (msg.contains(QLatin1String("too many clients")) ||
        msg.contains(QLatin1String("too many connections")) ||
        msg.contains(QLatin1String("remaining connection slots are reserved")))
        return Error(ora::kMaxSessions, msg);
    if (msg.contains(QLatin1String("timeout expired")))
        return Error(ora::kConnectTimeout, msg);
    if (PQconnectionNeedsPassword(conn) || msg.contains(QLatin1String("password authentication failed")) ||
        msg.contains(QLatin1String("no password supplied")) || msg.contains(QLatin1String("role \"")))
        // The server's words say which: a wrong password, no password given, or no such login.
        return Error(ora::kLogonDenied, msg);
    if (msg.contains(QLatin1String("database \"")) && msg.contains(QLatin1String("does not exist")))
        return Error(ora::kUnknownService, msg);
    return Error(ora::kNoListener, msg);
}

// Whether the result's columns are the ones `known` was worked out from.
bool sameColumns(const PGresult* result, const PgHandle::ColumnNames& known) {
    const int n = PQnfields(result);
    if (std::size_t(n) != known.reported.size())
        return false;
    for (int i = 0; i < n; ++i)
        if (known.reported[std::size_t(i)] != PQfname(result, i))
            return false;
    return true;
}

QStringList columnNames(const PGresult* result, const oracle::Statement* translated) {
    const int n = PQnfields(result);
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString server = QString::fromUtf8(PQfname(result, i));
        names << (translated ? oracle::columnName(*translated, i, n, server) : server.toUpper());
    }
    return names;
}

class PgCursor final : public Cursor {
public:
    PgCursor(PGresult* result, bool utf8, QStringList names)
        : m_result(result), m_utf8(utf8), m_rows(PQntuples(result)), m_names(std::move(names)) {}
    ~PgCursor() override { PQclear(m_result); }
    PgCursor(const PgCursor&) = delete;
    PgCursor& operator=(const PgCursor&) = delete;

    bool step() override { return ++m_row < m_rows; }
    int columnCount() const override { return int(m_names.size()); }
    QString columnName(int i) const override { return m_names.value(i); }
    Value column(int i) const override {
        if (m_row < 0 || m_row >= m_rows || i < 0 || i >= m_names.size() || PQgetisnull(m_result, m_row, i))
            return {};
        return readBinary(PQftype(m_result, i), PQgetvalue(m_result, m_row, i),
                          PQgetlength(m_result, m_row, i), m_utf8);
    }

private:
    PGresult* m_result;
    bool m_utf8;
    int m_rows;
    int m_row = -1;
    QStringList m_names;
};

} // namespace

PgHandle::PgHandle(pg_conn* connection, bool adopted)
    : m_conn(connection), m_adopted(adopted),
      m_prefix("platformdb_" + QByteArray::number(quintptr(this), 16) + '_') {}

std::unique_ptr<PgHandle> PgHandle::open(const QString& uri, const QString& user, const QString& password,
                                         const ServerLimits& limits) {
    const QByteArray u = uri.toUtf8(), n = user.toUtf8(), p = password.toUtf8();
    const QByteArray connectTimeout = QByteArray::number(limits.connectSeconds);
    // Before the URI, so that its own values win. A server that went away while the station idles is
    // found within about 25 s (10 s idle, then three probes 5 s apart) rather than at the next read's
    // own wait for TCP.
    std::vector<const char*> keys{"keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count"};
    std::vector<const char*> values{"1", "10", "5", "3"};
    if (limits.connectSeconds > 0) {
        keys.push_back("connect_timeout");
        values.push_back(connectTimeout.constData());
    }
    keys.insert(keys.end(), {"dbname", "client_encoding", "application_name"});
    values.insert(values.end(), {u.constData(), "UTF8", "platformdb"});
    if (!user.isEmpty()) {
        keys.push_back("user");
        values.push_back(n.constData());
    }
    if (!password.isEmpty()) {
        keys.push_back("password");
        values.push_back(p.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!conn)
        throw Error(ora::kNoListener, QStringLiteral("out of memory"));
    if (PQstatus(conn) != CONNECTION_OK) {
        const Error failure = loginFailure(conn);
        PQfinish(conn);
        throw failure;
    }
    std::unique_ptr<PgHandle> c(new PgHandle(conn, false));
    PQsetNoticeReceiver(conn, &onNotice, nullptr);
    c->checkEncoding();
    // The module runs its statements again and again with other values for the same keys: each is
    // planned once for any value, not anew for each of its first runs (tens of milliseconds apiece for
    // the label screen's history). Only on connections of our own; a server without the setting plans
    // as before.
    PQclear(PQexec(conn, "SET plan_cache_mode = force_generic_plan"));
    // A text that the server reads as a date by its own rules (a literal written into a DATE column)
    // reads the day first, as the session's date format does (DD/MM/RR), not the month as the server's
    // default does. Results travel in binary and dates are bound in ISO form, which both read alike.
    PQclear(PQexec(conn, "SET DateStyle = 'ISO, DMY'"));
    // A lock held elsewhere ends the wait after the same time as on a plant file (ORA-00054), a statement
    // that runs away after a bounded time (ORA-01013).
    if (limits.lockMs > 0)
        c->executeRaw(QStringLiteral("SET lock_timeout = %1").arg(limits.lockMs));
    if (limits.statementMs > 0)
        c->executeRaw(QStringLiteral("SET statement_timeout = %1").arg(limits.statementMs));
    c->m_statementMs = limits.statementMs;
    return c;
}

std::unique_ptr<PgHandle> PgHandle::adopt(pg_conn* connection) {
    if (!connection || PQstatus(connection) != CONNECTION_OK)
        throw Error(ora::kNotConnected, QStringLiteral("the handed connection is not open"));
    std::unique_ptr<PgHandle> c(new PgHandle(connection, true));
    c->checkEncoding();
    return c;
}

PgHandle::~PgHandle() {
    close();
}

void PgHandle::checkEncoding() {
    const QByteArray name = pg_encoding_to_char(PQclientEncoding(m_conn));
    if (name == "UTF8" || name == "SQL_ASCII") {
        m_utf8 = true;
    } else if (name == "LATIN1") {
        m_utf8 = false;
    } else {
        const Error failure(ora::kNlsEnvironment,
                            QStringLiteral("client encoding %1; the driver reads UTF8 or LATIN1")
                                .arg(QString::fromLatin1(name)));
        if (!m_adopted)
            PQfinish(m_conn);
        m_conn = nullptr;
        throw failure;
    }
}

bool PgHandle::inTransaction() const {
    const auto status = m_conn ? PQtransactionStatus(m_conn) : PQTRANS_UNKNOWN;
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

// Still lost once closed: whoever holds it (a module on a host's handle) reads on while the host logs in
// again, and is told the connection went away, not that its owner closed it.
bool PgHandle::lost() const {
    return m_lost || (m_conn && PQstatus(m_conn) != CONNECTION_OK);
}

bool PgHandle::isOpen() const {
    return m_conn && !m_lost && PQstatus(m_conn) == CONNECTION_OK;
}

void PgHandle::close() {
    if (m_stream)
        m_stream->detach();
    for (PgServerCursor* c : std::vector<PgServerCursor*>(m_cursors)) {
        if (m_adopted)
            c->closeOnServer(); // the host's session keeps nothing of ours
        c->detach();
    }
    if (!m_conn)
        return;
    if (PQstatus(m_conn) != CONNECTION_OK)
        m_lost = true;
    if (m_adopted) {
        // The host's connection outlives us: take back only our statements, and only when that cannot
        // disturb a transaction of the host's.
        if (PQstatus(m_conn) == CONNECTION_OK)
            closeLeftCursors();
        if (PQstatus(m_conn) == CONNECTION_OK && PQtransactionStatus(m_conn) == PQTRANS_IDLE) {
            for (const std::vector<Prepared>& forText : std::as_const(m_prepared))
                for (const Prepared& p : forText)
                    PQclear(PQexec(m_conn, ("DEALLOCATE " + p.name).constData()));
        }
    } else {
        PQfinish(m_conn);
    }
    m_prepared.clear();
    m_conn = nullptr;
}

void PgHandle::fail(const Result* result) const {
    const PGresult* r = result ? result->result : nullptr;
    // A failure that libpq reports itself, with no state from the server, is the connection's: the server
    // went away while libpq still takes the connection for open.
    const bool clientSide = field(r, PG_DIAG_SQLSTATE).isEmpty();
    if (PQstatus(m_conn) != CONNECTION_OK || clientSide) {
        m_lost = true;
        throw lostConnection(m_conn);
    }
    QString msg = field(r, PG_DIAG_MESSAGE_PRIMARY);
    if (msg.isEmpty())
        msg = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    throw serverError(field(r, PG_DIAG_SQLSTATE), msg);
}

void PgHandle::simple(const char* sql) {
    Result r(PQexec(m_conn, sql));
    if (!succeeded(r.result))
        fail(&r);
}

namespace {

// Oracle keeps no empty text: an empty value is a NULL.
void appendField(std::string& line, const QString& value) {
    if (value.isEmpty()) {
        line += "\\N";
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    copytext::append(line, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

} // namespace

void PgHandle::copyRows(const QString& table, const QStringList& columns, const QList<QStringList>& rows) {
    ready();
    const bool nested = inTransaction();
    if (nested)
        simple(kSavepoint);
    const QString sql =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", ")));
    Result start(PQexec(m_conn, sql.toUtf8().constData()));
    if (PQresultStatus(start.result) != PGRES_COPY_IN) {
        if (nested && PQstatus(m_conn) == CONNECTION_OK)
            PQclear(PQexec(m_conn, kRollback));
        fail(&start);
    }
    bool sent = true;
    for (const QStringList& row : rows) {
        std::string line;
        for (int i = 0; i < columns.size(); ++i) {
            if (i > 0)
                line += '\t';
            appendField(line, row.value(i));
        }
        line += '\n';
        sent = sent && PQputCopyData(m_conn, line.data(), int(line.size())) == 1;
    }
    PQputCopyEnd(m_conn, sent ? nullptr : "the rows could not be sent");
    Result end(PQgetResult(m_conn));
    while (PGresult* more = PQgetResult(m_conn))
        PQclear(more);
    if (!succeeded(end.result)) {
        if (nested && PQstatus(m_conn) == CONNECTION_OK)
            PQclear(PQexec(m_conn, kRollback));
        fail(&end);
    }
    if (nested)
        simple(kRelease);
}

void PgHandle::failWith(PGresult* result) const {
    const Result r(result);
    fail(&r);
}

void PgHandle::settle() const {
    if (m_stream)
        m_stream->readRest();
}

void PgHandle::ready() {
    settle();
    if (!isOpen())
        throw ConnectionLost(ora::kNotConnected);
    if (m_timeoutSetAside) {
        m_timeoutSetAside = false;
        simple(QByteArray("SET statement_timeout = " + QByteArray::number(m_statementMs)).constData());
    }
}

PGresult* PgHandle::nextResult() {
    if (m_statementMs > 0 && PQisBusy(m_conn)) {
        // The server's own bound is set aside while a stream runs: the same bound, kept here.
        const QDeadlineTimer deadline(m_statementMs);
        bool cancelled = false;
        while (PQisBusy(m_conn)) {
            const qint64 left = deadline.remainingTime();
            if (left == 0 && !cancelled) {
                cancel(); // the server answers with ORA-01013 for the statement
                cancelled = true;
            }
            pollfd p{PQsocket(m_conn), POLLIN, 0};
            const int n = poll(&p, 1, cancelled ? -1 : int(std::min<qint64>(left, 1 << 30)));
            if (n < 0 && errno != EINTR)
                break;
            if (n > 0 && !PQconsumeInput(m_conn))
                break; // lost: PQgetResult reports it
        }
    }
    return PQgetResult(m_conn);
}

void PgHandle::drain() {
    while (PGresult* r = PQgetResult(m_conn))
        PQclear(r);
    endPipeline();
}

void PgHandle::endPipeline() {
    if (PQpipelineStatus(m_conn) == PQ_PIPELINE_OFF)
        return;
    // A stream's pipeline: what follows its select, the statement time-out set back, then the sync.
    bool restored = false;
    for (int nulls = 0; nulls < 3 && PQstatus(m_conn) == CONNECTION_OK;) {
        PGresult* r = PQgetResult(m_conn);
        if (!r) {
            ++nulls;
            continue;
        }
        const auto status = PQresultStatus(r);
        PQclear(r);
        if (status == PGRES_COMMAND_OK)
            restored = true;
        if (status == PGRES_PIPELINE_SYNC)
            break;
    }
    PQexitPipelineMode(m_conn);
    // A select that failed or was cancelled skipped it: set back before the next statement.
    m_timeoutSetAside = !restored;
}

void PgHandle::cancel() {
    if (PGcancel* c = PQgetCancel(m_conn)) {
        char message[256];
        PQcancel(c, message, int(sizeof message));
        PQfreeCancel(c);
    }
}

void PgHandle::executeRaw(const QString& sql) {
    if (!keepsCursors(sql))
        readCursorsRest();
    ready();
    Result r(PQexec(m_conn, sql.toUtf8().constData()));
    if (!succeeded(r.result))
        fail(&r);
}

namespace {

// A text parameter is prepared without a type, so that the server gives it the type of what it meets, as
// Oracle converts a text compared with or stored into a NUMBER column (and fails with ORA-01722 when the
// text is no number). Where the server cannot tell, or would read the text by rules of its own (a date by
// its DateStyle, not by the session's date format), the parameter is text.
bool takesServersType(unsigned type) {
    switch (type) {
    case oid::kText:
    case oid::kVarchar:
    case oid::kBpchar:
    case oid::kName:
    case oid::kNumeric:
    case oid::kInt2:
    case oid::kInt4:
    case oid::kInt8:
    case oid::kFloat4:
    case oid::kFloat8:
        return true;
    default:
        return false;
    }
}

// Where the server cannot give an untyped parameter a type: it stands alone (SELECT $1), or between
// functions of several types.
bool typeUndecided(const QString& sqlState) {
    return sqlState == QLatin1String("42P18") || sqlState == QLatin1String("42P08") ||
           sqlState == QLatin1String("42725") || sqlState == QLatin1String("42804");
}

// How the server refuses to run a prepared select whose result would have other columns than when it was
// prepared ("cached plan must not change result type", in the server's language). Any other refusal of
// the kind fails again when prepared anew, and is reported then.
bool resultTypeChanged(const PGresult* r) {
    return field(r, PG_DIAG_SQLSTATE) == QLatin1String("0A000");
}

} // namespace

// Prepares the statement under `name`; false when the server could not give an untyped parameter a type
// (and `mayBeUndecided`), any other failure throws.
bool PgHandle::prepareAs(const QByteArray& name, const QByteArray& text, const std::vector<unsigned>& types,
                         bool mayBeUndecided) {
    for (int attempt = 0;; ++attempt) {
        Result r(PQprepare(m_conn, name.constData(), text.constData(), int(types.size()), types.data()));
        if (succeeded(r.result))
            return true;
        const QString state = field(r.result, PG_DIAG_SQLSTATE);
        // A statement of ours left on an adopted connection by an earlier owner at the same address.
        if (attempt == 0 && state == QLatin1String("42P05")) {
            simple(("DEALLOCATE " + name).constData());
            continue;
        }
        if (!mayBeUndecided || !typeUndecided(state))
            fail(&r);
        // A failed statement aborts a transaction: back to the statement's savepoint, which run() set.
        if (PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            simple(kRollback);
        return false;
    }
}

// With the text and NULL parameters untyped: the types the server gave the texts, where it may give them.
bool PgHandle::prepareUntyped(const QByteArray& name, const QByteArray& text, std::vector<unsigned>& types) {
    std::vector<unsigned> untyped = types;
    for (unsigned& t : untyped)
        t = t == oid::kText ? 0 : t;
    if (!prepareAs(name, text, untyped, true))
        return false;
    Result described(PQdescribePrepared(m_conn, name.constData()));
    if (!succeeded(described.result))
        fail(&described);
    bool retype = false;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const unsigned found = PQparamtype(described.result, int(i));
        if (types[i] == 0)
            types[i] = found;
        else if (types[i] == oid::kText && takesServersType(found))
            types[i] = found;
        else if (types[i] == oid::kText)
            retype = true;
    }
    if (retype) {
        simple(("DEALLOCATE " + name).constData());
        prepareAs(name, text, types, false);
    }
    return true;
}

QByteArray PgHandle::prepare(const QString& sql, const std::vector<unsigned>& types) {
    std::vector<Prepared>& forText = m_prepared[sql];
    for (const Prepared& p : forText)
        if (p.types == types)
            return p.name;
    const QByteArray name = m_prefix + QByteArray::number(qulonglong(m_prepareCount + 1));
    const QByteArray text = m_utf8 ? sql.toUtf8() : sql.toLatin1();
    const bool untyped =
        std::any_of(types.begin(), types.end(), [](unsigned t) { return t == 0 || t == oid::kText; });
    std::vector<unsigned> typed = types;
    if (!untyped) {
        prepareAs(name, text, types, false);
    } else if (!prepareUntyped(name, text, typed)) {
        typed = types;
        for (unsigned& t : typed)
            t = t == 0 ? oid::kText : t;
        prepareAs(name, text, typed, false);
    }
    ++m_prepareCount;
    forText.push_back({types, name, typed});
    return name;
}

bool PgHandle::isPrepared(const QString& sql, const std::vector<unsigned>& types) const {
    const auto found = m_prepared.constFind(sql);
    return found != m_prepared.cend() &&
           std::any_of(found->begin(), found->end(), [&](const Prepared& p) { return p.types == types; });
}

std::vector<unsigned> PgHandle::preparedTypes(const QString& sql, const std::vector<unsigned>& types) {
    const QByteArray name = prepare(sql, types);
    for (const Prepared& p : std::as_const(m_prepared[sql]))
        if (p.name == name)
            return p.given;
    return types;
}

namespace {

// The values of one run as libpq takes them.
struct Bound {
    Bound(const std::vector<Value>& args, bool utf8) {
        bound.reserve(args.size());
        types.reserve(args.size());
        for (const Value& v : args) {
            bound.push_back(bindValue(v, utf8));
            types.push_back(bound.back().type);
        }
        values.reserve(bound.size());
        for (const BoundValue& b : bound)
            values.push_back(b.null ? nullptr : b.text.constData());
    }
    std::vector<BoundValue> bound;
    std::vector<unsigned> types;
    std::vector<const char*> values;
};

} // namespace

void PgHandle::forget(const QString& sql, const QByteArray& name) {
    simple(("DEALLOCATE " + name).constData());
    std::vector<Prepared>& forText = m_prepared[sql];
    forText.erase(
        std::remove_if(forText.begin(), forText.end(), [&](const Prepared& p) { return p.name == name; }),
        forText.end());
}

CursorPtr PgHandle::stream(const QString& sql, const std::vector<Value>& args,
                           const oracle::Statement* translated, ColumnNames* known) {
    ready();
    const auto transaction = PQtransactionStatus(m_conn);
    const bool server = transaction == PQTRANS_INTRANS || (transaction == PQTRANS_IDLE && m_adopted);
    if (server && !cursorHolds(sql))
        return select(sql, args, translated, known);
    if (transaction == PQTRANS_INTRANS)
        return declare(sql, args, translated, known, false);
    if (transaction == PQTRANS_IDLE && m_adopted)
        return declare(sql, args, translated, known, true);
    if (transaction != PQTRANS_IDLE)
        return select(sql, args, translated, known); // fails as any statement in an aborted transaction
    const Bound b(args, m_utf8);
    for (int attempt = 0;; ++attempt) {
        const QByteArray name = prepare(sql, b.types);
        // With a statement time-out the select runs without the server's (a stream read slowly outlives
        // it; the wait for each row keeps it here), set back by the server itself when the select ends:
        // all in the select's own round trip.
        const bool piped = m_statementMs > 0;
        const QByteArray restore = "SET statement_timeout = " + QByteArray::number(m_statementMs);
        bool sent = !piped || (PQenterPipelineMode(m_conn) == 1 &&
                               PQsendQueryParams(m_conn, "SET statement_timeout = 0", 0, nullptr, nullptr,
                                                 nullptr, nullptr, 0) == 1);
        sent = sent && PQsendQueryPrepared(m_conn, name.constData(), int(b.values.size()), b.values.data(),
                                           nullptr, nullptr, 1) == 1;
        sent = sent && (piped || PQsetSingleRowMode(m_conn) == 1);
        sent = sent && (!piped || (PQsendQueryParams(m_conn, restore.constData(), 0, nullptr, nullptr,
                                                     nullptr, nullptr, 0) == 1 &&
                                   PQpipelineSync(m_conn) == 1));
        if (!sent) {
            if (PQpipelineStatus(m_conn) != PQ_PIPELINE_OFF)
                drain();
            fail(nullptr);
        }
        if (piped) {
            // The SET's result and the null that closes it.
            const Result set(nextResult());
            PQclear(PQgetResult(m_conn));
            if (!succeeded(set.result)) {
                drain();
                fail(&set);
            }
            // Now the select is the pipeline's current statement, which the mode applies to.
            PQsetSingleRowMode(m_conn);
        }
        Result first(nextResult());
        const auto status = PQresultStatus(first.result);
        if (status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK) {
            QStringList names = namesOf(first.result, translated, known);
            auto cursor = std::make_unique<PgStream>(*this, first.result, std::move(names));
            first.result = nullptr;
            return cursor;
        }
        drain();
        if (attempt > 0 || !resultTypeChanged(first.result))
            fail(&first);
        forget(sql, name); // the tables changed their columns: prepared again, as in runPrepared
    }
}

PgHandle::ResultPtr PgHandle::runPrepared(const QString& sql, const std::vector<Value>& args) {
    const Bound b(args, m_utf8);
    const auto& types = b.types;
    const auto& values = b.values;
    for (int attempt = 0;; ++attempt) {
        const QByteArray name = prepare(sql, types);
        auto r = std::make_unique<Result>(
            PQexecPrepared(m_conn, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 1));
        if (succeeded(r->result))
            return r;
        if (attempt > 0 || !resultTypeChanged(r->result))
            fail(r.get());
        // The tables under the statement changed their columns since it was prepared (ALTER TABLE by
        // anyone): prepared again, it reads them as they are now, as Oracle parses a cursor again.
        if (PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            simple(kRollback); // to run()'s savepoint: a transaction always has one here
        forget(sql, name);
    }
}

PgHandle::ResultPtr PgHandle::run(const QString& sql, const std::vector<Value>& args) {
    ready();
    // Outside a transaction a statement is atomic by itself; inside one, a failure must not abort it.
    if (PQtransactionStatus(m_conn) != PQTRANS_INTRANS)
        return runPrepared(sql, args);
    simple(kSavepoint);
    try {
        auto r = runPrepared(sql, args);
        simple(kRelease);
        return r;
    } catch (...) {
        if (PQstatus(m_conn) == CONNECTION_OK) {
            PQclear(PQexec(m_conn, kRollback));
            PQclear(PQexec(m_conn, kRelease));
        }
        throw;
    }
}

QStringList PgHandle::namesOf(const PGresult* result, const oracle::Statement* translated,
                              ColumnNames* known) {
    if (known && sameColumns(result, *known))
        return known->names;
    QStringList names = columnNames(result, translated);
    if (known) {
        known->reported.clear();
        for (int i = 0; i < PQnfields(result); ++i)
            known->reported.emplace_back(PQfname(result, i));
        known->names = names;
    }
    return names;
}

CursorPtr PgHandle::cursorOf(Result& result, const oracle::Statement* translated, ColumnNames* known) {
    QStringList names = namesOf(result.result, translated, known);
    PGresult* taken = result.result;
    result.result = nullptr;
    return std::make_unique<PgCursor>(taken, m_utf8, std::move(names));
}

CursorPtr PgHandle::select(const QString& sql, const std::vector<Value>& args,
                           const oracle::Statement* translated, ColumnNames* known) {
    ResultPtr r = run(sql, args);
    return cursorOf(*r, translated, known);
}

void PgHandle::selectMany(const std::vector<Select>& selects, std::vector<CursorPtr>& out) {
    ready();
    // Prepared first, each as a select alone is: only a statement's first run needs this.
    // Inside a transaction a savepoint keeps it usable whichever statement fails, as each statement's own
    // savepoint does when they run one by one; preparing may fail too.
    const bool inTransaction = PQtransactionStatus(m_conn) == PQTRANS_INTRANS;
    std::vector<Bound> bound;
    std::vector<QByteArray> names;
    bound.reserve(selects.size());
    for (const Select& s : selects)
        bound.emplace_back(s.args, m_utf8);
    bool allPrepared = true;
    for (std::size_t i = 0; i < selects.size() && allPrepared; ++i) {
        const auto found = m_prepared.constFind(*selects[i].sql);
        allPrepared = found != m_prepared.cend() &&
                      std::any_of(found->begin(), found->end(),
                                  [&](const Prepared& p) { return p.types == bound[i].types; });
    }
    const bool guardPrepare = inTransaction && !allPrepared;
    if (guardPrepare)
        simple(kSavepoint);
    try {
        for (std::size_t i = 0; i < selects.size(); ++i)
            names.push_back(prepare(*selects[i].sql, bound[i].types));
    } catch (const Error&) {
        if (guardPrepare && PQstatus(m_conn) == CONNECTION_OK) {
            PQclear(PQexec(m_conn, kRollback));
            PQclear(PQexec(m_conn, kRelease));
        }
        // A statement the server refuses to prepare fails where it comes: those before it run first.
        const std::exception_ptr failure = std::current_exception();
        if (isOpen())
            for (std::size_t i = 0; i < names.size(); ++i)
                out.push_back(
                    select(*selects[i].sql, selects[i].args, selects[i].translated, selects[i].known));
        std::rethrow_exception(failure);
    }
    if (guardPrepare)
        simple(kRelease);
    if (!PQenterPipelineMode(m_conn))
        fail(nullptr);
    const auto command = [&](const char* text) {
        return PQsendQueryParams(m_conn, text, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    };
    bool sent = !inTransaction || command(kSavepoint);
    for (std::size_t i = 0; sent && i < selects.size(); ++i)
        sent = PQsendQueryPrepared(m_conn, names[i].constData(), int(bound[i].values.size()),
                                   bound[i].values.data(), nullptr, nullptr, 1) == 1;
    sent = sent && (!inTransaction || command(kRelease)) && PQpipelineSync(m_conn) == 1;
    // Each statement's results in order, each closed by a null; the sync's ends them all.
    const std::size_t first = inTransaction ? 1 : 0;
    const std::size_t items = selects.size() + (inTransaction ? 2 : 0);
    std::vector<ResultPtr> results(items);
    std::size_t item = 0;
    while (sent) {
        PGresult* r = nextResult();
        if (!r) {
            if (++item > items || PQstatus(m_conn) != CONNECTION_OK)
                break;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (item < items && !results[item])
            results[item] = std::make_unique<Result>(r);
        else
            PQclear(r);
    }
    if (PQstatus(m_conn) == CONNECTION_OK)
        PQexitPipelineMode(m_conn);
    if (!sent || PQstatus(m_conn) != CONNECTION_OK) {
        m_lost = true;
        throw lostConnection(m_conn);
    }
    std::size_t failed = selects.size();
    for (std::size_t i = 0; i < selects.size(); ++i) {
        Result* r = results[first + i].get();
        if (!r || !succeeded(r->result)) {
            failed = i;
            break;
        }
        out.push_back(cursorOf(*r, selects[i].translated, selects[i].known));
    }
    if (failed == selects.size())
        return;
    // Back to the savepoint: the transaction goes on as it was.
    if (inTransaction && PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
        simple(kRollback);
        simple(kRelease);
    }
    const Result* failure = results[first + failed].get();
    if (failure && resultTypeChanged(failure->result)) {
        // The tables under a statement changed their columns: it and the rest run one by one, each
        // prepared again where it must be.
        for (std::size_t i = failed; i < selects.size(); ++i)
            out.push_back(select(*selects[i].sql, selects[i].args, selects[i].translated, selects[i].known));
        return;
    }
    fail(failure);
}

int PgHandle::execute(const QString& sql, const std::vector<Value>& args) {
    const ResultPtr r = run(sql, args);
    return QByteArray(PQcmdTuples(r->result)).toInt();
}

} // namespace db::postgres

namespace db::postgres {

std::vector<PgHandle::ResultPtr> PgHandle::pipelined(const std::vector<Command>& commands) {
    // Cursors read to their end are closed along with the next round trip of the kind: outside a
    // transaction first, inside one within its savepoint, so that even a failure of it (a time-out)
    // leaves the transaction as the savepoint found it. It closes only those still there.
    std::vector<const Command*> sending;
    sending.reserve(commands.size() + 1);
    for (const Command& c : commands)
        sending.push_back(&c);
    const auto transaction = PQtransactionStatus(m_conn);
    const bool guardedFirst = transaction == PQTRANS_INTRANS && commands.front().text == kSavepoint;
    const Command closing{m_closeLater.empty() ? QByteArray() : closingText(m_closeLater)};
    std::size_t closingAt = commands.size() + 1; // none
    if (!m_closeLater.empty() && (transaction == PQTRANS_IDLE || guardedFirst)) {
        closingAt = guardedFirst ? 1 : 0;
        sending.insert(sending.begin() + std::ptrdiff_t(closingAt), &closing);
        m_closeLater.clear();
    }
    bool sent = PQenterPipelineMode(m_conn) == 1;
    std::size_t syncs = 0;
    for (const Command* c : sending) {
        sent = sent && PQsendQueryParams(m_conn, c->text.constData(), c->count, c->types, c->values, nullptr,
                                         nullptr, 1) == 1;
        if (c->sync || c == sending.back()) {
            sent = sent && PQpipelineSync(m_conn) == 1;
            ++syncs;
        }
    }
    // Each command's results, each closed by a null; a sync's result after the last before it.
    std::vector<ResultPtr> got(sending.size());
    std::size_t item = 0;
    while (sent && syncs > 0) {
        PGresult* r = nextResult();
        if (!r) {
            if (++item > sending.size() || PQstatus(m_conn) != CONNECTION_OK)
                break;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            --syncs;
            continue;
        }
        if (item < got.size() && !got[item])
            got[item] = std::make_unique<Result>(r);
        else
            PQclear(r);
    }
    if (PQstatus(m_conn) == CONNECTION_OK)
        PQexitPipelineMode(m_conn);
    const bool all = std::all_of(got.begin(), got.end(), [](const ResultPtr& r) { return bool(r); });
    if (!sent || !all || PQstatus(m_conn) != CONNECTION_OK) {
        m_lost = true;
        throw lostConnection(m_conn);
    }
    if (closingAt < got.size()) {
        // Failed, it stands for the command it made the server skip.
        ResultPtr closed = std::move(got[closingAt]);
        got.erase(got.begin() + std::ptrdiff_t(closingAt));
        if (!succeeded(closed->result) && closingAt < got.size())
            got[closingAt] = std::move(closed);
    }
    return got;
}

CursorPtr PgHandle::declare(const QString& sql, const std::vector<Value>& args,
                            const oracle::Statement* translated, ColumnNames* known, bool hold) {
    const Bound b(args, m_utf8);
    const bool inTransaction = !hold;
    // The parameters typed as the prepared select's are, by the same rules; preparing may fail, which
    // must not abort the transaction.
    std::vector<unsigned> types;
    const bool guardPrepare = inTransaction && !isPrepared(sql, b.types);
    if (guardPrepare)
        simple(kSavepoint);
    try {
        types = preparedTypes(sql, b.types);
    } catch (const Error&) {
        if (guardPrepare && PQstatus(m_conn) == CONNECTION_OK)
            PQclear(PQexec(m_conn, kUndo));
        throw;
    }
    if (guardPrepare)
        simple(kRelease);
    const std::size_t at = inTransaction ? 1 : 0;
    for (int attempt = 0;; ++attempt) {
        // A per-handle name under our prefix: no host's cursor has it.
        const QByteArray name = m_prefix + 'c' + QByteArray::number(qulonglong(++m_cursorCount));
        const QByteArray text = "DECLARE " + name + " NO SCROLL CURSOR " + (hold ? "WITH HOLD " : "") +
                                "FOR " + (m_utf8 ? sql.toUtf8() : sql.toLatin1());
        const Command declared{text, int(b.values.size()), types.data(), b.values.data(), hold};
        // Held, the cursor's rows are kept when its own transaction commits at the sync; fetched after it.
        const Command first{"FETCH FORWARD " + QByteArray::number(kFirstBatch) + " FROM " + name};
        std::vector<ResultPtr> r =
            inTransaction ? pipelined({{kSavepoint}, declared, first, {kRelease, 0, {}, {}, true}})
                          : pipelined({declared, first});
        const auto failed =
            std::find_if(r.begin(), r.end(), [](const ResultPtr& p) { return !succeeded(p->result); });
        if (failed == r.end()) {
            PGresult* batch = std::exchange(r[at + 1]->result, nullptr);
            return std::make_unique<PgServerCursor>(*this, name, hold, batch, kFirstBatch,
                                                    namesOf(batch, translated, known));
        }
        // The first failure is the one to report: those after it were skipped.
        const std::size_t i = std::size_t(failed - r.begin());
        if (inTransaction && PQtransactionStatus(m_conn) == PQTRANS_INERROR && i > 0)
            simple(kUndo);
        if (hold && i == at + 1 && succeeded(r[at]->result))
            PQclear(PQexec(m_conn, ("CLOSE " + name).constData()));
        // A held cursor that an earlier owner at our address could not close: the next name.
        if (i == at && attempt < 3 && field(r[i]->result, PG_DIAG_SQLSTATE) == QLatin1String("42P03"))
            continue;
        fail(r[i].get());
    }
}

PGresult* PgHandle::guarded(const QByteArray& statement) {
    ready();
    if (PQtransactionStatus(m_conn) != PQTRANS_INTRANS) {
        // Outside a transaction a statement of its own; in an aborted one it fails as any would.
        std::vector<ResultPtr> r = pipelined({{statement}});
        return std::exchange(r[0]->result, nullptr);
    }
    std::vector<ResultPtr> r = pipelined({{kSavepoint}, {statement}, {kRelease}});
    if (!succeeded(r[0]->result))
        fail(r[0].get());
    if (!succeeded(r[1]->result) && PQtransactionStatus(m_conn) == PQTRANS_INERROR)
        simple(kUndo);
    return std::exchange(r[1]->result, nullptr);
}

void PgHandle::closeCursor(const QByteArray& name, bool hold) {
    const QByteArray statement = "CLOSE " + name;
    switch (PQtransactionStatus(m_conn)) {
    case PQTRANS_INTRANS:
        PQclear(guarded(statement));
        break;
    case PQTRANS_IDLE:
        if (hold)
            PQclear(guarded(statement));
        break;
    case PQTRANS_INERROR:
        // An aborted transaction runs nothing: a cursor of its own goes with it, a held one later.
        if (hold)
            m_closeLater.push_back(name);
        break;
    default:
        break;
    }
}

void PgHandle::readCursorsRest() {
    for (PgServerCursor* c : std::vector<PgServerCursor*>(m_cursors))
        c->readRest();
}

void PgHandle::closeLeftCursors() {
    const auto transaction = PQtransactionStatus(m_conn);
    if (m_closeLater.empty() || (transaction != PQTRANS_IDLE && transaction != PQTRANS_INTRANS))
        return;
    const QByteArray closing = closingText(std::exchange(m_closeLater, {}));
    if (transaction == PQTRANS_IDLE) {
        PQclear(PQexec(m_conn, closing.constData()));
        return;
    }
    // Within the host's transaction, in a savepoint: whatever befalls it, the transaction goes on.
    PQclear(PQexec(m_conn, kSavepoint));
    PQclear(PQexec(m_conn, closing.constData()));
    PQclear(PQexec(m_conn, PQtransactionStatus(m_conn) == PQTRANS_INERROR ? kUndo : kRelease));
}

} // namespace db::postgres
