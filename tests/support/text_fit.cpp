#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

namespace textfit {

namespace {

QString path(const QWidget& w, const QWidget& window) {
    QStringList names;
    for (const QWidget* p = &w; p && p != &window; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(u"qt_"))
            names.prepend(p->objectName());
    return names.join(u'/');
}

// Shown: visible, and not clipped away entirely by its parents.
bool shown(const QWidget& w, const QWidget& window) {
    return w.isVisibleTo(&window) && !w.visibleRegion().isEmpty();
}

int widestLine(const QFontMetrics& m, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, m.horizontalAdvance(line));
    return widest;
}

void label(QLabel& l, const QWidget& window, QList<Cut>& cuts) {
    const QString text = l.text();
    if (text.isEmpty() || !l.pixmap().isNull())
        return;
    const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    if (l.wordWrap()) {
        const int needed = l.heightForWidth(l.width());
        if (needed > l.height() + 1)
            cuts.append({path(l, window) + QStringLiteral(" (height)"), text, needed, l.height()});
        return;
    }
    int needed = 0;
    if (Qt::mightBeRichText(text) && l.textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setDefaultFont(l.font());
        document.setHtml(text);
        document.setDocumentMargin(0);
        needed = int(std::ceil(document.idealWidth()));
    } else {
        // As the label measures itself: an ampersand marks a mnemonic only for a buddy label.
        const int flags = Qt::TextShowMnemonic | int(l.alignment());
        needed = l.fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), flags, text).width();
    }
    if (needed > room.width() + 1)
        cuts.append({path(l, window), text, needed, room.width()});
}

void button(QAbstractButton& b, const QWidget& window, QList<Cut>& cuts) {
    if (b.text().isEmpty())
        return;
    const int needed = b.sizeHint().width();
    if (needed > b.width())
        cuts.append({path(b, window), b.text(), needed, b.width()});
}

void header(QHeaderView& h, const QWidget& window, QList<Cut>& cuts) {
    if (h.orientation() != Qt::Horizontal || !h.model())
        return;
    const int margin = 2 * h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h);
    const QFontMetrics m(h.font());
    for (int c = 0; c < h.count(); ++c) {
        if (h.isSectionHidden(c))
            continue;
        const QString text = h.model()->headerData(c, Qt::Horizontal).toString();
        const int needed = m.horizontalAdvance(text) + margin;
        if (needed > h.sectionSize(c) + 1)
            cuts.append(
                {path(h, window) + QStringLiteral(" heading %1").arg(c), text, needed, h.sectionSize(c)});
    }
}

void cells(QTableView& t, const QWidget& window, QList<Cut>& cuts) {
    const QAbstractItemModel* model = t.model();
    if (!model)
        return;
    const int margin = 2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1);
    const QFontMetrics m(t.font());
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (t.isColumnHidden(c))
                continue;
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            const int needed = std::max(widestLine(m, text) + margin / 2, t.sizeHintForIndex(index).width());
            if (needed <= t.columnWidth(c) + 1)
                continue;
            // Elided on purpose: the whole text is one hover away.
            if (t.textElideMode() != Qt::ElideNone && index.data(Qt::ToolTipRole).toString() == text)
                continue;
            cuts.append({path(t, window) + QStringLiteral(" row %1 column %2").arg(r).arg(c), text, needed,
                         t.columnWidth(c)});
        }
    }
}

} // namespace

QList<Cut> cutTexts(QWidget& window) {
    QList<Cut> cuts;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!shown(*w, window))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            label(*l, window, cuts);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            button(*b, window, cuts);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            header(*h, window, cuts);
        else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            const int needed = g->fontMetrics().horizontalAdvance(g->title()) + 16;
            if (needed > g->width())
                cuts.append({path(*g, window), g->title(), needed, g->width()});
        }
        if (auto* t = qobject_cast<QTableView*>(w))
            cells(*t, window, cuts);
    }
    return cuts;
}

// Inside a scroll area the person scrolls to what is out of view: no widget there is lost.
bool scrolled(const QWidget& w, const QWidget& window) {
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p)
            return true;
    return false;
}

QStringList outside(QWidget& window) {
    QStringList found;
    const QRect inside = window.rect();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!shown(*w, window) || w->isWindow() || scrolled(*w, window))
            continue;
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        if (!inside.contains(r))
            found << path(*w, window);
    }
    if (const QScreen* screen = window.screen();
        screen && !screen->availableGeometry().contains(window.frameGeometry()))
        found << QStringLiteral("the window (%1x%2 at %3,%4) on a screen of %5x%6")
                     .arg(window.frameGeometry().width())
                     .arg(window.frameGeometry().height())
                     .arg(window.frameGeometry().x())
                     .arg(window.frameGeometry().y())
                     .arg(screen->availableGeometry().width())
                     .arg(screen->availableGeometry().height());
    return found;
}

QString describe(const QList<Cut>& cuts) {
    QStringList lines;
    for (const Cut& c : cuts)
        lines << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                     .arg(c.where, c.text)
                     .arg(c.needed)
                     .arg(c.available);
    return lines.join(u'\n');
}

} // namespace textfit
