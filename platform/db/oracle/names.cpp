// Names and calls: dotted names, tables of a schema, packaged routines, functions and their special forms.
#include "parser.h"

namespace db::oracle::parser {

std::size_t Translator::dottedName(Span s, std::size_t i, DottedName& name) const {
    name.parts << tok(s[i]).key;
    name.written << tok(s[i]).text;
    ++i;
    while (i + 1 < s.size() && isSymbol(s[i], QLatin1String("."))) {
        const Node& part = s[i + 1];
        if (isSymbol(part, QLatin1String("*"))) {
            name.star = true;
            return i + 2;
        }
        if (!isName(part))
            break;
        name.parts << tok(part).key;
        name.written << tok(part).text;
        i += 2;
    }
    return i;
}

bool Translator::isRoutineName(Span item) const {
    DottedName name;
    dottedName(item, 0, name);
    if (name.star)
        return false;
    return name.parts.size() >= 3 || (name.parts.size() == 2 && isRoutine(name.parts.join(u'.')));
}

// A table name after INTO, TABLE, ON or REFERENCES is followed by its column list, not by arguments.
bool Translator::followsTableKeyword(Span s, std::size_t i) const {
    if (i == 0 || !isWord(s[i - 1]))
        return false;
    const QString& k = tok(s[i - 1]).key;
    return k == QLatin1String("INTO") || k == QLatin1String("TABLE") || k == QLatin1String("ON") ||
           k == QLatin1String("REFERENCES") || k == QLatin1String("VIEW") || k == QLatin1String("INDEX");
}

std::size_t Translator::nameOrCall(Span s, std::size_t i, QString& text) {
    DottedName name;
    const std::size_t start = i;
    i = dottedName(s, i, name);
    for (const QString& p : name.parts) {
        if (p == QLatin1String("NEXTVAL") || p == QLatin1String("CURRVAL"))
            unsupported(QStringLiteral("sequence ") + p);
    }
    const qsizetype parts = name.parts.size();
    const QString dotted = name.parts.join(u'.');
    const bool call =
        !name.star && i < s.size() && s[i].kind == Node::Kind::Paren && !followsTableKeyword(s, start);
    if (name.star) {
        if (parts == 2 && isTemporaryTable(dotted))
            text = m_out.temporaryTable(name.parts[0], name.parts[1]) + QStringLiteral(".*");
        else if (parts == 2 && isSchema(name.parts[0]))
            text = m_out.table(name.parts[0], name.parts[1]) + QStringLiteral(".*");
        else
            text = name.written.join(u'.') + QStringLiteral(".*");
        return i;
    }
    // A three-part name is always a packaged routine; write SCHEMA.TABLE.COLUMN with a table alias.
    const bool routine = parts >= 3 ||
                         (parts == 2 && (isRoutine(dotted) || (call && isSchema(name.parts[0])))) ||
                         (parts == 1 && call && isRoutine(dotted));
    if (!call) {
        if (routine)
            text = routineCall(dotted, {});
        else if (parts == 2 && isTemporaryTable(dotted))
            text = m_out.temporaryTable(name.parts[0], name.parts[1]);
        else if (parts == 2 && isSchema(name.parts[0]))
            text = m_out.table(name.parts[0], name.parts[1]);
        else if (name.parts.back() == QLatin1String("ROWID") && tok(s[i - 1]).type == Token::Type::Word)
            text = m_out.rowid(parts > 1 ? name.written.mid(0, parts - 1).join(u'.') + u'.' : QString());
        else
            text = name.written.join(u'.');
        return i;
    }
    const Node& args = s[i];
    ++i;
    if (routine)
        text = routineCall(dotted, args.children);
    else if (parts == 1)
        text = function(name.parts[0], name.written[0], args.children);
    else
        text = name.written.join(u'.') + u'(' + argumentList(args.children).join(QStringLiteral(", ")) + u')';
    return analytic(s, i, text);
}

// OVER (...) after an aggregate.
std::size_t Translator::analytic(Span s, std::size_t i, QString& text) {
    if (isWordAt(s, i, QLatin1String("OVER")) && i + 1 < s.size() && s[i + 1].kind == Node::Kind::Paren) {
        text += QStringLiteral(" OVER (") + sequence(s[i + 1].children) + u')';
        return i + 2;
    }
    if (isWordAt(s, i, QLatin1String("KEEP")) && i + 1 < s.size() && s[i + 1].kind == Node::Kind::Paren)
        unsupported(QStringLiteral("KEEP (DENSE_RANK ...)"));
    if (isWordAt(s, i, QLatin1String("WITHIN")) && isWordAt(s, i + 1, QLatin1String("GROUP")))
        unsupported(QStringLiteral("WITHIN GROUP"));
    return i;
}

QStringList Translator::argumentList(Span args) {
    QStringList out;
    if (args.empty())
        return out;
    for (Span a : split(args, QStringLiteral(","))) {
        if (a.empty())
            invalid(ora::kMissingExpression);
        out << sequence(a);
    }
    return out;
}

QString Translator::routineCall(const QString& name, Span args) {
    return m_out.routineCall(name, argumentList(args));
}

// One-part function names whose meaning SQLite spells differently.
QString Translator::function(const QString& upper, const QString& written, Span args) {
    if (upper == QLatin1String("TRIM"))
        return trim(args);
    if (upper == QLatin1String("EXTRACT"))
        return extract(args);
    return m_out.function(upper, written, argumentList(args));
}

// TRIM([LEADING|TRAILING|BOTH] [c] FROM s) -> LTRIM/RTRIM/TRIM(s, c).
QString Translator::trim(Span args) {
    std::size_t from = args.size();
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (isWord(args[k], QLatin1String("FROM"))) {
            from = k;
            break;
        }
    }
    if (from == args.size())
        return m_out.function(QStringLiteral("TRIM"), QStringLiteral("TRIM"), argumentList(args));
    std::size_t k = 0;
    QString fn = QStringLiteral("TRIM");
    if (isWordAt(args, 0, QLatin1String("LEADING"))) {
        fn = QStringLiteral("LTRIM");
        k = 1;
    } else if (isWordAt(args, 0, QLatin1String("TRAILING"))) {
        fn = QStringLiteral("RTRIM");
        k = 1;
    } else if (isWordAt(args, 0, QLatin1String("BOTH"))) {
        k = 1;
    }
    const QString source = sequence(args.subspan(from + 1));
    if (source.isEmpty())
        invalid(ora::kMissingExpression);
    const QString set = k < from ? sequence(args.subspan(k, from - k)) : QStringLiteral("' '");
    return m_out.trim(fn, source, set);
}

QString Translator::extract(Span args) {
    if (args.size() < 3 || !isWord(args[0]) || !isWord(args[1], QLatin1String("FROM")))
        invalid(ora::kMissingKeyword, QStringLiteral("EXTRACT"));
    return m_out.extract(tok(args[0]).key, sequence(args.subspan(2)));
}

} // namespace db::oracle::parser
