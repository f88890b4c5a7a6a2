#include "SonsEstacao.h"

#include "sound/folder.h"

#include <QDir>

namespace sons {

QString pasta() {
    return sound::folder("KORVA_SOUND_DIR", QStringLiteral("C:/Work"));
}

QString caminho(const char* arquivo) {
    return QDir(pasta()).filePath(QString::fromLatin1(arquivo));
}

} // namespace sons
