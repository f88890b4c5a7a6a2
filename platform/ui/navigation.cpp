#include "ui/navigation.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>

namespace ui {

bool isEnterKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers other = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return enter && other == Qt::NoModifier;
}

QAbstractItemView* enclosingItemView(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            return view;
    return nullptr;
}

void selectNextColumn(QTableView& view) {
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return;
    const QHeaderView* header = view.horizontalHeader();
    const int count = header->count();
    const int start = header->visualIndex(current.column());
    for (int step = 1; step <= count; ++step) {
        const int logical = header->logicalIndex((start + step) % count);
        if (!header->isSectionHidden(logical)) {
            view.setCurrentIndex(current.siblingAtColumn(logical));
            return;
        }
    }
}

void centerOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace ui
