// The packet splitter fed a byte stream in arbitrary chunks, with NUL discarding switched on and off, the
// buffer purged, and packet slots that feed more bytes or destroy the splitter. A twin splitter is fed the
// same stream one byte at a time: framing goes byte by byte, so both must cut the same packets.
#include "fuzz_support.h"
#include "serial/packetsplitter.h"

#include <QStringList>
#include <deque>
#include <map>
#include <memory>

namespace {

using serial::PacketSplitter;

struct Settings {
    QString start;
    QString stop;
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
    int limit = PacketSplitter::DefaultBufferLimit;
};

Settings settingsOf(std::uint8_t b) {
    static const int limits[] = {PacketSplitter::DefaultBufferLimit, 0, 1, 2, 3, 5, 64, -1};
    static const char* const starts[] = {"", "", "\x02", "sT"};
    static const char* const stops[] = {"\r\n", "\r\n", "\n", "eNd"};
    Settings s;
    s.limit = limits[b & 7];
    s.start = QString::fromLatin1(starts[(b >> 3) & 3]);
    s.stop = QString::fromLatin1(stops[(b >> 5) & 3]);
    s.cs = b & 0x80 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return s;
}

// What a packet slot does, by the packet's place in the sequence.
struct Action {
    QByteArray feed;
    bool destroy = false;
};

// One splitter, the packets it cut, and whether a NUL could have reached its buffer.
struct Side {
    std::unique_ptr<PacketSplitter> splitter;
    QStringList packets;
    bool nulFed = false;
};

bool fedWithNul(const PacketSplitter& s, const QByteArray& bytes) {
    return !s.discardNull() && bytes.contains('\0');
}

void checkPacket(const Settings& settings, const Side& side, const QString& packet) {
    if (settings.limit > 0)
        FUZZ_CHECK(packet.size() < settings.limit);
    if (!settings.stop.isEmpty())
        FUZZ_CHECK(!packet.contains(settings.stop, settings.cs));
    if (!side.nulFed)
        FUZZ_CHECK(!packet.contains(QChar(u'\0')));
}

class Run {
public:
    explicit Run(const Settings& settings) : m_settings(settings) {
        setUp(m_chunked);
        setUp(m_byByte);
        // The chunked splitter's slots feed it from inside, as a screen's slot may.
        QObject::connect(m_chunked.splitter.get(), &PacketSplitter::packetReceived, [this](const QString& p) {
            const Action action = received(m_chunked, p);
            if (!action.feed.isEmpty()) {
                m_chunked.nulFed |= fedWithNul(*m_chunked.splitter, action.feed);
                m_chunked.splitter->feed(action.feed);
            }
            if (action.destroy)
                m_chunked.splitter.reset();
        });
        // The twin's queue stands for the bytes fed but not yet framed.
        QObject::connect(m_byByte.splitter.get(), &PacketSplitter::packetReceived, [this](const QString& p) {
            const Action action = received(m_byByte, p);
            enqueue(action.feed);
            if (action.destroy) {
                m_queue.clear();
                m_byByte.splitter.reset();
            }
        });
    }

    void feed(const QByteArray& chunk) {
        if (m_chunked.splitter) {
            m_chunked.nulFed |= fedWithNul(*m_chunked.splitter, chunk);
            m_chunked.splitter->feed(chunk);
            FUZZ_CHECK(!m_chunked.splitter || !m_chunked.splitter->isBusy());
        }
        enqueue(chunk);
        while (m_byByte.splitter && !m_queue.empty()) {
            const char b = m_queue.front();
            m_queue.pop_front();
            m_byByte.splitter->feed(QByteArrayView(&b, 1));
        }
    }

    // The twin keeps every byte: its queue has dropped the NULs already.
    void toggleDiscardNull() {
        m_discardNull = !m_discardNull;
        if (m_chunked.splitter)
            m_chunked.splitter->setDiscardNull(m_discardNull);
    }

    void clear() {
        for (Side* side : {&m_chunked, &m_byByte}) {
            if (side->splitter) {
                side->splitter->clear();
                FUZZ_CHECK(side->splitter->buffer().isEmpty());
                side->nulFed = false;
            }
        }
    }

    void plan(int packetsAhead, Action action) {
        m_actions[int(m_chunked.packets.size()) + packetsAhead] = std::move(action);
    }

    void finish() const {
        FUZZ_CHECK(m_chunked.packets == m_byByte.packets);
        FUZZ_CHECK(bool(m_chunked.splitter) == bool(m_byByte.splitter));
        if (m_chunked.splitter)
            FUZZ_CHECK(m_chunked.splitter->buffer() == m_byByte.splitter->buffer());
    }

private:
    void setUp(Side& side) {
        side.splitter = std::make_unique<PacketSplitter>();
        side.splitter->setStartString(m_settings.start);
        side.splitter->setStopString(m_settings.stop);
        side.splitter->setCaseSensitivity(m_settings.cs);
        side.splitter->setBufferLimit(m_settings.limit);
    }

    Action received(Side& side, const QString& packet) {
        checkPacket(m_settings, side, packet);
        side.packets << packet;
        const auto it = m_actions.find(int(side.packets.size()) - 1);
        return it == m_actions.end() ? Action{} : it->second;
    }

    void enqueue(const QByteArray& bytes) {
        for (const char b : bytes) {
            if (m_discardNull && b == '\0')
                continue;
            if (b == '\0')
                m_byByte.nulFed = true;
            m_queue.push_back(b);
        }
    }

    Settings m_settings;
    Side m_chunked;
    Side m_byByte;
    std::deque<char> m_queue;
    std::map<int, Action> m_actions;
    bool m_discardNull = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    Run run(settingsOf(in.byte()));
    while (!in.atEnd()) {
        const std::uint8_t op = in.byte();
        switch (op & 7) {
        case 4:
            run.toggleDiscardNull();
            break;
        case 5:
            run.clear();
            break;
        case 6:
            run.plan(op >> 3, Action{in.bytes(in.byte()), false});
            break;
        case 7:
            run.plan(op >> 3, Action{{}, true});
            break;
        default:
            run.feed(in.bytes(in.byte()));
            break;
        }
    }
    run.finish();
    return 0;
}
