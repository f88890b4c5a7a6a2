/*
 * Converts between millimetres and device pixels, and measures and wraps text for the layout.
 * Fonts are measured against the output device, so that line heights and breaks match what is
 * painted there; the measurements go back to the caller in millimetres. wrapText splits text at
 * its line breaks and wraps each paragraph separately.
 */
#include "reporttext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QTextLayout>

namespace report::detail {

namespace {
constexpr double mmPerInch = 25.4;
}

// At 600 dpi, 25.4 mm is 600 pixels. The two directions have separate functions because a device's
// resolutions may differ.
double toPixelsX(double mm, const QPaintDevice& device) {
    return mm * device.logicalDpiX() / mmPerInch;
}
double toPixelsY(double mm, const QPaintDevice& device) {
    return mm * device.logicalDpiY() / mmPerInch;
}
double toMmX(double pixels, const QPaintDevice& device) {
    return pixels * mmPerInch / device.logicalDpiX();
}
double toMmY(double pixels, const QPaintDevice& device) {
    return pixels * mmPerInch / device.logicalDpiY();
}

QFont toQFont(const Font& font) {
    QFont result(font.family);
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

double lineSpacingMm(const Font& font, const QPaintDevice& device) {
    const QFontMetricsF metrics(toQFont(font), &device);
    return toMmY(metrics.lineSpacing(), device);
}

double textWidthMm(const QString& text, const Font& font, const QPaintDevice& device) {
    const QFontMetricsF metrics(toQFont(font), &device);
    return toMmX(metrics.horizontalAdvance(text), device);
}

namespace {

QStringList wrapParagraph(const QString& paragraph, const QFont& font, double widthPx,
                          const QPaintDevice& device) {
    // Gives one empty line, which keeps blank lines in the text.
    if (paragraph.isEmpty())
        return {QString()};
    QTextLayout layout(paragraph, font, &device);
    QTextOption option;
    // Breaks inside a word only when the word alone is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPx);
        // The space a line breaks at stays with it; it would push right-aligned text off the edge.
        QString text = paragraph.mid(line.textStart(), line.textLength());
        // A line of spaces alone ends up empty but still takes its place.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        lines << text;
    }
    layout.endLayout();
    return lines;
}

} // namespace

QStringList wrapText(const QString& text, const Font& font, double widthMm, const QPaintDevice& device) {
    // "\r\n" comes first in the pattern; otherwise it would match as two breaks and add a blank
    // line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QFont qfont = toQFont(font);
    const double widthPx = toPixelsX(widthMm, device);
    QStringList lines;
    for (const QString& paragraph : text.split(lineBreak))
        lines << wrapParagraph(paragraph, qfont, widthPx, device);
    return lines;
}

} // namespace report::detail
