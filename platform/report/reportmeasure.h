#pragma once

#include "reportbands.h"

#include <QStringList>
#include <memory>

namespace report {

// Texts measured as a report's PDF draws them, for layouts that size their boxes to what they hold (a
// flow picture's nodes, column headings over two lines).
class Measure {
public:
    Measure();
    ~Measure();
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    double width(const QString& text, const Font& font) const; // one line, in mm
    double lineHeight(const Font& font) const;                 // from one line to the next, in mm
    // The lines of a text wrapped at word boundaries within the width (a word wider than it is broken).
    QStringList wrap(const QString& text, const Font& font, double widthMm) const;

private:
    struct Device;
    std::unique_ptr<Device> m_device;
};

} // namespace report
