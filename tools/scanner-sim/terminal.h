#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace scannersim {

// Owns a file descriptor.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : m_fd(other.release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release();
    void reset();

private:
    int m_fd = -1;
};

// The master side of a pseudo-terminal whose other side is in raw mode, so that carriage returns and
// NUL bytes pass unchanged.
class PseudoTerminal {
public:
    // Throws std::runtime_error. With holdSlave, the terminal keeps its other side open itself, so that
    // what is written waits there until a reader opens it.
    explicit PseudoTerminal(bool holdSlave);

    const std::string& slavePath() const { return m_slavePath; }
    int fd() const { return m_master.get(); }

    // Whether some process has the other side open (only meaningful without holdSlave).
    bool readerPresent() const;
    // Waits until a reader has the other side open; false on timeout.
    bool waitForReader(std::chrono::milliseconds timeout) const;
    // Waits until the reader has closed the other side; returns at the timeout otherwise.
    void waitWhileReaderPresent(std::chrono::milliseconds timeout) const;

private:
    Fd m_master;
    Fd m_slave;
    std::string m_slavePath;
};

// Opens a device for writing; a terminal is put in raw mode. Throws std::runtime_error.
Fd openDevice(const std::string& path);

// Throws std::runtime_error.
void writeAll(int fd, std::string_view data);

} // namespace scannersim
