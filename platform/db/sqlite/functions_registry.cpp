// Installs the functions on a connection; the ones that ask the connection itself (SYSDATE, USER, a stored
// function) live here too.
#include "functions_internal.h"

namespace db::oracle {

namespace sqlfn {

namespace {

using Body = void (*)(Call&);

// The answer to a failure of no known kind, made when the functions are installed: answering it inside the
// engine's call then needs nothing that could fail in turn.
const QByteArray& unknownFailure() {
    static const QByteArray text = ora::message(ora::kInternal, {}, {QStringLiteral("function")}).toUtf8();
    return text;
}

template <Body F> void trampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Call c(ctx, argc, argv);
    try {
        F(c);
    } catch (const Error& e) {
        const QByteArray m = e.message().toUtf8();
        sqlite3_result_error(ctx, m.constData(), int(m.size()));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        const QByteArray& m = unknownFailure();
        sqlite3_result_error(ctx, m.constData(), int(m.size()));
    }
}

struct Registration {
    const char* name;
    int minArgs;
    int maxArgs; // -1: any number
    bool deterministic;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

} // namespace

void sysdate(Call& c) {
    c.resultDate(c.now());
}

void sessionUser(Call& c) {
    const QString user = c.host() ? c.host()->sessionUser() : QString();
    if (user.isEmpty())
        return c.resultNull();
    c.resultText(user);
}

void callRoutine(Call& c) {
    if (c.count() < 1 || !c.host())
        fail(ora::kRoutineWithoutConnection);
    const QString name = c.text(0);
    std::vector<Value> args;
    for (int i = 1; i < c.count(); ++i)
        args.push_back(fromSqlite(c.raw(i)));
    resultValue(c.context(), c.host()->callFunction(name, args));
}

} // namespace sqlfn

using namespace sqlfn;

void registerFunctions(sqlite3* db, FunctionHost* host) {
    unknownFailure();
    static const Registration functions[] = {
        {"ORA_CONCAT", -1, -1, false, &trampoline<concat>},
        {"CONCAT", 2, 2, false, &trampoline<concat>},
        {"ORA_ADD", 2, 2, true, &trampoline<add>},
        {"ORA_SUB", 2, 2, true, &trampoline<subtract>},
        {"ORA_DIV", 2, 2, true, &trampoline<divide>},
        {"ORA_SYSDATE", 0, 0, false, &trampoline<sysdate>},
        {"ORA_SESSION_USER", 0, 0, false, &trampoline<sessionUser>},
        {"ORA_CALL", -1, -1, false, &trampoline<callRoutine>},
        {"ORA_EXTRACT", 2, 2, true, &trampoline<extract>},
        {"TO_CHAR", 1, 2, false, &trampoline<toChar>},
        {"TO_DATE", 1, 2, false, &trampoline<toDate>},
        {"ORA_DATE_COLUMN_VALUE", 1, 1, false, &trampoline<dateColumnValue>},
        {"TO_NUMBER", 1, 2, true, &trampoline<toNumber>},
        {"TRUNC", 1, 2, true, &trampoline<trunc>},
        {"ROUND", 1, 2, true, &trampoline<round>},
        {"ADD_MONTHS", 2, 2, true, &trampoline<addMonthsFn>},
        {"LAST_DAY", 1, 1, true, &trampoline<lastDay>},
        {"SUBSTR", 2, 3, false, &trampoline<substr>},
        {"INSTR", 2, 4, false, &trampoline<instr>},
        {"LENGTH", 1, 1, false, &trampoline<length>},
        {"LPAD", 2, 3, false, &trampoline<lpad>},
        {"RPAD", 2, 3, false, &trampoline<rpad>},
        {"TRIM", 1, 2, false, &trampoline<trimBoth>},
        {"LTRIM", 1, 2, false, &trampoline<ltrim>},
        {"RTRIM", 1, 2, false, &trampoline<rtrim>},
        {"UPPER", 1, 1, false, &trampoline<upper>},
        {"LOWER", 1, 1, false, &trampoline<lower>},
        {"REPLACE", 2, 3, false, &trampoline<replace>},
        {"ABS", 1, 1, true, &trampoline<absolute>},
        {"MOD", 2, 2, true, &trampoline<modulo>},
        {"FLOOR", 1, 1, true, &trampoline<floorFn>},
        {"CEIL", 1, 1, true, &trampoline<ceilFn>},
        {"SIGN", 1, 1, true, &trampoline<sign>},
        {"GREATEST", -1, -1, false, &trampoline<greatestFn>},
        {"LEAST", -1, -1, false, &trampoline<leastFn>},
    };
    for (const Registration& r : functions) {
        const int flags = SQLITE_UTF8 | (r.deterministic ? SQLITE_DETERMINISTIC : 0);
        // Built-ins are overridden per argument count: SQLite prefers an exact count to a variable one.
        for (int n = r.minArgs; n <= r.maxArgs || (r.minArgs < 0 && n == -1); ++n) {
            const int rc =
                sqlite3_create_function_v2(db, r.name, n, flags, host, r.fn, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                throw Error(ora::kCannotRegisterFunction, QString::fromUtf8(sqlite3_errstr(rc)),
                            {QLatin1String(r.name)});
            if (r.minArgs < 0)
                break;
        }
    }
}

} // namespace db::oracle
