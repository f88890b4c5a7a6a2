#include "pg_copy.h"

#include "db/copy_text.h"
#include "db/stored_date.h"
#include "sqlite_file.h"

#include <charconv>
#include <cmath>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <vector>

namespace plantdb::pg {

namespace {

constexpr std::size_t kBufferBytes = 4 << 20;

QString serverError(pg_conn* conn, const PGresult* r) {
    const char* m = r ? PQresultErrorMessage(r) : nullptr;
    return QString::fromUtf8(m && *m ? m : PQerrorMessage(conn)).trimmed();
}

} // namespace

class CopySink final : public RowSink {
public:
    CopySink(CopySinks& owner, CopySinks::Buffer& buffer)
        : m_owner(owner), m_buffer(buffer), m_fields(buffer.columns.size()), m_set(buffer.columns.size()) {}

    void setNull(int index) override { slot(index) = "\\N"; }
    void setInteger(int index, std::int64_t v) override {
        std::string& f = value(index, false);
        char buf[24];
        f.assign(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    void setReal(int index, double v) override {
        std::string& f = value(index, false);
        // the shortest text that reads back as the same double, as the file's REAL prints
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        if (r.ec != std::errc() || !std::isfinite(v))
            fail(index, QStringLiteral("holds no finite number"));
        f.assign(buf, r.ptr);
    }
    void setText(int index, std::string_view v) override {
        std::string& f = value(index, false);
        f.clear();
        db::copytext::append(f, v);
    }
    void setDate(int index, const Blob& v) override {
        std::string& f = value(index, true);
        if (!db::storeddate::decode(QByteArrayView(v.bytes)))
            fail(index, QStringLiteral("holds no date"));
        f.assign(v.bytes.constData(), std::size_t(v.bytes.size()));
    }
    void endRow() override {
        std::string& out = m_buffer.data;
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (i)
                out += '\t';
            out += m_set[i] ? m_fields[i] : std::string_view("\\N");
            m_set[i] = false;
        }
        out += '\n';
        if (out.size() >= kBufferBytes)
            m_owner.send(m_buffer);
    }

private:
    std::string& slot(int index) {
        if (index < 1 || std::size_t(index) > m_fields.size())
            throw BuildError(QStringLiteral("%1: no column %2").arg(m_buffer.table).arg(index));
        m_set[std::size_t(index - 1)] = true;
        return m_fields[std::size_t(index - 1)];
    }
    std::string& value(int index, bool date) {
        std::string& f = slot(index);
        if (m_buffer.columns[std::size_t(index - 1)]->date != date)
            fail(index, date ? QStringLiteral("is no date column") : QStringLiteral("takes dates only"));
        return f;
    }
    [[noreturn]] void fail(int index, const QString& what) const {
        throw BuildError(QStringLiteral("%1.%2 %3")
                             .arg(m_buffer.table, m_buffer.columns[std::size_t(index - 1)]->name, what));
    }

    CopySinks& m_owner;
    CopySinks::Buffer& m_buffer;
    std::vector<std::string> m_fields;
    std::vector<bool> m_set;
};

CopySinks::CopySinks(pg_conn* connection, const Schema& schema) : m_conn(connection), m_schema(schema) {}

CopySinks::~CopySinks() = default;

std::unique_ptr<RowSink> CopySinks::open(const char* table, const std::vector<const char*>& columns) {
    const Table* t = m_schema.table(QString::fromUtf8(table));
    if (!t)
        throw BuildError(QStringLiteral("No table %1").arg(QString::fromUtf8(table)));
    std::string key = table;
    auto buffer = std::make_unique<Buffer>();
    buffer->table = t->qualified();
    QStringList names;
    for (const char* c : columns) {
        const Column* col = t->column(QString::fromUtf8(c).toLower());
        if (!col)
            throw BuildError(QStringLiteral("No column %1 in %2").arg(QString::fromUtf8(c), t->qualified()));
        buffer->columns.push_back(col);
        names << col->name;
        key += ',';
        key += c;
    }
    buffer->copySql =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(t->qualified(), names.join(u',')).toStdString();
    auto it = m_buffers.find(key);
    if (it == m_buffers.end())
        it = m_buffers.emplace(key, std::move(buffer)).first;
    return std::make_unique<CopySink>(*this, *it->second);
}

void CopySinks::send(Buffer& b) {
    if (b.data.empty())
        return;
    std::unique_ptr<PGresult, void (*)(PGresult*)> start(PQexec(m_conn, b.copySql.c_str()), &PQclear);
    if (PQresultStatus(start.get()) != PGRES_COPY_IN)
        throw BuildError(QStringLiteral("%1: %2").arg(b.table, serverError(m_conn, start.get())));
    bool sent = PQputCopyData(m_conn, b.data.data(), int(b.data.size())) == 1;
    sent = PQputCopyEnd(m_conn, sent ? nullptr : "the rows could not be sent") == 1 && sent;
    QString error;
    while (PGresult* r = PQgetResult(m_conn)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK && error.isEmpty())
            error = serverError(m_conn, r);
        PQclear(r);
    }
    if (!sent && error.isEmpty())
        error = serverError(m_conn, nullptr);
    if (!error.isEmpty())
        throw BuildError(QStringLiteral("%1: %2").arg(b.table, error));
    b.data.clear();
}

void CopySinks::flush() {
    for (auto& [key, buffer] : m_buffers)
        send(*buffer);
}

std::int64_t copyTables(SqliteFile& file, CopySinks& sinks, const Schema& schema) {
    std::int64_t rows = 0;
    for (const Table& t : schema.tables) {
        std::vector<QByteArray> names;
        for (const Column& c : t.columns)
            names.push_back(c.name.toUtf8());
        std::vector<const char*> columns;
        for (const QByteArray& n : names)
            columns.push_back(n.constData());
        const std::unique_ptr<RowSink> sink = sinks.open(t.fileName.toUtf8().constData(), columns);
        QString select = QStringLiteral("SELECT ");
        for (std::size_t i = 0; i < t.columns.size(); ++i)
            select += (i ? QStringLiteral(", ") : QString()) + t.columns[i].name;
        select += QStringLiteral(" FROM \"%1\" ORDER BY rowid").arg(t.fileName);
        Statement st = file.prepare(select.toStdString());
        sqlite3_stmt* raw = st.raw();
        while (st.step()) {
            for (int i = 0; i < int(t.columns.size()); ++i) {
                switch (sqlite3_column_type(raw, i)) {
                case SQLITE_NULL:
                    sink->setNull(i + 1);
                    break;
                case SQLITE_INTEGER:
                    sink->setInteger(i + 1, sqlite3_column_int64(raw, i));
                    break;
                case SQLITE_FLOAT:
                    sink->setReal(i + 1, sqlite3_column_double(raw, i));
                    break;
                case SQLITE_BLOB: {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(raw, i));
                    sink->setDate(i + 1, Blob{QByteArray(bytes, sqlite3_column_bytes(raw, i))});
                    break;
                }
                default:
                    sink->setText(i + 1,
                                  std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(raw, i)),
                                                   std::size_t(sqlite3_column_bytes(raw, i))));
                }
            }
            sink->endRow();
            ++rows;
        }
    }
    return rows;
}

} // namespace plantdb::pg
