#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace serial {

// Cuts a byte stream into text packets. Each byte becomes the character of the same code (Latin-1) and
// is appended to the buffer; when the buffer ends with the stop string, what came before it is one packet.
// A buffer that reaches the limit without a stop string is dropped. The outcome does not depend on how the
// stream is chunked: bytes are framed one at a time.
//
// Packets are emitted in order and never nested: a slot that feeds more bytes (or runs an event loop that
// does) only queues them; they are framed once the slot returns.
class PacketSplitter : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultBufferLimit = 1024;

    explicit PacketSplitter(QObject* parent = nullptr);

    // When set, a packet starts only after the start string; characters before it are dropped.
    void setStartString(const QString& start);
    const QString& startString() const { return m_start; }
    // Empty: no packet is ever cut (only the limit empties the buffer).
    void setStopString(const QString& stop);
    const QString& stopString() const { return m_stop; }
    void setCaseSensitivity(Qt::CaseSensitivity cs) { m_cs = cs; }
    Qt::CaseSensitivity caseSensitivity() const { return m_cs; }
    // Zero or less: no limit.
    void setBufferLimit(int limit) { m_limit = limit; }
    int bufferLimit() const { return m_limit; }

    // NUL bytes fed while this is on are dropped on arrival, as a serial driver would drop them; bytes
    // already fed are not looked at again when it changes.
    void setDiscardNull(bool on) { m_discardNull = on; }
    bool discardNull() const { return m_discardNull; }

    void feed(QByteArrayView bytes);
    // Emits text as a packet, as if it had been framed.
    void deliver(const QString& packet);
    // Empties the buffer, including bytes fed but not yet framed.
    void clear();

    // The characters gathered towards the next packet.
    const QString& buffer() const { return m_buffer; }
    // True while a packet slot runs.
    bool isBusy() const { return m_draining; }

signals:
    void packetReceived(const QString& packet);

private:
    void drain();
    // Returns false when this object was destroyed by a slot.
    bool frame(char byte);
    void resetBuffer();

    QString m_start;
    QString m_stop;
    Qt::CaseSensitivity m_cs = Qt::CaseSensitive;
    int m_limit = DefaultBufferLimit;
    bool m_discardNull = false;

    QString m_buffer;
    bool m_started = false;
    QByteArray m_pending;
    qsizetype m_pendingPos = 0;
    bool m_draining = false;
};

} // namespace serial
