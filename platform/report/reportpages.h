#pragma once

#include "reportbands.h"

#include <QDate>
#include <QRectF>
#include <QString>
#include <vector>

class QPaintDevice;

namespace report {
class RowSource;
}

namespace report::detail {

// One thing to draw, placed in millimetres: a line of text or a rule.
struct Piece {
    enum class Kind { Text, Rule };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    Font font;
    Align align = Align::Left;
    bool clip = false;
};

struct Page {
    std::vector<Piece> pieces;
};

// Throws Error naming what is wrong with a layout that cannot print.
void validate(const Layout& layout, QSizeF paperMm);

// Lays the bands out on pages of the given paper size, reading every row once. The device gives the
// font metrics, so it must be the one the pages are painted on.
std::vector<Page> paginate(const Layout& layout, QSizeF paperMm, RowSource& rows, QDate printDate,
                           const QPaintDevice& device);

} // namespace report::detail
