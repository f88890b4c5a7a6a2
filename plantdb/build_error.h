#pragma once

#include <QString>
#include <stdexcept>

namespace plantdb {

// A failure while building a development database; the message names the file or statement.
class BuildError : public std::runtime_error {
public:
    explicit BuildError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

} // namespace plantdb
