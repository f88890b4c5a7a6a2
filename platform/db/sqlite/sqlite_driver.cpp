#include "sqlite_driver.h"

#include "../error.h"
#include "../scram.h"
#include "../session.h"
#include "../stored_date.h"
#include "date_columns.h"
#include "file_format.h"
#include "plant_file.h"
#include "sqlite_error.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <sqlite3.h>

namespace db {

namespace {

QString fromUtf8(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// A write failed because another writer came first: it committed after this connection's snapshot was
// taken, or it holds the write lock while this connection, having read already, may not wait for it.
class WriteConflict : public Error {
public:
    explicit WriteConflict(const Error& e) : Error(e) {}
};

using LookupPtr = sqlite::SqliteHandle::Lookup;

void bindText(sqlite3_stmt* st, const QString& text) {
    const QByteArray u = text.toUtf8();
    sqlite3_bind_text(st, 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* st, int i) {
    return fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
}

// A SCRAM-SHA-256 verifier, as plant-db keeps passwords; files made before keep a SHA-256 of salt and
// password, still read.
bool passwordMatches(const QString& salt, const QString& kept, const QString& password) {
    if (scram::isVerifier(kept))
        return scram::matches(password, kept);
    const QString older = QString::fromLatin1(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
    return older.compare(kept, Qt::CaseInsensitive) == 0;
}

} // namespace

void sqlite::IdleStatements::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {

// A checked-out prepared statement: back to its cache entry when the cursor goes, or finalized when the
// cache has let go of the entry meanwhile (the catalogue changed, the connection closed).
class SqliteCursor final : public Cursor {
public:
    SqliteCursor(std::shared_ptr<SqliteDriver::CachedStatement> entry, sqlite3_stmt* stmt, sqlite3* db)
        : m_entry(std::move(entry)), m_stmt(stmt), m_db(db) {}
    ~SqliteCursor() override;
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;

    bool step() override;
    // Runs the select up to its first row, which step() hands out first. SQLite prepares a statement
    // again at its first step when its tables changed since (ALTER TABLE on any connection): only then
    // are its columns the result's, so a select is described after that step, as the server's is.
    void start();
    int columnCount() const override { return sqlite3_column_count(m_stmt); }
    // Oracle's name: SQLite reports an alias as written.
    QString columnName(int i) const override {
        return oracle::columnName(m_entry->translation.statement, i, columnCount(),
                                  fromUtf8(sqlite3_column_name(m_stmt, i)));
    }
    Value column(int i) const override;
    sqlite3_stmt* statement() const { return m_stmt; }

private:
    bool stepNow();

    enum class Started { No, AtRow, AtEnd };
    std::shared_ptr<SqliteDriver::CachedStatement> m_entry;
    sqlite3_stmt* m_stmt;
    sqlite3* m_db;
    Started m_started = Started::No;
};

} // namespace

SqliteDriver::SqliteDriver(Session& session, QString path) : CachingConnection(session, std::move(path)) {}

std::shared_ptr<SqliteDriver> SqliteDriver::open(Session& session, const QString& path, const QString& user,
                                                 const QString& password) {
    if (path.trimmed().isEmpty())
        throw Error(ora::kUnknownConnectIdentifier, QStringLiteral("no SERVER NAME"));
    if (!QFileInfo::exists(path))
        throw Error(ora::kUnknownConnectIdentifier, path);
    std::shared_ptr<SqliteDriver> c(new SqliteDriver(session, path));
    c->m_handle.open(path);
    sqlite3* raw = c->m_handle.raw();
    try {
        c->executeRaw(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        c->executeRaw(QStringLiteral(
            "CREATE TEMP TABLE IF NOT EXISTS ORA_PACKAGE_STATE(NAME TEXT PRIMARY KEY, VALUE)"));
        c->checkFormat();
        c->applyCommitWait();
        createTemporaryTables(raw);
        oracle::registerFunctions(raw, c.get());
        c->refreshCatalog();
        c->checkLogin(user, password);
        c->m_user = user.trimmed().toUpper();
    } catch (...) {
        c->close();
        throw;
    }
    return c;
}

SqliteDriver::~SqliteDriver() {
    close();
}

void SqliteDriver::close() {
    if (!m_handle.isOpen())
        return;
    forgetStatements();
    sqlite3_finalize(m_nlsStatement);
    m_nlsStatement = nullptr;
    m_handle.close();
}

void SqliteDriver::fail(const QString& context) const {
    m_handle.fail(context);
}

void SqliteDriver::executeRaw(const QString& sqliteText) {
    m_handle.exec(sqliteText);
    if (sqliteText.contains(QLatin1String("ORA_TEMPORARY_TABLE"), Qt::CaseInsensitive))
        createTemporaryTables(m_handle.raw());
    if (sqliteText.trimmed().startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive) ||
        sqliteText.contains(QLatin1String("ORA_ROUTINE"), Qt::CaseInsensitive))
        refreshCatalog();
}

void SqliteDriver::refreshCatalog() {
    // Translations and routine bodies depend on the catalogue.
    forgetStatements();
    m_routines.clear();
    QSet<QString> schemas;
    QSet<QString> routineNames;
    // A damaged catalogue fails here, as the login and routine look-ups do, never reads as an empty one.
    const LookupPtr tables = m_handle.lookup(
        "SELECT name FROM sqlite_master WHERE type IN ('table','view') AND instr(name,'.') > 0 "
        "UNION ALL SELECT name FROM sqlite_temp_master WHERE type = 'table' AND instr(name,'.') > 0");
    while (tables && m_handle.step(tables.get())) {
        const QString name = columnText(tables.get(), 0).toUpper();
        schemas.insert(name.left(name.indexOf(u'.')));
    }
    const LookupPtr routines = m_handle.lookup("SELECT NAME FROM ORA_ROUTINE");
    while (routines && m_handle.step(routines.get())) {
        const QString name = columnText(routines.get(), 0).toUpper();
        routineNames.insert(name);
        schemas.insert(name.left(name.indexOf(u'.')));
    }
    m_schemas = std::move(schemas);
    m_routineNames = std::move(routineNames);
    guardDateColumns(m_handle.raw());
}

void SqliteDriver::checkFormat() {
    const LookupPtr version = m_handle.lookup("PRAGMA user_version");
    const int found = version && m_handle.step(version.get()) ? sqlite3_column_int(version.get(), 0) : 0;
    if (found >= sqlite::kFormatVersion)
        return;
    // A file with logins was made by the database builder, which stamps the format; without the stamp its
    // dates are text, and a text is never read as a date.
    const LookupPtr logins =
        m_handle.lookup("SELECT 1 FROM sqlite_master WHERE type = 'table' AND upper(name) = 'ORA_USER'");
    if (logins && m_handle.step(logins.get()))
        throw Error(ora::kOlderFileFormat, {},
                    {m_path, QString::number(found), QString::number(sqlite::kFormatVersion)});
}

void SqliteDriver::applyCommitWait() {
    // The plant's choice of how a commit reaches the disk, as Oracle's COMMIT_WAIT: WAIT (the default)
    // makes the log durable at every commit; NOWAIT leaves the writing to the operating system, so a
    // program that dies loses nothing it committed but a power cut may lose the last commits.
    bool wait = true;
    if (const LookupPtr parameter =
            m_handle.lookup("SELECT upper(VALUE) FROM ORA_PARAMETER WHERE upper(NAME) = 'COMMIT_WAIT'")) {
        if (m_handle.step(parameter.get()))
            wait = columnText(parameter.get(), 0) != QLatin1String("NOWAIT");
    }
    executeRaw(wait ? QStringLiteral("PRAGMA synchronous = FULL")
                    : QStringLiteral("PRAGMA synchronous = NORMAL"));
}

void SqliteDriver::checkLogin(const QString& user, const QString& password) {
    const LookupPtr lookup =
        m_handle.lookup("SELECT SALT, PASSWORD_HASH FROM ORA_USER WHERE upper(NAME) = upper(?1)");
    if (!lookup)
        return; // a database without logins lets anyone in, as a file would
    const LookupPtr count = m_handle.lookup("SELECT count(*) FROM ORA_USER");
    if (!count || !m_handle.step(count.get()) || sqlite3_column_int(count.get(), 0) == 0)
        return;
    bindText(lookup.get(), user);
    bool ok = false;
    if (m_handle.step(lookup.get()))
        ok = passwordMatches(columnText(lookup.get(), 0), columnText(lookup.get(), 1), password);
    if (!ok)
        throw Error(ora::kLogonDenied);
}

oracle::Translation SqliteDriver::translate(const QString& oracleText) {
    const oracle::Catalog catalog{[this](const QString& s) { return m_schemas.contains(s); },
                                  [this](const QString& r) { return m_routineNames.contains(r); }};
    return oracle::translate(oracleText, catalog);
}

sqlite3_stmt* SqliteDriver::prepareRaw(const QString& sqlite) {
    return m_handle.prepare(sqlite);
}

SqliteCursor::~SqliteCursor() {
    if (m_entry->cached) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_entry->engine.idle.emplace_back(m_stmt);
    } else {
        sqlite3_finalize(m_stmt);
    }
}

void SqliteDriver::bind(sqlite3_stmt* stmt, const oracle::Statement& st, const Lookup& lookup) {
    for (int i = 0; i < st.params.size(); ++i) {
        const Value v = lookup(st.params.at(i));
        int rc = SQLITE_OK;
        switch (v.type()) {
        case Value::Type::Null:
            rc = sqlite3_bind_null(stmt, i + 1);
            break;
        case Value::Type::Integer:
            rc = sqlite3_bind_int64(stmt, i + 1, v.asInteger());
            break;
        case Value::Type::Float:
            if (!fitsOracleNumber(v.asFloat()))
                throw Error(ora::kNumericOverflow);
            rc = sqlite3_bind_double(stmt, i + 1, v.asFloat());
            break;
        case Value::Type::Text: {
            // Oracle stores no empty text: '' is NULL.
            const QString t = v.asText();
            if (t.isEmpty()) {
                rc = sqlite3_bind_null(stmt, i + 1);
            } else {
                const QByteArray u = t.toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            }
            break;
        }
        case Value::Type::DateTime: {
            const QByteArray stored = storeddate::encode(storeddate::secondsOfDays(v.asDateTime()));
            rc = sqlite3_bind_blob(stmt, i + 1, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            fail({});
    }
}

namespace {
std::function<Value(const QString&)> paramLookup(const ParamList& params) {
    return [&params](const QString& name) { return boundValue(params, name); };
}
} // namespace

CursorPtr SqliteDriver::prepareSelect(const QString& oracleText, const ParamList& params) {
    if (!m_handle.isOpen())
        throw Error(ora::kNotConnected);
    EntryPtr entry = statement(oracleText);
    if (entry->translation.kind != oracle::Translation::Kind::Select)
        throw Error(ora::kNoRowsToFetch, QStringLiteral("the statement returns no rows"));
    const oracle::Statement& st = entry->translation.statement;
    auto cursor = cursorOf(std::move(entry), st, paramLookup(params));
    static_cast<SqliteCursor&>(*cursor).start();
    return cursor;
}

// One of the entry's idle statements, or a new one, bound and ready to step.
CursorPtr SqliteDriver::cursorOf(EntryPtr entry, const oracle::Statement& st, const Lookup& lookup) {
    sqlite3_stmt* stmt = nullptr;
    if (auto& idle = entry->engine.idle; !idle.empty()) {
        stmt = idle.back().release();
        idle.pop_back();
    } else {
        stmt = prepareRaw(st.sql);
    }
    auto cursor = std::make_unique<SqliteCursor>(std::move(entry), stmt, m_handle.raw());
    bind(stmt, st, lookup);
    return cursor;
}

void SqliteCursor::start() {
    m_started = stepNow() ? Started::AtRow : Started::AtEnd;
}

bool SqliteCursor::step() {
    if (m_started != Started::No) {
        const bool row = m_started == Started::AtRow;
        m_started = Started::No;
        return row;
    }
    return stepNow();
}

bool SqliteCursor::stepNow() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString msg = fromUtf8(sqlite3_errmsg(m_db));
    const int code = sqlite3_errcode(m_db);
    sqlite3_reset(m_stmt);
    if (code == SQLITE_BUSY)
        throw WriteConflict(sqliteError(code, msg));
    throw sqliteError(code, msg);
}

Value SqliteCursor::column(int i) const {
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return Value::integer(sqlite3_column_int64(m_stmt, i));
    case SQLITE_FLOAT: {
        // The file may hold what Oracle could not (1E308, an infinity from a sum): never shown as a number.
        const double d = sqlite3_column_double(m_stmt, i);
        if (!fitsOracleNumber(d))
            throw Error(ora::kNumericOverflow);
        return Value::floating(d);
    }
    case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        return Value::text(QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, i)));
    }
    case SQLITE_BLOB: {
        const QByteArrayView bytes(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)),
                                   sqlite3_column_bytes(m_stmt, i));
        if (const auto seconds = storeddate::decode(bytes))
            return Value::dateTime(storeddate::daysOfSeconds(*seconds));
        return Value::text(QString::fromLatin1(bytes.data(), bytes.size()));
    }
    default:
        return {};
    }
}

CursorPtr SqliteDriver::prepareStatement(const oracle::Statement& st, const Lookup& lookup) {
    // Statements of blocks and routine bodies come from cached translations; prepare them through a
    // cache keyed by their SQLite text so repeated calls cost no prepare either.
    EntryPtr entry = engineStatement(QStringLiteral("\x01") + st.sql, [&st] {
        oracle::Translation tr;
        tr.kind = oracle::Translation::Kind::Other;
        tr.statement = st;
        return tr;
    });
    return cursorOf(std::move(entry), st, lookup);
}

int SqliteDriver::runStatement(const oracle::Statement& st, const Lookup& lookup) {
    if (st.sql.trimmed().isEmpty())
        return 0;
    auto cursor = prepareStatement(st, lookup);
    while (cursor->step()) {
    }
    return sqlite3_changes(m_handle.raw());
}

std::vector<Value> SqliteDriver::evaluateArguments(const oracle::Statement& st, const Lookup& lookup) {
    std::vector<Value> out;
    if (st.sql.trimmed().isEmpty())
        return out;
    auto cursor = prepareStatement(st, lookup);
    if (cursor->step()) {
        for (int i = 0; i < cursor->columnCount(); ++i)
            out.push_back(cursor->column(i));
    }
    return out;
}

const SqliteDriver::Routine* SqliteDriver::findRoutine(const QString& name) {
    const QString key = name.toUpper();
    auto it = m_routines.find(key);
    if (it != m_routines.end())
        return &*it;
    const LookupPtr st = m_handle.lookup("SELECT KIND, PARAMS, BODY FROM ORA_ROUTINE WHERE upper(NAME) = ?1");
    if (!st)
        return nullptr;
    bindText(st.get(), key);
    if (!m_handle.step(st.get()))
        return nullptr;
    Routine r;
    r.kind = columnText(st.get(), 0).toUpper();
    for (const QString& p : columnText(st.get(), 1).split(u',', Qt::SkipEmptyParts))
        r.params << p.trimmed().toUpper();
    r.body = columnText(st.get(), 2);
    return &*m_routines.insert(key, r);
}

const SqliteDriver::Routine& SqliteDriver::routine(const QString& name) {
    if (const Routine* r = findRoutine(name))
        return *r;
    throw Error(ora::kNotDeclared, {}, {name.toUpper()});
}

// A routine that a SQL statement names and the database lacks is an unknown identifier to Oracle's SQL
// engine, not a PL/SQL error: the server driver says the same.
const SqliteDriver::Routine& SqliteDriver::routineInSql(const QString& name) {
    if (const Routine* r = findRoutine(name))
        return *r;
    QStringList quoted;
    for (const QString& part : name.toUpper().split(u'.'))
        quoted << u'"' + part + u'"';
    throw Error(ora::kInvalidIdentifierNamed, {}, {quoted.join(u'.')});
}

namespace {
std::function<Value(const QString&)> argumentLookup(const QStringList& names, const std::vector<Value>& args,
                                                    const QString& routine) {
    return [&names, &args, routine](const QString& name) {
        const int i = int(names.indexOf(name.toUpper()));
        if (i < 0 || std::size_t(i) >= args.size())
            throw Error(ora::kNotDeclaredIn, {}, {name, routine});
        return args[std::size_t(i)];
    };
}

struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) {
        if (++depth > 32) {
            --depth;
            throw Error(ora::kRecursionTooDeep);
        }
    }
    ~DepthGuard() { --depth; }
};
} // namespace

void SqliteDriver::callProcedure(const QString& name, const std::vector<Value>& args) {
    const Routine r = routine(name);
    if (r.kind != QLatin1String("PROCEDURE"))
        throw Error(ora::kNotAProcedure, {}, {name});
    if (std::size_t(r.params.size()) != args.size())
        throw Error(ora::kWrongArguments, {}, {name});
    DepthGuard guard(m_callDepth);
    const oracle::Translation tr = translation(QStringLiteral("BEGIN ") + r.body + QStringLiteral("\nEND;"));
    runBlock(tr.steps, argumentLookup(r.params, args, name));
}

Value SqliteDriver::callFunction(const QString& routineName, const std::vector<Value>& args) {
    if (!m_handle.isOpen())
        throw Error(ora::kNotConnected);
    const Routine r = routineInSql(routineName);
    if (r.kind != QLatin1String("FUNCTION"))
        throw Error(ora::kNotAFunction, {}, {routineName});
    if (std::size_t(r.params.size()) != args.size())
        throw Error(ora::kWrongArguments, {}, {routineName});
    DepthGuard guard(m_callDepth);
    const oracle::Translation tr = translation(r.body);
    if (tr.kind != oracle::Translation::Kind::Select)
        throw Error(ora::kInvalidState, {}, {routineName});
    const std::vector<Value> row =
        evaluateArguments(tr.statement, argumentLookup(r.params, args, routineName));
    return row.empty() ? Value() : row.front();
}

void SqliteDriver::runBlock(const std::vector<oracle::BlockStep>& steps, const Lookup& lookup) {
    for (const oracle::BlockStep& s : steps) {
        if (s.kind == oracle::BlockStep::Kind::Call)
            callProcedure(s.routine, evaluateArguments(s.statement, lookup));
        else
            runStatement(s.statement, lookup);
    }
}

void SqliteDriver::setRole(const QString& role, const QString& password) {
    bool exists = false, ok = false;
    if (const LookupPtr st =
            m_handle.lookup("SELECT SALT, PASSWORD_HASH FROM ORA_ROLE WHERE upper(NAME) = upper(?1)")) {
        bindText(st.get(), role);
        if (m_handle.step(st.get())) {
            exists = true;
            ok = passwordMatches(columnText(st.get(), 0), columnText(st.get(), 1), password);
        }
    }
    if (!exists)
        throw Error(ora::kRoleDoesNotExist, {}, {role.toUpper()});
    if (!ok)
        throw Error(ora::kRolePasswordInvalid, {}, {role.toUpper()});
    m_roles.insert(role.toUpper());
}

void SqliteDriver::checkOpen() const {
    if (!m_handle.isOpen())
        throw Error(ora::kNotConnected);
}

int SqliteDriver::runStatement(const oracle::Statement& st, const ParamList& params) {
    return runStatement(st, paramLookup(params));
}

void SqliteDriver::runBlock(const oracle::Translation& block, const ParamList& params) {
    const auto lookup = paramLookup(params);
    // A block that read before it wrote fails at once when another writer committed in between or
    // holds the write lock just then, which Oracle never does: when the block is the whole transaction
    // it runs again holding the write lock from its start, waited for as long as any writer waits.
    const bool wholeTransaction = sqlite3_get_autocommit(m_handle.raw()) != 0;
    QElapsedTimer waited;
    waited.start();
    try {
        runBlockAtomically(block.steps, lookup);
    } catch (const WriteConflict&) {
        if (!wholeTransaction || waited.elapsed() >= kWriterWaitMs)
            throw;
        runBlockWithWriteLock(block.steps, lookup, kWriterWaitMs - int(waited.elapsed()));
    }
}

void SqliteDriver::runBlockAtomically(const std::vector<oracle::BlockStep>& steps, const Lookup& lookup) {
    // A block is atomic, as Oracle rolls back an anonymous block that fails.
    executeRaw(QStringLiteral("SAVEPOINT ora_block"));
    try {
        runBlock(steps, lookup);
    } catch (...) {
        try {
            executeRaw(QStringLiteral("ROLLBACK TO ora_block"));
            executeRaw(QStringLiteral("RELEASE ora_block"));
        } catch (...) {
        }
        throw;
    }
    executeRaw(QStringLiteral("RELEASE ora_block"));
}

void SqliteDriver::runBlockWithWriteLock(const std::vector<oracle::BlockStep>& steps, const Lookup& lookup,
                                         int waitMs) {
    sqlite3_busy_timeout(m_handle.raw(), waitMs);
    try {
        executeRaw(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (...) {
        sqlite3_busy_timeout(m_handle.raw(), kWriterWaitMs);
        throw;
    }
    sqlite3_busy_timeout(m_handle.raw(), kWriterWaitMs);
    try {
        runBlockAtomically(steps, lookup);
        executeRaw(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            executeRaw(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}

sqlite3* sqliteHandle(Connection& connection) {
    auto* file = dynamic_cast<SqliteDriver*>(&connection);
    if (!file)
        throw Error(QStringLiteral("%1 is no database file").arg(connection.path()));
    return file->raw();
}

QDateTime SqliteDriver::now() const {
    return m_fixedSysdate.value_or(QDateTime::currentDateTime());
}

QString SqliteDriver::nlsDateFormat() const {
    // Asked for every date written as text: keep the statement prepared.
    if (!m_nlsStatement &&
        sqlite3_prepare_v3(m_handle.raw(),
                           "SELECT VALUE FROM ORA_PACKAGE_STATE WHERE NAME = 'NLS_DATE_FORMAT'", -1,
                           SQLITE_PREPARE_PERSISTENT, &m_nlsStatement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_nlsStatement);
        m_nlsStatement = nullptr;
        return QStringLiteral("DD/MM/RR");
    }
    QString f;
    if (sqlite3_step(m_nlsStatement) == SQLITE_ROW)
        f = fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_nlsStatement, 0)));
    sqlite3_reset(m_nlsStatement);
    return f.isEmpty() ? QStringLiteral("DD/MM/RR") : f;
}

} // namespace db
