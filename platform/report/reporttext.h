#pragma once

#include "reportbands.h"

#include <QFont>
#include <QStringList>

class QPaintDevice;

namespace report::detail {

// Millimetres and the device's pixels.
double toPixelsX(double mm, const QPaintDevice& device);
double toPixelsY(double mm, const QPaintDevice& device);
double toMmX(double pixels, const QPaintDevice& device);
double toMmY(double pixels, const QPaintDevice& device);

QFont toQFont(const Font& font);

// The distance from one line of text to the next, in mm.
double lineSpacingMm(const Font& font, const QPaintDevice& device);

// How wide a single line of text is, in mm.
double textWidthMm(const QString& text, const Font& font, const QPaintDevice& device);

// The lines of a memo: each paragraph wrapped to the width, an empty paragraph kept as an empty line.
QStringList wrapText(const QString& text, const Font& font, double widthMm, const QPaintDevice& device);

} // namespace report::detail
