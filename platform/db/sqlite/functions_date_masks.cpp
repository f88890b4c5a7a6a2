// Oracle's date format masks: TO_CHAR and TO_DATE of a date, TRUNC and ROUND to a unit, ADD_MONTHS.
#include "../stored_date.h"
#include "functions_internal.h"

namespace db::oracle {

namespace sqlfn {

namespace {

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
                fail(ora::kDateFormatNotRecognized);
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
            fail(ora::kDateFormatNotRecognized, mask.mid(i, end - i));
        }
    }
    return out;
}

int dayOfYear(const Civil& c) {
    return int(daysFromCivil(c.year, c.month, c.day) - daysFromCivil(c.year, 1, 1)) + 1;
}

} // namespace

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
                    fail(ora::kLiteralDoesNotMatchFormat);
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
                fail(ora::kMeridianRequired);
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
                fail(ora::kNotAValidMonth);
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
                fail(ora::kHour24OutOfRange);
            break;
        case DateElement::Hour12:
            hour12 = readNumber(2, any);
            if (any && (hour12 < 1 || hour12 > 12))
                fail(ora::kHour12OutOfRange);
            break;
        case DateElement::Minute:
            c.minute = readNumber(2, any);
            if (any && c.minute > 59)
                fail(ora::kMinutesOutOfRange);
            break;
        case DateElement::Second:
            c.second = readNumber(2, any);
            if (any && c.second > 59)
                fail(ora::kSecondsOutOfRange);
            break;
        case DateElement::SecondsOfDay:
            secondsOfDay = readNumber(5, any);
            if (any && secondsOfDay > 86399)
                fail(ora::kSecondsInDayOutOfRange);
            break;
        default:
            break;
        }
        if (!any)
            fail(ora::kNonNumericCharacter);
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n)
        fail(ora::kFormatPictureEnds);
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
            fail(ora::kDayOfYearOutOfRange);
        const qint64 days = daysFromCivil(c.year, 1, 1) + dayOfYearValue - 1;
        int y = 0;
        civilFromDays(days, y, c.month, c.day);
    }
    if (c.day < 1 || c.day > daysInMonth(c.year, c.month))
        fail(ora::kDayOfMonthOutOfRange);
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
    fail(ora::kTooManyPrecisionSpecifiers, format);
}

qint64 addMonths(qint64 seconds, qint64 months) {
    if (months > 120000 || months < -120000)
        fail(ora::kYearOutOfRange);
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

} // namespace sqlfn

using namespace sqlfn;

QString formatDate(double days, const QString& mask) {
    return formatSeconds(storeddate::secondsOfDays(days), mask);
}

} // namespace db::oracle
