#include "write_error.h"

namespace files {

namespace {

QString message(const QString& path, const QString& reason) {
    return QStringLiteral("Não foi possível gravar %1: %2").arg(path, reason);
}

} // namespace

WriteError::WriteError(QString path, QString reason)
    : std::runtime_error(message(path, reason).toStdString()), m_path(std::move(path)),
      m_reason(std::move(reason)) {}

QString WriteError::text() const {
    return message(m_path, m_reason);
}

} // namespace files
