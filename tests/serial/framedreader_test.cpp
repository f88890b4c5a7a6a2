#include "qt_printers.h"
#include "serial/framedreader.h"
#include "testpty.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <termios.h>

using namespace serial;

namespace {

constexpr int Timeout = 5000;
// Linux's speed code for "arbitrary rate in c_ispeed" (BOTHER), which glibc's termios.h does not name.
constexpr speed_t ArbitraryRate = 0010000;
// How long to wait for something that must not happen.
constexpr int Quiet = 300;

// Sets the stop string when the port opens and records the packets, as the label screen does.
class FramedReaderTest : public testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&m_reader, &FramedReader::opened,
                         [this] { m_reader.packets().setStopString(QStringLiteral("\r\n")); });
        QObject::connect(&m_reader.packets(), &PacketSplitter::packetReceived, [this](const QString& packet) {
            m_packets << packet;
            if (m_onPacket)
                m_onPacket(packet);
        });
    }

    bool openOnPty(PortSettings settings = {}) {
        settings.port = m_pty.slavePath();
        return m_reader.open(settings);
    }

    bool waitForPackets(int count) {
        return QTest::qWaitFor([&] { return m_packets.size() >= count; }, Timeout);
    }

    // Lets the event loop run; true when no packet came beyond `count`.
    bool staysAt(int count) {
        QTest::qWait(Quiet);
        return m_packets.size() == count;
    }

    TestPty m_pty;
    FramedReader m_reader;
    QStringList m_packets;
    std::function<void(const QString&)> m_onPacket;
};

} // namespace

TEST_F(FramedReaderTest, OpenNotifiesBeforeAnyByteIsFramed) {
    QSignalSpy opened(&m_reader, &FramedReader::opened);
    m_pty.write("0001\r\n"); // waiting in the terminal before the port opens
    ASSERT_TRUE(openOnPty()) << m_reader.errorString().toStdString();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(m_reader.isOpen());
    EXPECT_EQ(m_reader.portName(), m_pty.slavePath());
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(m_packets, QStringList{"0001"});
}

TEST_F(FramedReaderTest, TwoBarcodesInOneWriteGiveTwoPacketsInOrder) {
    ASSERT_TRUE(openOnPty());
    m_pty.write("A\r\nB\r\n");
    ASSERT_TRUE(waitForPackets(2));
    EXPECT_EQ(m_packets, (QStringList{"A", "B"}));
}

TEST_F(FramedReaderTest, TrailingPartWaitsForItsPair) {
    ASSERT_TRUE(openOnPty());
    m_pty.write("A\r\nB\r\nC");
    ASSERT_TRUE(waitForPackets(2));
    EXPECT_TRUE(staysAt(2));
    m_pty.write("\r\n");
    ASSERT_TRUE(waitForPackets(3));
    EXPECT_EQ(m_packets, (QStringList{"A", "B", "C"}));
}

TEST_F(FramedReaderTest, InputWithoutPairIsDroppedAtTheLimit) {
    ASSERT_TRUE(openOnPty());
    m_pty.write(QByteArray(1024, '7'));
    EXPECT_TRUE(staysAt(0));
    m_pty.write("12\r\n");
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(m_packets, QStringList{"12"});
}

class DiscardNull : public FramedReaderTest, public testing::WithParamInterface<bool> {};

TEST_P(DiscardNull, NulsDroppedOnlyWhileOn) {
    ASSERT_TRUE(openOnPty());
    m_reader.setDiscardNull(GetParam());
    EXPECT_EQ(m_reader.discardNull(), GetParam());
    m_pty.write(QByteArray("\0"
                           "12\0"
                           "3\r\n",
                           7));
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(m_packets.front(), GetParam() ? QString("123")
                                            : QStringView(u"\0"
                                                          "12\0"
                                                          "3",
                                                          5)
                                                  .toString());
}

INSTANTIATE_TEST_SUITE_P(FramedReader, DiscardNull, testing::Bool(),
                         [](const auto& tested) { return std::string(tested.param ? "On" : "Off"); });

// The screen's packet step: discard NULs, decode, purge, stop discarding. A second barcode read together
// with the first is already in the splitter and is not purged.
TEST_F(FramedReaderTest, SecondBarcodeOfTheSameReadSurvivesThePurge) {
    ASSERT_TRUE(openOnPty());
    m_onPacket = [this](const QString&) {
        m_reader.setDiscardNull(true);
        m_reader.purge();
        m_reader.setDiscardNull(false);
    };
    m_pty.write("A\r\nB\r\n");
    ASSERT_TRUE(waitForPackets(2));
    EXPECT_EQ(m_packets, (QStringList{"A", "B"}));
}

class Purge : public FramedReaderTest, public testing::WithParamInterface<bool> {};

// Input that arrives while a packet is handled (here during an event loop, as a modal alert runs one)
// is not read until the handler returns, so purging throws it away.
TEST_P(Purge, DropsInputNotYetRead) {
    const bool purge = GetParam();
    ASSERT_TRUE(openOnPty());
    m_onPacket = [&](const QString& packet) {
        if (packet != u"A")
            return;
        m_pty.write("B\r\n");
        QTest::qWait(Quiet);
        EXPECT_EQ(m_packets, QStringList{"A"}) << "a packet was delivered inside the handler";
        if (purge)
            m_reader.purge();
    };
    m_pty.write("A\r\n");
    ASSERT_TRUE(waitForPackets(1));
    QTest::qWait(Quiet);
    m_pty.write("C\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_packets.contains("C"); }, Timeout));
    EXPECT_EQ(m_packets, purge ? (QStringList{"A", "C"}) : (QStringList{"A", "B", "C"}));
}

INSTANTIATE_TEST_SUITE_P(FramedReader, Purge, testing::Bool(), [](const auto& tested) {
    return std::string(tested.param ? "Purged" : "NotPurged");
});

TEST_F(FramedReaderTest, InvalidCustomRateFailsToOpen) {
    PortSettings settings;
    settings.port = m_pty.slavePath();
    settings.baudRate = CustomBaud;
    settings.customBaudRate = -5;
    EXPECT_FALSE(m_reader.open(settings));
    EXPECT_FALSE(m_reader.isOpen());
    EXPECT_FALSE(m_reader.errorString().isEmpty());
}

TEST_F(FramedReaderTest, PortThatCannotOpenSaysWhy) {
    QSignalSpy opened(&m_reader, &FramedReader::opened);
    QSignalSpy failed(&m_reader, &FramedReader::portFailed);
    EXPECT_FALSE(m_reader.open(PortSettings{})); // COM1 does not exist here
    EXPECT_FALSE(m_reader.isOpen());
    EXPECT_EQ(m_reader.portName(), QStringLiteral("COM1"));
    EXPECT_FALSE(m_reader.errorString().isEmpty());
    EXPECT_EQ(opened.count(), 0);
    QTest::qWait(50);
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(FramedReaderTest, ReopeningStartsFromAnEmptyBuffer) {
    ASSERT_TRUE(openOnPty());
    m_pty.write("AB");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_reader.packets().buffer() == u"AB"; }, Timeout));
    ASSERT_TRUE(openOnPty());
    m_pty.write("C\r\n");
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(m_packets, QStringList{"C"});
}

TEST_F(FramedReaderTest, ClosedPortDeliversNothing) {
    ASSERT_TRUE(openOnPty());
    m_reader.close();
    EXPECT_FALSE(m_reader.isOpen());
    m_pty.write("A\r\n");
    EXPECT_TRUE(staysAt(0));
}

TEST_F(FramedReaderTest, UnpluggingIsReportedOnceAndClosesThePort) {
    QSignalSpy failed(&m_reader, &FramedReader::portFailed);
    ASSERT_TRUE(openOnPty());
    m_pty.write("A\r\n");
    ASSERT_TRUE(waitForPackets(1));
    m_pty.closeMaster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, Timeout));
    QTest::qWait(Quiet);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(m_reader.isOpen());
    EXPECT_FALSE(failed.front().at(0).toString().isEmpty());
}

TEST_F(FramedReaderTest, UnpluggingWhileAPacketIsHandled) {
    QSignalSpy failed(&m_reader, &FramedReader::portFailed);
    ASSERT_TRUE(openOnPty());
    m_onPacket = [&](const QString& packet) {
        if (packet != u"A")
            return;
        m_pty.closeMaster();
        QTest::qWait(Quiet);
        m_reader.purge();
    };
    m_pty.write("A\r\nB\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() > 0; }, Timeout));
    QTest::qWait(Quiet);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(m_reader.isOpen());
    EXPECT_EQ(m_packets, (QStringList{"A", "B"}));
}

TEST_F(FramedReaderTest, ReaderDeletedByAPacketHandler) {
    auto reader = std::make_unique<FramedReader>();
    QStringList packets;
    QObject::connect(reader.get(), &FramedReader::opened,
                     [&] { reader->packets().setStopString(QStringLiteral("\r\n")); });
    QObject::connect(&reader->packets(), &PacketSplitter::packetReceived, [&](const QString& packet) {
        packets << packet;
        reader.reset();
    });
    PortSettings settings;
    settings.port = m_pty.slavePath();
    ASSERT_TRUE(reader->open(settings));
    m_pty.write("A\r\nB\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader == nullptr; }, Timeout));
    QTest::qWait(50);
    EXPECT_EQ(packets, QStringList{"A"});
}

TEST_F(FramedReaderTest, InjectedPacketTakesTheSameWay) {
    m_reader.deliverPacket(QStringLiteral(" 0123 "));
    EXPECT_EQ(m_packets, QStringList{" 0123 "});
}

// Scanned input that arrives while an injected packet is handled is held back like any other.
TEST_F(FramedReaderTest, InjectedPacketHoldsBackScannedInput) {
    ASSERT_TRUE(openOnPty());
    m_onPacket = [&](const QString& packet) {
        if (packet != u"typed")
            return;
        m_pty.write("A\r\n");
        QTest::qWait(Quiet);
        EXPECT_EQ(m_packets, QStringList{"typed"});
    };
    m_reader.deliverPacket(QStringLiteral("typed"));
    ASSERT_TRUE(waitForPackets(2));
    EXPECT_EQ(m_packets, (QStringList{"typed", "A"}));
}

namespace {

struct DeviceCase {
    const char* name;
    PortSettings settings;
    speed_t speed;
    tcflag_t cflagSet;
    tcflag_t cflagClear;
    tcflag_t iflagSet;
    tcflag_t iflagClear;
};

void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << c.name;
}

PortSettings make(std::function<void(PortSettings&)> change) {
    PortSettings s;
    change(s);
    return s;
}

class DeviceSettings : public FramedReaderTest, public testing::WithParamInterface<DeviceCase> {};

} // namespace

// What a pseudo-terminal keeps of the settings: speed, stop bits and flow control (it forces 8 data bits
// and no parity).
TEST_P(DeviceSettings, ReachTheTerminal) {
    const DeviceCase& c = GetParam();
    ASSERT_TRUE(openOnPty(c.settings)) << m_reader.errorString().toStdString();
    termios t{};
    ASSERT_EQ(::tcgetattr(m_pty.slaveFd(), &t), 0);
    EXPECT_EQ(::cfgetispeed(&t), c.speed);
    EXPECT_EQ(t.c_cflag & c.cflagSet, c.cflagSet);
    EXPECT_EQ(t.c_cflag & c.cflagClear, tcflag_t(0));
    EXPECT_EQ(t.c_iflag & c.iflagSet, c.iflagSet);
    EXPECT_EQ(t.c_iflag & c.iflagClear, tcflag_t(0));
}

INSTANTIATE_TEST_SUITE_P(
    FramedReader, DeviceSettings,
    testing::Values(DeviceCase{"Design", PortSettings{}, B9600, CRTSCTS, CSTOPB, 0, IXON | IXOFF},
                    DeviceCase{"TwoStopBitsSoftwareFlow", make([](PortSettings& s) {
                                   s.baudRate = 115200;
                                   s.stopBits = StopBits::Two;
                                   s.setFlowControl(FlowControl::Software);
                               }),
                               B115200, CSTOPB, CRTSCTS, IXON | IXOFF, 0},
                    DeviceCase{"NoFlow", make([](PortSettings& s) {
                                   s.baudRate = 1200;
                                   s.setFlowControl(FlowControl::None);
                               }),
                               B1200, 0, CRTSCTS | CSTOPB, 0, IXON | IXOFF},
                    // Mark and space parity survive as CMSPAR, with PARODD telling them apart.
                    DeviceCase{"MarkParity", make([](PortSettings& s) { s.parity = Parity::Mark; }), B9600,
                               CMSPAR | PARODD, 0, 0, 0},
                    DeviceCase{"SpaceParity", make([](PortSettings& s) { s.parity = Parity::Space; }), B9600,
                               CMSPAR, PARODD, 0, 0},
                    DeviceCase{"OddParity", make([](PortSettings& s) { s.parity = Parity::Odd; }), B9600,
                               PARODD, CMSPAR, 0, 0},
                    DeviceCase{"OneAndHalfStopBits",
                               make([](PortSettings& s) { s.stopBits = StopBits::OneAndHalf; }), B9600, 0, 0,
                               0, 0},
                    // A rate outside the standard table goes through the driver's arbitrary-rate call.
                    DeviceCase{"CustomRate", make([](PortSettings& s) {
                                   s.baudRate = CustomBaud;
                                   s.customBaudRate = 31250;
                               }),
                               ArbitraryRate, 0, 0, 0, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });
