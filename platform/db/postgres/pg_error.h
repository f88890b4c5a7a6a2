#pragma once

#include "../error.h"
#include "platformdb_export.h"

#include <QString>

namespace db::postgres {

// The module and the plant's error catalogue speak Oracle's codes: a PostgreSQL error becomes the Oracle
// error that means the same, with the server's own message as its detail. A message that already carries
// a code (raised by a stored routine or the driver's server functions) keeps it.
PLATFORMDB_EXPORT Error serverError(const QString& sqlState, const QString& serverMessage);

} // namespace db::postgres
