#pragma once

#include "platformdb_export.h"

#include <QString>
#include <QStringList>

// The Oracle errors the drivers raise, each once: its code and Oracle's text, with %1.. where a name goes.
// The translator and the SQL functions the file engine runs raise theirs from here too; the functions
// hand their message to SQLite whole, and the driver takes the code back from its head.
// The module and the plant's error catalogue know failures by these codes, whatever engine had them.
namespace db::ora {

struct Code {
    const char* code; // "ORA-00942"
    const char* text;
};

// The full text of one: "ORA-00942: table or view does not exist (detail)".
PLATFORMDB_EXPORT QString message(const Code& code, const QString& detail = {}, const QStringList& args = {});
// The code at the head of a text that an engine relays ("ORA-20001: ..." raised by a stored routine, an
// SQL function's own failure), empty when there is none.
PLATFORMDB_EXPORT QString leadingCode(const QString& text);

inline constexpr Code kUniqueConstraint{"ORA-00001", "unique constraint violated"};
inline constexpr Code kUniqueConstraintOf{"ORA-00001", "unique constraint violated (%1)"};
inline constexpr Code kMaxSessions{"ORA-00018", "maximum number of sessions exceeded"};
inline constexpr Code kRecursionTooDeep{"ORA-00036", "maximum number of recursive SQL levels (32) exceeded"};
inline constexpr Code kResourceBusy{"ORA-00054",
                                    "resource busy and acquire with NOWAIT specified or timeout expired"};
inline constexpr Code kDeadlock{"ORA-00060", "deadlock detected while waiting for resource"};
inline constexpr Code kOlderFileFormat{
    "ORA-00201", "%1 was made for an older version of this driver, which kept dates as "
                 "text (format %2, this driver reads %3): make the database file again"};
inline constexpr Code kInternal{"ORA-00600", "internal error code, arguments: [%1]"};
inline constexpr Code kCannotRegisterFunction{"ORA-00600", "cannot register the SQL function %1"};
inline constexpr Code kRecursiveSql{"ORA-00604", "error occurred at recursive SQL level 1"};
inline constexpr Code kInvalidStatement{"ORA-00900", "invalid SQL statement"};
inline constexpr Code kUnsupportedConstruct{"ORA-00900", "unsupported construct in this driver: %1"};
inline constexpr Code kInvalidDatatype{"ORA-00902", "invalid datatype"};
inline constexpr Code kMissingKeyword{"ORA-00905", "missing keyword"};
inline constexpr Code kMissingRightParenthesis{"ORA-00907", "missing right parenthesis"};
inline constexpr Code kInvalidArgumentCount{"ORA-00909", "invalid number of arguments"};
inline constexpr Code kInvalidIdentifier{"ORA-00904", "invalid identifier"};
inline constexpr Code kInvalidIdentifierNamed{"ORA-00904", "%1: invalid identifier"};
inline constexpr Code kInvalidCharacter{"ORA-00911", "invalid character"};
inline constexpr Code kInvalidCharacterOf{"ORA-00911", "invalid character %1"};
inline constexpr Code kInconsistentDatatypes{"ORA-00932", "inconsistent datatypes"};
inline constexpr Code kExpectedNumberGotDate{"ORA-00932", "inconsistent datatypes: expected NUMBER got DATE"};
inline constexpr Code kExpectedDateGot{"ORA-00932", "inconsistent datatypes: expected DATE got %1"};
inline constexpr Code kNotProperlyEnded{"ORA-00933", "SQL command not properly ended"};
inline constexpr Code kMissingExpression{"ORA-00936", "missing expression"};
inline constexpr Code kNotEnoughArguments{"ORA-00938", "not enough arguments for function"};
inline constexpr Code kTableDoesNotExist{"ORA-00942", "table or view does not exist"};
inline constexpr Code kNameInUse{"ORA-00955", "name is already used by an existing object"};
inline constexpr Code kDatePlusDate{"ORA-00975", "date + date not allowed"};
inline constexpr Code kInvalidPassword{"ORA-00988", "missing or invalid password(s)"};
inline constexpr Code kFetchOutOfSequence{"ORA-01002", "fetch out of sequence"};
inline constexpr Code kCancelled{"ORA-01013", "user requested cancel of current operation"};
inline constexpr Code kLogonDenied{"ORA-01017", "invalid username/password; logon denied"};
inline constexpr Code kInsufficientPrivileges{"ORA-01031", "insufficient privileges"};
inline constexpr Code kIoError{"ORA-01115", "IO error reading block from file"};
inline constexpr Code kCannotInsertNull{"ORA-01400", "cannot insert NULL"};
inline constexpr Code kCannotInsertNullInto{"ORA-01400", "cannot insert NULL into (%1)"};
inline constexpr Code kNumericOverflow{"ORA-01426", "numeric overflow"};
inline constexpr Code kArgumentOutOfRange{"ORA-01428", "argument '%1' is out of range"};
inline constexpr Code kValueTooLargeForPrecision{
    "ORA-01438", "value larger than specified precision allowed for this column"};
inline constexpr Code kDivisorIsZero{"ORA-01476", "divisor is equal to zero"};
inline constexpr Code kInvalidNumberFormat{"ORA-01481", "invalid number format model"};
inline constexpr Code kConcatenationTooLong{"ORA-01489", "result of string concatenation is too long"};
inline constexpr Code kBlockCorrupted{"ORA-01578", "ORACLE data block corrupted"};
inline constexpr Code kInvalidNumber{"ORA-01722", "invalid number"};
inline constexpr Code kMissingDoubleQuote{"ORA-01740", "missing double quote in identifier"};
inline constexpr Code kZeroLengthIdentifier{"ORA-01741", "illegal zero-length identifier"};
inline constexpr Code kCommentNotTerminated{"ORA-01742", "comment not properly terminated"};
inline constexpr Code kQuotedStringNotTerminated{"ORA-01756", "quoted string not properly terminated"};
inline constexpr Code kDateFormatNotRecognized{"ORA-01821", "date format not recognized"};
inline constexpr Code kFormatPictureEnds{"ORA-01830",
                                         "date format picture ends before converting entire input string"};
inline constexpr Code kYearOutOfRange{"ORA-01841",
                                      "(full) year must be between -4713 and +9999, and not be 0"};
inline constexpr Code kInfiniteTimestamp{"ORA-01841", "an infinite timestamp has no date"};
inline constexpr Code kNotAValidMonth{"ORA-01843", "not a valid month"};
inline constexpr Code kDayOfMonthOutOfRange{"ORA-01847",
                                            "day of month must be between 1 and last day of month"};
inline constexpr Code kDayOfYearOutOfRange{"ORA-01848",
                                           "day of year must be between 1 and 365 (366 for leap year)"};
inline constexpr Code kHour12OutOfRange{"ORA-01849", "hour must be between 1 and 12"};
inline constexpr Code kHour24OutOfRange{"ORA-01850", "hour must be between 0 and 23"};
inline constexpr Code kMinutesOutOfRange{"ORA-01851", "minutes must be between 0 and 59"};
inline constexpr Code kSecondsOutOfRange{"ORA-01852", "seconds must be between 0 and 59"};
inline constexpr Code kSecondsInDayOutOfRange{"ORA-01853", "seconds in day must be between 0 and 86399"};
inline constexpr Code kMeridianRequired{"ORA-01855", "AM/A.M. or PM/P.M. required"};
inline constexpr Code kNonNumericCharacter{"ORA-01858",
                                           "a non-numeric character was found where a numeric was expected"};
inline constexpr Code kLiteralDoesNotMatchFormat{"ORA-01861", "literal does not match format string"};
inline constexpr Code kInvalidInterval{"ORA-01867", "the interval is invalid"};
inline constexpr Code kTooManyPrecisionSpecifiers{"ORA-01898", "too many precision specifiers"};
inline constexpr Code kRoleDoesNotExist{"ORA-01919", "role '%1' does not exist"};
inline constexpr Code kRolePasswordInvalid{"ORA-01979", "missing or invalid password for role '%1'"};
inline constexpr Code kCheckConstraint{"ORA-02290", "check constraint (%1) violated"};
inline constexpr Code kParentKeyNotFound{"ORA-02291", "integrity constraint violated - parent key not found"};
inline constexpr Code kChildRecordFound{"ORA-02292", "integrity constraint violated - child record found"};
inline constexpr Code kSessionsPerUser{"ORA-02391", "exceeded simultaneous SESSIONS_PER_USER limit"};
inline constexpr Code kNotConnected{"ORA-03114", "not connected to ORACLE"};
inline constexpr Code kProgramUnitNotFound{"ORA-06508", "PL/SQL: could not find program unit being called"};
inline constexpr Code kNotDeclared{"ORA-06550", "PLS-00201: identifier '%1' must be declared"};
inline constexpr Code kNotDeclaredIn{"ORA-06550", "PLS-00201: identifier '%1' must be declared in %2"};
inline constexpr Code kRoutineWithoutConnection{"ORA-06550",
                                                "PLS-00201: stored routine called without a connection"};
inline constexpr Code kNotAProcedure{"ORA-06550", "PLS-00221: '%1' is not a procedure or is undefined"};
inline constexpr Code kNotAFunction{"ORA-06550",
                                    "PLS-00222: no function with name '%1' exists in this scope"};
inline constexpr Code kWrongArguments{"ORA-06550",
                                      "PLS-00306: wrong number or types of arguments in call to '%1'"};
inline constexpr Code kInvalidState{"ORA-06575", "Package or function %1 is in an invalid state"};
inline constexpr Code kUnknownConnectIdentifier{"ORA-12154",
                                                "TNS:could not resolve the connect identifier specified"};
inline constexpr Code kConnectTimeout{"ORA-12170", "TNS:Connect timeout occurred"};
inline constexpr Code kUnknownService{"ORA-12514",
                                      "TNS:listener does not currently know of service requested"};
inline constexpr Code kNoListener{"ORA-12541", "TNS:no listener"};
inline constexpr Code kNlsEnvironment{"ORA-12705",
                                      "Cannot access NLS data files or invalid environment specified"};
inline constexpr Code kValueTooLarge{"ORA-12899", "value too large for column"};
inline constexpr Code kReadOnly{"ORA-16000", "database open for read-only access"};
inline constexpr Code kNoRowsToFetch{"ORA-24374", "define not done before fetch or execute and fetch"};
inline constexpr Code kTrimSetOfOneCharacter{"ORA-30001", "trim set should have only one character"};
inline constexpr Code kInvalidExtractField{"ORA-30076", "invalid extract field for extract source"};
// A block's syntax, as PL/SQL reports it.
inline constexpr Code kEncounteredSymbol{"PLS-00103", "Encountered the symbol \"%1\""};
inline constexpr Code kTextAfterBlock{"PLS-00103", "Encountered text after the end of the block"};
inline constexpr Code kUnexpectedSymbolInBlock{"PLS-00103", "Encountered an unexpected symbol in a block"};

} // namespace db::ora
