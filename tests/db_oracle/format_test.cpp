#include "db/error.h"
#include "db/sqlite/functions.h"
#include "db/value.h"

#include <gtest/gtest.h>

using db::oracle::formatDate;
using db::oracle::formatNumber;

namespace {

struct NumberCase {
    double value;
    const char* mask;
    const char* expected;
};

TEST(FormatNumber, AsOracleFormats) {
    const NumberCase cases[] = {
        // The history's weight mask: '#' fill when the value does not fit, no leading zero with 9s.
        {12345.678, "FM9999.00", "########"},
        {10000, "FM9999.00", "########"},
        {9999.999, "FM9999.00", "########"}, // rounds up past the mask
        {9999.994, "FM9999.00", "9999.99"},
        {9.5, "FM9999.00", "9.50"},
        {0.5, "FM9999.00", ".50"},
        {0, "FM9999.00", ".00"},
        {-9.5, "FM9999.00", "-9.50"},
        {-0.001, "FM9999.00", ".00"}, // no negative zero
        // Decimal rounding, half away from zero, on the value as Oracle holds it.
        {2.675, "FM990.00", "2.68"},
        {1.005, "FM990.00", "1.01"},
        {-2.5, "FM9", "-3"},
        {0, "FM990.00", "0.00"},
        // Without FM: the full width plus the sign's place.
        {9.5, "9999.00", "    9.50"},
        {-9.5, "9999.00", "   -9.50"},
        {0, "99999.999", "      .000"},
        {0, "999", "   0"},
        {5, "0999", " 0005"},
        {12345, "9999", "#####"},
        // FM drops trailing 9-place zeros, and shows a lone zero when no digit is left.
        {0, "FM99999.999", "0."},
        {10, "FM99999.999", "10."},
        {0.1, "FM99999.999", ".1"},
        {123.0233, "FM9999999.0099", "123.0233"},
        // Group separators appear only between shown digits.
        {6000, "99,999.00", "  6,000.00"},
        {6000, "00,000.00", " 06,000.00"},
        {12, "FM9,999", "12"},
        {1234567.891, "FM9G999G999D00", "1,234,567.89"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.mask).toStdString(), c.expected) << c.value << " " << c.mask;
}

TEST(FormatNumber, BadMaskIsAnError) {
    for (const char* mask : {"99X", "9.9.9", "9.9,9", "FM", "MON"}) {
        try {
            formatNumber(1, mask);
            ADD_FAILURE() << mask;
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith("ORA-01481")) << e.message().toStdString();
        }
    }
}

struct DateCase {
    const char* mask;
    const char* expected;
};

TEST(FormatDate, AsOracleFormats) {
    const double when = db::toDayCount(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const DateCase cases[] = {
        {"DD/MM/YYYY HH24:MI:SS", "05/03/2024 14:07:09"},
        {"dd/mm/yyyy hh24:mi:ss", "05/03/2024 14:07:09"},
        {"DD/MM/RR", "05/03/24"},
        {"DD/MM/YY", "05/03/24"},
        {"YYYYMMDD", "20240305"},
        {"FMDD/MM/YYYY", "5/3/2024"},
        {"HH:MI AM", "02:07 PM"},
        {"HH12:MI a.m.", "02:07 p.m."},
        {"\"Dia\" DD, YYYY", "Dia 05, 2024"},
        {"DDD SSSSS", "065 50829"},
        {"YYYY-MM-DD\"T\"HH24", "2024-03-05T14"},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(formatDate(when, c.mask).toStdString(), c.expected) << c.mask;
    EXPECT_EQ(
        formatDate(db::toDayCount(QDateTime(QDate(2024, 12, 31), QTime(0, 0))), "DD/MM/YYYY HH24:MI:SS"),
        "31/12/2024 00:00:00");
}

TEST(FormatDate, UnknownElementIsNamed) {
    try {
        formatDate(45000, "DD MON YYYY");
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith("ORA-01821")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("MON"));
    }
}

} // namespace
