/*
 * Overlays the settings found in one INI section on a given set of settings. loadPortSettings()
 * starts from a copy, asks IniSection for each key and translates the text through the tables
 * below. A missing key and an unrecognised value are different cases: the first keeps the current
 * setting, the second sets a fixed fallback. The baud rate must be settled before the custom rate
 * is considered.
 */
#include "portsettings.h"

#include "inifile.h"

#include <array>
#include <optional>
#include <utility>

namespace serial {

namespace {

// Compares the whole text, ignoring case. The nullopt for an unknown text leaves the choice of
// fallback to the caller.
template <typename T, std::size_t N>
std::optional<T> lookup(const std::array<std::pair<const char16_t*, T>, N>& table, const QString& text) {
    for (const auto& [name, value] : table) {
        if (text.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

// The count is part of the type and has to be changed along with the rows, as in the tables below.
constexpr std::array<std::pair<const char16_t*, qint32>, 16> BaudRates{{
    {u"Custom", CustomBaud},
    {u"110", 110},
    {u"300", 300},
    {u"600", 600},
    {u"1200", 1200},
    {u"2400", 2400},
    {u"4800", 4800},
    {u"9600", 9600},
    {u"14400", 14400},
    {u"19200", 19200},
    {u"38400", 38400},
    {u"56000", 56000},
    {u"57600", 57600},
    {u"115200", 115200},
    {u"128000", 128000},
    {u"256000", 256000},
}};

// Matched as text, not as numbers: "1.5" is found, "2.0" is not.
constexpr std::array<std::pair<const char16_t*, StopBits>, 3> StopBitValues{{
    {u"1", StopBits::One},
    {u"1.5", StopBits::OneAndHalf},
    {u"2", StopBits::Two},
}};

constexpr std::array<std::pair<const char16_t*, int>, 4> DataBitValues{{
    {u"5", 5},
    {u"6", 6},
    {u"7", 7},
    {u"8", 8},
}};

constexpr std::array<std::pair<const char16_t*, Parity>, 5> ParityValues{{
    {u"None", Parity::None},
    {u"Odd", Parity::Odd},
    {u"Even", Parity::Even},
    {u"Mark", Parity::Mark},
    {u"Space", Parity::Space},
}};

constexpr std::array<std::pair<const char16_t*, FlowControl>, 4> FlowValues{{
    {u"Hardware", FlowControl::Hardware},
    {u"Software", FlowControl::Software},
    {u"None", FlowControl::None},
    {u"Custom", FlowControl::Custom},
}};

} // namespace

// Keeps preset and details in step. FramedReader configures the port from the details alone, so
// assigning flowControl directly would not change how the port runs.
void PortSettings::setFlowControl(FlowControl preset) {
    flowControl = preset;
    switch (preset) {
    case FlowControl::Hardware:
        flow = {.rtsHandshake = true, .ctsOutputFlow = true, .xonXoffOut = false, .xonXoffIn = false};
        break;
    case FlowControl::Software:
        flow = {.rtsHandshake = false, .ctsOutputFlow = false, .xonXoffOut = true, .xonXoffIn = true};
        break;
    case FlowControl::None:
        flow = {.rtsHandshake = false, .ctsOutputFlow = false, .xonXoffOut = false, .xonXoffIn = false};
        break;
    // The details stay as they were: going from Hardware to Custom leaves both rtsHandshake and
    // ctsOutputFlow on.
    case FlowControl::Custom:
        break;
    }
}

PortSettings loadPortSettings(const QString& section, const PortSettings& current, const QString& path) {
    PortSettings s = current;
    const std::optional<IniSection> ini = IniSection::read(path, section);
    if (!ini)
        return s;
    if (const auto v = ini->value(QStringLiteral("Port")))
        s.port = *v;
    // With 19200 as the current rate, "BaudRate=1000" gives 9600, while no BaudRate key at all
    // keeps 19200.
    if (const auto v = ini->value(QStringLiteral("BaudRate")))
        s.baudRate = lookup(BaudRates, *v).value_or(9600);
    // Tests the resulting rate, so CustomBaudRate is also read when Custom came from the current
    // settings; with a standard rate it is ignored.
    if (s.baudRate == CustomBaud) {
        if (const auto v = ini->value(QStringLiteral("CustomBaudRate"))) {
            bool ok = false;
            const int rate = v->toInt(&ok);
            // Text that is not an integer keeps the current custom rate.
            if (ok)
                s.customBaudRate = rate;
        }
    }
    if (const auto v = ini->value(QStringLiteral("StopBits")))
        s.stopBits = lookup(StopBitValues, *v).value_or(StopBits::One);
    if (const auto v = ini->value(QStringLiteral("DataBits")))
        s.dataBits = lookup(DataBitValues, *v).value_or(8);
    if (const auto v = ini->value(QStringLiteral("Parity")))
        s.parity = lookup(ParityValues, *v).value_or(Parity::None);
    // Goes through the setter so that the details follow the preset; an unrecognised value becomes
    // Custom and so keeps the current details.
    if (const auto v = ini->value(QStringLiteral("FlowControl")))
        s.setFlowControl(lookup(FlowValues, *v).value_or(FlowControl::Custom));
    return s;
}

} // namespace serial
