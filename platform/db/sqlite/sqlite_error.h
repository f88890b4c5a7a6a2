#pragma once

#include <QString>

namespace db {

// The message of an SQLite failure as the module and the plant's error catalogue read it: with the code of
// the Oracle error that means the same.
QString oracleMessage(int code, const QString& msg);

} // namespace db
