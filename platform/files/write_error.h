#pragma once

#include <QString>
#include <stdexcept>

namespace files {

// A file that could not be written. text() says which file and why, in the words an operator reads.
class WriteError : public std::runtime_error {
public:
    WriteError(QString path, QString reason);

    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }
    QString text() const;

private:
    QString m_path;
    QString m_reason;
};

} // namespace files
