// GREATEST and LEAST, which compare as Oracle does.
#include "functions_internal.h"

#include <algorithm>

namespace db::oracle::sqlfn {

namespace {

// GREATEST / LEAST compare in the type of the first argument, as Oracle does; NULL anywhere gives NULL.
void extreme(Call& c, bool greatest) {
    if (c.count() < 1)
        fail(ora::kNotEnoughArguments);
    if (c.anyNull())
        return c.resultNull();
    const Arg first = c.arg(0);
    if (first.isDate()) {
        qint64 best = first.i;
        for (int i = 1; i < c.count(); ++i) {
            const Arg a = c.arg(i);
            const qint64 v = a.isDate() ? a.i : parseDate(c.text(a), c.nlsDateFormat(), c.now());
            best = greatest ? std::max(best, v) : std::min(best, v);
        }
        return c.resultDate(best);
    }
    if (first.isNumber()) {
        Number best = first.number();
        for (int i = 1; i < c.count(); ++i) {
            const Number v = c.arg(i).number();
            const bool better = greatest ? v.asDouble() > best.asDouble() : v.asDouble() < best.asDouble();
            if (better)
                best = v;
        }
        return c.resultNumber(best);
    }
    QString best = c.text(first);
    for (int i = 1; i < c.count(); ++i) {
        const QString v = c.text(i);
        if (greatest ? v > best : v < best)
            best = v;
    }
    c.resultText(best);
}

} // namespace

void greatestFn(Call& c) {
    extreme(c, true);
}

void leastFn(Call& c) {
    extreme(c, false);
}

} // namespace db::oracle::sqlfn
