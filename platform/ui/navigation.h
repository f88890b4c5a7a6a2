#pragma once

class QAbstractItemView;
class QKeyEvent;
class QTableView;
class QWidget;

namespace ui {

// Return or the keypad's Enter, alone or with Shift: the keys that type a carriage return.
bool isEnterKey(const QKeyEvent& event);

// The item view that is the widget or holds it (an open cell editor), or null.
QAbstractItemView* enclosingItemView(QWidget* widget);

// Makes the next visible column current in the current row, wrapping from the last to the first.
// Does nothing without a current cell.
void selectNextColumn(QTableView& view);

// Centres a top-level window on the screen it is on.
void centerOnScreen(QWidget& window);

} // namespace ui
