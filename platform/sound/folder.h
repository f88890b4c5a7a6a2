#pragma once

#include <QString>

namespace sound {

inline constexpr char okFile[] = "Ok.wav";
inline constexpr char errorFile[] = "Erro.wav";
inline constexpr char alertFile[] = "Alerta.wav";

// The folder of the sound files: KORVA_SOUND_DIR when set; otherwise C:\Work on Windows and the folder
// "sounds" beside the running executable elsewhere.
QString folder();

// A file of the sound folder.
QString filePath(const QString& fileName);

} // namespace sound
