#pragma once

#include <QString>

namespace sons {

// The workstation's sound files.
inline constexpr char arquivoOk[] = "Ok.wav";
inline constexpr char arquivoErro[] = "Erro.wav";
inline constexpr char arquivoAlerta[] = "Alerta.wav";

// The folder of the workstation's sounds: KORVA_SOUND_DIR when set; otherwise C:\Work on Windows, as the
// plant's workstations keep them, and the folder "sounds" beside the running executable elsewhere.
QString pasta();

// A sound file of that folder.
QString caminho(const char* arquivo);

} // namespace sons
