#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken invariant is a finding: say which and stop, so that libFuzzer keeps the input (and a replay
// of the corpus fails).
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// The fuzzer's bytes read as the parameters of one run. Running out of bytes gives zeros and empty text,
// so that every input is a run.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // Small numbers (-16..223) take one byte; a first byte of 0xF0 or more reads the next eight as any
    // 64-bit number, so the ends of the range stay reachable.
    std::int64_t integer() {
        const std::uint8_t first = byte();
        if (first < 0xF0)
            return std::int64_t(first) - 16;
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | byte();
        return static_cast<std::int64_t>(v);
    }

    QByteArray bytes(std::size_t n) {
        const std::size_t take = n < m_size - m_pos ? n : m_size - m_pos;
        const QByteArray out(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(take));
        m_pos += take;
        return out;
    }

    // The bytes up to the next `separator` (which is consumed) or to the end.
    QByteArray until(char separator) {
        std::size_t end = m_pos;
        while (end < m_size && m_data[end] != std::uint8_t(separator))
            ++end;
        const QByteArray out = bytes(end - m_pos);
        if (!atEnd())
            ++m_pos;
        return out;
    }

    QByteArray rest() { return bytes(m_size - m_pos); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
