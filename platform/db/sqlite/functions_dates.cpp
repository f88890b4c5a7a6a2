// The date functions: EXTRACT, TO_CHAR, TO_DATE, ADD_MONTHS and LAST_DAY, and what a DATE column takes.
#include "functions_internal.h"

namespace db::oracle::sqlfn {

void extract(Call& c) {
    const Arg v = c.arg(1);
    if (v.isNull())
        return c.resultNull();
    if (!v.isDate())
        fail(ora::kInvalidExtractField);
    const Civil d = toCivil(v.i);
    const QString unit = c.text(0);
    if (unit == QLatin1String("YEAR"))
        return c.resultInteger(d.year);
    if (unit == QLatin1String("MONTH"))
        return c.resultInteger(d.month);
    if (unit == QLatin1String("DAY"))
        return c.resultInteger(d.day);
    if (unit == QLatin1String("HOUR"))
        return c.resultInteger(d.hour);
    if (unit == QLatin1String("MINUTE"))
        return c.resultInteger(d.minute);
    if (unit == QLatin1String("SECOND"))
        return c.resultInteger(d.second);
    fail(ora::kInvalidExtractField, unit);
}

void toChar(Call& c) {
    requireCount(c, 1, 2, "TO_CHAR");
    const Arg v = c.arg(0);
    if (v.isNull() || (c.count() == 2 && c.arg(1).isNull()))
        return c.resultNull();
    if (c.count() == 1)
        return c.resultText(c.text(v));
    const QString mask = c.text(1);
    if (v.isDate())
        return c.resultText(formatSeconds(v.i, mask));
    c.resultText(formatNumber(v.number().asDouble(), mask));
}

void toDate(Call& c) {
    requireCount(c, 1, 2, "TO_DATE");
    const Arg v = c.arg(0);
    if (v.isNull() || (c.count() == 2 && c.arg(1).isNull()))
        return c.resultNull();
    const QString mask = c.count() == 2 ? c.text(1) : c.nlsDateFormat();
    // A date is first made text with the session's format, as Oracle does.
    c.resultDate(parseDate(c.text(v), mask, c.now()));
}

// A value written into a DATE column, as Oracle converts it: a text by the session's date format, a
// number not at all.
void dateColumnValue(Call& c) {
    const Arg v = c.arg(0);
    if (v.isNull() || v.isDate())
        return c.resultArg(v);
    if (v.isNumber())
        fail(ora::kExpectedDateGot, {}, {QStringLiteral("NUMBER")});
    c.resultDate(parseDate(v.text, c.nlsDateFormat(), c.now()));
}

void addMonthsFn(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    const Arg d = c.arg(0);
    if (!d.isDate())
        fail(ora::kExpectedDateGot, {}, {d.isNumber() ? QStringLiteral("NUMBER") : QStringLiteral("CHAR")});
    c.resultDate(addMonths(d.i, c.whole(1)));
}

void lastDay(Call& c) {
    const Arg d = c.arg(0);
    if (d.isNull())
        return c.resultNull();
    if (!d.isDate())
        fail(ora::kExpectedDateGot, {}, {QStringLiteral("NUMBER")});
    Civil civil = toCivil(d.i);
    civil.day = daysInMonth(civil.year, civil.month);
    c.resultDate(toSeconds(civil));
}

} // namespace db::oracle::sqlfn
