#pragma once

#include "RecallPack.h"
#include "RecallProgress.h"

#include <QString>

namespace recall {

struct Written {
    QString pdf;
    QString csv;
    int pages = 0;
};

// The files of a pack in a folder: "rastreabilidade-<box>.pdf" and ".csv", replaced together or not at all
// (files::FileSet): a failure, a full disk or a cancel leaves the folder as it was. Progress runs from
// `from` to 1000.
Written writeFiles(const Pack& pack, const QString& folder, Progress& progress, int from = 0);

// The base name of a box's files; characters that do not belong in a file name become '_'.
QString baseName(const QString& box);

} // namespace recall
