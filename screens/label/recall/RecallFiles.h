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

// The files of a pack in a folder: "rastreabilidade-<box>-<yyyyMMdd-HHmmss>.pdf" and ".csv", the time being
// the pack's; when a pack of that box and second is there, this one takes "-2", and so on: no pack replaces
// another. Both are written together or not at all (files::FileSet): a failure, a full disk or a cancel
// leaves the folder as it was. They are readable by the owner's group. Progress runs from `from` to 1000.
Written writeFiles(const Pack& pack, const QString& folder, Progress& progress, int from = 0);

// The base name of a box's files at a time; characters that do not belong in a file name become '_'.
QString baseName(const QString& box, double when);

} // namespace recall
