#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plantdb {

// Bytes of a date-time in the driver's stored form, "YYYY-MM-DD HH:MM:SS".
struct Blob {
    QByteArray bytes;
};

// Where the rows of one table go: a file's prepared insert or a server's COPY stream. Values are set by
// position (1-based); endRow writes the row and forgets its values.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void setNull(int index) = 0;
    virtual void setInteger(int index, std::int64_t v) = 0;
    virtual void setReal(int index, double v) = 0;
    virtual void setText(int index, std::string_view v) = 0;
    virtual void setDate(int index, const Blob& v) = 0;
    virtual void endRow() = 0;
};

// Opens a sink per table; tables are named as the file names them ("KORVA_PCP.LOTE_ENTRADA").
class RowSinks {
public:
    virtual ~RowSinks() = default;
    virtual std::unique_ptr<RowSink> open(const char* table, const std::vector<const char*>& columns) = 0;
};

// The typed face of a sink, as the generator writes its rows.
class Rows {
public:
    explicit Rows(std::unique_ptr<RowSink> sink) : m_sink(std::move(sink)) {}

    void bind(int index, std::nullptr_t) { m_sink->setNull(index); }
    void bind(int index, std::int64_t v) { m_sink->setInteger(index, v); }
    void bind(int index, int v) { m_sink->setInteger(index, v); }
    void bind(int index, double v) { m_sink->setReal(index, v); }
    void bind(int index, std::string_view v) { m_sink->setText(index, v); }
    void bind(int index, const char* v) { m_sink->setText(index, v); }
    void bind(int index, const std::string& v) { m_sink->setText(index, v); }
    void bind(int index, const Blob& v) { m_sink->setDate(index, v); }
    template <typename T> void bind(int index, const std::optional<T>& v) {
        if (v)
            bind(index, *v);
        else
            bind(index, nullptr);
    }
    void endRow() { m_sink->endRow(); }

    template <typename... Args> void insert(const Args&... args) {
        int i = 0;
        (bind(++i, args), ...);
        endRow();
    }

private:
    std::unique_ptr<RowSink> m_sink;
};

} // namespace plantdb
