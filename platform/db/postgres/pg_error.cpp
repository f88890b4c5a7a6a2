#include "pg_error.h"

#include <array>

namespace db::postgres {

namespace {

struct Mapping {
    const char* sqlState; // a class ("08") matches every state of that class
    const ora::Code* oracle;
};

// Most specific first.
constexpr std::array kMappings{
    Mapping{"23505", &ora::kUniqueConstraint},
    Mapping{"55P03", &ora::kResourceBusy},
    Mapping{"40P01", &ora::kDeadlock},
    Mapping{"42601", &ora::kInvalidStatement},
    Mapping{"42703", &ora::kInvalidIdentifier},
    Mapping{"42883", &ora::kInvalidIdentifier},
    Mapping{"42P01", &ora::kTableDoesNotExist},
    Mapping{"3F000", &ora::kTableDoesNotExist},
    Mapping{"42804", &ora::kInconsistentDatatypes},
    Mapping{"42P07", &ora::kNameInUse},
    Mapping{"57014", &ora::kCancelled},
    Mapping{"53300", &ora::kMaxSessions},
    Mapping{"28P01", &ora::kLogonDenied},
    Mapping{"28000", &ora::kLogonDenied},
    Mapping{"42501", &ora::kInsufficientPrivileges},
    Mapping{"23502", &ora::kCannotInsertNull},
    Mapping{"22003", &ora::kValueTooLargeForPrecision},
    Mapping{"22012", &ora::kDivisorIsZero},
    Mapping{"XX001", &ora::kBlockCorrupted},
    Mapping{"XX002", &ora::kBlockCorrupted},
    Mapping{"22P02", &ora::kInvalidNumber},
    Mapping{"22007", &ora::kLiteralDoesNotMatchFormat},
    Mapping{"23503", &ora::kParentKeyNotFound},
    Mapping{"57P01", &ora::kNotConnected},
    Mapping{"57P02", &ora::kNotConnected},
    Mapping{"57P03", &ora::kNotConnected},
    Mapping{"08", &ora::kNotConnected},
    Mapping{"3D000", &ora::kUnknownConnectIdentifier},
    Mapping{"22001", &ora::kValueTooLarge},
    Mapping{"25006", &ora::kReadOnly},
    Mapping{"53", &ora::kIoError},
    Mapping{"58", &ora::kIoError},
};

} // namespace

Error serverError(const QString& sqlState, const QString& serverMessage) {
    const QString message = serverMessage.trimmed();
    if (!ora::leadingCode(message).isEmpty())
        return Error(message);
    const ora::Code* oracle = &ora::kRecursiveSql;
    for (const Mapping& m : kMappings) {
        if (sqlState.startsWith(QLatin1String(m.sqlState))) {
            oracle = m.oracle;
            break;
        }
    }
    // A referenced row that a delete would orphan is a different Oracle error from a missing parent.
    if (sqlState == QLatin1String("23503") && message.contains(QLatin1String("still referenced")))
        oracle = &ora::kChildRecordFound;
    return Error(*oracle, message);
}

} // namespace db::postgres
