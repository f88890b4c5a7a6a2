#include "qt_printers.h"
#include "serial/framedreader.h"
#include "testpty.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace serial;

namespace {

constexpr int Timeout = 10000;

// Runs the scanner simulator and reads what it sends through the framed reader, as the screen does.
class ScannerSim : public testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&m_reader, &FramedReader::opened,
                         [this] { m_reader.packets().setStopString(QStringLiteral("\r\n")); });
        QObject::connect(&m_reader.packets(), &PacketSplitter::packetReceived,
                         [this](const QString& packet) { m_packets << packet; });
    }

    void TearDown() override {
        m_reader.close();
        if (m_sim.state() != QProcess::NotRunning) {
            m_sim.kill();
            m_sim.waitForFinished(Timeout);
        }
    }

    void start(const QStringList& args) {
        m_sim.start(QStringLiteral(SCANNER_SIM_PATH), args);
        ASSERT_TRUE(m_sim.waitForStarted(Timeout));
    }

    // The first line of the simulator's output names the terminal to open.
    QString terminalPath() {
        while (!m_sim.canReadLine()) {
            if (!m_sim.waitForReadyRead(Timeout))
                return {};
        }
        return QString::fromLocal8Bit(m_sim.readLine()).trimmed();
    }

    void openReader() {
        const QString path = terminalPath();
        ASSERT_TRUE(path.startsWith(u"/dev/")) << path.toStdString();
        PortSettings settings;
        settings.port = path;
        ASSERT_TRUE(m_reader.open(settings)) << m_reader.errorString().toStdString();
    }

    bool waitForPackets(int count) {
        return QTest::qWaitFor([&] { return m_packets.size() >= count; }, Timeout);
    }

    bool waitForExit() {
        return QTest::qWaitFor([&] { return m_sim.state() == QProcess::NotRunning; }, Timeout);
    }

    QProcess m_sim;
    FramedReader m_reader;
    QStringList m_packets;
};

} // namespace

TEST_F(ScannerSim, SendsBarcodesFromTheCommandLine) {
    start({"--wait-open", "5000", "--delay", "50", "--hold", "5000", "7891234567890", "0042"});
    openReader();
    ASSERT_TRUE(waitForPackets(2));
    EXPECT_EQ(m_packets, (QStringList{"7891234567890", "0042"}));
    // Closing the port ends the simulator's hold.
    m_reader.close();
    ASSERT_TRUE(waitForExit());
    EXPECT_EQ(m_sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_sim.exitCode(), 0);
}

TEST_F(ScannerSim, SendsLinesFromStandardInput) {
    start({"--hold", "5000"});
    m_sim.write("111\n  222 \r\n\n333");
    m_sim.closeWriteChannel();
    openReader();
    ASSERT_TRUE(waitForPackets(4));
    EXPECT_EQ(m_packets, (QStringList{"111", "  222 ", "", "333"}));
}

TEST_F(ScannerSim, WritesToAGivenDevice) {
    TestPty pty;
    start({"--device", pty.slavePath(), "--hold", "0", "12", "34"});
    EXPECT_EQ(pty.readMaster(8, Timeout), QByteArray("12\r\n34\r\n"));
    ASSERT_TRUE(waitForExit());
    EXPECT_EQ(m_sim.exitCode(), 0);
    EXPECT_TRUE(m_sim.readAllStandardOutput().isEmpty());
}

// GS1 codes given in their printed form, sent as scanners configured each way send them.
TEST_F(ScannerSim, SendsGs1CodesWithAndWithoutTheSymbologyIdentifier) {
    const QString printed = QStringLiteral("(01)17891234100204(10)200(3103)024350(21)25031001001(422)076");
    const QString gs(1, QChar(0x1D));
    const struct {
        const char* mode;
        QString sent;
    } cases[] = {
        {"aim", "]C10117891234100204" + QStringLiteral("10200") + gs + "3103024350" + "2125031001001" + gs +
                    "422076"},
        {"gs", gs + "0117891234100204" + "10200" + gs + "3103024350" + "2125031001001" + gs + "422076"},
        {"plain",
         "0117891234100204" + QStringLiteral("10200") + gs + "3103024350" + "2125031001001" + gs + "422076"},
        {"bare", "0117891234100204" + QStringLiteral("10200") + "3103024350" + "2125031001001" + "422076"},
        {"dm", "]d20117891234100204" + QStringLiteral("10200") + gs + "3103024350" + "2125031001001" + gs +
                   "422076"},
        {"qr", "]Q30117891234100204" + QStringLiteral("10200") + gs + "3103024350" + "2125031001001" + gs +
                   "422076"},
        {"dl", "]Q1https://id.example.com/01/17891234100204/10/200/21/25031001001?3103=024350&422=076"},
    };
    for (const auto& c : cases) {
        m_packets.clear();
        start({"--wait-open", "5000", "--hold", "5000", "--gs1", c.mode, printed});
        openReader();
        ASSERT_TRUE(waitForPackets(1)) << c.mode;
        EXPECT_EQ(m_packets, QStringList{c.sent}) << c.mode;
        m_reader.close();
        ASSERT_TRUE(waitForExit());
        EXPECT_EQ(m_sim.exitCode(), 0);
    }
}

// A URI escapes what it may not carry, and a code without a primary key cannot be one.
TEST_F(ScannerSim, SendsADigitalLinkUriEscapedOrRefusesIt) {
    start({"--wait-open", "5000", "--hold", "5000", "--gs1", "dl", "(01)17891234100204(21)A/1 B(10)L%1"});
    openReader();
    ASSERT_TRUE(waitForPackets(1));
    EXPECT_EQ(m_packets, QStringList{"]Q1https://id.example.com/01/17891234100204/10/L%251/21/A%2F1%20B"});
    m_reader.close();
    ASSERT_TRUE(waitForExit());
    EXPECT_EQ(m_sim.exitCode(), 0);

    start({"--hold", "0", "--gs1", "dl", "(10)200(21)25031001001"});
    ASSERT_TRUE(waitForExit());
    EXPECT_EQ(m_sim.exitCode(), 1);
    EXPECT_TRUE(m_sim.readAllStandardError().contains("primary key"));
}

TEST_F(ScannerSim, RefusesAGs1CodeNotInItsPrintedForm) {
    start({"--hold", "0", "--gs1", "aim", "0117891234100204"});
    ASSERT_TRUE(waitForExit());
    EXPECT_EQ(m_sim.exitCode(), 1);
    EXPECT_TRUE(m_sim.readAllStandardError().contains("printed form"));
}

TEST_F(ScannerSim, GivesUpWhenNoReaderOpens) {
    start({"--wait-open", "200", "123"});
    EXPECT_FALSE(terminalPath().isEmpty());
    ASSERT_TRUE(waitForExit());
    EXPECT_EQ(m_sim.exitCode(), 3);
    EXPECT_TRUE(m_sim.readAllStandardError().contains("no reader"));
}

TEST_F(ScannerSim, RefusesABadCommandLine) {
    for (const QStringList& args :
         {QStringList{"--delay", "soon"}, QStringList{"--hold"}, QStringList{"--what"},
          QStringList{"--gs1", "c1"}, QStringList{"--device", "/dev/null", "--wait-open", "1"}}) {
        start(args);
        ASSERT_TRUE(waitForExit());
        EXPECT_EQ(m_sim.exitCode(), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(m_sim.readAllStandardOutput().isEmpty());
    }
}

TEST_F(ScannerSim, ExplainsItself) {
    start({"--help"});
    ASSERT_TRUE(waitForExit());
    EXPECT_EQ(m_sim.exitCode(), 0);
    const QByteArray help = m_sim.readAllStandardOutput();
    for (const char* option : {"--device", "--delay", "--wait-open", "--hold", "--gs1"})
        EXPECT_TRUE(help.contains(option)) << option;
}
