#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Keys as the window system hands them to a widget: a shortcut override, the press, the release, each a
// plain QKeyEvent sent to the widget, so that the host needs no test library to type for a person.
namespace keyevents {

// One key. A press that closes or deletes the widget gets no release, as a closed window gets none.
void click(QWidget* widget, Qt::Key key, const QString& text = {},
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character of text as the key that types it.
void clicks(QWidget* widget, const QString& text);

} // namespace keyevents
