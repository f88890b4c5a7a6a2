#include "sqlite_error.h"

#include <sqlite3.h>

namespace db {

QString oracleMessage(int code, const QString& msg) {
    if (msg.startsWith(QLatin1String("ORA-")) || msg.startsWith(QLatin1String("PLS-")))
        return msg;
    auto after = [&](const QString& prefix) { return msg.mid(prefix.size()).trimmed(); };
    if (msg.startsWith(QLatin1String("no such table:")))
        return QStringLiteral("ORA-00942: table or view does not exist (%1)")
            .arg(after(QStringLiteral("no such table:")));
    if (msg.startsWith(QLatin1String("no such column:")))
        return QStringLiteral("ORA-00904: \"%1\": invalid identifier")
            .arg(after(QStringLiteral("no such column:")));
    if (msg.startsWith(QLatin1String("no such function:")))
        return QStringLiteral("ORA-00904: \"%1\": invalid identifier")
            .arg(after(QStringLiteral("no such function:")));
    if (msg.startsWith(QLatin1String("UNIQUE constraint failed")))
        return QStringLiteral("ORA-00001: unique constraint violated (%1)")
            .arg(after(QStringLiteral("UNIQUE constraint failed:")));
    if (msg.startsWith(QLatin1String("NOT NULL constraint failed")))
        return QStringLiteral("ORA-01400: cannot insert NULL into (%1)")
            .arg(after(QStringLiteral("NOT NULL constraint failed:")));
    if (msg.startsWith(QLatin1String("CHECK constraint failed")))
        return QStringLiteral("ORA-02290: check constraint (%1) violated")
            .arg(after(QStringLiteral("CHECK constraint failed:")));
    if (msg.startsWith(QLatin1String("FOREIGN KEY constraint failed")))
        return QStringLiteral("ORA-02291: integrity constraint violated - parent key not found");
    switch (code & 0xff) {
    case SQLITE_READONLY:
        return QStringLiteral("ORA-16000: database open for read-only access (%1)").arg(msg);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral(
                   "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired (%1)")
            .arg(msg);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("ORA-01578: ORACLE data block corrupted (%1)").arg(msg);
    case SQLITE_CANTOPEN:
        return QStringLiteral("ORA-12154: TNS:could not resolve the connect identifier specified (%1)")
            .arg(msg);
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return QStringLiteral("ORA-01115: IO error reading block from file (%1)").arg(msg);
    default:
        break;
    }
    if (msg.contains(QLatin1String("syntax error")) || msg.contains(QLatin1String("incomplete input")))
        return QStringLiteral("ORA-00900: invalid SQL statement (%1)").arg(msg);
    return QStringLiteral("ORA-00604: error occurred at recursive SQL level 1 (%1)").arg(msg);
}

} // namespace db
