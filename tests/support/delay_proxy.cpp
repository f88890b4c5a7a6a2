#include "delay_proxy.h"

#include <QUrl>
#include <QUrlQuery>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Chunk {
    Clock::time_point due;
    std::vector<char> bytes;
    std::size_t sent = 0;
};

// One client's connection: both directions in one thread, each chunk sent when it is due. A round trip is
// the client speaking after the server's words reached it: a client that writes its statements in
// several pieces without waiting in between (a pipeline with a sync in the middle) makes one, however
// soon the server starts to answer the first piece.
void relay(int client, int server, const std::atomic<std::int64_t>& delayUs,
           std::atomic<std::uint64_t>& trips, const std::atomic<bool>& stop) {
    std::deque<Chunk> toServer, toClient;
    bool serverSpokeLast = true; // the client's first words are a round trip too
    bool clientOpen = true, serverOpen = true;
    std::vector<char> buffer(65536);
    while (!stop.load() && ((clientOpen && serverOpen) || !toServer.empty() || !toClient.empty())) {
        const auto now = Clock::now();
        int timeoutMs = 100;
        for (auto* q : {&toServer, &toClient})
            if (!q->empty()) {
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(q->front().due - now);
                timeoutMs = std::max(0, std::min<int>(timeoutMs, int(wait.count()) + 1));
            }
        pollfd fds[2] = {{client, short(clientOpen ? POLLIN : 0), 0},
                         {server, short(serverOpen ? POLLIN : 0), 0}};
        if (poll(fds, 2, timeoutMs) < 0 && errno != EINTR)
            break;
        const auto delay = std::chrono::microseconds(delayUs.load());
        if (clientOpen && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = read(client, buffer.data(), buffer.size());
            if (n <= 0) {
                clientOpen = false;
            } else {
                if (serverSpokeLast)
                    trips.fetch_add(1);
                serverSpokeLast = false;
                toServer.push_back({Clock::now() + delay, {buffer.begin(), buffer.begin() + n}, 0});
            }
        }
        if (serverOpen && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = read(server, buffer.data(), buffer.size());
            if (n <= 0) {
                serverOpen = false;
            } else {
                toClient.push_back({Clock::now() + delay, {buffer.begin(), buffer.begin() + n}, 0});
            }
        }
        for (auto [q, fd] : {std::pair{&toServer, server}, std::pair{&toClient, client}}) {
            while (!q->empty() && q->front().due <= Clock::now()) {
                Chunk& c = q->front();
                const ssize_t n = write(fd, c.bytes.data() + c.sent, c.bytes.size() - c.sent);
                if (n <= 0) {
                    q->clear();
                    clientOpen = serverOpen = false;
                    break;
                }
                c.sent += std::size_t(n);
                if (c.sent == c.bytes.size()) {
                    q->pop_front();
                    if (q == &toClient)
                        serverSpokeLast = true;
                }
            }
        }
        if (!clientOpen && toServer.empty())
            shutdown(server, SHUT_WR);
        if (!serverOpen && toClient.empty())
            shutdown(client, SHUT_WR);
        if (!clientOpen && !serverOpen)
            break;
    }
    close(client);
    close(server);
}

} // namespace

DelayProxy::DelayProxy(const QString& serverUri, int roundTripMs)
    : m_delayUs(std::int64_t(roundTripMs) * 500) {
    const QUrlQuery query(QUrl(serverUri).query());
    const QString host = query.queryItemValue(QStringLiteral("host"));
    const QString port = query.hasQueryItem(QStringLiteral("port"))
                             ? query.queryItemValue(QStringLiteral("port"))
                             : QStringLiteral("5432");
    if (!host.startsWith(u'/'))
        throw std::runtime_error("the delaying proxy needs a server on a unix socket (host=/folder)");
    m_socketPath = host + QStringLiteral("/.s.PGSQL.") + port;
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 64) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(m_wake, O_CLOEXEC) != 0) {
        if (m_listener >= 0)
            close(m_listener);
        throw std::runtime_error("the delaying proxy cannot listen on the loopback");
    }
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

DelayProxy::~DelayProxy() {
    m_stop.store(true);
    if (write(m_wake[1], "x", 1) < 0) {
    }
    m_acceptor.join();
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
}

QString DelayProxy::through(const QString& uri) const {
    QUrl url(uri);
    QUrlQuery query(url.query());
    query.removeAllQueryItems(QStringLiteral("host"));
    query.removeAllQueryItems(QStringLiteral("port"));
    query.addQueryItem(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    query.addQueryItem(QStringLiteral("port"), QString::number(m_port));
    // Straight to the startup: no encryption asked for first, which would cost round trips of its own.
    query.removeAllQueryItems(QStringLiteral("sslmode"));
    query.removeAllQueryItems(QStringLiteral("gssencmode"));
    query.addQueryItem(QStringLiteral("sslmode"), QStringLiteral("disable"));
    query.addQueryItem(QStringLiteral("gssencmode"), QStringLiteral("disable"));
    url.setQuery(query);
    return url.toString();
}

void DelayProxy::acceptLoop() {
    std::list<std::thread> relays;
    while (!m_stop.load()) {
        pollfd fds[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents)
            break;
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const int one = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = m_socketPath.toLocal8Bit();
        if (server < 0 || std::size_t(path.size()) >= sizeof address.sun_path) {
            close(client);
            if (server >= 0)
                close(server);
            continue;
        }
        std::copy(path.begin(), path.end(), address.sun_path);
        if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(client);
            close(server);
            continue;
        }
        relays.emplace_back(relay, client, server, std::cref(m_delayUs), std::ref(m_roundTrips),
                            std::cref(m_stop));
    }
    for (std::thread& t : relays)
        t.join();
}
