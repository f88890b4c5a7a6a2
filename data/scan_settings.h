#pragma once

#include "settings_files.h"

#include <QString>
#include <chrono>

// How the label query treats what its scanner sends, from the installation settings file:
//
//   [Scanner]
//   DuplicateWindowMs=800   ; a packet equal to the one before within this time is not decoded again; 0 = off
struct ScanSettings {
    static constexpr std::chrono::milliseconds defaultDuplicateWindow{800};

    std::chrono::milliseconds duplicateWindow = defaultDuplicateWindow;

    // A missing file or key gives the default; a value that is not a whole number from 0 to one hour
    // gives the default too, with a warning that names the file.
    static ScanSettings load(const SettingsFiles& files);
    static ScanSettings load(const QString& path) { return load(SettingsFiles::only(path)); }
};
