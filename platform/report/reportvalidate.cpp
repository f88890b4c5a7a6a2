/*
 * Refuses a report layout that cannot be printed on its paper, by throwing Error at the first
 * problem found. validate() tests the paper, then the margins, then each band, and last the height
 * left for the details; checkBand() sends every item of a band through ItemCheck. Nothing is
 * changed or returned, so coming back normally is the approval. The order matters: the sums over
 * margins and band heights are taken from values already known to be finite and not negative.
 */
#include "reporterror.h"
#include "reportpages.h"

#include <cmath>

namespace report::detail {

namespace {

bool finite(double value) {
    return std::isfinite(value);
}

void checkLength(double value, const QString& what) {
    // NaN compares false with everything, so value < 0 alone would let it through; the finite test
    // is what stops it.
    if (!finite(value) || value < 0)
        throw Error(QStringLiteral("The report's %1 must be a length of zero or more mm").arg(what));
}

void checkFont(const Font& font, const QString& where) {
    // Accepts sizes above 0 and up to 1000 points inclusive.
    if (!finite(font.pointSize) || font.pointSize <= 0 || font.pointSize > 1000)
        throw Error(QStringLiteral("A font of %1 has no usable size").arg(where));
}

// Only finiteness is asked here: coordinates may be negative, and right may equal left. A memo
// adds its own stricter test.
void checkBox(const TextBox& box, const QString& where) {
    if (!finite(box.left) || !finite(box.right) || !finite(box.top))
        throw Error(QStringLiteral("A text box of %1 has no usable position").arg(where));
}

// Visitor with one overload for each kind of item. It keeps a reference to where, so it must not
// outlive that string; checkBand() builds it for a single visit.
struct ItemCheck {
    const QString& where;
    bool dataAllowed;

    void operator()(const Label& label) const {
        checkBox(label.box, where);
        checkFont(label.font, where);
    }
    void operator()(const Field& field) const {
        // Tested first, so a field in the wrong band is reported as that even when its box or font
        // is bad too.
        dataOnly(field.field);
        checkBox(field.box, where);
        checkFont(field.font, where);
    }
    void operator()(const Memo& memo) const {
        dataOnly(memo.field);
        checkBox(memo.box, where);
        checkFont(memo.font, where);
        // Text is wrapped to a width, so a box from 10 to 10, which checkBox() accepts, is refused
        // here.
        if (!(memo.box.right > memo.box.left))
            throw Error(
                QStringLiteral("The memo %1 of %2 needs a box wider than nothing").arg(memo.field, where));
    }
    void operator()(const Rule& rule) const {
        // A width or thickness of exactly zero passes; only negative or non-finite values are
        // refused.
        if (!finite(rule.left) || !finite(rule.top) || !finite(rule.width) || !finite(rule.thickness) ||
            rule.width < 0 || rule.thickness < 0)
            throw Error(QStringLiteral("A rule of %1 has no usable position or size").arg(where));
    }
    void operator()(const Frame& frame) const {
        if (!finite(frame.left) || !finite(frame.top) || !finite(frame.width) || !finite(frame.height) ||
            !finite(frame.thickness) || frame.width < 0 || frame.height < 0 || frame.thickness < 0)
            throw Error(QStringLiteral("A frame of %1 has no usable position or size").arg(where));
    }
    void operator()(const Line& line) const {
        // The end points may come in either order, so only the thickness has a sign to check.
        if (!finite(line.x1) || !finite(line.y1) || !finite(line.x2) || !finite(line.y2) ||
            !finite(line.thickness) || line.thickness < 0)
            throw Error(QStringLiteral("A line of %1 has no usable position").arg(where));
    }
    void operator()(const SystemField& field) const {
        checkBox(field.box, where);
        checkFont(field.font, where);
    }
    // Shared by Field and Memo, the items that name a data field. The band decides through
    // dataAllowed, which validate() sets for the detail band alone.
    void dataOnly(const QString& field) const {
        if (!dataAllowed)
            throw Error(QStringLiteral("The field %1 is in %2; fields print in the detail band only")
                            .arg(field, where));
    }
};

} // namespace

void checkBand(const Band& band, const QString& where, bool dataAllowed) {
    checkLength(band.height, where + QStringLiteral(" height"));
    for (const Item& item : band.items)
        std::visit(ItemCheck{where, dataAllowed}, item);
}

void validate(const Layout& layout, QSizeF paperMm) {
    const PageSetup& page = layout.page;
    if (!finite(paperMm.width()) || !finite(paperMm.height()) || paperMm.width() <= 0 ||
        paperMm.height() <= 0)
        throw Error(QStringLiteral("The report's paper has no usable size"));
    checkLength(page.marginLeft, QStringLiteral("left margin"));
    checkLength(page.marginTop, QStringLiteral("top margin"));
    checkLength(page.marginRight, QStringLiteral("right margin"));
    checkLength(page.marginBottom, QStringLiteral("bottom margin"));
    // Equality is refused as well: margins of 100 and 110 mm on paper 210 mm wide leave a width of
    // zero.
    if (page.marginLeft + page.marginRight >= paperMm.width())
        throw Error(QStringLiteral("The report's left and right margins leave no room on the paper"));
    checkBand(layout.header, QStringLiteral("the header band"), false);
    checkBand(layout.detail, QStringLiteral("the detail band"), true);
    checkBand(layout.footer, QStringLiteral("the footer band"), false);
    // On paper 297 mm high, margins of 10 and 10, a header of 30 and a footer of 20 leave 227 mm.
    const double room =
        paperMm.height() - page.marginTop - page.marginBottom - layout.header.height - layout.footer.height;
    if (!(room > 0))
        throw Error(QStringLiteral("The report's margins, header and footer leave no room for the details"));
}

} // namespace report::detail
