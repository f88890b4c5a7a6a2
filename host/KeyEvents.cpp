#include "KeyEvents.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace keyevents {

namespace {

// Qt names the keys of Latin-1 characters by their upper-case code; anything else is typed as text.
Qt::Key keyOf(QChar c) {
    const QChar upper = c.toUpper();
    return upper.unicode() < 0x100 ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
}

} // namespace

void click(QWidget* widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QPointer<QWidget> target(widget);
    QKeyEvent shortcut(QEvent::ShortcutOverride, key, modifiers, text);
    QCoreApplication::sendEvent(target, &shortcut);
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

void clicks(QWidget* widget, const QString& text) {
    QPointer<QWidget> target(widget);
    for (const QChar c : text) {
        if (!target)
            return;
        click(target, keyOf(c), QString(c));
    }
}

} // namespace keyevents
