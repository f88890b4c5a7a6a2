// What the SQLite functions' files share: civil dates in whole seconds, numbers and arguments as Oracle
// sees them, a call's arguments and answer, and the function bodies the registry names.
#pragma once

#include "../error.h"
#include "../stored_date.h"
#include "functions.h"

#include <QDateTime>
#include <QString>
#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace db::oracle::sqlfn {

[[noreturn]] void fail(const ora::Code& code, const QString& detail = {}, const QStringList& args = {});
[[noreturn]] void invalidNumber();

// ---------------------------------------------------------------------------------------------------
// Civil dates. The driver's own arithmetic counts whole seconds from 30 December 1899, the epoch of the
// module's day counts, so that no time zone or daylight-saving rule ever shifts a stored date.

constexpr qint64 kSecondsPerDay = 86400;

struct Civil {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Days from 1970-01-01 (proleptic Gregorian), after H. Hinnant's algorithm.
constexpr qint64 daysFromCivil(qint64 y, int m, int d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr qint64 kEpochDays = daysFromCivil(1899, 12, 30);

void civilFromDays(qint64 z, int& y, int& m, int& d);
bool isLeap(int y);
int daysInMonth(int y, int m);
qint64 toSeconds(const Civil& c);
qint64 floorDiv(qint64 a, qint64 b);
Civil toCivil(qint64 seconds);
void checkYear(int year);
qint64 secondsOf(const QDateTime& dt);

// ---------------------------------------------------------------------------------------------------
// Date format masks.

QString formatSeconds(qint64 seconds, const QString& mask);
qint64 parseDate(const QString& text, const QString& mask, qint64 now);
qint64 truncDate(qint64 seconds, const QString& format, bool round);
qint64 addMonths(qint64 seconds, qint64 months);

// ---------------------------------------------------------------------------------------------------
// Arguments as Oracle sees them.

struct Number {
    bool isInteger = false;
    qint64 i = 0;
    double f = 0;
    double asDouble() const { return isInteger ? double(i) : f; }
};

std::optional<Number> parseNumberText(const QString& text);
Number integerNumber(qint64 v);
Number floatNumber(double v);

struct Arg {
    enum class Kind { Null, Integer, Float, Text, Date };
    Kind kind = Kind::Null;
    qint64 i = 0; // Integer; Date: seconds from the epoch
    double f = 0;
    QString text;

    bool isNull() const { return kind == Kind::Null; }
    bool isDate() const { return kind == Kind::Date; }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Float; }

    Number number() const {
        switch (kind) {
        case Kind::Integer:
            return integerNumber(i);
        case Kind::Float: {
            Number n;
            n.f = f;
            return n;
        }
        case Kind::Text:
            if (auto n = parseNumberText(text))
                return *n;
            invalidNumber();
        case Kind::Date:
            fail(ora::kExpectedNumberGotDate);
        case Kind::Null:
            break;
        }
        return {};
    }
};

Arg argOf(sqlite3_value* v);

// What a function call needs: its arguments, the connection's settings and a way to answer.
class Call {
public:
    Call(sqlite3_context* ctx, int argc, sqlite3_value** argv)
        : m_ctx(ctx), m_host(static_cast<FunctionHost*>(sqlite3_user_data(ctx))), m_argc(argc), m_argv(argv) {
    }

    int count() const { return m_argc; }
    Arg arg(int i) const { return argOf(m_argv[i]); }
    bool anyNull() const {
        for (int i = 0; i < m_argc; ++i) {
            if (arg(i).isNull())
                return true;
        }
        return false;
    }
    sqlite3_value* raw(int i) const { return m_argv[i]; }
    FunctionHost* host() const { return m_host; }

    QString nlsDateFormat() const { return m_host ? m_host->nlsDateFormat() : QStringLiteral("DD/MM/RR"); }
    qint64 now() const { return secondsOf(m_host ? m_host->now() : QDateTime::currentDateTime()); }

    // Oracle's implicit conversion to text.
    QString text(const Arg& a) const {
        switch (a.kind) {
        case Arg::Kind::Integer:
            return QString::number(a.i);
        case Arg::Kind::Float:
            return oracleNumberText(a.f);
        case Arg::Kind::Text:
            return a.text;
        case Arg::Kind::Date:
            return formatSeconds(a.i, nlsDateFormat());
        case Arg::Kind::Null:
            break;
        }
        return {};
    }
    QString text(int i) const { return text(arg(i)); }

    // A whole number argument (positions, lengths): Oracle truncates fractions.
    qint64 whole(int i) const {
        const Number n = arg(i).number();
        if (n.isInteger)
            return n.i;
        if (!std::isfinite(n.f) || std::fabs(n.f) > 9.0e18)
            invalidNumber();
        return qint64(std::trunc(n.f));
    }

    void resultNull() { sqlite3_result_null(m_ctx); }
    void resultText(const QString& v) {
        if (v.isEmpty()) {
            sqlite3_result_null(m_ctx);
            return;
        }
        const QByteArray u = v.toUtf8();
        sqlite3_result_text(m_ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    void resultDate(qint64 seconds) {
        const QByteArray stored = storeddate::encode(seconds);
        sqlite3_result_blob(m_ctx, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
    }
    void resultInteger(qint64 v) { sqlite3_result_int64(m_ctx, v); }
    void resultNumber(const Number& n) {
        if (n.isInteger)
            sqlite3_result_int64(m_ctx, n.i);
        else if (!std::isfinite(n.f))
            fail(ora::kNumericOverflow);
        else
            sqlite3_result_double(m_ctx, n.f);
    }
    void resultArg(const Arg& a) {
        switch (a.kind) {
        case Arg::Kind::Null:
            resultNull();
            break;
        case Arg::Kind::Integer:
            resultInteger(a.i);
            break;
        case Arg::Kind::Float:
            sqlite3_result_double(m_ctx, a.f);
            break;
        case Arg::Kind::Text:
            resultText(a.text);
            break;
        case Arg::Kind::Date:
            resultDate(a.i);
            break;
        }
    }
    sqlite3_context* context() const { return m_ctx; }

private:
    sqlite3_context* m_ctx;
    FunctionHost* m_host;
    int m_argc;
    sqlite3_value** m_argv;
};

void requireCount(const Call& c, int min, int max, const char* name);

// ---------------------------------------------------------------------------------------------------
// The functions that the registry installs.

void concat(Call& c);
void add(Call& c);
void subtract(Call& c);
void divide(Call& c);
void sysdate(Call& c);
void sessionUser(Call& c);
void callRoutine(Call& c);
void extract(Call& c);
void toChar(Call& c);
void toDate(Call& c);
void dateColumnValue(Call& c);
void toNumber(Call& c);
void trunc(Call& c);
void round(Call& c);
void addMonthsFn(Call& c);
void lastDay(Call& c);
void substr(Call& c);
void instr(Call& c);
void length(Call& c);
void lpad(Call& c);
void rpad(Call& c);
void trimBoth(Call& c);
void ltrim(Call& c);
void rtrim(Call& c);
void upper(Call& c);
void lower(Call& c);
void replace(Call& c);
void absolute(Call& c);
void modulo(Call& c);
void floorFn(Call& c);
void ceilFn(Call& c);
void sign(Call& c);
void greatestFn(Call& c);
void leastFn(Call& c);

} // namespace db::oracle::sqlfn
