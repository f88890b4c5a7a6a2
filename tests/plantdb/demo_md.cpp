/*
 * Reads DEMO.md and picks a table out of it by the text of its first header cell. The page is kept
 * whole as text, and each lookup scans it from the top, so the first matching table wins.
 */
#include "demo_md.h"

#include <QFile>
#include <stdexcept>

namespace {

// The outer bars give an empty part at each end, which is dropped: "| `a` | b |" becomes "a", "b".
QStringList cells(const QString& line) {
    QStringList parts = line.trimmed().split(QLatin1Char('|'));
    if (!parts.isEmpty())
        parts.removeFirst();
    if (!parts.isEmpty())
        parts.removeLast();
    for (QString& p : parts)
        p = p.trimmed().remove(QLatin1Char('`'));
    return parts;
}

} // namespace

DemoMd DemoMd::load() {
    QFile f(QStringLiteral(DEMO_MD_PATH));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " DEMO_MD_PATH);
    return {QString::fromUtf8(f.readAll())};
}

DemoMd::Table DemoMd::table(const QString& firstHeader) const {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QStringList head = cells(lines.at(i));
        if (!lines.at(i).trimmed().startsWith(QLatin1Char('|')) || head.value(0) != firstHeader)
            continue;
        Table t{head, {}};
        // Line i + 1 is the dashed separator under the header, so rows start at i + 2 and end at
        // the first line without a leading bar.
        for (int j = i + 2; j < lines.size() && lines.at(j).trimmed().startsWith(QLatin1Char('|')); ++j)
            t.rows.push_back(cells(lines.at(j)));
        return t;
    }
    throw std::runtime_error("DEMO.md has no table starting with " + firstHeader.toStdString());
}
