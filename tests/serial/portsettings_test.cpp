/*
 * Checks what `loadPortSettings` makes of one section of an INI file. The table cases run through
 * the `SettingsFile` fixture: the case's bytes are written to PORT.INI in a temporary folder,
 * loaded on top of the case's current settings, and compared with the expected ones field by
 * field. A missing file or key leaves the current value, whereas a value that is not recognised
 * does not. The tests below the table cover the default path and the inputs that must end in
 * `IniError`.
 */
#include "qt_printers.h"
#include "serial/inifile.h"
#include "serial/portsettings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace serial;

namespace {

const QString Section = QStringLiteral("ComPort2");

PortSettings design() {
    return PortSettings{};
}

// `base` is taken by value, so a case states only its differences: `with([](PortSettings& s) {
// s.dataBits = 6; })` is the default settings with 6 data bits.
PortSettings with(std::function<void(PortSettings&)> change, PortSettings base = design()) {
    change(base);
    return base;
}

struct SettingsCase {
    const char* name;
    std::optional<QByteArray> file; // nullopt: no file
    PortSettings expected;
    // Settings in force before the load. A case that leaves this out starts from the defaults and
    // so cannot tell "kept" from "reset"; cases about that difference set it.
    PortSettings current = design();
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// object's bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsFile : public testing::TestWithParam<SettingsCase> {
protected:
    // Returns the path even when no file is written, which is how the missing-file cases get a
    // path to nothing. An empty array still creates a file of zero bytes. Leaving the block
    // destroys `file`, which closes it, so the content is on disk before the load.
    QString write(const std::optional<QByteArray>& content) {
        const QString path = m_dir.filePath(QStringLiteral("PORT.INI"));
        if (content) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*content);
        }
        return path;
    }

    QTemporaryDir m_dir;
};

PortSettings noFlow() {
    PortSettings s;
    s.setFlowControl(FlowControl::None);
    return s;
}

// Keeps NUL bytes inside a literal, where building from a plain pointer would stop at the first
// one. The literal "a\0b" has N = 4 with its closing NUL, so 3 bytes are kept.
template <std::size_t N> QByteArray withNuls(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
QByteArray garbage(int size) {
    QRandomGenerator rng(42);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(rng.bounded(256));
    return bytes;
}

} // namespace

TEST_P(SettingsFile, Loads) {
    const SettingsCase& c = GetParam();
    const QString path = write(c.file);
    PortSettings loaded;
    // `loaded` is declared outside because the macro runs its statement in a scope of its own. An
    // exception ends the test here, before default values are compared.
    ASSERT_NO_THROW(loaded = loadPortSettings(Section, c.current, path));
    EXPECT_EQ(loaded.port, c.expected.port);
    EXPECT_EQ(loaded.baudRate, c.expected.baudRate);
    EXPECT_EQ(loaded.customBaudRate, c.expected.customBaudRate);
    EXPECT_EQ(loaded.dataBits, c.expected.dataBits);
    EXPECT_EQ(loaded.parity, c.expected.parity);
    EXPECT_EQ(loaded.stopBits, c.expected.stopBits);
    EXPECT_EQ(loaded.flowControl, c.expected.flowControl);
    // Compared apart from `flowControl`, because under `Custom` the details come from the current
    // settings and not from the mode.
    EXPECT_EQ(loaded.flow, c.expected.flow);
}

// Each case gives its name, the file, the expected settings and, where it matters, the current
// ones. The names become test names, so they must be unique and hold only letters and digits. Of a
// repeated section or key the first counts: Port is C, and the BaudRate=600 of the second
// [ComPort2] is ignored. Text after a second equals sign is not cut off: DataBits=6=7 gives 8,
// neither 6 nor 7.
INSTANTIATE_TEST_SUITE_P(
    PortSettings, SettingsFile,
    testing::Values(
        SettingsCase{"MissingFileKeepsDesign", std::nullopt, design()},
        SettingsCase{"MissingFileKeepsCurrent", std::nullopt, noFlow(), noFlow()},
        SettingsCase{"EmptyFile", "", design()},
        SettingsCase{"OtherSectionOnly", "[ComPort1]\nPort=COM7\nBaudRate=19200\n", design()},
        SettingsCase{"EveryKey",
                     "[ComPort2]\nPort=/dev/ttyUSB0\nBaudRate=115200\nStopBits=2\nDataBits=7\nParity=Even\n"
                     "FlowControl=None\n",
                     with([](PortSettings& s) {
                         s.port = "/dev/ttyUSB0";
                         s.baudRate = 115200;
                         s.stopBits = StopBits::Two;
                         s.dataBits = 7;
                         s.parity = Parity::Even;
                         s.setFlowControl(FlowControl::None);
                     })},
        SettingsCase{"NamesAndValuesWithoutRegardToCase",
                     "[comport2]\nPORT=com3\nbaudrate=CUSTOM\ncustombaudrate=31250\nstopbits=1.5\n"
                     "DATABITS=5\nparity=mArK\nflowcontrol=SOFTWARE\n",
                     with([](PortSettings& s) {
                         // The port keeps the case it has in the file, unlike the names and the
                         // words chosen from a fixed set.
                         s.port = "com3";
                         s.baudRate = CustomBaud;
                         // Taken only along with BaudRate=Custom: a later case puts
                         // CustomBaudRate=5 beside BaudRate=1200 and expects the custom rate
                         // unchanged.
                         s.customBaudRate = 31250;
                         s.stopBits = StopBits::OneAndHalf;
                         s.dataBits = 5;
                         s.parity = Parity::Mark;
                         s.setFlowControl(FlowControl::Software);
                     })},
        SettingsCase{"EveryStandardRateAndSpace",
                     "[ComPort2]\nBaudRate=256000\nParity=Space\nDataBits=6\nFlowControl=Hardware\n",
                     with([](PortSettings& s) {
                         // Flow control is not listed here although the load starts from
                         // `noFlow()`: FlowControl=Hardware must lead back to the default
                         // settings.
                         s.baudRate = 256000;
                         s.parity = Parity::Space;
                         s.dataBits = 6;
                     }),
                     noFlow()},
        SettingsCase{"UnrecognisedValuesFallBack",
                     "[ComPort2]\nBaudRate=9601\nStopBits=3\nDataBits=9\nParity=Weird\nFlowControl=RTS\n",
                     with([](PortSettings& s) { s.flowControl = FlowControl::Custom; }, noFlow()),
                     with([](PortSettings& s) {
                         // These current values differ from the defaults on purpose. The rate 9601
                         // must give the default rate and not 19200, and likewise for the next
                         // three. Flow control is the exception: an unknown word gives `Custom`
                         // and leaves the current flow details.
                         s.baudRate = 19200;
                         s.stopBits = StopBits::Two;
                         s.dataBits = 7;
                         s.parity = Parity::Odd;
                         s.setFlowControl(FlowControl::None);
                     })},
        SettingsCase{"CustomFlowLeavesDetails", "[ComPort2]\nFlowControl=custom\n", with([](PortSettings& s) {
                         // Set directly, so that the expected flow details are the current ones,
                         // defaults plus `xonXoffIn`.
                         s.flowControl = FlowControl::Custom;
                         s.flow.xonXoffIn = true;
                     }),
                     with([](PortSettings& s) { s.flow.xonXoffIn = true; })},
        SettingsCase{"EmptyValues", "[ComPort2]\nPort=\nBaudRate=\nParity=\n",
                     with([](PortSettings& s) { s.port.clear(); }), with([](PortSettings& s) {
                         // A key without a value is not a missing key: the port becomes empty, and
                         // rate and parity go to the defaults instead of staying 57600 and Even.
                         s.baudRate = 57600;
                         s.parity = Parity::Even;
                     })},
        SettingsCase{"MissingKeysKeepCurrent", "[ComPort2]\nBaudRate=4800\n", with([](PortSettings& s) {
                         s.port = "COM9";
                         s.baudRate = 4800;
                         s.dataBits = 7;
                     }),
                     with([](PortSettings& s) {
                         s.port = "COM9";
                         s.dataBits = 7;
                     })},
        SettingsCase{"CustomRateReadOnlyForCustom", "[ComPort2]\nBaudRate=1200\nCustomBaudRate=5\n",
                     with([](PortSettings& s) { s.baudRate = 1200; })},
        SettingsCase{"CustomRateNotANumberKeepsCurrent", "[ComPort2]\nBaudRate=Custom\nCustomBaudRate=fast\n",
                     with([](PortSettings& s) { s.baudRate = CustomBaud; })},
        SettingsCase{"BlanksQuotesAndBackslashes",
                     "\xef\xbb\xbf  [ ComPort2 ]  \r\n  Port = \"\\\\.\\COM10\"  \r\n BaudRate =  38400 \r\n",
                     with([](PortSettings& s) {
                         // The byte order mark, the blanks and the quotes go; the backslashes stay
                         // as they are, since the file has no escapes.
                         s.port = "\\\\.\\COM10";
                         s.baudRate = 38400;
                     })},
        SettingsCase{"QSettingsSpecialsTakenAsText", "[ComPort2]\nPort=COM1,COM2 ;x %41 @Variant(1)\n",
                     with([](PortSettings& s) { s.port = "COM1,COM2 ;x %41 @Variant(1)"; })},
        SettingsCase{
            "FirstSectionAndFirstKeyWin",
            "[Other]\nPort=A\n[ComPort2]\n;Port=B\nPort=C\nport=D\n[ComPort2]\nPort=E\nBaudRate=600\n",
            with([](PortSettings& s) { s.port = "C"; })},
        SettingsCase{"Latin1File", "[ComPort2]\nPort=COM\xc7\n",
                     with([](PortSettings& s) { s.port = QString::fromLatin1("COM\xc7"); })},
        SettingsCase{"BrokenLines",
                     withNuls("[ComPort2\nPort\n=X\n[]\n\0\0=\0\n[ComPort2]\n\0=1\nDataBits=6=7\n"),
                     with([](PortSettings& s) { s.dataBits = 8; })},
        SettingsCase{"BinaryGarbage", garbage(64 * 1024), design()}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(PortSettings, DefaultFileIsPortIniInCurrentDirectory) {
    QTemporaryDir dir;
    QFile file(dir.filePath("PORT.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ComPort2]\nPort=/dev/ttyS4\n");
    // Closing writes out the buffered bytes; the load opens the file anew by its name.
    file.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const PortSettings loaded = loadPortSettings(Section);
    // The current directory belongs to the whole process, so it is put back before `dir` is
    // removed and before other tests run.
    QDir::setCurrent(before);
    EXPECT_EQ(loaded.port, QStringLiteral("/dev/ttyS4"));
}

// A path that exists but cannot be used must not pass for a missing file, which would quietly keep
// the current settings. A folder and an oversized file stand for such paths.
TEST(PortSettings, UnreadableFileIsAClearError) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("PORT.INI");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_THROW(loadPortSettings(Section, design(), folder), IniError);

    const QString huge = dir.filePath("HUGE.INI");
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sets the length to 67,108,864 bytes without the test having to write any content.
    ASSERT_TRUE(file.resize(64 * 1024 * 1024));
    file.close();
    // A plain try block instead of `EXPECT_THROW`, because the message is checked too: it must
    // name the file.
    try {
        loadPortSettings(Section, design(), huge);
        ADD_FAILURE() << "a 64 MB file was taken as settings";
    } catch (const IniError& e) {
        EXPECT_TRUE(e.message().contains(huge)) << e.message().toStdString();
    }
}

TEST(PortSettings, FileWithoutReadRightIsAClearError) {
    // Permission bits do not keep root from reading, so the load would succeed and the test would
    // fail for no reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    QTemporaryDir dir;
    QFile file(dir.filePath("PORT.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ComPort2]\nPort=COM2\n");
    file.close();
    // Leaves the owner the write right only, so the file exists but opening it for reading fails.
    ASSERT_TRUE(file.setPermissions(QFileDevice::WriteOwner));
    EXPECT_THROW(loadPortSettings(Section, design(), file.fileName()), IniError);
}
