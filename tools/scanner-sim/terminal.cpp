/*
 * Opens the pseudo-terminal or device, puts it in raw mode and writes to it. Fd owns each
 * descriptor, so one already opened is closed when a later step throws. System call failures that
 * stop the work go through fail, which turns errno into a std::runtime_error. Reader detection
 * polls the master for a hangup, and both waiting methods repeat that check every PollStep until
 * their deadline.
 */
#include "terminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace scannersim {

namespace {

// Reads errno, so call it straight after the failed call, before anything else can overwrite it.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

void makeRaw(int fd, const std::string& name) {
    termios t{};
    // Starting from the current settings keeps what cfmakeraw leaves alone, such as the line
    // speed.
    if (::tcgetattr(fd, &t) != 0)
        fail("cannot read the settings of " + name);
    ::cfmakeraw(&t);
    if (::tcsetattr(fd, TCSANOW, &t) != 0)
        fail("cannot put " + name + " in raw mode");
}

constexpr auto PollStep = std::chrono::milliseconds(10);

} // namespace

Fd& Fd::operator=(Fd&& other) noexcept {
    // Without this test a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        reset();
        m_fd = other.release();
    }
    return *this;
}

// Ownership passes to the caller, who must close the result; this object is left invalid.
int Fd::release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

void Fd::reset() {
    if (m_fd >= 0)
        ::close(m_fd);
    // Marks the descriptor as gone, so a second reset or the destructor does not close a number
    // that may have been reused.
    m_fd = -1;
}

PseudoTerminal::PseudoTerminal(bool holdSlave) : m_master(::posix_openpt(O_RDWR | O_NOCTTY)) {
    if (!m_master.valid())
        fail("cannot open a pseudo-terminal");
    // Both calls must succeed before the slave side can be opened below.
    if (::grantpt(m_master.get()) != 0 || ::unlockpt(m_master.get()) != 0)
        fail("cannot unlock the pseudo-terminal");
    const char* name = ::ptsname(m_master.get());
    if (name == nullptr)
        fail("cannot name the pseudo-terminal");
    // Copied at once, because ptsname returns a static buffer that a later call may overwrite.
    m_slavePath = name;
    // The terminal keeps its settings while the master is open, so raw mode set now is what the reader
    // finds, even if it does not set it itself.
    m_slave = Fd(::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY));
    if (!m_slave.valid())
        fail("cannot open " + m_slavePath);
    makeRaw(m_slave.get(), m_slavePath);
    // Once our own side is closed, the master reports a hangup until a reader opens it.
    if (!holdSlave)
        m_slave.reset();
}

bool PseudoTerminal::readerPresent() const {
    pollfd p{.fd = m_master.get(), .events = POLLIN, .revents = 0};
    if (::poll(&p, 1, 0) < 0)
        return false;
    // poll reports POLLHUP without being asked for it. The zero timeout makes this an immediate
    // check.
    return (p.revents & POLLHUP) == 0;
}

bool PseudoTerminal::waitForReader(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The reader is checked before the clock, so a timeout of 0 still gets one look.
    while (!readerPresent()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(PollStep);
    }
    return true;
}

void PseudoTerminal::waitWhileReaderPresent(std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (readerPresent() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(PollStep);
}

Fd openDevice(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDWR | O_NOCTTY));
    if (!fd.valid())
        fail("cannot open " + path);
    // Raw mode applies to terminals only; a plain file is written to as it is.
    if (::isatty(fd.get()))
        makeRaw(fd.get(), path);
    return fd;
}

void writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("cannot write");
        }
        // write may accept less than it was given: if 4 of 10 bytes go out, the loop continues
        // with the remaining 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace scannersim
