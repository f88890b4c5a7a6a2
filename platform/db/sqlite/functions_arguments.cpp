// SQLite values as Oracle sees them, and back: NULL for empty text, numbers read as Oracle reads them,
// dates in their stored form.
#include "../stored_date.h"
#include "functions_internal.h"

#include <cmath>

namespace db::oracle {

namespace sqlfn {

std::optional<Number> parseNumberText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype k = 0;
    if (t[k] == u'+' || t[k] == u'-')
        ++k;
    qsizetype digits = 0;
    bool fraction = false;
    while (k < t.size() && t[k].isDigit() && t[k].unicode() < 128) {
        ++k;
        ++digits;
    }
    if (k < t.size() && t[k] == u'.') {
        fraction = true;
        ++k;
        while (k < t.size() && t[k].isDigit() && t[k].unicode() < 128) {
            ++k;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (k < t.size() && (t[k] == u'e' || t[k] == u'E')) {
        fraction = true;
        ++k;
        if (k < t.size() && (t[k] == u'+' || t[k] == u'-'))
            ++k;
        const qsizetype start = k;
        while (k < t.size() && t[k].isDigit() && t[k].unicode() < 128)
            ++k;
        if (k == start)
            return std::nullopt;
    }
    if (k != t.size())
        return std::nullopt;
    Number n;
    bool ok = false;
    if (!fraction) {
        n.i = t.toLongLong(&ok);
        n.isInteger = ok;
    }
    if (!n.isInteger) {
        n.f = t.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    return n;
}

Number integerNumber(qint64 v) {
    Number n;
    n.isInteger = true;
    n.i = v;
    return n;
}

Number floatNumber(double v) {
    Number n;
    n.f = v;
    // Whole results of float arithmetic read back as integers, as Oracle's NUMBER has no such difference.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) {
        n.isInteger = true;
        n.i = qint64(v);
    }
    return n;
}

Arg argOf(sqlite3_value* v) {
    Arg a;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        a.kind = Arg::Kind::Integer;
        a.i = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT:
        a.kind = Arg::Kind::Float;
        a.f = sqlite3_value_double(v);
        if (std::isnan(a.f))
            a.kind = Arg::Kind::Null;
        break;
    case SQLITE_TEXT: {
        const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        if (!s || n == 0)
            break; // Oracle has no empty text
        a.kind = Arg::Kind::Text;
        a.text = QString::fromUtf8(s, n);
        break;
    }
    case SQLITE_BLOB: {
        const QByteArrayView bytes(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
        if (bytes.isEmpty())
            break;
        if (const auto seconds = storeddate::decode(bytes)) {
            a.kind = Arg::Kind::Date;
            a.i = *seconds;
        } else {
            a.kind = Arg::Kind::Text;
            a.text = QString::fromLatin1(bytes.data(), bytes.size());
        }
        break;
    }
    default:
        break;
    }
    return a;
}

void requireCount(const Call& c, int min, int max, const char* name) {
    if (c.count() < min || c.count() > max)
        fail(ora::kInvalidArgumentCount, QLatin1String(name));
}

} // namespace sqlfn

using namespace sqlfn;

Value fromSqlite(sqlite3_value* v) {
    const Arg a = argOf(v);
    switch (a.kind) {
    case Arg::Kind::Integer:
        return Value::integer(a.i);
    case Arg::Kind::Float:
        return Value::floating(a.f);
    case Arg::Kind::Text:
        return Value::text(a.text);
    case Arg::Kind::Date:
        return Value::dateTime(storeddate::daysOfSeconds(a.i));
    case Arg::Kind::Null:
        break;
    }
    return {};
}

void resultValue(sqlite3_context* ctx, const Value& v) {
    switch (v.type()) {
    case Value::Type::Null:
        sqlite3_result_null(ctx);
        return;
    case Value::Type::Integer:
        sqlite3_result_int64(ctx, v.asInteger());
        return;
    case Value::Type::Float:
        if (std::isfinite(v.asFloat()))
            sqlite3_result_double(ctx, v.asFloat());
        else
            sqlite3_result_null(ctx);
        return;
    case Value::Type::Text: {
        const QByteArray u = v.asText().toUtf8();
        if (u.isEmpty())
            sqlite3_result_null(ctx);
        else
            sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    case Value::Type::DateTime: {
        QByteArray stored;
        try {
            stored = storeddate::encode(storeddate::secondsOfDays(v.asDateTime()));
        } catch (const Error& e) {
            const QByteArray m = e.message().toUtf8();
            sqlite3_result_error(ctx, m.constData(), int(m.size()));
            return;
        }
        sqlite3_result_blob(ctx, stored.constData(), int(stored.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

} // namespace db::oracle
