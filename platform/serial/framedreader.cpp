#include "framedreader.h"

#include <QPointer>

namespace serial {

namespace {

QSerialPort::StopBits toQt(StopBits stopBits) {
    switch (stopBits) {
    case StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case StopBits::Two:
        return QSerialPort::TwoStop;
    case StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

QSerialPort::Parity toQt(Parity parity) {
    switch (parity) {
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

// QSerialPort knows three modes only; a custom mix of details maps to the nearest.
QSerialPort::FlowControl toQt(const FlowDetails& flow) {
    if (flow.xonXoffIn || flow.xonXoffOut)
        return QSerialPort::SoftwareControl;
    if (flow.rtsHandshake || flow.ctsOutputFlow)
        return QSerialPort::HardwareControl;
    return QSerialPort::NoFlowControl;
}

QSerialPort::DataBits toQtDataBits(int dataBits) {
    switch (dataBits) {
    case 5:
        return QSerialPort::Data5;
    case 6:
        return QSerialPort::Data6;
    case 7:
        return QSerialPort::Data7;
    default:
        return QSerialPort::Data8;
    }
}

// Errors after which the port is of no more use.
bool isFatal(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    case QSerialPort::WriteError:
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
    case QSerialPort::UnknownError:
        return true;
    default:
        return false;
    }
}

} // namespace

FramedReader::FramedReader(QObject* parent) : QObject(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, &FramedReader::scheduleRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &FramedReader::handleError);
}

FramedReader::~FramedReader() {
    // Disconnect first: closing must not call back into a half-destroyed object.
    m_port.disconnect(this);
    m_port.close();
}

void FramedReader::apply(const PortSettings& settings) {
    m_portName = settings.port;
    m_port.setPortName(settings.port);
    m_port.setBaudRate(settings.effectiveBaudRate());
    m_port.setDataBits(toQtDataBits(settings.dataBits));
    m_port.setParity(toQt(settings.parity));
    m_port.setStopBits(toQt(settings.stopBits));
    m_port.setFlowControl(toQt(settings.flow));
}

bool FramedReader::open(const PortSettings& settings) {
    close();
    apply(settings);
    m_errorString.clear();
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_errorString = m_port.errorString();
        return false;
    }
    ++m_session;
    m_failing = false;
    m_packets.clear();
    emit opened();
    return true;
}

void FramedReader::close() {
    ++m_session;
    m_failing = false;
    if (m_port.isOpen())
        m_port.close();
}

void FramedReader::purge() {
    if (m_port.isOpen())
        m_port.clear(QSerialPort::AllDirections);
}

void FramedReader::deliverPacket(const QString& text) {
    QPointer<FramedReader> self(this);
    m_packets.deliver(text);
    // Input left unread while the packet was handled.
    if (self && m_port.isOpen())
        scheduleRead();
}

void FramedReader::scheduleRead() {
    if (m_readScheduled)
        return;
    m_readScheduled = true;
    QMetaObject::invokeMethod(this, &FramedReader::readAvailable, Qt::QueuedConnection);
}

void FramedReader::readAvailable() {
    m_readScheduled = false;
    // Called from an event loop that a packet slot runs: leave the bytes where purge() finds them; the
    // loop below picks them up once the slot returns.
    if (m_packets.isBusy())
        return;
    QPointer<FramedReader> self(this);
    while (self && m_port.isOpen() && !m_failing && m_port.bytesAvailable() > 0)
        m_packets.feed(m_port.readAll());
}

void FramedReader::handleError(QSerialPort::SerialPortError error) {
    if (!isFatal(error) || !m_port.isOpen() || m_failing)
        return;
    m_failing = true;
    const QString message = m_port.errorString();
    const quint64 session = m_session;
    // Closed from the event loop, not from inside QSerialPort's own notification.
    QMetaObject::invokeMethod(
        this,
        [this, session, message] {
            if (session != m_session || !m_failing)
                return;
            close();
            m_errorString = message;
            emit portFailed(message);
        },
        Qt::QueuedConnection);
}

} // namespace serial
