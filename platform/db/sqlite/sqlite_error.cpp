#include "sqlite_error.h"

#include <optional>
#include <sqlite3.h>

namespace db {

Error sqliteError(int code, const QString& msg) {
    if (!ora::leadingCode(msg).isEmpty())
        return Error(msg);
    const auto after = [&](const char* prefix) {
        const QLatin1String p(prefix);
        if (!msg.startsWith(p))
            return std::optional<QString>();
        QString rest = msg.mid(p.size());
        if (rest.startsWith(u':'))
            rest.remove(0, 1);
        return std::optional<QString>(rest.trimmed());
    };
    if (const auto table = after("no such table"))
        return Error(ora::kTableDoesNotExist, *table);
    for (const char* prefix : {"no such column", "no such function"})
        if (const auto name = after(prefix))
            return Error(ora::kInvalidIdentifierNamed, {}, {u'"' + *name + u'"'});
    if (const auto key = after("UNIQUE constraint failed"))
        return Error(ora::kUniqueConstraintOf, {}, {*key});
    if (const auto column = after("NOT NULL constraint failed"))
        return Error(ora::kCannotInsertNullInto, {}, {*column});
    if (const auto check = after("CHECK constraint failed"))
        return Error(ora::kCheckConstraint, {}, {*check});
    if (msg.startsWith(QLatin1String("FOREIGN KEY constraint failed")))
        return Error(ora::kParentKeyNotFound);
    switch (code & 0xff) {
    case SQLITE_READONLY:
        return Error(ora::kReadOnly, msg);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error(ora::kResourceBusy, msg);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Error(ora::kBlockCorrupted, msg);
    case SQLITE_CANTOPEN:
        return Error(ora::kUnknownConnectIdentifier, msg);
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return Error(ora::kIoError, msg);
    default:
        break;
    }
    if (msg.contains(QLatin1String("syntax error")) || msg.contains(QLatin1String("incomplete input")))
        return Error(ora::kInvalidStatement, msg);
    return Error(ora::kRecursiveSql, msg);
}

} // namespace db
