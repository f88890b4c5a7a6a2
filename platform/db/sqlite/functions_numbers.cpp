// Numbers: arithmetic with dates and Oracle's integers, TO_NUMBER, number masks, TRUNC and ROUND on decimal
// digits.
#include "functions_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace db::oracle {

namespace sqlfn {

namespace {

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
        fail(ora::kYearOutOfRange);
    return std::llround(s);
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

void floorCeil(Call& c, bool ceiling) {
    if (c.anyNull())
        return c.resultNull();
    const Number n = c.arg(0).number();
    if (n.isInteger)
        return c.resultNumber(n);
    const double v = normalized(n.asDouble());
    c.resultNumber(floatNumber(ceiling ? std::ceil(v) : std::floor(v)));
}

} // namespace

void add(Call& c) {
    const Arg a = c.arg(0), b = c.arg(1);
    if (a.isNull() || b.isNull())
        return c.resultNull();
    if (a.isDate() && b.isDate())
        fail(ora::kDatePlusDate);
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
        fail(ora::kExpectedNumberGotDate);
    c.resultNumber(addNumbers(a.number(), b.number(), true));
}

void divide(Call& c) {
    const Arg a = c.arg(0), b = c.arg(1);
    if (a.isNull() || b.isNull())
        return c.resultNull();
    const Number x = a.number(), y = b.number();
    if (y.asDouble() == 0)
        fail(ora::kDivisorIsZero);
    if (x.isInteger && y.isInteger && y.i != -1 && x.i % y.i == 0)
        return c.resultInteger(x.i / y.i);
    c.resultNumber(floatNumber(x.asDouble() / y.asDouble()));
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

} // namespace sqlfn

using namespace sqlfn;

QString formatNumber(double v, const QString& mask) {
    QString m = mask;
    bool fill = false;
    if (m.startsWith(QLatin1String("FM"), Qt::CaseInsensitive)) {
        fill = true;
        m = m.mid(2);
    }
    const auto badMask = [&]() { fail(ora::kInvalidNumberFormat, mask); };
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

} // namespace db::oracle
