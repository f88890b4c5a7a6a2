#include "functions.h"

#include "../error.h"
#include "../stored_date.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace db::oracle {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw Error(message);
}

[[noreturn]] void invalidNumber() {
    fail(QStringLiteral("ORA-01722: invalid number"));
}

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

void civilFromDays(qint64 z, int& y, int& m, int& d) {
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

qint64 toSeconds(const Civil& c) {
    return (daysFromCivil(c.year, c.month, c.day) - kEpochDays) * kSecondsPerDay + c.hour * 3600 +
           c.minute * 60 + c.second;
}

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

Civil toCivil(qint64 seconds) {
    Civil c;
    const qint64 days = floorDiv(seconds, kSecondsPerDay);
    const qint64 rest = seconds - days * kSecondsPerDay;
    civilFromDays(days + kEpochDays, c.year, c.month, c.day);
    c.hour = int(rest / 3600);
    c.minute = int(rest / 60 % 60);
    c.second = int(rest % 60);
    return c;
}

void checkYear(int year) {
    if (year < 1 || year > 9999)
        fail(QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0"));
}

qint64 secondsOf(const QDateTime& dt) {
    Civil c;
    c.year = dt.date().year();
    c.month = dt.date().month();
    c.day = dt.date().day();
    c.hour = dt.time().hour();
    c.minute = dt.time().minute();
    c.second = dt.time().second();
    return toSeconds(c);
}

// ---------------------------------------------------------------------------------------------------
// Decimal digits of a double, read to fifteen significant digits as Oracle's decimal NUMBER would hold
// it, so that 2.675 rounds to 2.68 and 0.1 + 0.2 is 0.3.

struct Decimal {
    bool negative = false;
    std::string whole;    // no leading zeros; empty for zero
    std::string fraction; // no trailing zeros

    static Decimal of(double v) {
        Decimal d;
        if (v == 0 || !std::isfinite(v))
            return d;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14e", v);
        const char* p = buf;
        if (*p == '-') {
            d.negative = true;
            ++p;
        }
        std::string digits;
        for (; *p && *p != 'e'; ++p) {
            if (*p != '.')
                digits += *p;
        }
        const int exponent = std::atoi(p + 1);
        const int point = exponent + 1; // digits before the decimal point
        if (point <= 0) {
            d.fraction = std::string(std::size_t(-point), '0') + digits;
        } else if (point >= int(digits.size())) {
            d.whole = digits + std::string(std::size_t(point) - digits.size(), '0');
        } else {
            d.whole = digits.substr(0, std::size_t(point));
            d.fraction = digits.substr(std::size_t(point));
        }
        d.normalize();
        return d;
    }

    bool isZero() const { return whole.empty() && fraction.empty(); }

    void normalize() {
        const auto first = whole.find_first_not_of('0');
        whole = first == std::string::npos ? std::string() : whole.substr(first);
        const auto last = fraction.find_last_not_of('0');
        fraction = last == std::string::npos ? std::string() : fraction.substr(0, last + 1);
        if (isZero())
            negative = false;
    }

    // Keeps `places` decimals (negative: tens, hundreds...), half away from zero or truncating.
    void cut(int places, bool round) {
        std::string all = whole + fraction;
        int point = int(whole.size());
        const int keep = point + places;
        if (keep >= int(all.size()))
            return;
        bool up = false;
        if (keep < 0) {
            all.clear();
        } else {
            up = round && all[std::size_t(keep)] >= '5';
            all.resize(std::size_t(keep));
        }
        if (up) {
            int k = int(all.size()) - 1;
            while (k >= 0 && all[std::size_t(k)] == '9')
                all[std::size_t(k--)] = '0';
            if (k >= 0) {
                ++all[std::size_t(k)];
            } else {
                all.insert(all.begin(), '1');
                ++point;
            }
        }
        if (int(all.size()) < point)
            all += std::string(std::size_t(point) - all.size(), '0');
        whole = all.substr(0, std::size_t(std::max(point, 0)));
        fraction = point < int(all.size()) ? all.substr(std::size_t(std::max(point, 0))) : std::string();
        normalize();
    }

    double value() const {
        const std::string s = (negative ? "-" : "") + (whole.empty() ? std::string("0") : whole) + "." +
                              (fraction.empty() ? std::string("0") : fraction);
        return std::strtod(s.c_str(), nullptr);
    }
};

double normalized(double v) {
    if (!std::isfinite(v) || v == 0)
        return v;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtod(buf, nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Arguments as Oracle sees them.

struct Number {
    bool isInteger = false;
    qint64 i = 0;
    double f = 0;
    double asDouble() const { return isInteger ? double(i) : f; }
};

std::optional<Number> parseNumberText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype k = 0;
    if (t[k] == u'+' || t[k] == u'-')
        ++k;
    qsizetype digits = 0;
    bool fraction = false;
    while (k < t.size() && t[k].isDigit() && t[k].unicode() < 128) {
        ++k;
        ++digits;
    }
    if (k < t.size() && t[k] == u'.') {
        fraction = true;
        ++k;
        while (k < t.size() && t[k].isDigit() && t[k].unicode() < 128) {
            ++k;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (k < t.size() && (t[k] == u'e' || t[k] == u'E')) {
        fraction = true;
        ++k;
        if (k < t.size() && (t[k] == u'+' || t[k] == u'-'))
            ++k;
        const qsizetype start = k;
        while (k < t.size() && t[k].isDigit() && t[k].unicode() < 128)
            ++k;
        if (k == start)
            return std::nullopt;
    }
    if (k != t.size())
        return std::nullopt;
    Number n;
    bool ok = false;
    if (!fraction) {
        n.i = t.toLongLong(&ok);
        n.isInteger = ok;
    }
    if (!n.isInteger) {
        n.f = t.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    return n;
}

Number integerNumber(qint64 v) {
    Number n;
    n.isInteger = true;
    n.i = v;
    return n;
}

Number floatNumber(double v) {
    Number n;
    n.f = v;
    // Whole results of float arithmetic read back as integers, as Oracle's NUMBER has no such difference.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) {
        n.isInteger = true;
        n.i = qint64(v);
    }
    return n;
}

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
            fail(QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
        case Kind::Null:
            break;
        }
        return {};
    }
};

Arg argOf(sqlite3_value* v) {
    Arg a;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        a.kind = Arg::Kind::Integer;
        a.i = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT:
        a.kind = Arg::Kind::Float;
        a.f = sqlite3_value_double(v);
        if (std::isnan(a.f))
            a.kind = Arg::Kind::Null;
        break;
    case SQLITE_TEXT: {
        const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        if (!s || n == 0)
            break; // Oracle has no empty text
        a.kind = Arg::Kind::Text;
        a.text = QString::fromUtf8(s, n);
        break;
    }
    case SQLITE_BLOB: {
        const QByteArrayView bytes(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
        if (bytes.isEmpty())
            break;
        if (const auto seconds = storeddate::decode(bytes)) {
            a.kind = Arg::Kind::Date;
            a.i = *seconds;
        } else {
            a.kind = Arg::Kind::Text;
            a.text = QString::fromLatin1(bytes.data(), bytes.size());
        }
        break;
    }
    default:
        break;
    }
    return a;
}

QString formatSeconds(qint64 seconds, const QString& mask);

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
            fail(QStringLiteral("ORA-01426: numeric overflow"));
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

void requireCount(const Call& c, int min, int max, const char* name) {
    if (c.count() < min || c.count() > max)
        fail(QStringLiteral("ORA-00909: invalid number of arguments (%1)").arg(QLatin1String(name)));
}

// ---------------------------------------------------------------------------------------------------
// Date format masks.

enum class DateElement {
    Literal,
    FillMode,
    Exact,
    Year4,
    Year3,
    Year2,
    Year1,
    RoundYear4,
    RoundYear2,
    Month,
    DayOfYear,
    Day,
    Hour24,
    Hour12,
    Minute,
    Second,
    SecondsOfDay,
    Meridian,
    MeridianDots
};

struct DateToken {
    DateElement element = DateElement::Literal;
    QString literal;    // Literal
    bool lower = false; // Meridian: answer in lower case
};

std::vector<DateToken> parseDateMask(const QString& mask) {
    struct Known {
        const char* name;
        DateElement element;
    };
    // Longest first, so that HH24 is not read as HH and SSSSS not as SS.
    static const Known known[] = {{"SSSSS", DateElement::SecondsOfDay},
                                  {"HH24", DateElement::Hour24},
                                  {"HH12", DateElement::Hour12},
                                  {"YYYY", DateElement::Year4},
                                  {"RRRR", DateElement::RoundYear4},
                                  {"A.M.", DateElement::MeridianDots},
                                  {"P.M.", DateElement::MeridianDots},
                                  {"YYY", DateElement::Year3},
                                  {"DDD", DateElement::DayOfYear},
                                  {"YY", DateElement::Year2},
                                  {"RR", DateElement::RoundYear2},
                                  {"MM", DateElement::Month},
                                  {"DD", DateElement::Day},
                                  {"HH", DateElement::Hour12},
                                  {"MI", DateElement::Minute},
                                  {"SS", DateElement::Second},
                                  {"AM", DateElement::Meridian},
                                  {"PM", DateElement::Meridian},
                                  {"FM", DateElement::FillMode},
                                  {"FX", DateElement::Exact},
                                  {"Y", DateElement::Year1}};
    std::vector<DateToken> out;
    const QString upper = mask.toUpper();
    qsizetype i = 0;
    while (i < mask.size()) {
        const QChar c = mask[i];
        if (c == u'"') {
            const qsizetype end = mask.indexOf(u'"', i + 1);
            if (end < 0)
                fail(QStringLiteral("ORA-01821: date format not recognized"));
            out.push_back({DateElement::Literal, mask.mid(i + 1, end - i - 1), false});
            i = end + 1;
            continue;
        }
        if (!c.isLetterOrNumber()) {
            out.push_back({DateElement::Literal, QString(c), false});
            ++i;
            continue;
        }
        bool found = false;
        for (const Known& k : known) {
            const QLatin1String name(k.name);
            if (upper.mid(i, name.size()) == name) {
                out.push_back({k.element, {}, c.isLower()});
                i += name.size();
                found = true;
                break;
            }
        }
        if (!found) {
            qsizetype end = i;
            while (end < mask.size() && mask[end].isLetterOrNumber())
                ++end;
            fail(QStringLiteral("ORA-01821: date format not recognized (%1)").arg(mask.mid(i, end - i)));
        }
    }
    return out;
}

int dayOfYear(const Civil& c) {
    return int(daysFromCivil(c.year, c.month, c.day) - daysFromCivil(c.year, 1, 1)) + 1;
}

QString formatSeconds(qint64 seconds, const QString& mask) {
    const Civil c = toCivil(seconds);
    checkYear(c.year);
    QString out;
    bool fill = true;
    const auto put = [&](int v, int width) {
        out += fill ? QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')) : QString::number(v);
    };
    for (const DateToken& t : parseDateMask(mask)) {
        switch (t.element) {
        case DateElement::Literal:
            out += t.literal;
            break;
        case DateElement::FillMode:
            fill = !fill;
            break;
        case DateElement::Exact:
            break;
        case DateElement::Year4:
        case DateElement::RoundYear4:
            put(c.year, 4);
            break;
        case DateElement::Year3:
            put(c.year % 1000, 3);
            break;
        case DateElement::Year2:
        case DateElement::RoundYear2:
            put(c.year % 100, 2);
            break;
        case DateElement::Year1:
            put(c.year % 10, 1);
            break;
        case DateElement::Month:
            put(c.month, 2);
            break;
        case DateElement::DayOfYear:
            put(dayOfYear(c), 3);
            break;
        case DateElement::Day:
            put(c.day, 2);
            break;
        case DateElement::Hour24:
            put(c.hour, 2);
            break;
        case DateElement::Hour12:
            put(c.hour % 12 == 0 ? 12 : c.hour % 12, 2);
            break;
        case DateElement::Minute:
            put(c.minute, 2);
            break;
        case DateElement::Second:
            put(c.second, 2);
            break;
        case DateElement::SecondsOfDay:
            put(c.hour * 3600 + c.minute * 60 + c.second, 5);
            break;
        case DateElement::Meridian:
        case DateElement::MeridianDots: {
            QString m = c.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            if (t.element == DateElement::MeridianDots)
                m = m.left(1) + u'.' + m.right(1) + u'.';
            out += t.lower ? m.toLower() : m;
            break;
        }
        }
    }
    return out;
}

// TO_DATE: fields missing from the text take the first day of the current month at midnight, as in Oracle.
qint64 parseDate(const QString& text, const QString& mask, qint64 now) {
    const Civil today = toCivil(now);
    Civil c;
    c.year = today.year;
    c.month = today.month;
    c.day = 1;
    int hour12 = -1;
    int dayOfYearValue = -1;
    int secondsOfDay = -1;
    bool pm = false;
    bool meridian = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto readNumber = [&](int maxDigits, bool& any) {
        while (i < n && text[i] == u' ')
            ++i;
        int v = 0;
        int digits = 0;
        while (i < n && digits < maxDigits && text[i].isDigit() && text[i].unicode() < 128) {
            v = v * 10 + (text[i].unicode() - u'0');
            ++i;
            ++digits;
        }
        any = digits > 0;
        return v;
    };
    for (const DateToken& t : parseDateMask(mask)) {
        if (t.element == DateElement::FillMode || t.element == DateElement::Exact)
            continue;
        if (t.element == DateElement::Literal) {
            for (QChar lc : t.literal) {
                if (i < n && text[i].toUpper() == lc.toUpper())
                    ++i;
                else if (i < n && !text[i].isLetterOrNumber() && !lc.isLetterOrNumber())
                    ++i; // Oracle takes any punctuation for any other
                else if (i < n && lc.isLetterOrNumber())
                    fail(QStringLiteral("ORA-01861: literal does not match format string"));
            }
            continue;
        }
        while (i < n && text[i] == u' ')
            ++i;
        if (i >= n)
            break; // a shorter text leaves the remaining fields at their defaults
        if (t.element == DateElement::Meridian || t.element == DateElement::MeridianDots) {
            const QString rest = text.mid(i).toUpper();
            const bool dots =
                rest.startsWith(QLatin1String("A.M.")) || rest.startsWith(QLatin1String("P.M."));
            if (!dots && !rest.startsWith(QLatin1String("AM")) && !rest.startsWith(QLatin1String("PM")))
                fail(QStringLiteral("ORA-01855: AM/A.M. or PM/P.M. required"));
            meridian = true;
            pm = rest.startsWith(u'P');
            i += dots ? 4 : 2;
            continue;
        }
        bool any = false;
        int v = 0;
        switch (t.element) {
        case DateElement::Year4:
        case DateElement::RoundYear4:
            v = readNumber(4, any);
            c.year = v;
            break;
        case DateElement::Year3:
            v = readNumber(3, any);
            c.year = today.year / 1000 * 1000 + v;
            break;
        case DateElement::Year2: {
            v = readNumber(2, any);
            c.year = today.year / 100 * 100 + v;
            break;
        }
        case DateElement::Year1:
            v = readNumber(1, any);
            c.year = today.year / 10 * 10 + v;
            break;
        case DateElement::RoundYear2: {
            const qsizetype start = i;
            v = readNumber(4, any);
            if (i - start > 2) {
                c.year = v;
            } else {
                // RR: the century that puts the year nearest to the current one.
                const int century = today.year / 100 * 100;
                const int current = today.year % 100;
                c.year = century + v;
                if (current < 50 && v >= 50)
                    c.year -= 100;
                else if (current >= 50 && v < 50)
                    c.year += 100;
            }
            break;
        }
        case DateElement::Month:
            c.month = readNumber(2, any);
            if (any && (c.month < 1 || c.month > 12))
                fail(QStringLiteral("ORA-01843: not a valid month"));
            break;
        case DateElement::DayOfYear:
            dayOfYearValue = readNumber(3, any);
            break;
        case DateElement::Day:
            c.day = readNumber(2, any);
            break;
        case DateElement::Hour24:
            c.hour = readNumber(2, any);
            if (any && c.hour > 23)
                fail(QStringLiteral("ORA-01850: hour must be between 0 and 23"));
            break;
        case DateElement::Hour12:
            hour12 = readNumber(2, any);
            if (any && (hour12 < 1 || hour12 > 12))
                fail(QStringLiteral("ORA-01849: hour must be between 1 and 12"));
            break;
        case DateElement::Minute:
            c.minute = readNumber(2, any);
            if (any && c.minute > 59)
                fail(QStringLiteral("ORA-01851: minutes must be between 0 and 59"));
            break;
        case DateElement::Second:
            c.second = readNumber(2, any);
            if (any && c.second > 59)
                fail(QStringLiteral("ORA-01852: seconds must be between 0 and 59"));
            break;
        case DateElement::SecondsOfDay:
            secondsOfDay = readNumber(5, any);
            if (any && secondsOfDay > 86399)
                fail(QStringLiteral("ORA-01853: seconds in day must be between 0 and 86399"));
            break;
        default:
            break;
        }
        if (!any)
            fail(QStringLiteral("ORA-01858: a non-numeric character was found where a numeric was expected"));
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n)
        fail(QStringLiteral("ORA-01830: date format picture ends before converting entire input string"));
    checkYear(c.year);
    if (hour12 >= 0)
        c.hour = hour12 % 12 + (pm ? 12 : 0);
    else if (meridian && pm && c.hour < 12)
        c.hour += 12;
    if (secondsOfDay >= 0) {
        c.hour = secondsOfDay / 3600;
        c.minute = secondsOfDay / 60 % 60;
        c.second = secondsOfDay % 60;
    }
    if (dayOfYearValue >= 0) {
        if (dayOfYearValue < 1 || dayOfYearValue > (isLeap(c.year) ? 366 : 365))
            fail(QStringLiteral("ORA-01848: day of year must be between 1 and 365 (366 for leap year)"));
        const qint64 days = daysFromCivil(c.year, 1, 1) + dayOfYearValue - 1;
        int y = 0;
        civilFromDays(days, y, c.month, c.day);
    }
    if (c.day < 1 || c.day > daysInMonth(c.year, c.month))
        fail(QStringLiteral("ORA-01847: day of month must be between 1 and last day of month"));
    return toSeconds(c);
}

// TRUNC and ROUND of a date to the unit a format names.
qint64 truncDate(qint64 seconds, const QString& format, bool round) {
    const QString f = format.trimmed().toUpper();
    const Civil c = toCivil(seconds);
    Civil r = c;
    r.hour = r.minute = r.second = 0;
    if (f == QLatin1String("DD") || f == QLatin1String("DDD") || f == QLatin1String("J")) {
        qint64 s = toSeconds(r);
        if (round && c.hour >= 12)
            s += kSecondsPerDay;
        return s;
    }
    if (f == QLatin1String("MM") || f == QLatin1String("MON") || f == QLatin1String("MONTH") ||
        f == QLatin1String("RM")) {
        r.day = 1;
        if (round && c.day >= 16) {
            r.month = c.month % 12 + 1;
            r.year += c.month == 12;
        }
        return toSeconds(r);
    }
    if (f == QLatin1String("YYYY") || f == QLatin1String("YYY") || f == QLatin1String("YY") ||
        f == QLatin1String("Y") || f == QLatin1String("YEAR") || f == QLatin1String("SYYYY") ||
        f == QLatin1String("SYEAR")) {
        r.day = 1;
        r.month = 1;
        if (round && c.month >= 7)
            ++r.year;
        return toSeconds(r);
    }
    if (f == QLatin1String("Q")) {
        r.day = 1;
        r.month = (c.month - 1) / 3 * 3 + 1;
        if (round && (c.month - r.month) * 100 + c.day >= 116) {
            r.month += 3;
            if (r.month > 12) {
                r.month -= 12;
                ++r.year;
            }
        }
        return toSeconds(r);
    }
    if (f == QLatin1String("HH") || f == QLatin1String("HH12") || f == QLatin1String("HH24")) {
        r.hour = c.hour;
        return toSeconds(r) + (round && c.minute >= 30 ? 3600 : 0);
    }
    if (f == QLatin1String("MI")) {
        r.hour = c.hour;
        r.minute = c.minute;
        return toSeconds(r) + (round && c.second >= 30 ? 60 : 0);
    }
    fail(QStringLiteral("ORA-01898: too many precision specifiers (%1)").arg(format));
}

qint64 addMonths(qint64 seconds, qint64 months) {
    if (months > 120000 || months < -120000)
        fail(QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0"));
    const Civil c = toCivil(seconds);
    const bool lastDay = c.day == daysInMonth(c.year, c.month);
    const qint64 index = qint64(c.year) * 12 + (c.month - 1) + months;
    Civil r = c;
    r.year = int(floorDiv(index, 12));
    r.month = int(index - qint64(r.year) * 12) + 1;
    checkYear(r.year);
    const int last = daysInMonth(r.year, r.month);
    r.day = lastDay || c.day > last ? last : c.day;
    return toSeconds(r);
}

// ---------------------------------------------------------------------------------------------------
// The functions.

using Body = void (*)(Call&);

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
        sqlite3_result_error(ctx, "ORA-00600: internal error code, arguments: [function]", -1);
    }
}

void concat(Call& c) {
    QString out;
    for (int i = 0; i < c.count(); ++i)
        out += c.text(i);
    c.resultText(out);
}

Number addNumbers(const Number& a, const Number& b, bool subtract) {
    if (a.isInteger && b.isInteger) {
        qint64 r = 0;
        const bool overflow =
            subtract ? __builtin_sub_overflow(a.i, b.i, &r) : __builtin_add_overflow(a.i, b.i, &r);
        if (!overflow)
            return integerNumber(r);
    }
    const double r = subtract ? a.asDouble() - b.asDouble() : a.asDouble() + b.asDouble();
    return floatNumber(normalized(r));
}

qint64 daysAsSeconds(const Number& n) {
    const double s = n.asDouble() * double(kSecondsPerDay);
    if (!std::isfinite(s) || std::fabs(s) > 4.0e11)
        fail(QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0"));
    return std::llround(s);
}

void add(Call& c) {
    const Arg a = c.arg(0), b = c.arg(1);
    if (a.isNull() || b.isNull())
        return c.resultNull();
    if (a.isDate() && b.isDate())
        fail(QStringLiteral("ORA-00975: date + date not allowed"));
    if (a.isDate())
        return c.resultDate(a.i + daysAsSeconds(b.number()));
    if (b.isDate())
        return c.resultDate(b.i + daysAsSeconds(a.number()));
    c.resultNumber(addNumbers(a.number(), b.number(), false));
}

void subtract(Call& c) {
    const Arg a = c.arg(0), b = c.arg(1);
    if (a.isNull() || b.isNull())
        return c.resultNull();
    if (a.isDate() && b.isDate()) {
        const qint64 diff = a.i - b.i;
        if (diff % kSecondsPerDay == 0)
            return c.resultInteger(diff / kSecondsPerDay);
        return c.resultNumber(floatNumber(double(diff) / double(kSecondsPerDay)));
    }
    if (a.isDate())
        return c.resultDate(a.i - daysAsSeconds(b.number()));
    if (b.isDate())
        fail(QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
    c.resultNumber(addNumbers(a.number(), b.number(), true));
}

void divide(Call& c) {
    const Arg a = c.arg(0), b = c.arg(1);
    if (a.isNull() || b.isNull())
        return c.resultNull();
    const Number x = a.number(), y = b.number();
    if (y.asDouble() == 0)
        fail(QStringLiteral("ORA-01476: divisor is equal to zero"));
    if (x.isInteger && y.isInteger && y.i != -1 && x.i % y.i == 0)
        return c.resultInteger(x.i / y.i);
    c.resultNumber(floatNumber(x.asDouble() / y.asDouble()));
}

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
        fail(QStringLiteral("ORA-06550: PLS-00201: stored routine called without a connection"));
    const QString name = c.text(0);
    std::vector<Value> args;
    for (int i = 1; i < c.count(); ++i)
        args.push_back(fromSqlite(c.raw(i)));
    resultValue(c.context(), c.host()->callFunction(name, args));
}

void extract(Call& c) {
    const Arg v = c.arg(1);
    if (v.isNull())
        return c.resultNull();
    if (!v.isDate())
        fail(QStringLiteral("ORA-30076: invalid extract field for extract source"));
    const Civil d = toCivil(v.i);
    const QString unit = c.text(0);
    if (unit == QLatin1String("YEAR"))
        return c.resultInteger(d.year);
    if (unit == QLatin1String("MONTH"))
        return c.resultInteger(d.month);
    if (unit == QLatin1String("DAY"))
        return c.resultInteger(d.day);
    if (unit == QLatin1String("HOUR"))
        return c.resultInteger(d.hour);
    if (unit == QLatin1String("MINUTE"))
        return c.resultInteger(d.minute);
    if (unit == QLatin1String("SECOND"))
        return c.resultInteger(d.second);
    fail(QStringLiteral("ORA-30076: invalid extract field for extract source (%1)").arg(unit));
}

void toChar(Call& c) {
    requireCount(c, 1, 2, "TO_CHAR");
    const Arg v = c.arg(0);
    if (v.isNull() || (c.count() == 2 && c.arg(1).isNull()))
        return c.resultNull();
    if (c.count() == 1)
        return c.resultText(c.text(v));
    const QString mask = c.text(1);
    if (v.isDate())
        return c.resultText(formatSeconds(v.i, mask));
    c.resultText(formatNumber(v.number().asDouble(), mask));
}

void toDate(Call& c) {
    requireCount(c, 1, 2, "TO_DATE");
    const Arg v = c.arg(0);
    if (v.isNull() || (c.count() == 2 && c.arg(1).isNull()))
        return c.resultNull();
    const QString mask = c.count() == 2 ? c.text(1) : c.nlsDateFormat();
    // A date is first made text with the session's format, as Oracle does.
    c.resultDate(parseDate(c.text(v), mask, c.now()));
}

void toNumber(Call& c) {
    requireCount(c, 1, 2, "TO_NUMBER");
    const Arg v = c.arg(0);
    if (v.isNull())
        return c.resultNull();
    if (v.isNumber())
        return c.resultArg(v);
    if (v.isDate())
        invalidNumber();
    QString t = v.text.trimmed();
    if (c.count() == 2) {
        const QString mask = c.text(1).toUpper();
        if (mask.contains(u',') || mask.contains(u'G'))
            t.remove(u',');
        if (mask.contains(u'$'))
            t.remove(u'$');
    }
    const auto n = parseNumberText(t);
    if (!n)
        invalidNumber();
    c.resultNumber(*n);
}

// TRUNC(number[, places]) and ROUND(number[, places]) on decimal digits.
void cutNumber(Call& c, bool round) {
    const Arg v = c.arg(0);
    const Number n = v.number();
    const qint64 places = c.count() == 2 ? c.whole(1) : 0;
    if (n.isInteger && places >= 0)
        return c.resultNumber(n);
    Decimal d = Decimal::of(n.asDouble());
    d.cut(int(std::clamp<qint64>(places, -400, 400)), round);
    c.resultNumber(floatNumber(d.value()));
}

void trunc(Call& c) {
    requireCount(c, 1, 2, "TRUNC");
    if (c.anyNull())
        return c.resultNull();
    const Arg v = c.arg(0);
    if (v.isDate())
        return c.resultDate(truncDate(v.i, c.count() == 2 ? c.text(1) : QStringLiteral("DD"), false));
    cutNumber(c, false);
}

void round(Call& c) {
    requireCount(c, 1, 2, "ROUND");
    if (c.anyNull())
        return c.resultNull();
    const Arg v = c.arg(0);
    if (v.isDate())
        return c.resultDate(truncDate(v.i, c.count() == 2 ? c.text(1) : QStringLiteral("DD"), true));
    cutNumber(c, true);
}

void addMonthsFn(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    const Arg d = c.arg(0);
    if (!d.isDate())
        fail(QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got %1")
                 .arg(d.isNumber() ? QStringLiteral("NUMBER") : QStringLiteral("CHAR")));
    c.resultDate(addMonths(d.i, c.whole(1)));
}

void lastDay(Call& c) {
    const Arg d = c.arg(0);
    if (d.isNull())
        return c.resultNull();
    if (!d.isDate())
        fail(QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
    Civil civil = toCivil(d.i);
    civil.day = daysInMonth(civil.year, civil.month);
    c.resultDate(toSeconds(civil));
}

void substr(Call& c) {
    requireCount(c, 2, 3, "SUBSTR");
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    qint64 start = c.whole(1);
    const qint64 size = s.size();
    if (start == 0)
        start = 1;
    if (start < 0)
        start = size + start + 1;
    if (start < 1 || start > size)
        return c.resultNull();
    qint64 length = size - start + 1;
    if (c.count() == 3)
        length = std::min(length, c.whole(2));
    if (length < 1)
        return c.resultNull();
    c.resultText(s.mid(start - 1, length));
}

void instr(Call& c) {
    requireCount(c, 2, 4, "INSTR");
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    const QString sub = c.text(1);
    const qint64 position = c.count() >= 3 ? c.whole(2) : 1;
    const qint64 occurrence = c.count() == 4 ? c.whole(3) : 1;
    if (occurrence < 1)
        fail(QStringLiteral("ORA-01428: argument '%1' is out of range").arg(occurrence));
    if (position == 0)
        return c.resultInteger(0);
    // Occurrences may overlap; a negative position searches backwards from that many characters from the end.
    qsizetype found = -1;
    qint64 seen = 0;
    qsizetype from = position > 0 ? qsizetype(position - 1) : s.size() + qsizetype(position);
    while (from >= 0 && from <= s.size()) {
        found = position > 0 ? s.indexOf(sub, from) : s.lastIndexOf(sub, from);
        if (found < 0 || ++seen == occurrence)
            break;
        from = position > 0 ? found + 1 : found - 1;
        found = -1;
    }
    c.resultInteger(found < 0 ? 0 : found + 1);
}

void length(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    if (s.isEmpty())
        return c.resultNull();
    c.resultInteger(s.size());
}

void pad(Call& c, bool left) {
    requireCount(c, 2, 3, left ? "LPAD" : "RPAD");
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    const qint64 n = c.whole(1);
    if (n < 1)
        return c.resultNull();
    if (n > 32767)
        fail(QStringLiteral("ORA-01489: result of string concatenation is too long"));
    if (s.size() >= n)
        return c.resultText(s.left(n));
    const QString filler = c.count() == 3 ? c.text(2) : QStringLiteral(" ");
    QString fill;
    while (fill.size() < n - s.size())
        fill += filler;
    fill.truncate(n - s.size());
    c.resultText(left ? fill + s : s + fill);
}

void lpad(Call& c) {
    pad(c, true);
}

void rpad(Call& c) {
    pad(c, false);
}

void trimSides(Call& c, bool leading, bool trailing, bool singleCharacter) {
    requireCount(c, 1, 2, "TRIM");
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    const QString set = c.count() == 2 ? c.text(1) : QStringLiteral(" ");
    if (singleCharacter && set.size() != 1)
        fail(QStringLiteral("ORA-30001: trim set should have only one character"));
    qsizetype from = 0, to = s.size();
    while (leading && from < to && set.contains(s[from]))
        ++from;
    while (trailing && to > from && set.contains(s[to - 1]))
        --to;
    c.resultText(s.mid(from, to - from));
}

void trimBoth(Call& c) {
    trimSides(c, true, true, true);
}

void ltrim(Call& c) {
    trimSides(c, true, false, false);
}

void rtrim(Call& c) {
    trimSides(c, false, true, false);
}

void upper(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    c.resultText(c.text(0).toUpper());
}

void lower(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    c.resultText(c.text(0).toLower());
}

void replace(Call& c) {
    requireCount(c, 2, 3, "REPLACE");
    const Arg s = c.arg(0);
    if (s.isNull())
        return c.resultNull();
    QString out = c.text(s);
    const Arg from = c.arg(1);
    if (!from.isNull())
        out.replace(c.text(from), c.count() == 3 ? c.text(2) : QString());
    c.resultText(out);
}

void absolute(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    const Number n = c.arg(0).number();
    if (n.isInteger && n.i != std::numeric_limits<qint64>::min())
        return c.resultInteger(n.i < 0 ? -n.i : n.i);
    c.resultNumber(floatNumber(std::fabs(n.asDouble())));
}

void modulo(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    const Number a = c.arg(0).number(), b = c.arg(1).number();
    if (b.asDouble() == 0)
        return c.resultNumber(a);
    if (a.isInteger && b.isInteger)
        return c.resultInteger(b.i == -1 ? 0 : a.i % b.i);
    c.resultNumber(floatNumber(normalized(std::fmod(a.asDouble(), b.asDouble()))));
}

void floorCeil(Call& c, bool ceiling) {
    if (c.anyNull())
        return c.resultNull();
    const Number n = c.arg(0).number();
    if (n.isInteger)
        return c.resultNumber(n);
    const double v = normalized(n.asDouble());
    c.resultNumber(floatNumber(ceiling ? std::ceil(v) : std::floor(v)));
}

void floorFn(Call& c) {
    floorCeil(c, false);
}

void ceilFn(Call& c) {
    floorCeil(c, true);
}

void sign(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    const double v = c.arg(0).number().asDouble();
    c.resultInteger(v > 0 ? 1 : (v < 0 ? -1 : 0));
}

// GREATEST / LEAST compare in the type of the first argument, as Oracle does; NULL anywhere gives NULL.
void extreme(Call& c, bool greatest) {
    if (c.count() < 1)
        fail(QStringLiteral("ORA-00938: not enough arguments for function"));
    if (c.anyNull())
        return c.resultNull();
    const Arg first = c.arg(0);
    if (first.isDate()) {
        qint64 best = first.i;
        for (int i = 1; i < c.count(); ++i) {
            const Arg a = c.arg(i);
            const qint64 v = a.isDate() ? a.i : parseDate(c.text(a), c.nlsDateFormat(), c.now());
            best = greatest ? std::max(best, v) : std::min(best, v);
        }
        return c.resultDate(best);
    }
    if (first.isNumber()) {
        Number best = first.number();
        for (int i = 1; i < c.count(); ++i) {
            const Number v = c.arg(i).number();
            const bool better = greatest ? v.asDouble() > best.asDouble() : v.asDouble() < best.asDouble();
            if (better)
                best = v;
        }
        return c.resultNumber(best);
    }
    QString best = c.text(first);
    for (int i = 1; i < c.count(); ++i) {
        const QString v = c.text(i);
        if (greatest ? v > best : v < best)
            best = v;
    }
    c.resultText(best);
}

void greatestFn(Call& c) {
    extreme(c, true);
}

void leastFn(Call& c) {
    extreme(c, false);
}

struct Registration {
    const char* name;
    int minArgs;
    int maxArgs; // -1: any number
    bool deterministic;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

} // namespace

// ---------------------------------------------------------------------------------------------------

QString formatNumber(double v, const QString& mask) {
    QString m = mask;
    bool fill = false;
    if (m.startsWith(QLatin1String("FM"), Qt::CaseInsensitive)) {
        fill = true;
        m = m.mid(2);
    }
    const auto badMask = [&]() {
        fail(QStringLiteral("ORA-01481: invalid number format model (%1)").arg(mask));
    };
    QString whole;    // '9', '0' and ',' before the decimal point
    QString fraction; // '9' and '0' after it
    bool point = false;
    for (QChar ch : m) {
        const QChar u = ch.toUpper();
        if (u == u'9' || u == u'0') {
            (point ? fraction : whole) += u;
        } else if (u == u',' || u == u'G') {
            if (point)
                badMask();
            whole += u',';
        } else if (u == u'.' || u == u'D') {
            if (point)
                badMask();
            point = true;
        } else {
            badMask();
        }
    }
    const qsizetype wholeDigits = whole.size() - whole.count(u',');
    if (wholeDigits + fraction.size() == 0)
        badMask();
    const QString overflow(m.size() + 1, u'#');
    if (!std::isfinite(v))
        return overflow;

    Decimal d = Decimal::of(v);
    d.cut(int(fraction.size()), true);
    const QString digits = QString::fromStdString(d.whole);
    if (digits.size() > wholeDigits)
        return overflow;

    // A '0' forces every digit from its position on; a '9' shows a digit only where the value has one.
    const qsizetype firstZero = [&] {
        qsizetype index = 0;
        for (QChar ch : whole) {
            if (ch == u'0')
                return index;
            if (ch != u',')
                ++index;
        }
        return wholeDigits;
    }();
    QString body;
    bool started = false;
    qsizetype index = 0;
    for (QChar ch : whole) {
        if (ch == u',') {
            body += started ? u',' : u' ';
            continue;
        }
        const qsizetype fromRight = wholeDigits - 1 - index;
        if (fromRight < digits.size() || index >= firstZero) {
            body += fromRight < digits.size() ? digits[digits.size() - 1 - fromRight] : u'0';
            started = true;
        } else {
            body += u' ';
        }
        ++index;
    }
    QString decimals = QString::fromStdString(d.fraction).leftJustified(fraction.size(), u'0');
    if (fill) {
        while (!decimals.isEmpty() && fraction[decimals.size() - 1] == u'9' && decimals.back() == u'0')
            decimals.chop(1);
    }
    if (!started && decimals.isEmpty()) {
        // No digit at all: Oracle shows the zero in the units place.
        if (!body.isEmpty())
            body.back() = u'0';
        else
            body = QStringLiteral("0");
    }
    QString out = body + (point ? QStringLiteral(".") : QString()) + decimals;
    qsizetype firstShown = 0;
    while (firstShown < out.size() && out[firstShown] == u' ')
        ++firstShown;
    const QString sign = d.negative ? QStringLiteral("-") : (fill ? QString() : QStringLiteral(" "));
    if (fill)
        return sign + out.mid(firstShown);
    return out.left(firstShown) + sign + out.mid(firstShown);
}

QString formatDate(double days, const QString& mask) {
    return formatSeconds(storeddate::secondsOfDays(days), mask);
}

Value fromSqlite(sqlite3_value* v) {
    const Arg a = argOf(v);
    switch (a.kind) {
    case Arg::Kind::Integer:
        return Value::integer(a.i);
    case Arg::Kind::Float:
        return Value::floating(a.f);
    case Arg::Kind::Text:
        return Value::text(a.text);
    case Arg::Kind::Date:
        return Value::dateTime(storeddate::daysOfSeconds(a.i));
    case Arg::Kind::Null:
        break;
    }
    return {};
}

void resultValue(sqlite3_context* ctx, const Value& v) {
    switch (v.type()) {
    case Value::Type::Null:
        sqlite3_result_null(ctx);
        return;
    case Value::Type::Integer:
        sqlite3_result_int64(ctx, v.asInteger());
        return;
    case Value::Type::Float:
        if (std::isfinite(v.asFloat()))
            sqlite3_result_double(ctx, v.asFloat());
        else
            sqlite3_result_null(ctx);
        return;
    case Value::Type::Text: {
        const QByteArray u = v.asText().toUtf8();
        if (u.isEmpty())
            sqlite3_result_null(ctx);
        else
            sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    case Value::Type::DateTime: {
        QByteArray stored;
        try {
            stored = storeddate::encode(storeddate::secondsOfDays(v.asDateTime()));
        } catch (const Error& e) {
            const QByteArray m = e.message().toUtf8();
            sqlite3_result_error(ctx, m.constData(), int(m.size()));
            return;
        }
        sqlite3_result_blob(ctx, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

void registerFunctions(sqlite3* db, FunctionHost* host) {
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
                throw Error(QStringLiteral("ORA-00600: cannot register the SQL function %1 (%2)")
                                .arg(QLatin1String(r.name), QString::fromUtf8(sqlite3_errstr(rc))));
            if (r.minArgs < 0)
                break;
        }
    }
}

} // namespace db::oracle
