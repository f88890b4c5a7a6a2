#include "db/error.h"
#include "db/stored_date.h"
#include "db/value.h"

#include <cmath>
#include <gtest/gtest.h>

using db::Value;

TEST(Value, NullReadsAsZeroAndEmpty) {
    const Value v;
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(v.asInteger(), 0);
    EXPECT_EQ(v.asFloat(), 0.0);
    EXPECT_EQ(v.asText(), QString());
    EXPECT_EQ(v.asDateTime(), 0.0);
}

TEST(Value, DayCountsStartAtThirtiethOfDecember1899) {
    EXPECT_EQ(db::toDayCount(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_EQ(db::toDayCount(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    const QDateTime dt(QDate(2024, 3, 15), QTime(10, 20, 30));
    EXPECT_EQ(db::fromDayCount(db::toDayCount(dt)), dt);
}

TEST(StoredDate, RoundTripsAndRejectsLookalikes) {
    namespace sd = db::storeddate;
    const double d = db::toDayCount(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
    const qint64 seconds = sd::secondsOfDays(d);
    EXPECT_EQ(sd::encode(seconds), QByteArray("2024-02-29 23:59:59"));
    EXPECT_EQ(sd::decode("2024-02-29 23:59:59"), seconds);
    EXPECT_EQ(sd::daysOfSeconds(seconds), d);
    EXPECT_EQ(sd::encode(0), QByteArray("1899-12-30 00:00:00"));
    EXPECT_EQ(sd::encode(-1), QByteArray("1899-12-29 23:59:59"));
    for (const char* bad : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01T00:00:00",
                            "12345-01-01", "2024-01-01 24:00:00", "abcd-ef-gh", "2024-01-01",
                            "0000-01-01 00:00:00", "2024-01-01 00:00:00 ", ""})
        EXPECT_FALSE(sd::decode(bad)) << bad;
    EXPECT_THROW(sd::encode(sd::secondsOfDays(-700000)), db::Error); // before year 1
    EXPECT_THROW(sd::secondsOfDays(std::nan("")), db::Error);
}

TEST(Value, ConversionsBetweenKinds) {
    EXPECT_EQ(Value::text(QStringLiteral(" 42 ")).asInteger(), 42);
    EXPECT_EQ(Value::text(QStringLiteral("x")).asInteger(), 0);
    EXPECT_EQ(Value::floating(2.5).asText(), QStringLiteral("2.5"));
    EXPECT_EQ(Value::floating(0.5).asText(), QStringLiteral(".5"));
    EXPECT_EQ(Value::floating(3.0).asText(), QStringLiteral("3"));
    EXPECT_EQ(Value::floating(0.1 + 0.2).asText(), QStringLiteral(".3"));
    EXPECT_EQ(Value::integer(7).asFloat(), 7.0);
    const double d = db::toDayCount(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    EXPECT_EQ(Value::dateTime(d).asText(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(Value::dateTime(d + 0.5).asText(), QStringLiteral("15/03/2024 12:00:00"));
    // A text is no date, whatever it looks like.
    EXPECT_EQ(Value::text(QStringLiteral("2024-03-15 00:00:00")).asDateTime(), 0.0);
}

TEST(Value, WallClockTimesSkippedByDaylightSavingKeepTheirText) {
    // Brazil's clocks jumped from 00:00 to 01:00 on 4 November 2018.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    const auto s = db::storeddate::decode("2018-11-04 00:30:00");
    ASSERT_TRUE(s);
    EXPECT_EQ(db::storeddate::encode(*s), QByteArray("2018-11-04 00:30:00"));
    EXPECT_EQ(Value::dateTime(db::storeddate::daysOfSeconds(*s)).asText(),
              QStringLiteral("04/11/2018 00:30:00"));
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
}
