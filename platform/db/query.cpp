#include "query.h"

#include "connection.h"
#include "database.h"
#include "error.h"
#include "oracle/translator.h"

namespace db {

namespace {
// The engine keeps one snapshot per connection while any of its statements is unfinished, and every
// statement started meanwhile reads that snapshot. A result this small is read to its end when the query
// opens, so that a screen showing it does not keep later statements from seeing newer data.
constexpr std::size_t kReadAhead = 100;
} // namespace

Query::Query(QObject* parent, Session* session)
    : QObject(parent), m_session(session ? session : &Session::defaultSession()) {}

Query::~Query() {
    // No signals from a dying object.
    blockSignals(true);
    m_stmt.reset();
    if (m_database)
        m_database->unregisterQuery(this);
}

void Query::setDatabaseName(const QString& alias) {
    close();
    m_alias = alias;
}

Database& Query::database() const {
    if (m_alias.isEmpty())
        throw Error(QStringLiteral("The query has no database name"));
    return m_session->database(m_alias);
}

void Query::setSql(const QStringList& lines) {
    close();
    m_sql = lines;
    m_sqlText.clear();
    for (const QString& l : m_sql) {
        m_sqlText += l;
        m_sqlText += u'\n';
    }
    m_params.reset(oracle::parameterNames(m_sqlText));
}

void Query::setSqlText(const QString& text) {
    setSql(QStringList{text});
}

void Query::addSql(const QString& line) {
    QStringList l = m_sql;
    l << line;
    setSql(l);
}

void Query::clearSql() {
    setSql({});
}

void Query::setText(const QString& name, const QString& v) {
    Param& p = m_params.byName(name);
    p.value = Value::text(v);
    p.bound = true;
}
void Query::setFloat(const QString& name, double v) {
    Param& p = m_params.byName(name);
    p.value = Value::floating(v);
    p.bound = true;
}
void Query::setInteger(const QString& name, std::int64_t v) {
    Param& p = m_params.byName(name);
    p.value = Value::integer(v);
    p.bound = true;
}
void Query::setDateTime(const QString& name, double days) {
    Param& p = m_params.byName(name);
    p.value = Value::dateTime(days);
    p.bound = true;
}
void Query::setNull(const QString& name) {
    Param& p = m_params.byName(name);
    p.value = Value();
    p.bound = true;
}

void Query::open() {
    if (m_active)
        return;
    Database& db = database();
    auto connection = db.connection();
    auto stmt = connection->prepareSelect(sqlText(), m_params);
    start(db, std::move(connection), std::move(stmt));
}

void Query::start(Database& db, std::shared_ptr<Connection> connection, CursorPtr stmt) {
    QStringList names;
    const int n = stmt->columnCount();
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names << stmt->columnName(i);
    m_connection = std::move(connection);
    m_stmt = std::move(stmt);
    m_fieldNames = names;
    m_rows.clear();
    m_exhausted = false;
    m_editing = false;
    m_database = &db;
    db.registerQuery(this);
    try {
        fetchOne();
    } catch (...) {
        m_stmt.reset();
        m_connection.reset();
        m_exhausted = true;
        db.unregisterQuery(this);
        throw;
    }
    readAhead();
    m_active = true;
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    emit afterOpen();
}

void Query::execSql() {
    close();
    auto connection = database().connection();
    m_rowsAffected = connection->execute(sqlText(), m_params);
}

void Query::close() {
    if (!m_active)
        return;
    m_stmt.reset();
    m_connection.reset();
    m_rows.clear();
    m_ahead.clear();
    m_aheadError.reset();
    m_fieldNames.clear();
    m_current = -1;
    m_active = false;
    m_exhausted = true;
    m_eof = m_bof = true;
    m_editing = false;
    if (m_database)
        m_database->unregisterQuery(this);
    emit afterClose();
}

void Query::readAhead() {
    while (m_stmt && m_ahead.size() < kReadAhead) {
        try {
            if (!m_stmt->step()) {
                m_stmt.reset();
                break;
            }
        } catch (const Error& e) {
            // Kept for the fetch that reaches it: the rows before it come first, as they would unread.
            m_aheadError = e;
            m_stmt.reset();
            break;
        }
        std::vector<Value> row;
        row.reserve(std::size_t(m_fieldNames.size()));
        for (int i = 0; i < int(m_fieldNames.size()); ++i)
            row.push_back(m_stmt->column(i));
        m_ahead.push_back(std::move(row));
    }
    if (!m_stmt && m_ahead.empty() && !m_aheadError)
        m_exhausted = true;
}

bool Query::fetchOne() {
    if (m_exhausted)
        return false;
    if (!m_ahead.empty()) {
        m_rows.push_back(std::move(m_ahead.front()));
        m_ahead.pop_front();
        if (m_ahead.empty() && !m_stmt && !m_aheadError)
            m_exhausted = true;
        return true;
    }
    if (m_aheadError) {
        m_exhausted = true;
        const Error failure = *m_aheadError;
        m_aheadError.reset();
        throw failure;
    }
    if (!m_stmt) {
        m_exhausted = true;
        return false;
    }
    bool stepped = false;
    try {
        stepped = m_stmt->step();
    } catch (...) {
        // The engine has reset the statement: stepping it again would start the result over and repeat
        // the rows already fetched. The result ends at the failure.
        m_exhausted = true;
        m_stmt.reset();
        throw;
    }
    if (!stepped) {
        m_exhausted = true;
        m_stmt.reset(); // the statement goes back to the cache at once
        return false;
    }
    std::vector<Value> row;
    const int n = int(m_fieldNames.size());
    row.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        row.push_back(m_stmt->column(i));
    m_rows.push_back(std::move(row));
    return true;
}

int Query::fetchMore(int count) {
    int got = 0;
    while (got < count && fetchOne())
        ++got;
    return got;
}

void Query::setCurrent(int row) {
    if (m_editing)
        cancel();
    if (row != m_current) {
        m_current = row;
        emit rowChanged(row);
    }
}

void Query::first() {
    if (!m_active)
        return;
    setCurrent(m_rows.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.empty();
}

void Query::next() {
    if (!m_active)
        return;
    if (m_current + 1 < int(m_rows.size()) || fetchOne()) {
        setCurrent(m_current + 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_eof = true;
    }
}

void Query::prior() {
    if (!m_active)
        return;
    if (m_current > 0) {
        setCurrent(m_current - 1);
        m_eof = false;
        m_bof = false;
    } else {
        m_bof = true;
    }
}

void Query::last() {
    if (!m_active)
        return;
    while (fetchOne()) {
    }
    setCurrent(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.empty();
}

void Query::moveTo(int row) {
    if (!m_active || row < 0)
        return;
    while (row >= int(m_rows.size()) && fetchOne()) {
    }
    if (row < int(m_rows.size())) {
        setCurrent(row);
        m_bof = row == 0;
        m_eof = false;
    }
}

bool Query::isEmpty() const {
    return !m_active || m_rows.empty();
}

int Query::recordCount() {
    if (!m_active)
        return 0;
    while (fetchOne()) {
    }
    return int(m_rows.size());
}

int Query::fieldIndex(const QString& name) const {
    // The case-blind comparison folds one character for one: names of other lengths never match.
    for (int i = 0; i < m_fieldNames.size(); ++i) {
        const QString& field = m_fieldNames.at(i);
        if (field.size() == name.size() && field.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const Value& Query::field(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(name));
    return field(i);
}

const Value& Query::field(int index) const {
    static const Value null;
    if (index < 0 || index >= fieldCount())
        throw Error(QStringLiteral("Field index out of range: %1").arg(index));
    if (m_editing)
        return m_editBuffer.at(std::size_t(index));
    if (m_current < 0 || m_current >= int(m_rows.size()))
        return null; // an empty result reads as nulls, like fields of an empty dataset
    return m_rows[std::size_t(m_current)][std::size_t(index)];
}

const Value& Query::value(int row, int column) const {
    static const Value null;
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= fieldCount())
        return null;
    if (m_editing && row == m_current)
        return m_editBuffer.at(std::size_t(column));
    return m_rows[std::size_t(row)][std::size_t(column)];
}

void Query::edit() {
    if (!m_active || m_current < 0)
        throw Error(QStringLiteral("Cannot modify a closed or empty dataset"));
    if (!m_cachedUpdates)
        throw Error(QStringLiteral("Cannot modify a read-only dataset"));
    if (m_editing)
        return;
    m_editBuffer = m_rows[std::size_t(m_current)];
    m_editing = true;
}

void Query::setField(const QString& name, const Value& v) {
    if (!m_editing)
        throw Error(QStringLiteral("Dataset not in edit or insert mode"));
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(name));
    m_editBuffer[std::size_t(i)] = v;
}

void Query::post() {
    if (!m_editing)
        return;
    m_rows[std::size_t(m_current)] = m_editBuffer;
    m_editing = false;
    m_editBuffer.clear();
    emit rowEdited(m_current);
}

void Query::cancel() {
    m_editing = false;
    m_editBuffer.clear();
}

} // namespace db
