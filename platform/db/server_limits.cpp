#include "server_limits.h"

namespace db {

namespace {

void read(const QStringList& params, const QString& name, int& value, int unitsPerSecond) {
    for (const QString& line : params) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const double seconds = line.mid(eq + 1).trimmed().toDouble(&ok);
        if (ok && seconds >= 0 && seconds <= 86400)
            value = int(seconds * unitsPerSecond + 0.5);
    }
}

} // namespace

ServerLimits ServerLimits::fromParams(const QStringList& params) {
    ServerLimits limits;
    read(params, QStringLiteral("CONNECT TIMEOUT"), limits.connectSeconds, 1);
    read(params, QStringLiteral("LOCK TIMEOUT"), limits.lockMs, 1000);
    read(params, QStringLiteral("STATEMENT TIMEOUT"), limits.statementMs, 1000);
    return limits;
}

} // namespace db
