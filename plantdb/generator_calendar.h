#pragma once

#include "build_error.h"
#include "row_sink.h"

#include <cstdint>
#include <string>

// Dates of generated data: seconds from 2024-01-01 00:00:00, written in the driver's stored form.
namespace plantdb::calendar {

inline constexpr std::int64_t kDay = 86400;
inline constexpr std::int64_t kHour = 3600;
inline constexpr std::int64_t kMinute = 60;

struct Civil {
    int year;
    int month;
    int day;
};

Civil civilOfDay(std::int64_t dayIndex); // day 0 is 2024-01-01
Blob storedDate(std::int64_t seconds);
std::string dayLabel(std::int64_t dayIndex); // "dd/mm/yyyy"
std::string yymmdd(std::int64_t dayIndex);

} // namespace plantdb::calendar
