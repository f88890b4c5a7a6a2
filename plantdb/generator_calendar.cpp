#include "generator_calendar.h"

#include "db/stored_date.h"

#include <cstdio>

namespace plantdb::calendar {

namespace {

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
constexpr std::int64_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * unsigned(m + (m > 2 ? -3 : 9)) + 2) / 5 + unsigned(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

constexpr std::int64_t kEpochDay = daysFromCivil(2024, 1, 1);
// Seconds from the driver's epoch, 30 December 1899, to ours.
constexpr std::int64_t kDriverOffset = (kEpochDay - daysFromCivil(1899, 12, 30)) * kDay;

} // namespace

Civil civilOfDay(std::int64_t dayIndex) {
    std::int64_t z = dayIndex + kEpochDay + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    const int y = int(std::int64_t(yoe) + era * 400 + (m <= 2));
    return {y, m, d};
}

Blob storedDate(std::int64_t seconds) {
    return Blob{db::storeddate::encode(seconds + kDriverOffset)};
}

std::string dayLabel(std::int64_t dayIndex) {
    const Civil c = civilOfDay(dayIndex);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.day, c.month, c.year);
    return buf;
}

std::string yymmdd(std::int64_t dayIndex) {
    const Civil c = civilOfDay(dayIndex);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", c.year % 100, c.month, c.day);
    return buf;
}

} // namespace plantdb::calendar
