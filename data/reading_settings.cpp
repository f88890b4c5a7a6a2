#include "reading_settings.h"

namespace {
// Constant-initialised, as the database settings are: read while the module may still be loading.
constexpr QLatin1StringView kSection{"Labels"};
constexpr QLatin1StringView kGs1BoxNumberAi{"Gs1BoxNumberAi"};
} // namespace

ReadingSettings ReadingSettings::load(const SettingsFiles& files) {
    ReadingSettings s;
    const auto v = files.value(kSection, kGs1BoxNumberAi);
    const QString ai = v ? v->text.trimmed() : QString();
    if (!ai.isEmpty())
        s.gs1BoxNumberAi = ai;
    return s;
}
