#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace ui {

// Lets a window see every key pressed in it before the focused control does. The handler returns true
// to consume the key; the control then never sees it. A handler that throws consumes the key too, and
// its exception goes to the exception handler.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QKeyEvent& event)>;

    KeyPreview(QWidget& window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    Handler m_handler;
};

} // namespace ui
