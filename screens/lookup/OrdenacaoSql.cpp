#include "OrdenacaoSql.h"

#include "PesquisaComum.h"

namespace lookup {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

QChar closingOf(QChar open) {
    switch (open.unicode()) {
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'{':
        return u'}';
    case u'<':
        return u'>';
    default:
        return open;
    }
}

// The first position after a literal or identifier quoted by `quote` that opens at `i`.
int afterQuoted(const QString& s, int i, QChar quote) {
    for (int j = i + 1; j < s.size(); ++j) {
        if (s.at(j) != quote)
            continue;
        if (j + 1 < s.size() && s.at(j + 1) == quote) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return int(s.size());
}

// Oracle's alternative quoting, q'[...]', opening at `i` (the q).
int afterQQuoted(const QString& s, int i) {
    if (i + 2 >= s.size())
        return int(s.size());
    const QChar close = closingOf(s.at(i + 2));
    for (int j = i + 3; j + 1 < s.size(); ++j)
        if (s.at(j) == close && s.at(j + 1) == u'\'')
            return j + 2;
    return int(s.size());
}

// Calls `visit(i)` for every character of code at nesting depth 0 (no literal, identifier, comment or
// parenthesis) until it returns true. Returns whether the text ends inside a "--" comment.
template <typename Visit> bool walkOuter(const QString& s, Visit visit) {
    int depth = 0;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s.at(i);
        const QChar next = i + 1 < n ? s.at(i + 1) : QChar();
        const bool wordStart = i == 0 || !isWordChar(s.at(i - 1));
        if (c == u'\'' || c == u'"') {
            i = afterQuoted(s, i, c);
        } else if ((c == u'q' || c == u'Q') && next == u'\'' && wordStart) {
            i = afterQQuoted(s, i);
        } else if (c == u'-' && next == u'-') {
            const int end = s.indexOf(u'\n', i);
            if (end < 0)
                return true;
            i = end + 1;
        } else if (c == u'/' && next == u'*') {
            const int end = s.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'(') {
            ++depth;
            ++i;
        } else if (c == u')') {
            depth = depth > 0 ? depth - 1 : 0;
            ++i;
        } else {
            if (depth == 0 && visit(i))
                return false;
            ++i;
        }
    }
    return false;
}

// The end of the word `word` at `i`, or -1 when another word (or a longer one) is there.
int wordAt(const QString& s, int i, QLatin1String word) {
    if (i > 0 && isWordChar(s.at(i - 1)))
        return -1;
    const int end = i + int(word.size());
    if (end > s.size() || QStringView(s).mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return -1;
    if (end < s.size() && isWordChar(s.at(end)))
        return -1;
    return end;
}

// One blank after a keyword belongs to it.
int afterBlank(const QString& s, int i) {
    return i < s.size() && s.at(i).isSpace() ? i + 1 : i;
}

int orderByAt(const QString& s, int i) {
    int j = wordAt(s, i, QLatin1String("order"));
    if (j < 0)
        return -1;
    while (j < s.size() && s.at(j).isSpace())
        ++j;
    return wordAt(s, j, QLatin1String("by"));
}

// The text without the one line break that ends it.
QString withoutFinalLineBreak(const QString& s) {
    if (s.endsWith(QLatin1String("\r\n")))
        return s.left(s.size() - 2);
    if (s.endsWith(u'\n'))
        return s.left(s.size() - 1);
    return s;
}

// The head of the statement, up to a clause, without the blanks that ended it (line breaks stay, so
// that a line comment cannot swallow what follows).
QString headBefore(const QString& s, int at) {
    int end = at;
    while (end > 0 && (s.at(end - 1) == u' ' || s.at(end - 1) == u'\t'))
        --end;
    return s.left(end);
}

void appendClause(QString& statement, const QString& clause) {
    if (endsInLineComment(statement))
        statement += u'\n';
    statement += clause;
}

} // namespace

OuterClauses findOuterClauses(const QString& sql) {
    OuterClauses found;
    walkOuter(sql, [&](int i) {
        if (found.where < 0) {
            const int end = wordAt(sql, i, QLatin1String("where"));
            if (end >= 0) {
                found.where = i;
                found.whereEnd = afterBlank(sql, end);
                return false;
            }
        }
        const int end = orderByAt(sql, i);
        if (end >= 0) {
            found.orderBy = i;
            found.orderByEnd = afterBlank(sql, end);
            return true;
        }
        return false;
    });
    return found;
}

bool endsInLineComment(const QString& sql) {
    return walkOuter(sql, [](int) { return false; });
}

QString ascendingMarker() {
    return QStringLiteral(" ASC /* ORDER ASC */");
}

QString descendingMarker() {
    return QStringLiteral(" DESC /* ORDER DESC */");
}

QString sortedStatement(const QString& statement, const QString& field) {
    const QString body = withoutFinalLineBreak(statement);
    const OuterClauses at = findOuterClauses(body);
    QString head = statement;
    QString filter;
    QString order;
    if (at.orderBy >= 0) {
        order = body.mid(at.orderByEnd);
        head = headBefore(body, at.orderBy);
    }
    if (at.where >= 0) {
        const int filterEnd = at.orderBy >= 0 ? at.orderBy : int(body.size());
        filter = body.mid(at.whereEnd, filterEnd - at.whereEnd).trimmed();
        head = headBefore(body, at.where);
    }
    QString sorted = head;
    if (!filter.isEmpty())
        appendClause(sorted, QStringLiteral(" where ") + filter);
    const QString quoted = quoteIdentifier(field);
    const bool ascending = statement.contains(QStringLiteral(" order by ") + quoted + ascendingMarker());
    if (order != quoted)
        appendClause(sorted, QStringLiteral(" order by ") + quoted +
                                 (ascending ? descendingMarker() : ascendingMarker()));
    return sorted;
}

} // namespace lookup
