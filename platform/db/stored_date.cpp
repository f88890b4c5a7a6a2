#include "stored_date.h"

#include "error.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <cstdio>

namespace db::storeddate {

namespace {

const QDate& epoch() {
    static const QDate e(1899, 12, 30);
    return e;
}

[[noreturn]] void outOfRange() {
    throw Error(ora::kYearOutOfRange);
}

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

QByteArray encode(qint64 seconds) {
    const qint64 days = floorDiv(seconds, kSecondsPerDay);
    const qint64 rest = seconds - days * kSecondsPerDay;
    const QDate date = epoch().addDays(days);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        outOfRange();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(),
                  int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
    return QByteArray(buf, kSize);
}

std::optional<qint64> decode(QByteArrayView s) {
    if (s.size() != kSize || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    const auto number = [&](qsizetype from, qsizetype count) {
        int v = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            if (s[i] < '0' || s[i] > '9')
                return -1;
            v = v * 10 + (s[i] - '0');
        }
        return v;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const int h = number(11, 2), mi = number(14, 2), sec = number(17, 2);
    if (!date.isValid() || date.year() < 1 || h < 0 || mi < 0 || sec < 0 || !QTime::isValid(h, mi, sec))
        return std::nullopt;
    return epoch().daysTo(date) * kSecondsPerDay + h * 3600 + mi * 60 + sec;
}

qint64 secondsOfDays(double days) {
    if (!std::isfinite(days) || std::fabs(days) > 4.0e6)
        outOfRange();
    const double whole = std::floor(days);
    return qint64(whole) * kSecondsPerDay + std::llround((days - whole) * double(kSecondsPerDay));
}

double daysOfSeconds(qint64 seconds) {
    const qint64 days = floorDiv(seconds, kSecondsPerDay);
    return double(days) + double(seconds - days * kSecondsPerDay) / double(kSecondsPerDay);
}

} // namespace db::storeddate
