#include "reading_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace {
// Constant-initialised, as the database settings are: read while the module may still be loading.
constexpr QLatin1StringView kSection{"Labels"};
constexpr QLatin1StringView kGs1BoxNumberAi{"Gs1BoxNumberAi"};
} // namespace

ReadingSettings ReadingSettings::load(const QString& path) {
    ReadingSettings s;
    if (!QFileInfo::exists(path))
        return s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(kSection);
    const QString ai = ini.value(kGs1BoxNumberAi).toString().trimmed();
    if (!ai.isEmpty())
        s.gs1BoxNumberAi = ai;
    return s;
}
