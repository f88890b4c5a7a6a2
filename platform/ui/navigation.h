#pragma once

#include <QSize>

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

// Centres a top-level window on the screen it is on. A window larger than the screen's available area
// is made as small as the area (as far as its layout lets it) and keeps its top left corner (and its
// title bar) inside it.
void centerOnScreen(QWidget& window);

// The size a top-level window may take on the screen it is on: the screen's available area less the
// window's frame (assumed before the window's first show, when it knows none). Empty without a screen.
QSize availableClientSize(const QWidget& window);

// Sizes a top-level window for the screen it is on: as designed, or larger on a screen with more room
// (four fifths of the available area), and never beyond the available area with its frame. The window's
// minimum size gives way where it would not fit: its layout then has the room there is.
void fitToAvailableArea(QWidget& window, QSize designed);

} // namespace ui
