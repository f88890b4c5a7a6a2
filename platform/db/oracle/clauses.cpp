// The clauses of a statement: SELECT and ORDER BY lists, FROM DUAL, row limits, and DELETE and UPDATE in
// SQLite's form.
#include "parser.h"

namespace db::oracle::parser {

// Words that end an operand or stand between operands; every other word is a name or starts a value.
const QSet<QString>& boundaryWords() {
    static const QSet<QString> words = {
        QStringLiteral("SELECT"),    QStringLiteral("FROM"),       QStringLiteral("WHERE"),
        QStringLiteral("AND"),       QStringLiteral("OR"),         QStringLiteral("NOT"),
        QStringLiteral("AS"),        QStringLiteral("ON"),         QStringLiteral("JOIN"),
        QStringLiteral("INNER"),     QStringLiteral("LEFT"),       QStringLiteral("RIGHT"),
        QStringLiteral("FULL"),      QStringLiteral("OUTER"),      QStringLiteral("CROSS"),
        QStringLiteral("NATURAL"),   QStringLiteral("USING"),      QStringLiteral("WHEN"),
        QStringLiteral("THEN"),      QStringLiteral("ELSE"),       QStringLiteral("END"),
        QStringLiteral("IS"),        QStringLiteral("IN"),         QStringLiteral("LIKE"),
        QStringLiteral("ESCAPE"),    QStringLiteral("BETWEEN"),    QStringLiteral("ORDER"),
        QStringLiteral("GROUP"),     QStringLiteral("BY"),         QStringLiteral("HAVING"),
        QStringLiteral("UNION"),     QStringLiteral("ALL"),        QStringLiteral("DISTINCT"),
        QStringLiteral("UNIQUE"),    QStringLiteral("ASC"),        QStringLiteral("DESC"),
        QStringLiteral("NULLS"),     QStringLiteral("INTERSECT"),  QStringLiteral("MINUS"),
        QStringLiteral("EXCEPT"),    QStringLiteral("INTO"),       QStringLiteral("VALUES"),
        QStringLiteral("SET"),       QStringLiteral("UPDATE"),     QStringLiteral("DELETE"),
        QStringLiteral("INSERT"),    QStringLiteral("CREATE"),     QStringLiteral("DROP"),
        QStringLiteral("ALTER"),     QStringLiteral("TABLE"),      QStringLiteral("VIEW"),
        QStringLiteral("INDEX"),     QStringLiteral("WITH"),       QStringLiteral("EXISTS"),
        QStringLiteral("OVER"),      QStringLiteral("PARTITION"),  QStringLiteral("ROWS"),
        QStringLiteral("RANGE"),     QStringLiteral("FOR"),        QStringLiteral("CONNECT"),
        QStringLiteral("PRIOR"),     QStringLiteral("RETURNING"),  QStringLiteral("FETCH"),
        QStringLiteral("OFFSET"),    QStringLiteral("REFERENCES"), QStringLiteral("PRIMARY"),
        QStringLiteral("FOREIGN"),   QStringLiteral("CONSTRAINT"), QStringLiteral("DEFAULT"),
        QStringLiteral("CHECK"),     QStringLiteral("ANY"),        QStringLiteral("SOME"),
        QStringLiteral("PRECEDING"), QStringLiteral("FOLLOWING"),  QStringLiteral("UNBOUNDED"),
        QStringLiteral("COLLATE"),   QStringLiteral("BEGIN"),      QStringLiteral("DECLARE"),
        QStringLiteral("MERGE")};
    return words;
}

namespace {

// Where the clause after FROM's list begins.
const QSet<QString>& fromListEnd() {
    static const QSet<QString> words = {
        QStringLiteral("WHERE"),    QStringLiteral("GROUP"),  QStringLiteral("ORDER"),
        QStringLiteral("HAVING"),   QStringLiteral("UNION"),  QStringLiteral("INTERSECT"),
        QStringLiteral("MINUS"),    QStringLiteral("EXCEPT"), QStringLiteral("CONNECT"),
        QStringLiteral("START"),    QStringLiteral("FETCH"),  QStringLiteral("OFFSET"),
        QStringLiteral("FOR"),      QStringLiteral("SET"),    QStringLiteral("VALUES"),
        QStringLiteral("RETURNING")};
    return words;
}

// Where a clause of a SELECT begins, the select list ends.
const QSet<QString>& selectListEnd() {
    static const QSet<QString> words = {
        QStringLiteral("FROM"),   QStringLiteral("INTO"),      QStringLiteral("WHERE"),
        QStringLiteral("GROUP"),  QStringLiteral("HAVING"),    QStringLiteral("ORDER"),
        QStringLiteral("UNION"),  QStringLiteral("INTERSECT"), QStringLiteral("MINUS"),
        QStringLiteral("EXCEPT"), QStringLiteral("CONNECT"),   QStringLiteral("START"),
        QStringLiteral("FOR"),    QStringLiteral("FETCH"),     QStringLiteral("OFFSET")};
    return words;
}

const QSet<QString>& orderListEnd() {
    static const QSet<QString> words = {QStringLiteral("UNION"), QStringLiteral("INTERSECT"),
                                        QStringLiteral("MINUS"), QStringLiteral("EXCEPT"),
                                        QStringLiteral("FOR"),   QStringLiteral("ROWS"),
                                        QStringLiteral("RANGE"), QStringLiteral("GROUPS"),
                                        QStringLiteral("FETCH"), QStringLiteral("OFFSET")};
    return words;
}

const QSet<QString>& setOperators() {
    static const QSet<QString> words = {QStringLiteral("UNION"), QStringLiteral("ALL"),
                                        QStringLiteral("INTERSECT"), QStringLiteral("MINUS"),
                                        QStringLiteral("EXCEPT")};
    return words;
}

} // namespace

// End of the dotted name that starts at i.
std::size_t Translator::nameEnd(Span s, std::size_t i) const {
    if (i >= s.size() || !isName(s[i]))
        return i;
    ++i;
    while (i + 1 < s.size() && isSymbol(s[i], QLatin1String(".")) && isName(s[i + 1]))
        i += 2;
    return i;
}

// SQLite wants FROM after DELETE, AS before a table alias and no alias on the columns that SET assigns.
void Translator::rewriteDml(Nodes& nodes) {
    if (nodes.empty() || !isWord(nodes[0]))
        return;
    const QString first = tok(nodes[0]).key; // a copy: synthetic tokens grow the token list
    std::size_t table = 1;
    if (first == QLatin1String("DELETE")) {
        if (!isWordAt(nodes, 1, QLatin1String("FROM")))
            nodes.insert(nodes.begin() + 1,
                         synthetic(Token::Type::Word, QStringLiteral("FROM"), QStringLiteral("FROM")));
        table = 2;
    } else if (first != QLatin1String("UPDATE")) {
        return;
    }
    const std::size_t after = nameEnd(nodes, table);
    if (after < nodes.size() && isPlainName(nodes[after]))
        nodes.insert(nodes.begin() + std::ptrdiff_t(after),
                     synthetic(Token::Type::Word, QStringLiteral("AS"), QStringLiteral("AS")));
    if (first != QLatin1String("UPDATE"))
        return;
    bool assignmentStart = false;
    for (std::size_t i = after; i < nodes.size(); ++i) {
        if (isWord(nodes[i], QLatin1String("WHERE")) || isWord(nodes[i], QLatin1String("RETURNING")))
            break;
        if (assignmentStart && i + 3 < nodes.size() && isName(nodes[i]) &&
            isSymbol(nodes[i + 1], QLatin1String(".")) && isName(nodes[i + 2]) &&
            isSymbol(nodes[i + 3], QLatin1String("=")))
            nodes.erase(nodes.begin() + std::ptrdiff_t(i), nodes.begin() + std::ptrdiff_t(i + 2));
        assignmentStart = isWord(nodes[i], QLatin1String("SET")) || isSymbol(nodes[i], QLatin1String(","));
    }
}

QString Translator::sequence(Span s) {
    const Nesting nesting(m_depth);
    QString out;
    std::size_t i = 0;
    bool inFrom = false;
    while (i < s.size()) {
        const Node& n = s[i];
        if (isWord(n)) {
            if (isWord(n, QLatin1String("FROM")))
                inFrom = true;
            else if (fromListEnd().contains(tok(n).key))
                inFrom = false;
            const std::size_t next = keyword(s, i, out);
            if (next != i) {
                i = next;
                continue;
            }
        }
        if (n.kind == Node::Kind::Paren && isSubquery(n) && isSetOperand(s, i)) {
            append(out, m_out.setOperand(sequence(n.children)));
            ++i;
            continue;
        }
        if (n.kind == Node::Kind::Paren && isSubquery(n) && m_out.needsSubqueryAlias() && i > 0 &&
            (isWord(s[i - 1], QLatin1String("FROM")) || isWord(s[i - 1], QLatin1String("JOIN")) ||
             (inFrom && isSymbol(s[i - 1], QLatin1String(",")))) &&
            !(i + 1 < s.size() && (isPlainName(s[i + 1]) || isWord(s[i + 1], QLatin1String("AS"))))) {
            // Oracle names a sub-select in FROM by itself; the server wants a name.
            append(out, u'(' + sequence(n.children) + QStringLiteral(") AS ora_subselect_") +
                            QString::number(++m_subselects));
            ++i;
            continue;
        }
        if (startsOperand(s, i)) {
            i = expression(s, i, out);
            continue;
        }
        append(out, tok(n).text);
        ++i;
    }
    return out;
}

bool Translator::isSubquery(const Node& paren) const {
    return !paren.children.empty() && (isWord(paren.children[0], QLatin1String("SELECT")) ||
                                       isWord(paren.children[0], QLatin1String("WITH")));
}

bool Translator::isSetOperand(Span s, std::size_t i) const {
    const auto isSetOp = [&](std::size_t k) {
        return isWord(s[k]) && setOperators().contains(tok(s[k]).key);
    };
    return (i > 0 && isSetOp(i - 1)) || (i == 0 && i + 1 < s.size() && isSetOp(i + 1));
}

// Handles the keyword at i; returns the index after what it consumed, or i when it is no keyword.
std::size_t Translator::keyword(Span s, std::size_t i, QString& out) {
    const QString& key = tok(s[i]).key;
    if (key == QLatin1String("SELECT"))
        return selectList(s, i, out);
    if (key == QLatin1String("ORDER") && isWordAt(s, i + 1, QLatin1String("BY")))
        return orderList(s, i, out);
    if (key == QLatin1String("FROM") && isWordAt(s, i + 1, QLatin1String("DUAL")) &&
        !isSymbolAt(s, i + 2, QLatin1String(".")))
        return fromDual(s, i, out);
    if (key == QLatin1String("MINUS")) {
        append(out, QStringLiteral("EXCEPT"));
        return i + 1;
    }
    if (key == QLatin1String("OFFSET") || key == QLatin1String("FETCH"))
        return rowLimit(s, i, out);
    if (key == QLatin1String("CONNECT") && isWordAt(s, i + 1, QLatin1String("BY")))
        unsupported(QStringLiteral("CONNECT BY"));
    if (key == QLatin1String("START") && isWordAt(s, i + 1, QLatin1String("WITH")))
        unsupported(QStringLiteral("START WITH (hierarchical query)"));
    if (key == QLatin1String("PRIOR"))
        unsupported(QStringLiteral("PRIOR (hierarchical query)"));
    if (key == QLatin1String("FOR") && isWordAt(s, i + 1, QLatin1String("UPDATE")))
        unsupported(QStringLiteral("FOR UPDATE"));
    if (key == QLatin1String("RETURNING"))
        unsupported(QStringLiteral("RETURNING"));
    if ((key == QLatin1String("PIVOT") || key == QLatin1String("UNPIVOT")) && i + 1 < s.size() &&
        s[i + 1].kind == Node::Kind::Paren)
        unsupported(key);
    if (key == QLatin1String("MERGE") || key == QLatin1String("DECLARE") || key == QLatin1String("BEGIN"))
        unsupported(key == QLatin1String("BEGIN") ? QStringLiteral("nested BEGIN ... END block") : key);
    if (boundaryWords().contains(key)) {
        append(out, key);
        return i + 1;
    }
    return i;
}

std::size_t Translator::selectList(Span s, std::size_t i, QString& out) {
    append(out, QStringLiteral("SELECT"));
    ++i;
    if (isWordAt(s, i, QLatin1String("DISTINCT")) || isWordAt(s, i, QLatin1String("UNIQUE"))) {
        append(out, QStringLiteral("DISTINCT"));
        ++i;
    } else if (isWordAt(s, i, QLatin1String("ALL"))) {
        append(out, QStringLiteral("ALL"));
        ++i;
    }
    std::size_t end = i;
    while (end < s.size() && !endsSelectList(s, end))
        ++end;
    if (end < s.size() && isWord(s[end], QLatin1String("INTO")))
        unsupported(QStringLiteral("SELECT INTO"));
    const auto items = split(s.subspan(i, end - i), QStringLiteral(","));
    QStringList columns;
    bool star = false;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Span item = items[k];
        if (item.empty())
            invalid(ora::kMissingExpression);
        append(out, sequence(item));
        const ColumnName name = columnName(item);
        if (name.aliased)
            append(out, QStringLiteral("AS ") + name.spelled);
        star = star || name.oracle.isEmpty();
        columns << name.oracle;
        if (!name.oracle.isEmpty())
            m_columnNames.insert(m_out.reportedName(name.spelled), name.oracle);
        if (k + 1 < items.size())
            append(out, QStringLiteral(","));
    }
    // The statement's columns are its outermost select list's, the first of a UNION's.
    if (m_depth < m_columnsDepth) {
        m_columnsDepth = m_depth;
        m_columns = star ? QStringList() : columns;
    }
    return end;
}

bool Translator::endsSelectList(Span s, std::size_t i) const {
    if (!isWord(s[i]) || !selectListEnd().contains(tok(s[i]).key))
        return false;
    // Words that Oracle does not reserve end the list only where they open their clause.
    const QString& k = tok(s[i]).key;
    if (k == QLatin1String("START"))
        return isWordAt(s, i + 1, QLatin1String("WITH"));
    if (k == QLatin1String("CONNECT"))
        return isWordAt(s, i + 1, QLatin1String("BY"));
    if (k == QLatin1String("FETCH"))
        return isWordAt(s, i + 1, QLatin1String("FIRST")) || isWordAt(s, i + 1, QLatin1String("NEXT"));
    if (k == QLatin1String("OFFSET"))
        return i + 1 < s.size() && !isSymbol(s[i + 1], QLatin1String(","));
    return true;
}

// The name Oracle gives a select-list item: its alias, the column it names, or its text.
Translator::ColumnName Translator::columnName(Span item) const {
    const std::size_t n = item.size();
    if (isSymbol(item[n - 1], QLatin1String("*")))
        return {};
    const auto named = [](const Token& t) { return ColumnName{t.key, t.text, false}; };
    if (n >= 2 && isPlainName(item[n - 1])) {
        const Node& prev = item[n - 2];
        if (isWord(prev, QLatin1String("AS")))
            return named(tok(item[n - 1]));
        const bool intervalUnit = n >= 3 && isWord(item[n - 3], QLatin1String("INTERVAL"));
        const bool operandEnd =
            prev.kind != Node::Kind::Token || (tok(prev).type != Token::Type::Symbol && !isBoundary(prev));
        if (operandEnd && !intervalUnit)
            return named(tok(item[n - 1]));
    }
    QString heading;
    if (nameEnd(item, 0) == n && !isRoutineName(item)) {
        const Token& last = tok(item[n - 1]);
        if (last.type == Token::Type::Quoted)
            return named(last);
        heading = last.key;
    } else {
        heading = columnHeading(item);
    }
    return ColumnName{heading, m_out.columnAlias(heading), true};
}

std::size_t Translator::orderList(Span s, std::size_t i, QString& out) {
    append(out, QStringLiteral("ORDER BY"));
    i += 2;
    std::size_t end = i;
    while (end < s.size() && !(isWord(s[end]) && orderListEnd().contains(tok(s[end]).key)))
        ++end;
    const auto items = split(s.subspan(i, end - i), QStringLiteral(","));
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Span item = items[k];
        if (item.empty())
            invalid(ora::kMissingExpression);
        append(out, sequence(item));
        // Oracle sorts NULL as the largest value; SQLite as the smallest.
        bool hasNulls = false;
        for (const Node& n : item)
            hasNulls = hasNulls || isWord(n, QLatin1String("NULLS"));
        if (!hasNulls)
            append(out, isWord(item.back(), QLatin1String("DESC")) ? QStringLiteral("NULLS FIRST")
                                                                   : QStringLiteral("NULLS LAST"));
        if (k + 1 < items.size())
            append(out, QStringLiteral(","));
    }
    return end;
}

// Oracle's DUAL: one row, one column DUMMY holding 'X'.
std::size_t Translator::fromDual(Span s, std::size_t i, QString& out) {
    i += 2; // FROM DUAL
    QString alias = QStringLiteral("DUAL");
    if (i < s.size() && isPlainName(s[i]))
        alias = tok(s[i++]).text;
    append(out, m_out.dual(alias));
    return i;
}

// OFFSET n ROWS / FETCH FIRST n ROWS ONLY -> LIMIT ... OFFSET ...
std::size_t Translator::rowLimit(Span s, std::size_t i, QString& out) {
    const auto untilRows = [&](std::size_t from) {
        std::size_t k = from;
        while (k < s.size() && !isWord(s[k], QLatin1String("ROW")) && !isWord(s[k], QLatin1String("ROWS")))
            ++k;
        return k;
    };
    QString offset, limit;
    if (isWord(s[i], QLatin1String("OFFSET"))) {
        const std::size_t rows = untilRows(i + 1);
        if (rows >= s.size() || rows == i + 1) {
            append(out, tok(s[i]).text);
            return i + 1;
        }
        offset = sequence(s.subspan(i + 1, rows - i - 1));
        i = rows + 1;
    }
    if (isWordAt(s, i, QLatin1String("FETCH"))) {
        if (!isWordAt(s, i + 1, QLatin1String("FIRST")) && !isWordAt(s, i + 1, QLatin1String("NEXT")))
            unsupported(QStringLiteral("FETCH"));
        const std::size_t rows = untilRows(i + 2);
        if (rows >= s.size() || !isWordAt(s, rows + 1, QLatin1String("ONLY")))
            unsupported(QStringLiteral("FETCH ... WITH TIES / PERCENT"));
        for (std::size_t k = i + 2; k < rows; ++k) {
            if (isWord(s[k], QLatin1String("PERCENT")))
                unsupported(QStringLiteral("FETCH ... PERCENT"));
        }
        limit = rows == i + 2 ? QStringLiteral("1") : sequence(s.subspan(i + 2, rows - i - 2));
        i = rows + 2;
    }
    append(out, m_out.rowLimit(limit, offset));
    return i;
}

} // namespace db::oracle::parser
