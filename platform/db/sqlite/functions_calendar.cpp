// Civil dates counted in whole seconds from the module's epoch, so that no time zone or daylight-saving rule
// ever shifts a stored date.
#include "functions_internal.h"

namespace db::oracle::sqlfn {

[[noreturn]] void fail(const ora::Code& code, const QString& detail, const QStringList& args) {
    throw Error(code, detail, args);
}

[[noreturn]] void invalidNumber() {
    fail(ora::kInvalidNumber);
}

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
        fail(ora::kYearOutOfRange);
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

} // namespace db::oracle::sqlfn
