#include "output.h"

#include "../error.h"

namespace db::oracle {

const Output& sqliteOutput();
const Output& postgresOutput();

const Output& outputFor(Engine engine) {
    return engine == Engine::Postgres ? postgresOutput() : sqliteOutput();
}

QString quoteLiteral(const QString& content) {
    QString s = content;
    s.replace(u'\'', QStringLiteral("''"));
    return u'\'' + s + u'\'';
}

QString quoteIdentifier(const QString& name) {
    QString s = name;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

QString unquoteIdentifier(const QString& spelled) {
    if (spelled.size() < 2 || !spelled.startsWith(u'"') || !spelled.endsWith(u'"'))
        return spelled;
    QString s = spelled.mid(1, spelled.size() - 2);
    s.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return s;
}

void requireArguments(const QString& name, qsizetype count) {
    throw Error(ora::kInvalidArgumentCount, QStringLiteral("%1 with %2").arg(name).arg(count));
}

// DECODE(x, s1, r1, ..., default): the first search value that matches, NULL matching NULL.
QString Output::decode(const QStringList& a, const QString& matchOperator) {
    if (a.size() < 3)
        requireArguments(QStringLiteral("DECODE"), a.size());
    QString text = QStringLiteral("CASE");
    qsizetype k = 1;
    for (; k + 1 < a.size(); k += 2)
        text += QStringLiteral(" WHEN (%1) %2 (%3) THEN %4").arg(a[0], matchOperator, a[k], a[k + 1]);
    if (k < a.size())
        text += QStringLiteral(" ELSE ") + a[k];
    return text + QStringLiteral(" END");
}

} // namespace db::oracle
