#pragma once

#include "packetsplitter.h"
#include "portsettings.h"

#include <QObject>
#include <QSerialPort>
#include <QString>

namespace serial {

// A serial port whose received bytes go through a packet splitter, on the thread that owns this object
// (the UI thread). Packets are emitted from the event loop, never from inside QSerialPort, so a packet slot
// may close, reopen or delete the reader. While a packet slot runs (even one that opens a modal dialog),
// nothing more is read from the port: what arrives meanwhile waits in the driver and in QSerialPort's
// buffer, where purge() can throw it away, and is framed after the slot returns.
//
// A port that fails while open (device unplugged, hangup) is closed and reported once by portFailed().
class FramedReader : public QObject {
    Q_OBJECT

public:
    explicit FramedReader(QObject* parent = nullptr);
    ~FramedReader() override;

    PacketSplitter& packets() { return m_packets; }
    const PacketSplitter& packets() const { return m_packets; }

    // Closes the port if it is open, applies the settings and opens it for reading and writing. On success
    // the splitter starts from an empty buffer and opened() is emitted before any byte is read. On failure
    // returns false; errorString() says why.
    bool open(const PortSettings& settings);
    void close();
    bool isOpen() const { return m_port.isOpen(); }
    // The name of the port last opened or tried, as the settings give it.
    const QString& portName() const { return m_portName; }
    QString errorString() const { return m_errorString; }

    // NUL bytes received while this is on are dropped.
    void setDiscardNull(bool on) { m_packets.setDiscardNull(on); }
    bool discardNull() const { return m_packets.discardNull(); }
    // Empties the driver's receive and transmit queues and the bytes that QSerialPort holds unread.
    // Characters that the splitter already holds stay: they belong to the packet being gathered.
    // Errors are ignored.
    void purge();

    // Hands text to the packet slots as if it had arrived framed.
    void deliverPacket(const QString& text);

signals:
    void opened();
    void portFailed(const QString& message);

private:
    void scheduleRead();
    void readAvailable();
    void handleError(QSerialPort::SerialPortError error);
    void apply(const PortSettings& settings);

    QSerialPort m_port;
    PacketSplitter m_packets;
    QString m_portName;
    QString m_errorString;
    // Counts opens, so that a failure noticed in one session never closes the next.
    quint64 m_session = 0;
    bool m_failing = false;
    bool m_readScheduled = false;
};

} // namespace serial
