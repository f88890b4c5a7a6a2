#include "RecallFiles.h"

#include "RecallCsv.h"
#include "RecallPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <stdexcept>

namespace recall {

namespace {

std::unique_ptr<QTemporaryFile> temporary(const QDir& dir, const QString& name) {
    auto file = std::make_unique<QTemporaryFile>(dir.filePath(QStringLiteral(".%1.XXXXXX.part").arg(name)));
    if (!file->open())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar em %1: %2")
                                     .arg(dir.absolutePath(), file->errorString())
                                     .toStdString());
    return file;
}

// Replaces the destination in one step, as rename(2) does on the same file system.
void moveInto(QTemporaryFile& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.fileName().toStdString()),
                            std::filesystem::path(to.toStdString()), error);
    if (error)
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2")
                                     .arg(to, QString::fromStdString(error.message()))
                                     .toStdString());
    from.setAutoRemove(false);
}

} // namespace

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

    std::unique_ptr<QTemporaryFile> csv = temporary(dir, base + QStringLiteral(".csv"));
    writeCsv(pack, *csv, progress, from, csvEnd);
    if (!csv->flush())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(out.csv).toStdString());
    csv->close();

    // The printer opens the file by its name; the temporary file keeps the name reserved and removes it
    // on any way out before the rename.
    std::unique_ptr<QTemporaryFile> pdf = temporary(dir, base + QStringLiteral(".pdf"));
    pdf->close();
    out.pages = writePdf(pack, pdf->fileName(), progress, csvEnd, 999);
    advance(progress, QStringLiteral("Gravando os arquivos"), 999);
    moveInto(*csv, out.csv);
    moveInto(*pdf, out.pdf);
    progress.advance(QStringLiteral("Concluído"), 1000); // too late to stop: both files are in place
    return out;
}

} // namespace recall
