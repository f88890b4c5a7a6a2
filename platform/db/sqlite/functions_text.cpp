// The text functions, with Oracle's positions, pads and trims and its NULL for empty text.
#include "functions_internal.h"

namespace db::oracle::sqlfn {

void concat(Call& c) {
    QString out;
    for (int i = 0; i < c.count(); ++i)
        out += c.text(i);
    c.resultText(out);
}

void substr(Call& c) {
    requireCount(c, 2, 3, "SUBSTR");
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    qint64 start = c.whole(1);
    const qint64 size = s.size();
    if (start == 0)
        start = 1;
    if (start < 0)
        start = size + start + 1;
    if (start < 1 || start > size)
        return c.resultNull();
    qint64 length = size - start + 1;
    if (c.count() == 3)
        length = std::min(length, c.whole(2));
    if (length < 1)
        return c.resultNull();
    c.resultText(s.mid(start - 1, length));
}

void instr(Call& c) {
    requireCount(c, 2, 4, "INSTR");
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    const QString sub = c.text(1);
    const qint64 position = c.count() >= 3 ? c.whole(2) : 1;
    const qint64 occurrence = c.count() == 4 ? c.whole(3) : 1;
    if (occurrence < 1)
        fail(ora::kArgumentOutOfRange, {}, {QString::number(occurrence)});
    if (position == 0)
        return c.resultInteger(0);
    // Occurrences may overlap; a negative position searches backwards from that many characters from the end.
    qsizetype found = -1;
    qint64 seen = 0;
    qsizetype from = position > 0 ? qsizetype(position - 1) : s.size() + qsizetype(position);
    while (from >= 0 && from <= s.size()) {
        found = position > 0 ? s.indexOf(sub, from) : s.lastIndexOf(sub, from);
        if (found < 0 || ++seen == occurrence)
            break;
        from = position > 0 ? found + 1 : found - 1;
        found = -1;
    }
    c.resultInteger(found < 0 ? 0 : found + 1);
}

void length(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    if (s.isEmpty())
        return c.resultNull();
    c.resultInteger(s.size());
}

namespace {

void pad(Call& c, bool left) {
    requireCount(c, 2, 3, left ? "LPAD" : "RPAD");
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    const qint64 n = c.whole(1);
    if (n < 1)
        return c.resultNull();
    if (n > 32767)
        fail(ora::kConcatenationTooLong);
    if (s.size() >= n)
        return c.resultText(s.left(n));
    const QString filler = c.count() == 3 ? c.text(2) : QStringLiteral(" ");
    QString fill;
    while (fill.size() < n - s.size())
        fill += filler;
    fill.truncate(n - s.size());
    c.resultText(left ? fill + s : s + fill);
}

void trimSides(Call& c, bool leading, bool trailing, bool singleCharacter) {
    requireCount(c, 1, 2, "TRIM");
    if (c.anyNull())
        return c.resultNull();
    const QString s = c.text(0);
    const QString set = c.count() == 2 ? c.text(1) : QStringLiteral(" ");
    if (singleCharacter && set.size() != 1)
        fail(ora::kTrimSetOfOneCharacter);
    qsizetype from = 0, to = s.size();
    while (leading && from < to && set.contains(s[from]))
        ++from;
    while (trailing && to > from && set.contains(s[to - 1]))
        --to;
    c.resultText(s.mid(from, to - from));
}

} // namespace

void lpad(Call& c) {
    pad(c, true);
}

void rpad(Call& c) {
    pad(c, false);
}

void trimBoth(Call& c) {
    trimSides(c, true, true, true);
}

void ltrim(Call& c) {
    trimSides(c, true, false, false);
}

void rtrim(Call& c) {
    trimSides(c, false, true, false);
}

void upper(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    c.resultText(c.text(0).toUpper());
}

void lower(Call& c) {
    if (c.anyNull())
        return c.resultNull();
    c.resultText(c.text(0).toLower());
}

void replace(Call& c) {
    requireCount(c, 2, 3, "REPLACE");
    const Arg s = c.arg(0);
    if (s.isNull())
        return c.resultNull();
    QString out = c.text(s);
    const Arg from = c.arg(1);
    if (!from.isNull())
        out.replace(c.text(from), c.count() == 3 ? c.text(2) : QString());
    c.resultText(out);
}

} // namespace db::oracle::sqlfn
