#include "sound/folder.h"

#include <QCoreApplication>
#include <QDir>

namespace sound {

QString folder() {
    const QString configured = qEnvironmentVariable("KORVA_SOUND_DIR");
    if (!configured.isEmpty())
        return configured;
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Work");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sounds");
#endif
}

QString filePath(const QString& fileName) {
    return QDir(folder()).filePath(fileName);
}

} // namespace sound
