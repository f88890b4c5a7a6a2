#include "ui/keypreview.h"

#include "ui/guard.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

KeyPreview::KeyPreview(QWidget& window, Handler handler)
    : QObject(&window), m_window(&window), m_handler(std::move(handler)) {
    // Key events go to the focused control first; only the application sees them before it.
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_window)
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != m_window)
        return false;
    // An ignored key travels on to the parents; the window previews it once, at the focused control.
    QWidget* focused = m_window->focusWidget();
    if (receiver != (focused ? focused : m_window.data()))
        return false;
    bool consumed = true;
    guarded([&] { consumed = m_handler(*static_cast<QKeyEvent*>(event)); });
    return consumed;
}

} // namespace ui
