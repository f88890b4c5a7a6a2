#pragma once

#include "platformdb_export.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <variant>

namespace db {

// Day counts from 30 December 1899; the fraction is the time of day.
PLATFORMDB_EXPORT double toDayCount(const QDateTime& dt);
PLATFORMDB_EXPORT QDateTime fromDayCount(double days);

class PLATFORMDB_EXPORT Value {
public:
    enum class Type { Null, Integer, Float, Text, DateTime };

    Value() = default;
    static Value null() { return {}; }
    static Value integer(std::int64_t v);
    static Value floating(double v);
    static Value text(const QString& v);
    static Value dateTime(double days);
    static Value dateTime(const QDateTime& dt) { return dateTime(toDayCount(dt)); }

    Type type() const;
    bool isNull() const { return type() == Type::Null; }

    // Reads follow the conversions the screens rely on: an integer or float read of null is 0, a text
    // read of null is empty, numbers read from text that is no number are 0.
    std::int64_t asInteger() const;
    double asFloat() const;
    QString asText() const;    // date-times as "dd/mm/yyyy hh:nn:ss", the time left out at midnight
    double asDateTime() const; // a text is no date: 0, whatever it looks like
    QDateTime asQDateTime() const { return fromDayCount(asDateTime()); }
    QVariant toVariant() const;

    bool operator==(const Value& other) const = default;

private:
    struct DateTimeTag {
        double days;
        bool operator==(const DateTimeTag&) const = default;
    };
    std::variant<std::monostate, std::int64_t, double, QString, DateTimeTag> m_v;
};

// Oracle's text for a number: no exponent, no trailing zeros, ".5" for one half.
PLATFORMDB_EXPORT QString oracleNumberText(double v);

// Oracle's NUMBER holds finite numbers below 1E126 in magnitude; any other (an infinity, NaN, a larger
// one) is its numeric overflow (ORA-01426), which every engine reports alike.
bool fitsOracleNumber(double v);

} // namespace db
