#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

// A delaying proxy between the module and a PostgreSQL server of the run, for benchmarks and tests: it
// listens on a TCP port of the loopback, passes every connection on to the server's unix socket, holds
// each chunk half the round-trip time in each direction, and counts round trips: each time a client
// speaks again after the server's answer reached it. Counting needs a round-trip time above the client's
// own pauses (a loaded machine's scheduler): at 0 ms an answer may overtake the second piece of what the
// client sends in one go.
class DelayProxy {
public:
    // `serverUri` is a postgresql:// URI naming the server's socket folder (host=/dir, port= optional).
    DelayProxy(const QString& serverUri, int roundTripMs);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int port() const { return m_port; }
    // The same URI through the proxy: host 127.0.0.1 and the proxy's port in place of the socket folder.
    QString through(const QString& uri) const;
    std::uint64_t roundTrips() const { return m_roundTrips.load(); }
    void setRoundTripMs(int ms) { m_delayUs.store(std::int64_t(ms) * 500); }

private:
    void acceptLoop();

    QString m_socketPath;
    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::atomic<std::int64_t> m_delayUs;
    std::atomic<std::uint64_t> m_roundTrips{0};
    std::atomic<bool> m_stop{false};
    std::thread m_acceptor;
};
