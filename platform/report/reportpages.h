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
    enum class Kind { Text, Rule, Frame, Line };
    Kind kind = Kind::Text;
    QRectF rect; // a line runs from the top-left to the bottom-right corner, which may lie above or left
    double thickness = 0;
    QString text;
    Font font;
    Align align = Align::Left;
    bool clip = false;
    QString pagesFormat; // a page-of-pages field: its text is set once every page is known
};

struct Page {
    std::vector<Piece> pieces;
};

// Throws Error naming what is wrong with a layout that cannot print.
void validate(const Layout& layout, QSizeF paperMm);
void checkBand(const Band& band, const QString& where, bool dataAllowed);

// Lays the bands out on pages of the given paper size, reading every row once. The device gives the
// font metrics, so it must be the one the pages are painted on.
std::vector<Page> paginate(const Layout& layout, QSizeF paperMm, RowSource& rows, QDate printDate,
                           const QPaintDevice& device);
// The same for a document of sections under the layout's page setup, header and footer.
std::vector<Page> paginate(const Layout& layout, QSizeF paperMm, const std::vector<Section>& sections,
                           QDate printDate, const QPaintDevice& device);

} // namespace report::detail
