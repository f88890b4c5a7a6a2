#pragma once

#include <QString>

namespace sound {

// The folder of an application's sound files: the one the environment variable `variable` names when it is
// set; otherwise `windowsFolder` on Windows and the folder "sounds" beside the running executable elsewhere.
QString folder(const char* variable, const QString& windowsFolder);

} // namespace sound
