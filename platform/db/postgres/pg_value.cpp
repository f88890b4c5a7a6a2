#include "pg_value.h"

#include "../error.h"
#include "../stored_date.h"

#include <QTimeZone>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace db::postgres {

namespace {

// The server counts dates from 1 January 2000; the module from 30 December 1899.
constexpr double kDaysFrom1899To2000 = 36526.0;
constexpr double kMicrosecondsPerDay = 86400.0 * 1e6;

QString decodeText(const char* data, int length, bool utf8) {
    return utf8 ? QString::fromUtf8(data, length) : QString::fromLatin1(data, length);
}

QByteArray encodeText(const QString& text, bool utf8) {
    return utf8 ? text.toUtf8() : text.toLatin1();
}

template <typename T> T bigEndian(const char* data) {
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v = T((std::uint64_t(v) << 8) | std::uint8_t(data[i]));
    return v;
}

double readFloat8(const char* data) {
    const auto bits = bigEndian<std::uint64_t>(data);
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

float readFloat4(const char* data) {
    const auto bits = bigEndian<std::uint32_t>(data);
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

Value floatingNumber(double v) {
    if (!fitsOracleNumber(v))
        throw Error(ora::kNumericOverflow);
    return Value::floating(v);
}

// numeric's wire form: digit count, weight of the first base-10000 digit, sign, display scale, digits.
Value readNumeric(const char* data, int length) {
    if (length < 8)
        throw Error(QStringLiteral("Malformed numeric value from the server"));
    const int ndigits = bigEndian<std::int16_t>(data);
    const int weight = bigEndian<std::int16_t>(data + 2);
    const auto sign = bigEndian<std::uint16_t>(data + 4);
    const int dscale = bigEndian<std::uint16_t>(data + 6);
    if (ndigits < 0 || length < 8 + 2 * ndigits)
        throw Error(QStringLiteral("Malformed numeric value from the server"));
    // NaN and the infinities (0xC000, 0xD000, 0xF000) are numbers Oracle's NUMBER does not have.
    if (sign == 0xC000 || sign == 0xD000 || sign == 0xF000)
        throw Error(ora::kNumericOverflow);
    const bool negative = sign == 0x4000;
    // Whole numbers of up to sixteen digits stay exact.
    const bool integral = dscale == 0 && weight >= ndigits - 1 && weight <= 3;
    if (integral) {
        std::int64_t v = 0;
        for (int i = 0; i <= weight; ++i) {
            const int digit = i < ndigits ? bigEndian<std::int16_t>(data + 8 + 2 * i) : 0;
            if (digit < 0 || digit > 9999)
                throw Error(QStringLiteral("Malformed numeric value from the server"));
            v = v * 10000 + digit;
        }
        return Value::integer(negative ? -v : v);
    }
    // Otherwise through its decimal text, which the C library rounds correctly to the nearest double.
    std::string text = negative ? "-" : "";
    text += "0.";
    for (int i = 0; i < ndigits; ++i) {
        // Each base-10000 digit as its four decimal digits.
        const int digit = bigEndian<std::int16_t>(data + 8 + 2 * i);
        if (digit < 0 || digit > 9999)
            throw Error(QStringLiteral("Malformed numeric value from the server"));
        text += char('0' + digit / 1000);
        text += char('0' + digit / 100 % 10);
        text += char('0' + digit / 10 % 10);
        text += char('0' + digit % 10);
    }
    text += "e" + std::to_string(4 * (weight + 1));
    return floatingNumber(std::strtod(text.c_str(), nullptr));
}

Value readTimestamp(const char* data, int length, bool withZone) {
    if (length != 8)
        throw Error(QStringLiteral("Malformed timestamp value from the server"));
    const auto us = bigEndian<std::int64_t>(data);
    if (us == std::numeric_limits<std::int64_t>::max() || us == std::numeric_limits<std::int64_t>::min())
        throw Error(ora::kInfiniteTimestamp);
    if (!withZone)
        return Value::dateTime(kDaysFrom1899To2000 + double(us) / kMicrosecondsPerDay);
    // An instant: shown as this machine's wall clock, as the plant's dates are.
    const QDateTime utc(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc());
    return Value::dateTime(utc.addMSecs(us / 1000).toLocalTime());
}

} // namespace

BoundValue bindValue(const Value& v, bool clientIsUtf8) {
    BoundValue b;
    switch (v.type()) {
    case Value::Type::Null:
        return b;
    case Value::Type::Text: {
        // Oracle keeps no empty text: it is a NULL, which takes the type of whatever it meets (a DATE
        // column too).
        const QString t = v.asText();
        if (t.isEmpty())
            return b;
        // libpq takes a text parameter up to its first NUL, and the server keeps none: "A\0B" would
        // look up "A" and find rows that are not the ones asked for.
        if (t.contains(QChar(0)))
            throw Error(ora::kInvalidCharacter,
                        QStringLiteral("a text with a NUL character (U+0000) cannot go to the server"));
        b.type = oid::kText;
        b.text = encodeText(t, clientIsUtf8);
        break;
    }
    case Value::Type::Integer:
        b.type = oid::kNumeric;
        b.text = QByteArray::number(qlonglong(v.asInteger()));
        break;
    case Value::Type::Float: {
        const double d = v.asFloat();
        b.type = oid::kNumeric;
        if (!fitsOracleNumber(d))
            throw Error(ora::kNumericOverflow);
        b.text = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        break;
    }
    case Value::Type::DateTime:
        b.type = oid::kTimestamp;
        b.text = storeddate::encode(storeddate::secondsOfDays(v.asDateTime()));
        break;
    }
    b.null = false;
    return b;
}

Value readBinary(unsigned type, const char* data, int length, bool clientIsUtf8) {
    auto need = [&](int n) {
        if (length != n)
            throw Error(QStringLiteral("Malformed value of type %1 from the server").arg(type));
    };
    switch (type) {
    case oid::kBool:
        need(1);
        return Value::integer(data[0] ? 1 : 0);
    case oid::kInt2:
        need(2);
        return Value::integer(bigEndian<std::int16_t>(data));
    case oid::kInt4:
        need(4);
        return Value::integer(bigEndian<std::int32_t>(data));
    case oid::kOid:
        need(4);
        return Value::integer(bigEndian<std::uint32_t>(data));
    case oid::kInt8:
        need(8);
        return Value::integer(bigEndian<std::int64_t>(data));
    case oid::kFloat4:
        need(4);
        return floatingNumber(double(readFloat4(data)));
    case oid::kFloat8:
        need(8);
        return floatingNumber(readFloat8(data));
    case oid::kNumeric:
        return readNumeric(data, length);
    case oid::kText:
    case oid::kVarchar:
    case oid::kBpchar:
    case oid::kName:
    case oid::kUnknown: {
        // Oracle keeps no empty text.
        if (length == 0)
            return {};
        return Value::text(decodeText(data, length, clientIsUtf8));
    }
    case oid::kDate:
        need(4);
        return Value::dateTime(kDaysFrom1899To2000 + double(bigEndian<std::int32_t>(data)));
    case oid::kTimestamp:
        return readTimestamp(data, length, false);
    case oid::kTimestampTz:
        return readTimestamp(data, length, true);
    case oid::kVoid:
        return {};
    case oid::kBytea:
        return Value::text(QString::fromLatin1(data, length));
    default:
        throw Error(QStringLiteral("The driver does not read values of the server's type %1 (pg_type oid)")
                        .arg(type));
    }
}

} // namespace db::postgres
