#include "RecallFiles.h"

#include "RecallCsv.h"
#include "RecallPdf.h"
#include "files/file_set.h"

#include <QDir>
#include <stdexcept>

namespace recall {

QString baseName(const QString& box) {
    QString safe;
    for (QChar c : box) {
        const bool plain = (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_';
        safe += plain ? c : QChar(u'_');
    }
    return QStringLiteral("rastreabilidade-") + (safe.isEmpty() ? QStringLiteral("caixa") : safe);
}

Written writeFiles(const Pack& pack, const QString& folder, Progress& progress, int from) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        throw std::runtime_error(QStringLiteral("A pasta %1 não existe").arg(folder).toStdString());
    const QString base = baseName(pack.header.startBox);
    Written out{dir.absoluteFilePath(base + QStringLiteral(".pdf")),
                dir.absoluteFilePath(base + QStringLiteral(".csv")), 0};
    const int csvEnd = from + (1000 - from) / 4;

    files::FileSet files;
    writeCsv(pack, files.add(out.csv), progress, from, csvEnd);
    out.pages = writePdf(pack, files.add(out.pdf), progress, csvEnd, 999);
    advance(progress, QStringLiteral("Gravando os arquivos"), 999);
    files.commit();
    progress.advance(QStringLiteral("Concluído"), 1000); // too late to stop: both files are in place
    return out;
}

} // namespace recall
