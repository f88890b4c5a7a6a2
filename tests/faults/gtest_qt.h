#pragma once

#include <QString>
#include <ostream>

// Qt texts in the failure messages of GoogleTest.
QT_BEGIN_NAMESPACE
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE
