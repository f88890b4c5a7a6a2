/*
 * Picks the folder for sound files: an environment variable goes first, then a default fixed by
 * the build platform.
 */
#include "sound/folder.h"

#include <QCoreApplication>

namespace sound {

QString folder(const char* variable, [[maybe_unused]] const QString& windowsFolder) {
    const QString configured = qEnvironmentVariable(variable);
    // A variable set to nothing counts as not set.
    if (!configured.isEmpty())
        return configured;
#ifdef Q_OS_WIN
    return windowsFolder;
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sounds");
#endif
}

} // namespace sound
