#include "testpty.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

TestPty::TestPty() {
    char name[256] = {};
    termios raw{};
    ::cfmakeraw(&raw);
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    m_slavePath = QString::fromLocal8Bit(name);
}

TestPty::~TestPty() {
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

void TestPty::write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ASSERT_GT(n, 0) << "writing to the pseudo-terminal failed";
        done += n;
    }
}

QByteArray TestPty::readMaster(qsizetype size, int timeoutMs) {
    QByteArray got;
    const QDeadlineTimer deadline(timeoutMs);
    while (got.size() < size && !deadline.hasExpired()) {
        pollfd p{.fd = m_master, .events = POLLIN, .revents = 0};
        if (::poll(&p, 1, int(deadline.remainingTime())) <= 0 || (p.revents & POLLIN) == 0)
            continue;
        char buf[256];
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0)
            got.append(buf, n);
    }
    return got;
}

void TestPty::closeMaster() {
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}
