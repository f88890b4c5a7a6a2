#include "ui/guard.h"

#include "ui/messages.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace ui {

namespace {

// Set by the module's error dialog; empty means the default display.
ExceptionHandler installedHandler;

class UnknownException : public std::exception {
public:
    const char* what() const noexcept override { return "Unknown exception"; }
};

} // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler handler) {
    return std::exchange(installedHandler, std::move(handler));
}

void showExceptionMessage(const std::exception& error) {
    Messages::error(nullptr, QCoreApplication::applicationName(), QString::fromUtf8(error.what()));
}

void handleException(const std::exception& error) noexcept {
    if (dynamic_cast<const Abort*>(&error))
        return;
    try {
        if (installedHandler) {
            // A copy, so that a handler that replaces itself finishes safely.
            const ExceptionHandler handler = installedHandler;
            handler(error);
            return;
        }
    } catch (...) {
        qWarning("The exception handler failed; showing the exception with the default display");
    }
    try {
        showExceptionMessage(error);
    } catch (...) {
        qWarning("Could not show an exception: %s", error.what());
    }
}

bool guarded(const std::function<void()>& step) noexcept {
    try {
        step();
        return true;
    } catch (const Abort&) {
    } catch (const std::exception& error) {
        handleException(error);
    } catch (...) {
        handleException(UnknownException());
    }
    return false;
}

} // namespace ui
