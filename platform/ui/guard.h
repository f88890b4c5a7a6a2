#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace ui {

// The silent abort: a step that throws it stops without any message.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Receives every exception that escapes a guarded step. The module's error dialog installs itself here;
// until then (and after it goes) the platform's default display shows the exception's text.
using ExceptionHandler = std::function<void(const std::exception&)>;

// Installs a handler (an empty one restores the default display) and returns the one it replaces.
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// Hands an exception to the installed handler; drops Abort. Never throws: a handler that fails falls
// back to the default display.
void handleException(const std::exception& error) noexcept;

// The default display: the exception's text in an error message box (through the message seam).
void showExceptionMessage(const std::exception& error);

// Runs a step that can fail, so that no exception ever crosses Qt's event loop. Returns true when the
// step ran to its end.
bool guarded(const std::function<void()>& step) noexcept;

// A slot that runs its body guarded: connect(button, &QAbstractButton::clicked, this, ui::guard([this] {
// ... })). Takes the signal's arguments that the body accepts.
template <typename F> class Guarded {
public:
    explicit Guarded(F body) : m_body(std::move(body)) {}

    template <typename... Args>
    requires std::invocable<const F&, Args...>
    void operator()(Args&&... args) const {
        guarded([&] { std::invoke(m_body, std::forward<Args>(args)...); });
    }

private:
    F m_body;
};

template <typename F> Guarded<F> guard(F body) {
    return Guarded<F>(std::move(body));
}

} // namespace ui
