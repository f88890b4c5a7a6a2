#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Measures what a person sees on a window: every visible text against the widget that shows it (labels,
// buttons, check boxes, group titles, column headings, the cells of table views), and every visible
// widget against the window and the window against its screen's available area.
namespace textfit {

// One text that does not fit: where it is, the text, and the room it needs and has (pixels).
struct Cut {
    QString where; // the widget's objectName path, or the heading's column
    QString text;
    int needed = 0;
    int available = 0;
};

// Texts of `window` that are cut. A cell that is elided on purpose, with its whole text as tool tip, is
// no cut.
QList<Cut> cutTexts(QWidget& window);

// Visible widgets that reach outside `window`, and the window itself when it reaches outside its
// screen's available area.
QStringList outside(QWidget& window);

// Both lists as lines for a test's failure message.
QString describe(const QList<Cut>& cuts);

} // namespace textfit
