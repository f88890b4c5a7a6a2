#include "RecallFiles.h"

#include "RecallCsv.h"
#include "RecallPdf.h"
#include "db/value.h"
#include "files/file_set.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace recall {

QString baseName(const QString& box, double when) {
    QString safe;
    for (QChar c : box) {
        const bool plain = (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_';
        safe += plain ? c : QChar(u'_');
    }
    return QStringLiteral("rastreabilidade-%1-%2")
        .arg(safe.isEmpty() ? QStringLiteral("caixa") : safe,
             db::fromDayCount(when).toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

Written writeFiles(const Pack& pack, const QString& folder, Progress& progress, int from) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        throw std::runtime_error(
            QCoreApplication::translate("recall", "A pasta %1 não existe").arg(folder).toStdString());
    // An earlier pack of the same box and second keeps its files: this one takes the next free name.
    const QString base = baseName(pack.header.startBox, pack.header.when);
    Written out;
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
        out.pdf = dir.absoluteFilePath(name + QStringLiteral(".pdf"));
        out.csv = dir.absoluteFilePath(name + QStringLiteral(".csv"));
        if (!QFileInfo::exists(out.pdf) && !QFileInfo::exists(out.csv))
            break;
    }
    const int csvEnd = from + (1000 - from) / 4;

    files::FileSet files;
    writeCsv(pack, files.add(out.csv, files::Access::OwnerAndGroup), progress, from, csvEnd);
    out.pages = writePdf(pack, files.add(out.pdf, files::Access::OwnerAndGroup), progress, csvEnd, 999);
    advance(progress, QCoreApplication::translate("recall", "Gravando os arquivos"), 999);
    files.commit();
    // too late to stop: both files are in place
    progress.advance(QCoreApplication::translate("recall", "Concluído"), 1000);
    return out;
}

} // namespace recall
