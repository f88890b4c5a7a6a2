#pragma once

#include <QString>
#include <QtGlobal>

namespace serial {

enum class StopBits { One, OneAndHalf, Two };
enum class Parity { None, Odd, Even, Mark, Space };
// Presets of the detailed flow settings; Custom leaves the details as they are.
enum class FlowControl { Hardware, Software, None, Custom };

struct FlowDetails {
    bool rtsHandshake = true;
    bool ctsOutputFlow = true;
    bool xonXoffOut = false;
    bool xonXoffIn = false;

    bool operator==(const FlowDetails&) const = default;
};

// The value of PortSettings::baudRate that means "use customBaudRate".
inline constexpr qint32 CustomBaud = 0;

// The basic settings of a serial port. A default-constructed value holds the design settings:
// COM1, 9600 baud, 8 data bits, no parity, one stop bit, hardware flow control.
struct PortSettings {
    QString port = QStringLiteral("COM1");
    qint32 baudRate = 9600; // one of the standard rates, or CustomBaud
    qint32 customBaudRate = 9600;
    int dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    FlowControl flowControl = FlowControl::Hardware;
    FlowDetails flow;

    qint32 effectiveBaudRate() const { return baudRate == CustomBaud ? customBaudRate : baudRate; }
    // Sets the preset and, unless it is Custom, the details it stands for.
    void setFlowControl(FlowControl preset);

    bool operator==(const PortSettings&) const = default;
};

inline const QString DefaultPortSettingsFile = QStringLiteral("PORT.INI");

// Reads the basic settings from one section of an INI file; a relative path is taken from the current
// directory. Each key present replaces the value in `current`, a key missing keeps it; a missing file or
// section gives `current` back unchanged. Values are matched without regard to case; an unrecognised
// value gives 9600 baud, 8 data bits, no parity, one stop bit, or Custom flow control.
// Throws IniError when the file exists but cannot be read; never for its content.
PortSettings loadPortSettings(const QString& section, const PortSettings& current = {},
                              const QString& path = DefaultPortSettingsFile);

} // namespace serial
