#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// Every failure of the session layer and of the database engine. The message is what an operator or a
// support person reads; engine errors carry an Oracle-style code ("ORA-00942: ...") so that the error
// catalogue can match them.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

} // namespace db
