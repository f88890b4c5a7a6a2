#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <variant>
#include <vector>

// The layout of a banded report. Every length is in millimetres; an item's position is measured from the
// left and top edges of its band. The structs are aggregates, so layouts read well with designated
// initializers:
//
//   header.items.push_back(report::Label{.text = "Printed:", .box = {.left = 0.8, .top = 20.6},
//                                        .font = {.pointSize = 9, .italic = true}});
namespace report {

enum class Align { Left, Centre, Right };

struct Font {
    QString family = QStringLiteral("Arial"); // a missing family falls back to the system's match
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
};

// A text box: one line high (the font's line spacing), spanning left..right. A box whose right is not past
// its left is as wide as its text, anchored at left (see Label).
struct TextBox {
    double left = 0;
    double right = 0;
    double top = 0;
};

// Fixed text. An unclipped label (the default) that is wider than its box overflows on the side opposite
// its alignment, so no text is lost. A label with a name can have its text replaced before printing.
struct Label {
    QString text{};
    TextBox box{};
    Font font{};
    Align align = Align::Left;
    QString name{};
    bool clip = false;
};

// One line of text taken from the current row's field; clipped to its box unless told otherwise.
// Line breaks in the value print as spaces. Detail band only.
struct Field {
    QString field{};
    TextBox box{};
    Font font{};
    Align align = Align::Left;
    bool clip = true;
};

// Multi-line text from the current row's field, wrapped at word boundaries within the box (a word wider
// than the box is broken where it must be), empty lines kept. The band grows downwards to show the whole
// text; a band taller than a page continues on the next. Detail band only.
struct Memo {
    QString field{};
    TextBox box{};
    Font font{};
    Align align = Align::Left;
};

// A horizontal line.
struct Rule {
    double left = 0;
    double top = 0;
    double width = 0;
    double thickness = 0.3;
};

// A rectangle's outline, for drawn pictures (a flow of boxes and lines).
struct Frame {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double thickness = 0.3;
};

// A straight line from one point to another, at any angle.
struct Line {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double thickness = 0.2;
};

enum class SystemValue {
    PageNumber,  // the page's number, from 1
    PrintDate,   // the report's print date in dateFormat
    PageOfPages, // pagesFormat with %1 the page's number and %2 the number of pages
};

struct SystemField {
    SystemValue value = SystemValue::PageNumber;
    TextBox box{};
    Font font{};
    Align align = Align::Left;
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    QString pagesFormat = QStringLiteral("%1 / %2");
};

using Item = std::variant<Label, Field, Memo, Rule, Frame, Line, SystemField>;

struct Band {
    double height = 0; // the detail band's least height: it grows with its memos
    std::vector<Item> items{};
};

struct PageSetup {
    // A4 as the page size the report is designed for; printers get the standard size nearest to it.
    QSizeF paper{210.079, 296.863};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginLeft = 6.35;
    double marginTop = 6.35;
    double marginRight = 6.35;
    double marginBottom = 19.05;
    QString documentName = QStringLiteral("Report");
};

enum class HeaderPrint { EveryPage, FirstPage };

class RowSource;

// One section of a document of several: its opening band (a title, column headings) prints where it begins,
// kept on one page with its first row; then its detail band once per row of its own source.
struct Section {
    Band opening{};
    Band detail{};
    RowSource* rows = nullptr;  // none: the opening alone
    bool newPage = false;       // begins on a page of its own
    bool repeatOpening = false; // the opening again at the top of each page its rows continue on
};

// The header opens each page (or the first only), the footer closes each page at the bottom margin, and the
// detail band prints once per row in between.
struct Layout {
    PageSetup page;
    Band header;
    HeaderPrint headerPrint = HeaderPrint::EveryPage;
    Band detail;
    Band footer;
};

} // namespace report
