#include "Headless.h"

#include <QGuiApplication>
#include <QString>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace headless {

namespace {

bool isSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

bool onlyMeansNoSoundDevice(const QString& message) {
    return message == QLatin1String("No audio device detected") ||
           message.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed"));
}

bool onlyMeansNoRuntimeFolder(const QString& message) {
    return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// The offscreen platform cannot size or raise windows; a scripted run chose it and has no use for either.
bool offscreenCannot(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support ")) &&
           QGuiApplication::platformName() == QLatin1String("offscreen");
}

// A message handler is a plain function: what it chains to and what it has said already cannot be
// captured, so they live here, set once before the application object exists.
QtMessageHandler previousHandler = nullptr;
std::atomic_bool toldNoSound = false;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg) {
        if (onlyMeansNoRuntimeFolder(message) || offscreenCannot(message))
            return;
        if (onlyMeansNoSoundDevice(message)) {
            if (!toldNoSound.exchange(true))
                std::fprintf(stderr, "%s: no sound device here; the screen's sounds are not heard\n",
                             program_invocation_short_name);
            return;
        }
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

bool choosePlatform(bool scripted) {
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return true;
    if (!scripted)
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

void quietenEnvironmentWarnings() {
    previousHandler = qInstallMessageHandler(filter);
}

} // namespace headless
