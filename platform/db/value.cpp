#include "value.h"

#include <cmath>

namespace db {

namespace {
const QDateTime& epoch() {
    static const QDateTime e(QDate(1899, 12, 30), QTime(0, 0), Qt::LocalTime);
    return e;
}
constexpr double kMsPerDay = 86400000.0;
} // namespace

double toDayCount(const QDateTime& dt) {
    // Wall-clock arithmetic: a day count has no time zone, so count civil days and the time of day.
    const qint64 days = epoch().date().daysTo(dt.date());
    const double ms = dt.time().msecsSinceStartOfDay();
    return double(days) + ms / kMsPerDay;
}

namespace {
// A day count has no time zone: split it by the calendar alone, so that a wall-clock time that a daylight
// saving change skips locally still has its text.
std::pair<QDate, QTime> splitDayCount(double days) {
    const double whole = std::floor(days);
    qint64 ms = std::llround((days - whole) * kMsPerDay);
    qint64 d = qint64(whole);
    if (ms >= qint64(kMsPerDay)) {
        ms -= qint64(kMsPerDay);
        ++d;
    }
    return {epoch().date().addDays(d), QTime::fromMSecsSinceStartOfDay(int(ms))};
}
} // namespace

QDateTime fromDayCount(double days) {
    const auto [date, time] = splitDayCount(days);
    return QDateTime(date, time, Qt::LocalTime);
}

Value Value::integer(std::int64_t v) {
    Value r;
    r.m_v = v;
    return r;
}
Value Value::floating(double v) {
    Value r;
    r.m_v = v;
    return r;
}
Value Value::text(const QString& v) {
    Value r;
    r.m_v = v;
    return r;
}
Value Value::dateTime(double days) {
    Value r;
    r.m_v = DateTimeTag{days};
    return r;
}

Value::Type Value::type() const {
    switch (m_v.index()) {
    case 1:
        return Type::Integer;
    case 2:
        return Type::Float;
    case 3:
        return Type::Text;
    case 4:
        return Type::DateTime;
    default:
        return Type::Null;
    }
}

std::int64_t Value::asInteger() const {
    switch (type()) {
    case Type::Integer:
        return std::get<std::int64_t>(m_v);
    case Type::Float: {
        const double d = std::get<double>(m_v);
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            return 0;
        return std::int64_t(std::llround(d));
    }
    case Type::Text: {
        bool ok = false;
        const QString t = std::get<QString>(m_v).trimmed();
        const qlonglong v = t.toLongLong(&ok);
        if (ok)
            return v;
        const double d = t.toDouble(&ok);
        return ok && std::isfinite(d) && std::fabs(d) < 9.2e18 ? std::int64_t(std::llround(d)) : 0;
    }
    case Type::DateTime:
        return std::int64_t(std::floor(std::get<DateTimeTag>(m_v).days));
    case Type::Null:
        break;
    }
    return 0;
}

double Value::asFloat() const {
    switch (type()) {
    case Type::Integer:
        return double(std::get<std::int64_t>(m_v));
    case Type::Float:
        return std::get<double>(m_v);
    case Type::Text: {
        bool ok = false;
        const double d = std::get<QString>(m_v).trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    case Type::DateTime:
        return std::get<DateTimeTag>(m_v).days;
    case Type::Null:
        break;
    }
    return 0.0;
}

QString Value::asText() const {
    switch (type()) {
    case Type::Integer:
        return QString::number(std::get<std::int64_t>(m_v));
    case Type::Float:
        return oracleNumberText(std::get<double>(m_v));
    case Type::Text:
        return std::get<QString>(m_v);
    case Type::DateTime: {
        const auto [date, time] =
            splitDayCount(std::round(std::get<DateTimeTag>(m_v).days * 86400.0) / 86400.0);
        const QString day = date.toString(QStringLiteral("dd/MM/yyyy"));
        return time == QTime(0, 0) ? day : day + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
    }
    case Type::Null:
        break;
    }
    return {};
}

double Value::asDateTime() const {
    switch (type()) {
    case Type::DateTime:
        return std::get<DateTimeTag>(m_v).days;
    case Type::Integer:
    case Type::Float:
        return asFloat();
    case Type::Text:
    case Type::Null:
        break;
    }
    return 0.0;
}

QVariant Value::toVariant() const {
    switch (type()) {
    case Type::Integer:
        return QVariant::fromValue<qlonglong>(std::get<std::int64_t>(m_v));
    case Type::Float:
        return std::get<double>(m_v);
    case Type::Text:
        return std::get<QString>(m_v);
    case Type::DateTime:
        return fromDayCount(std::get<DateTimeTag>(m_v).days);
    case Type::Null:
        break;
    }
    return {};
}

bool fitsOracleNumber(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e126;
}

QString oracleNumberText(double v) {
    if (!std::isfinite(v))
        return v > 0 ? QStringLiteral("~") : (v < 0 ? QStringLiteral("-~") : QString());
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    // Fifteen significant digits drop the binary noise of a double (0.1 + 0.2 reads 0.3).
    QString s = QString::number(v, 'g', 15);
    if (s.contains(u'e'))
        s = QString::number(v, 'f', 15);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return s;
}

} // namespace db
