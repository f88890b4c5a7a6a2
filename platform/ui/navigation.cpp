#include "ui/navigation.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>
#include <algorithm>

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
    // A window larger than the screen's area (a large font on a small screen) takes the area there is.
    const QSize room = availableClientSize(window);
    if (!room.isEmpty() && (window.width() > room.width() || window.height() > room.height())) {
        window.setMinimumSize(window.minimumSize().boundedTo(room));
        window.resize(window.size().boundedTo(room));
    }
    const QRect available = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

QSize availableClientSize(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return {};
    // Before its first show a window knows no frame: the room a title bar and borders take is assumed.
    QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (frame.isEmpty() && !window.testAttribute(Qt::WA_WState_Created))
        frame = QSize(8, 32);
    return screen->availableGeometry().size() - frame;
}

void fitToAvailableArea(QWidget& window, QSize designed) {
    const QSize available = availableClientSize(window);
    if (available.isEmpty())
        return;
    const QSize roomy = available * 4 / 5;
    const QSize wanted = designed.expandedTo(roomy).boundedTo(available);
    window.setMinimumSize(window.minimumSize().boundedTo(wanted));
    window.resize(wanted);
}

} // namespace ui
