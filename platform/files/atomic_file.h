#pragma once

#include "write_error.h"

#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace files {

enum class Access {
    Default,       // as the file it replaces has, or as the process's umask gives a new one
    OwnerOnly,     // read and write for the owner only, from the first byte: for files that hold secrets
    OwnerAndGroup, // read and write for the owner, read for the group, from the first byte: for files a
                   // team shares and nobody else may read
};

// One file written whole or not at all. The bytes go to a temporary file in the destination's folder;
// commit() makes sure that every write reached it (each write, the flush and the sync are checked) and
// then renames it over the destination in one step, so that a reader finds the old file or the new one,
// never a part. On any failure, or when the object goes without a commit, the destination keeps every byte
// it had and the temporary file goes.
//
// A destination that is a symbolic link is refused: the rename would replace the link, and writing
// through it would replace a file somewhere else. So is a folder.
//
// A write that fails is remembered: the device returns -1 from then on, and commit() throws with the
// first failure's reason, so a writer that does not check each write (QPdfWriter) still never commits
// a short file.
class AtomicFile : public QIODevice {
public:
    // Opens the temporary file; throws WriteError.
    explicit AtomicFile(const QString& path, Access access = Access::Default);
    ~AtomicFile() override;

    const QString& path() const { return m_path; }

    // Writes every byte or throws WriteError.
    void writeAll(QByteArrayView bytes);

    // finish() then place(); throws WriteError.
    void commit();

    // The two halves of a commit, for a set of files replaced together: finish() puts every byte on the
    // disk (flush and sync, checked); place() renames the file into place.
    void finish();
    void place();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    [[noreturn]] void fail(const QString& reason);
    QString systemReason() const;

    QString m_path;
    QSaveFile m_file;
    QString m_firstError;
    bool m_finished = false;
};

// Refuses, with WriteError, a destination that may not be replaced: no name, a folder, a symbolic link.
void checkDestination(const QString& path);

} // namespace files
