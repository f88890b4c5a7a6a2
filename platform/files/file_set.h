#pragma once

#include "atomic_file.h"

#include <memory>
#include <vector>

namespace files {

// Files that take the place of their old versions together or not at all, such as a report and the
// spreadsheet beside it. Each is written as an AtomicFile; commit() first puts every byte of every file
// on the disk, then renames them into place, and when a rename fails puts back what the earlier ones
// replaced. On any failure, or when the set goes without a commit, every destination keeps the bytes it
// had (one that did not exist does not exist) and no temporary file stays.
class FileSet {
public:
    FileSet() = default;
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;
    ~FileSet();

    // Opens the next file of the set; throws WriteError.
    AtomicFile& add(const QString& path, Access access = Access::Default);

    // Throws WriteError, naming the file that failed.
    void commit();

private:
    struct Backup {
        QString destination;
        QString copy; // empty when the destination did not exist
    };
    std::vector<std::unique_ptr<AtomicFile>> m_files;
    std::vector<Backup> m_backups;
    void keepOldVersions();
    void restoreOldVersions(std::size_t placed);
    void dropBackups();
};

} // namespace files
