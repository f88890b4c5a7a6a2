#pragma once

#include <QString>

namespace db::postgres {

// The module and the plant's error catalogue speak Oracle's codes: a PostgreSQL error becomes the Oracle
// error that means the same, with the server's own message kept in brackets.
QString oracleMessage(const QString& sqlState, const QString& serverMessage);

} // namespace db::postgres
