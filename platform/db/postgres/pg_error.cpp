#include "pg_error.h"

#include <array>

namespace db::postgres {

namespace {

struct Mapping {
    const char* sqlState; // a class ("08") matches every state of that class
    const char* oracle;
};

// Most specific first.
constexpr std::array kMappings{
    Mapping{"23505", "ORA-00001: unique constraint violated"},
    Mapping{"55P03", "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"},
    Mapping{"40P01", "ORA-00060: deadlock detected while waiting for resource"},
    Mapping{"42601", "ORA-00900: invalid SQL statement"},
    Mapping{"42703", "ORA-00904: invalid identifier"},
    Mapping{"42883", "ORA-00904: invalid identifier"},
    Mapping{"42P01", "ORA-00942: table or view does not exist"},
    Mapping{"3F000", "ORA-00942: table or view does not exist"},
    Mapping{"42804", "ORA-00932: inconsistent datatypes"},
    Mapping{"42P07", "ORA-00955: name is already used by an existing object"},
    Mapping{"57014", "ORA-01013: user requested cancel of current operation"},
    Mapping{"28P01", "ORA-01017: invalid username/password; logon denied"},
    Mapping{"28000", "ORA-01017: invalid username/password; logon denied"},
    Mapping{"42501", "ORA-01031: insufficient privileges"},
    Mapping{"23502", "ORA-01400: cannot insert NULL"},
    Mapping{"22003", "ORA-01438: value larger than specified precision allowed for this column"},
    Mapping{"22012", "ORA-01476: divisor is equal to zero"},
    Mapping{"XX001", "ORA-01578: ORACLE data block corrupted"},
    Mapping{"XX002", "ORA-01578: ORACLE data block corrupted"},
    Mapping{"22P02", "ORA-01722: invalid number"},
    Mapping{"22007", "ORA-01861: literal does not match format string"},
    Mapping{"23503", "ORA-02291: integrity constraint violated - parent key not found"},
    Mapping{"57P01", "ORA-03114: not connected to ORACLE"},
    Mapping{"57P02", "ORA-03114: not connected to ORACLE"},
    Mapping{"57P03", "ORA-03114: not connected to ORACLE"},
    Mapping{"08", "ORA-03114: not connected to ORACLE"},
    Mapping{"3D000", "ORA-12154: TNS:could not resolve the connect identifier specified"},
    Mapping{"22001", "ORA-12899: value too large for column"},
    Mapping{"25006", "ORA-16000: database open for read-only access"},
    Mapping{"53", "ORA-01115: IO error reading block from file"},
    Mapping{"58", "ORA-01115: IO error reading block from file"},
};

} // namespace

QString oracleMessage(const QString& sqlState, const QString& serverMessage) {
    const QString message = serverMessage.trimmed();
    // A stored routine raises the plant's own errors with their Oracle code.
    if (message.startsWith(QLatin1String("ORA-")) || message.startsWith(QLatin1String("PLS-")))
        return message;
    QString oracle = QStringLiteral("ORA-00604: error occurred at recursive SQL level 1");
    for (const Mapping& m : kMappings) {
        if (sqlState.startsWith(QLatin1String(m.sqlState))) {
            oracle = QLatin1String(m.oracle);
            break;
        }
    }
    // A referenced row that a delete would orphan is a different Oracle error from a missing parent.
    if (sqlState == QLatin1String("23503") && message.contains(QLatin1String("still referenced")))
        oracle = QStringLiteral("ORA-02292: integrity constraint violated - child record found");
    if (message.isEmpty())
        return oracle;
    return oracle + QStringLiteral(" (") + message + u')';
}

} // namespace db::postgres
