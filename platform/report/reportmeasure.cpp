#include "reportmeasure.h"

#include "reporttext.h"

#include <QBuffer>
#include <QPdfWriter>

namespace report {

// A PDF writer as the report prints with, on a buffer that is never written to.
struct Measure::Device {
    QBuffer nowhere;
    QPdfWriter writer{&nowhere};
    Device() { writer.setResolution(1200); }
};

Measure::Measure() : m_device(std::make_unique<Device>()) {}

Measure::~Measure() = default;

double Measure::width(const QString& text, const Font& font) const {
    return detail::textWidthMm(text, font, m_device->writer);
}

double Measure::lineHeight(const Font& font) const {
    return detail::lineSpacingMm(font, m_device->writer);
}

QStringList Measure::wrap(const QString& text, const Font& font, double widthMm) const {
    return detail::wrapText(text, font, widthMm, m_device->writer);
}

} // namespace report
