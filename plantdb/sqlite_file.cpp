#include "sqlite_file.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace plantdb {

namespace {

void closeDb(sqlite3* db) {
    sqlite3_close_v2(db);
}

void keepDb(sqlite3*) {}

std::string insertSql(const char* table, const std::vector<const char*>& columns) {
    std::string cols, marks;
    int i = 0;
    for (const char* c : columns) {
        if (i++) {
            cols += ", ";
            marks += ", ";
        }
        cols += c;
        marks += "?" + std::to_string(i);
    }
    return std::string("INSERT INTO \"") + table + "\" (" + cols + ") VALUES (" + marks + ")";
}

class InsertSink final : public RowSink {
public:
    explicit InsertSink(Statement st) : m_st(std::move(st)) {}
    void setNull(int index) override { m_st.bind(index, nullptr); }
    void setInteger(int index, std::int64_t v) override { m_st.bind(index, v); }
    void setReal(int index, double v) override { m_st.bind(index, v); }
    void setText(int index, std::string_view v) override { m_st.bind(index, v); }
    void setDate(int index, const Blob& v) override { m_st.bind(index, v); }
    void endRow() override {
        m_st.step();
        m_st.reset();
    }

private:
    Statement m_st;
};

class InsertSinks final : public RowSinks {
public:
    explicit InsertSinks(SqliteFile& file) : m_file(file) {}
    std::unique_ptr<RowSink> open(const char* table, const std::vector<const char*>& columns) override {
        return std::make_unique<InsertSink>(m_file.prepare(insertSql(table, columns)));
    }

private:
    SqliteFile& m_file;
};

QString lastError(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

} // namespace

void Statement::finalize(sqlite3_stmt* stmt) {
    sqlite3_finalize(stmt);
}

void Statement::fail() const {
    throw BuildError(
        QStringLiteral("%1 [%2]").arg(lastError(m_db), QString::fromUtf8(sqlite3_sql(m_stmt.get()))));
}

void Statement::bind(int index, std::nullptr_t) {
    if (sqlite3_bind_null(m_stmt.get(), index) != SQLITE_OK)
        fail();
}

void Statement::bind(int index, std::int64_t v) {
    if (sqlite3_bind_int64(m_stmt.get(), index, v) != SQLITE_OK)
        fail();
}

void Statement::bind(int index, double v) {
    if (sqlite3_bind_double(m_stmt.get(), index, v) != SQLITE_OK)
        fail();
}

void Statement::bind(int index, std::string_view v) {
    if (sqlite3_bind_text(m_stmt.get(), index, v.data(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail();
}

void Statement::bind(int index, const QString& v) {
    bind(index, std::string_view(v.toStdString()));
}

void Statement::bind(int index, const Blob& v) {
    if (sqlite3_bind_blob(m_stmt.get(), index, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail();
}

bool Statement::step() {
    const int rc = sqlite3_step(m_stmt.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail();
    return false;
}

void Statement::reset() {
    sqlite3_reset(m_stmt.get());
    sqlite3_clear_bindings(m_stmt.get());
}

std::int64_t Statement::columnInteger(int index) const {
    return sqlite3_column_int64(m_stmt.get(), index);
}

QString Statement::columnText(int index) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt.get(), index)));
}

SqliteFile::SqliteFile(sqlite3* db, bool owned) : m_db(db, owned ? &closeDb : &keepDb) {}

SqliteFile SqliteFile::create(const QString& path) {
    if (QFileInfo::exists(path))
        throw BuildError(QStringLiteral("%1 already exists").arg(path));
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteFile file(raw, true);
    if (rc != SQLITE_OK)
        throw BuildError(QStringLiteral("Cannot create %1: %2").arg(path, raw ? lastError(raw) : QString()));
    // Before the first row: the file keeps the login hashes, and its log and index files beside it take
    // its rights.
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw BuildError(QStringLiteral("Cannot make %1 readable by its owner only").arg(path));
    return file;
}

SqliteFile SqliteFile::memory() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteFile file(raw, true);
    if (rc != SQLITE_OK)
        throw BuildError(QStringLiteral("Cannot open a database in memory"));
    return file;
}

SqliteFile SqliteFile::adopt(sqlite3* db) {
    if (!db)
        throw BuildError(QStringLiteral("The connection is not open"));
    return SqliteFile(db, false);
}

void SqliteFile::exec(const QString& sql) {
    char* err = nullptr;
    if (sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "unknown error");
        sqlite3_free(err);
        throw BuildError(msg);
    }
}

std::unique_ptr<RowSinks> SqliteFile::sinks() {
    return std::make_unique<InsertSinks>(*this);
}

Statement SqliteFile::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(handle(), sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw BuildError(QStringLiteral("%1 [%2]").arg(lastError(handle()),
                                                       QString::fromUtf8(sql.data(), qsizetype(sql.size()))));
    }
    return Statement(handle(), stmt);
}

} // namespace plantdb
