// The entry points of one statement's rewriting and the nesting of its tokens: parentheses and CASE ... END.
#include "parser.h"

namespace db::oracle::parser {

// Parentheses and CASE nest this deep at most; the rewriting recurses once a level.
constexpr std::size_t kMaxNesting = 200;

// Appends one piece of SQLite text, with a blank where two pieces would otherwise run together.
void append(QString& out, const QString& piece) {
    // An empty piece must leave no trace, not even the blank that would separate it.
    if (piece.isEmpty())
        return;
    if (!out.isEmpty()) {
        const QChar last = out.back();
        const QChar first = piece.front();
        // The pieces t . id come out as t.id, and ( a , b ) as (a, b): no blank after an opening
        // parenthesis or a dot, none before a comma, a closing parenthesis or a dot.
        const bool tight = last == u'(' || last == u'.' || first == u',' || first == u')' || first == u'.';
        if (!tight)
            out += u' ';
    }
    out += piece;
}

// "SELECT routine(a1, a2)": a call of a block, for an engine that runs the plant's routines itself.
Statement Translator::callAsSelect(const QString& routine, int begin, int end) {
    Nodes nodes = tree(begin, end);
    Statement st;
    // In PostgreSQL's spelling, a call of PKG.RUN with 1 and 2 becomes SELECT pkg.run(1, 2).
    st.sql = QStringLiteral("SELECT ") + m_out.routineCall(routine, argumentList(nodes));
    st.params = m_params;
    return st;
}

Statement Translator::statement(int begin, int end) {
    Nodes nodes = tree(begin, end);
    // rewriteDml changes the tree in place, so it has to come before sequence turns the tree into
    // text; the members are copied last, to include whatever these two steps add to them.
    rewriteDml(nodes);
    Statement st;
    st.sql = sequence(nodes);
    st.params = m_params;
    st.columns = m_columns;
    st.columnNames = m_columnNames;
    return st;
}

// "SELECT a1, a2" of a call's arguments; empty when there are none.
Statement Translator::arguments(int begin, int end) {
    Nodes nodes = tree(begin, end);
    Statement st;
    if (nodes.empty())
        return st;
    QString out = QStringLiteral("SELECT");
    const auto items = split(nodes, QStringLiteral(","));
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].empty())
            invalid(ora::kMissingExpression);
        append(out, sequence(items[k]));
        if (k + 1 < items.size())
            append(out, QStringLiteral(","));
    }
    st.sql = out;
    st.params = m_params;
    return st;
}

Nodes Translator::tree(int begin, int end) {
    std::vector<Nodes> levels(1);
    std::vector<Node> open;
    for (int i = begin; i < end; ++i) {
        const Token& t = m_tokens[std::size_t(i)];
        const bool word = t.type == Token::Type::Word;
        if (t.type == Token::Type::Symbol && t.text == QLatin1String("(")) {
            if (open.size() >= kMaxNesting)
                unsupported(QStringLiteral("nesting deeper than %1 levels").arg(kMaxNesting));
            open.push_back(Node{Node::Kind::Paren, i, {}});
            levels.emplace_back();
        } else if (word && t.key == QLatin1String("CASE")) {
            if (open.size() >= kMaxNesting)
                unsupported(QStringLiteral("nesting deeper than %1 levels").arg(kMaxNesting));
            open.push_back(Node{Node::Kind::Case, i, {}});
            levels.emplace_back();
        } else if ((t.type == Token::Type::Symbol && t.text == QLatin1String(")")) ||
                   (word && t.key == QLatin1String("END"))) {
            const Node::Kind kind = word ? Node::Kind::Case : Node::Kind::Paren;
            if (open.empty() || open.back().kind != kind)
                invalid(ora::kNotProperlyEnded, word ? QString() : QStringLiteral("unbalanced \")\""));
            Node n = std::move(open.back());
            open.pop_back();
            n.children = std::move(levels.back());
            levels.pop_back();
            if (kind == Node::Kind::Paren && n.children.size() == 1 &&
                isSymbol(n.children[0], QLatin1String("+")))
                unsupported(QStringLiteral("outer-join marker (+)"));
            // Oracle refuses an empty list; a file would take "x IN ()" as false and read on.
            if (kind == Node::Kind::Paren && n.children.empty() && !levels.back().empty() &&
                isWord(levels.back().back(), QLatin1String("IN")))
                invalid(ora::kMissingExpression);
            levels.back().push_back(std::move(n));
        } else {
            levels.back().push_back(Node{Node::Kind::Token, i, {}});
        }
    }
    if (!open.empty() && open.back().kind == Node::Kind::Paren)
        invalid(ora::kMissingRightParenthesis);
    if (!open.empty())
        invalid(ora::kMissingKeyword, QStringLiteral("END"));
    return std::move(levels.front());
}

// Commas inside parentheses or CASE are children of another node and do not split: f(a, b), c
// gives two items. The result has one item more than there are commas, and its spans point into
// the caller's nodes, which must outlive them.
std::vector<Span> Translator::split(Span s, const QString& comma) const {
    std::vector<Span> out;
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].kind == Node::Kind::Token && tok(s[i]).type == Token::Type::Symbol &&
            tok(s[i]).text == comma) {
            out.push_back(s.subspan(from, i - from));
            from = i + 1;
        }
    }
    out.push_back(s.subspan(from));
    return out;
}

// Oracle's name of a select-list column without alias: the text as written, upper-cased, no blanks.
QString Translator::columnHeading(Span s) const {
    // Closing tokens have no node of their own, so they are written back around the children:
    // nvl(a, 0) + 1 gives NVL(A,0)+1.
    QString out;
    for (const Node& n : s) {
        switch (n.kind) {
        case Node::Kind::Paren:
            out += u'(' + columnHeading(n.children) + u')';
            break;
        case Node::Kind::Case:
            out += QStringLiteral("CASE") + columnHeading(n.children) + QStringLiteral("END");
            break;
        case Node::Kind::Token:
            out += tok(n).type == Token::Type::Param ? u':' + tok(n).key : tok(n).text.toUpper();
            break;
        }
    }
    return out;
}

} // namespace db::oracle::parser
