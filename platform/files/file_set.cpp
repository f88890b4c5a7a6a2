#include "file_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace files {

namespace {

// A name beside the destination that nothing else uses, for a second link to its old version.
QString backupName(const QString& destination) {
    const QFileInfo info(destination);
    QTemporaryFile reserve(
        info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.old").arg(info.fileName())));
    if (!reserve.open())
        throw WriteError(destination, reserve.errorString());
    return reserve.fileName(); // removed with `reserve`; the link takes the name right after
}

std::filesystem::path native(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

FileSet::~FileSet() {
    dropBackups();
}

AtomicFile& FileSet::add(const QString& path, Access access) {
    m_files.push_back(std::make_unique<AtomicFile>(path, access));
    return *m_files.back();
}

// A second name for each old version: the rename that replaces a destination leaves the old bytes under
// it, and a failed set renames them back. A file system without hard links gets a copy.
void FileSet::keepOldVersions() {
    for (const auto& f : m_files) {
        Backup b{f->path(), {}};
        if (QFileInfo::exists(f->path())) {
            b.copy = backupName(f->path());
            std::error_code error;
            std::filesystem::create_hard_link(native(f->path()), native(b.copy), error);
            if (error && !QFile::copy(f->path(), b.copy))
                throw WriteError(f->path(), QString::fromStdString(error.message()));
        }
        m_backups.push_back(b);
    }
}

void FileSet::restoreOldVersions(std::size_t placed) {
    for (std::size_t i = 0; i < placed; ++i) {
        const Backup& b = m_backups[i];
        std::error_code error;
        if (b.copy.isEmpty())
            std::filesystem::remove(native(b.destination), error);
        else
            std::filesystem::rename(native(b.copy), native(b.destination), error);
    }
}

void FileSet::dropBackups() {
    for (const Backup& b : m_backups) {
        if (!b.copy.isEmpty())
            QFile::remove(b.copy);
    }
    m_backups.clear();
}

void FileSet::commit() {
    for (const auto& f : m_files)
        f->finish();
    try {
        keepOldVersions();
    } catch (...) {
        dropBackups();
        throw;
    }
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        try {
            m_files[i]->place();
        } catch (...) {
            restoreOldVersions(i);
            dropBackups();
            throw;
        }
    }
    dropBackups();
}

} // namespace files
