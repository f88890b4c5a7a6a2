#pragma once

#include "RecallFiles.h"

#include <QString>
#include <optional>

class QWidget;

namespace recall {

// Gathers and writes the recall pack of a box's lot into a folder, showing the progress in a dialog whose
// "Cancelar" stops it. Empty when the operator cancelled; throws NoLot or the failure otherwise.
std::optional<Written> runWithProgress(QWidget* parent, double idLoteEntrada, const QString& folder);

// Where the label screen writes packs: the folder in KORVA_RECALL_DIR, else "Rastreabilidade" in the
// user's documents; made when missing.
QString defaultFolder();

} // namespace recall
