/*
 * Frames bytes in two stages: feed() queues them in m_pending, and drain() passes them one at a
 * time to frame(), which gathers m_buffer and emits a packet at the stop string. m_draining stays
 * set while slots run, so a nested feed() only queues. A slot may delete the object, so after an
 * emit members are touched only once a QPointer shows it still exists.
 */
#include "packetsplitter.h"

#include <QPointer>
#include <QScopeGuard>
#include <utility>

namespace serial {

PacketSplitter::PacketSplitter(QObject* parent) : QObject(parent) {}

void PacketSplitter::setStartString(const QString& start) {
    m_start = start;
    resetBuffer();
}

void PacketSplitter::setStopString(const QString& stop) {
    m_stop = stop;
}

void PacketSplitter::feed(QByteArrayView bytes) {
    if (m_discardNull) {
        for (const char b : bytes) {
            if (b != '\0')
                m_pending.append(b);
        }
    } else {
        m_pending.append(bytes);
    }
    drain();
}

void PacketSplitter::deliver(const QString& packet) {
    // Counts as busy like a framed packet, so bytes fed meanwhile wait for it.
    const bool nested = std::exchange(m_draining, true);
    QPointer<PacketSplitter> self(this);
    {
        // Puts back the earlier value, not false, so a deliver() from within a slot leaves the
        // outer drain() marked busy. It also runs if the slot throws.
        const auto done = qScopeGuard([&] {
            if (self)
                m_draining = nested;
        });
        emit packetReceived(packet);
    }
    if (self && !nested)
        drain();
}

// May be called from a slot: with both size and position at zero, the loop in drain() simply ends.
void PacketSplitter::clear() {
    resetBuffer();
    m_pending.clear();
    m_pendingPos = 0;
}

void PacketSplitter::drain() {
    if (m_draining)
        return;
    m_draining = true;
    QPointer<PacketSplitter> self(this);
    const auto done = qScopeGuard([&] {
        if (self)
            m_draining = false;
    });
    while (m_pendingPos < m_pending.size()) {
        // The position moves on before frame() runs, so a clear() from a slot is not undone.
        if (!frame(m_pending.at(m_pendingPos++)))
            return;
    }
    m_pending.clear();
    m_pendingPos = 0;
}

bool PacketSplitter::frame(char byte) {
    // char may be signed; without the cast, byte 0xE9 could be sign-extended instead of becoming
    // U+00E9.
    m_buffer.append(QChar(static_cast<uchar>(byte)));
    if (!m_start.isEmpty() && !m_started) {
        // Hunting for the start string: keep only what could still become it.
        if (m_buffer.endsWith(m_start, m_cs)) {
            m_buffer.clear();
            m_started = true;
        } else if (m_buffer.size() >= m_start.size()) {
            // With a start string of 3 characters and "abc" gathered, one is removed and "bc"
            // stays.
            m_buffer.remove(0, m_buffer.size() - m_start.size() + 1);
        }
        return true;
    }
    if (!m_stop.isEmpty() && m_buffer.endsWith(m_stop, m_cs)) {
        const QString packet = m_buffer.left(m_buffer.size() - m_stop.size());
        // Reset before the emit, so the slot finds an empty buffer and the next packet needs its
        // start string again.
        resetBuffer();
        QPointer<PacketSplitter> self(this);
        emit packetReceived(packet);
        return !self.isNull();
    }
    if (m_limit > 0 && m_buffer.size() >= m_limit)
        resetBuffer();
    return true;
}

void PacketSplitter::resetBuffer() {
    m_buffer.clear();
    m_started = false;
}

} // namespace serial
