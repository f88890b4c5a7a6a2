#include "atomic_file.h"

#include "write_faults.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// The operator reads why, in words; the system's own text where we have none.
QString reasonFor(int error, const QString& fallback) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("o disco está cheio");
    case EDQUOT:
        return QStringLiteral("a cota de disco acabou");
    case EROFS:
        return QStringLiteral("o disco é somente leitura");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão de gravação na pasta");
    case ENOENT:
        return QStringLiteral("a pasta não existe");
    case EIO:
        return QStringLiteral("erro de entrada e saída no disco");
    default:
        return fallback.isEmpty() ? QStringLiteral("erro desconhecido") : fallback;
    }
}

// A rename is durable once its folder is synced; some file systems cannot sync a folder, and the file is
// in place either way, so that failure is not the operator's.
void syncFolder(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void checkDestination(const QString& path) {
    if (path.isEmpty())
        throw WriteError(path, QStringLiteral("nenhum arquivo foi indicado"));
    const QFileInfo info(path);
    if (info.isSymLink())
        throw WriteError(path, QStringLiteral("é um link simbólico; indique o próprio arquivo"));
    if (info.isDir())
        throw WriteError(path, QStringLiteral("é uma pasta"));
}

AtomicFile::AtomicFile(const QString& path, Access access) : m_path(path), m_file(path) {
    checkDestination(path);
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly))
        fail(systemReason());
    if (access == Access::OwnerOnly && ::fchmod(m_file.handle(), S_IRUSR | S_IWUSR) != 0)
        fail(reasonFor(errno, QStringLiteral("não foi possível restringir o acesso ao dono")));
    if (access == Access::OwnerAndGroup && ::fchmod(m_file.handle(), S_IRUSR | S_IWUSR | S_IRGRP) != 0)
        fail(reasonFor(errno, QStringLiteral("não foi possível restringir o acesso ao dono e ao grupo")));
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

AtomicFile::~AtomicFile() {
    if (m_file.isOpen())
        m_file.cancelWriting(); // QSaveFile removes the temporary file
}

QString AtomicFile::systemReason() const {
    return reasonFor(errno, m_file.errorString());
}

void AtomicFile::fail(const QString& reason) {
    if (m_firstError.isEmpty())
        m_firstError = reason;
    if (m_file.isOpen())
        m_file.cancelWriting();
    throw WriteError(m_path, m_firstError);
}

qint64 AtomicFile::writeData(const char* data, qint64 size) {
    if (!m_firstError.isEmpty() || m_finished)
        return -1;
    const qint64 allowed = detail::bytesTheDiskTakes(size);
    errno = 0;
    const qint64 written = allowed > 0 ? m_file.write(data, allowed) : 0;
    if (written == size)
        return written;
    m_firstError = allowed < size ? reasonFor(ENOSPC, {}) : systemReason();
    setErrorString(m_firstError);
    return -1;
}

void AtomicFile::writeAll(QByteArrayView bytes) {
    if (write(bytes.data(), bytes.size()) != bytes.size())
        fail(m_firstError.isEmpty() ? QStringLiteral("a gravação foi interrompida") : m_firstError);
}

void AtomicFile::finish() {
    if (!m_firstError.isEmpty())
        fail(m_firstError);
    if (m_finished)
        return;
    errno = 0;
    if (!m_file.flush())
        fail(systemReason());
    errno = 0;
    if (::fsync(m_file.handle()) != 0)
        fail(systemReason());
    m_finished = true;
}

void AtomicFile::place() {
    finish();
    if (detail::renameFails())
        fail(reasonFor(EACCES, {}));
    errno = 0;
    if (!m_file.commit())
        throw WriteError(m_path, systemReason()); // QSaveFile has removed the temporary file
    QIODevice::close();
    syncFolder(m_path);
}

void AtomicFile::commit() {
    finish();
    place();
}

} // namespace files
