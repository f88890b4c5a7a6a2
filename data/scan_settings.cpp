#include "scan_settings.h"

namespace {
constexpr QLatin1StringView kSection{"Scanner"};
constexpr QLatin1StringView kDuplicateWindow{"DuplicateWindowMs"};
constexpr qint64 kLongestWindow = 3600 * 1000;
} // namespace

ScanSettings ScanSettings::load(const SettingsFiles& files) {
    ScanSettings s;
    const auto value = files.value(kSection, kDuplicateWindow);
    if (!value)
        return s;
    const QString text = value->text.trimmed();
    const QString& path = value->path;
    bool ok = false;
    const qint64 ms = text.toLongLong(&ok);
    if (!ok || ms < 0 || ms > kLongestWindow) {
        qWarning(
            "%s: [Scanner] DuplicateWindowMs=%s is not a number of milliseconds from 0 to %lld; using %lld",
            qPrintable(path), qPrintable(text), static_cast<long long>(kLongestWindow),
            static_cast<long long>(defaultDuplicateWindow.count()));
        return s;
    }
    s.duplicateWindow = std::chrono::milliseconds(ms);
    return s;
}
