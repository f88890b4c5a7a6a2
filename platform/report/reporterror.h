#pragma once

#include <QString>
#include <stdexcept>
#include <string>

namespace report {

// A report that cannot be laid out or printed: a bad layout, a row source that fails, an output that
// cannot be opened. The message says which.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace report
