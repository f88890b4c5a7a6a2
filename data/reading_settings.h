#pragma once

#include "settings_files.h"

#include <QString>

// How this installation reads carton labels; kept in the installation settings file, section [Labels].
struct ReadingSettings {
    // The GS1 application identifier that carries the box number (key Gs1BoxNumberAi).
    QString gs1BoxNumberAi = QStringLiteral("21");

    // Missing file or key: the defaults. The value is taken as written (blanks trimmed); whether it names
    // an identifier the reader knows is the reader's business.
    static ReadingSettings load(const SettingsFiles& files);
    static ReadingSettings load(const QString& path) { return load(SettingsFiles::only(path)); }
};
