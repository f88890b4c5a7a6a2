#include "translator.h"

#include "../error.h"
#include "../stored_date.h"
#include "output.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <span>

namespace db::oracle {

namespace {

[[noreturn]] void unsupported(const QString& what) {
    throw Error(QStringLiteral("ORA-00900: unsupported construct in this driver: ") + what);
}

[[noreturn]] void invalid(const QString& message) {
    throw Error(message);
}

// ---------------------------------------------------------------------------------------------------
// Tokens. Whitespace and comments are dropped: the SQLite text is rebuilt from the tokens.

struct Token {
    enum class Type { Word, Quoted, String, Number, Param, Symbol };
    Type type = Type::Symbol;
    QString text; // what goes to SQLite: literals in '...' form, symbols as written
    QString key;  // Word: upper-cased; Quoted: the name inside the quotes; Param: upper-cased name
};

bool isIdentStart(QChar c) {
    return c.isLetter() || c == u'_';
}

bool isIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

bool isAsciiIdentifier(const QString& s) {
    for (QChar c : s) {
        if (c.unicode() > 127 || c == u'#')
            return false;
    }
    return true;
}

class Lexer {
public:
    // A tolerant lexer reads what it can and stops where the text cannot go on, instead of failing: it
    // serves to name a statement's parameters before anyone runs it.
    explicit Lexer(const QString& sql, bool tolerant = false)
        : m_sql(sql), m_n(sql.size()), m_tolerant(tolerant) {}

    std::vector<Token> run() {
        m_out.reserve(std::size_t(m_n / 4 + 8));
        while (m_i < m_n) {
            const QChar c = m_sql.at(m_i);
            if (c.isSpace()) {
                ++m_i;
            } else if (c == u'-' && at(m_i + 1) == u'-') {
                while (m_i < m_n && m_sql.at(m_i) != u'\n')
                    ++m_i;
            } else if (c == u'/' && at(m_i + 1) == u'*') {
                const qsizetype end = m_sql.indexOf(QStringLiteral("*/"), m_i + 2);
                if (end < 0)
                    stop(QStringLiteral("ORA-01742: comment not properly terminated"));
                else
                    m_i = end + 2;
            } else if (c == u'\'') {
                string(m_i);
            } else if ((c == u'n' || c == u'N') && at(m_i + 1) == u'\'') {
                string(m_i + 1);
            } else if ((c == u'q' || c == u'Q') && at(m_i + 1) == u'\'') {
                alternativeString(m_i + 2);
            } else if ((c == u'n' || c == u'N') && (at(m_i + 1) == u'q' || at(m_i + 1) == u'Q') &&
                       at(m_i + 2) == u'\'') {
                alternativeString(m_i + 3);
            } else if (c == u'"') {
                quoted();
            } else if (isIdentStart(c)) {
                word();
            } else if (c.isDigit() || (c == u'.' && at(m_i + 1).isDigit())) {
                number();
            } else {
                symbol(c);
            }
        }
        return std::move(m_out);
    }

private:
    QChar at(qsizetype k) const { return k < m_n ? m_sql.at(k) : QChar(); }

    // The rest of the text cannot be read.
    void stop(const QString& message) {
        if (!m_tolerant)
            invalid(message);
        m_i = m_n;
    }

    // One character that means nothing here: skipped when tolerant.
    void skip(const QString& message, bool isUnsupported) {
        if (!m_tolerant) {
            if (isUnsupported)
                unsupported(message);
            invalid(message);
        }
        ++m_i;
    }

    void push(Token::Type type, QString text, QString key = {}) {
        m_out.push_back(Token{type, std::move(text), std::move(key)});
    }

    void string(qsizetype quote) {
        QString content;
        qsizetype k = quote + 1;
        for (;;) {
            if (k >= m_n)
                return stop(QStringLiteral("ORA-01756: quoted string not properly terminated"));
            if (m_sql.at(k) == u'\'') {
                if (at(k + 1) != u'\'')
                    break;
                ++k;
            }
            content += m_sql.at(k);
            ++k;
        }
        m_i = k + 1;
        push(Token::Type::String, quoteLiteral(content), content);
    }

    // q'[...]', q'{...}', q'<...>', q'(...)' or q'c...c'.
    void alternativeString(qsizetype open) {
        if (open >= m_n)
            return stop(QStringLiteral("ORA-01756: quoted string not properly terminated"));
        const QChar o = m_sql.at(open);
        QChar close = o;
        if (o == u'[')
            close = u']';
        else if (o == u'{')
            close = u'}';
        else if (o == u'<')
            close = u'>';
        else if (o == u'(')
            close = u')';
        qsizetype k = open + 1;
        while (k + 1 < m_n && !(m_sql.at(k) == close && m_sql.at(k + 1) == u'\''))
            ++k;
        if (k + 1 >= m_n)
            return stop(QStringLiteral("ORA-01756: quoted string not properly terminated"));
        const QString content = m_sql.mid(open + 1, k - open - 1);
        m_i = k + 2;
        push(Token::Type::String, quoteLiteral(content), content);
    }

    void quoted() {
        const qsizetype end = m_sql.indexOf(u'"', m_i + 1);
        if (end < 0)
            return stop(QStringLiteral("ORA-01740: missing double quote in identifier"));
        if (end == m_i + 1)
            return stop(QStringLiteral("ORA-01741: illegal zero-length identifier"));
        const QString name = m_sql.mid(m_i + 1, end - m_i - 1);
        m_i = end + 1;
        push(Token::Type::Quoted, quoteIdentifier(name), name);
    }

    void word() {
        const qsizetype start = m_i;
        while (m_i < m_n && isIdentChar(m_sql.at(m_i)))
            ++m_i;
        const QString text = m_sql.mid(start, m_i - start);
        QString upper = text.toUpper();
        // Oracle folds unquoted names to upper case; SQLite folds only ASCII, so others go quoted.
        push(Token::Type::Word, isAsciiIdentifier(text) ? text : quoteIdentifier(upper), std::move(upper));
    }

    void number() {
        const qsizetype start = m_i;
        while (m_i < m_n && m_sql.at(m_i).isDigit())
            ++m_i;
        if (at(m_i) == u'.' && at(m_i + 1) != u'.') {
            ++m_i;
            while (m_i < m_n && m_sql.at(m_i).isDigit())
                ++m_i;
        }
        if ((at(m_i) == u'e' || at(m_i) == u'E') &&
            (at(m_i + 1).isDigit() ||
             ((at(m_i + 1) == u'+' || at(m_i + 1) == u'-') && at(m_i + 2).isDigit()))) {
            m_i += 2;
            while (m_i < m_n && m_sql.at(m_i).isDigit())
                ++m_i;
        }
        push(Token::Type::Number, m_sql.mid(start, m_i - start));
    }

    void symbol(QChar c) {
        const QChar d = at(m_i + 1);
        if (c == u':') {
            if (d == u'=' && !m_tolerant)
                unsupported(QStringLiteral("PL/SQL assignment :="));
            if (m_tolerant && (d == u'=' || d == u':')) {
                m_i += 2; // ":=" and "::" hold no parameter
                return;
            }
            if (isIdentChar(d)) {
                const qsizetype start = ++m_i;
                while (m_i < m_n && isIdentChar(m_sql.at(m_i)))
                    ++m_i;
                const QString written = m_sql.mid(start, m_i - start);
                push(Token::Type::Param, written, written.toUpper());
                return;
            }
        }
        static const QLatin1String twoChars[] = {
            QLatin1String("||"), QLatin1String("<>"), QLatin1String("!="), QLatin1String("^="),
            QLatin1String("<="), QLatin1String(">="), QLatin1String("=>")};
        for (QLatin1String two : twoChars) {
            if (c == QLatin1Char(two[0]) && d == QLatin1Char(two[1])) {
                if (two == QLatin1String("=>") && !m_tolerant)
                    unsupported(QStringLiteral("named argument notation =>"));
                m_i += 2;
                push(Token::Type::Symbol, two == QLatin1String("^=") ? QStringLiteral("<>") : QString(two));
                return;
            }
        }
        if (c == u'@')
            return skip(QStringLiteral("database link @"), true);
        if (QStringLiteral("(),;.+-*/=<>").contains(c)) {
            ++m_i;
            push(Token::Type::Symbol, QString(c));
            return;
        }
        // '?', '%', '&', '|', '[' and the like mean something else (or nothing) to Oracle.
        skip(QStringLiteral("ORA-00911: invalid character %1").arg(c), false);
    }

    const QString& m_sql;
    const qsizetype m_n;
    const bool m_tolerant;
    qsizetype m_i = 0;
    std::vector<Token> m_out;
};

// ---------------------------------------------------------------------------------------------------
// The tokens of one statement as nested groups: parentheses and CASE ... END.

struct Node {
    enum class Kind { Token, Paren, Case };
    Kind kind = Kind::Token;
    int token = -1; // Token: its index; Paren: the '('; Case: the CASE
    std::vector<Node> children;
};

using Nodes = std::vector<Node>;
using Span = std::span<const Node>;

// Parentheses and CASE nest this deep at most; the rewriting recurses once a level.
constexpr std::size_t kMaxNesting = 200;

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

// Appends one piece of SQLite text, with a blank where two pieces would otherwise run together.
void append(QString& out, const QString& piece) {
    if (piece.isEmpty())
        return;
    if (!out.isEmpty()) {
        const QChar last = out.back();
        const QChar first = piece.front();
        const bool tight = last == u'(' || last == u'.' || first == u',' || first == u')' || first == u'.';
        if (!tight)
            out += u' ';
    }
    out += piece;
}

// One statement (or one step of a block) being rewritten. Parameters are numbered per statement.
class Translator {
public:
    Translator(std::vector<Token>& tokens, const Catalog& catalog, const Target& target)
        : m_tokens(tokens), m_catalog(catalog), m_target(target), m_out(outputFor(target.engine)) {}

    // "SELECT routine(a1, a2)": a call of a block, for an engine that runs the plant's routines itself.
    Statement callAsSelect(const QString& routine, int begin, int end) {
        Nodes nodes = tree(begin, end);
        Statement st;
        st.sql = QStringLiteral("SELECT ") + m_out.routineCall(routine, argumentList(nodes));
        st.params = m_params;
        return st;
    }

    Statement statement(int begin, int end) {
        Nodes nodes = tree(begin, end);
        rewriteDml(nodes);
        Statement st;
        st.sql = sequence(nodes);
        st.params = m_params;
        return st;
    }

    // "SELECT a1, a2" of a call's arguments; empty when there are none.
    Statement arguments(int begin, int end) {
        Nodes nodes = tree(begin, end);
        Statement st;
        if (nodes.empty())
            return st;
        QString out = QStringLiteral("SELECT");
        const auto items = split(nodes, QStringLiteral(","));
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (items[k].empty())
                invalid(QStringLiteral("ORA-00936: missing expression"));
            append(out, sequence(items[k]));
            if (k + 1 < items.size())
                append(out, QStringLiteral(","));
        }
        st.sql = out;
        st.params = m_params;
        return st;
    }

private:
    // --- tokens and nodes ----------------------------------------------------------------------------

    const Token& tok(const Node& n) const { return m_tokens[std::size_t(n.token)]; }

    bool isWord(const Node& n) const {
        return n.kind == Node::Kind::Token && tok(n).type == Token::Type::Word;
    }
    bool isWord(const Node& n, QLatin1String key) const { return isWord(n) && tok(n).key == key; }
    bool isWordAt(Span s, std::size_t i, QLatin1String key) const {
        return i < s.size() && isWord(s[i], key);
    }
    bool isSymbol(const Node& n, QLatin1String sym) const {
        return n.kind == Node::Kind::Token && tok(n).type == Token::Type::Symbol && tok(n).text == sym;
    }
    bool isSymbolAt(Span s, std::size_t i, QLatin1String sym) const {
        return i < s.size() && isSymbol(s[i], sym);
    }
    bool isName(const Node& n) const {
        return n.kind == Node::Kind::Token &&
               (tok(n).type == Token::Type::Word || tok(n).type == Token::Type::Quoted);
    }
    bool isBoundary(const Node& n) const { return isWord(n) && boundaryWords().contains(tok(n).key); }
    // A word that names something (a column, table or alias), not a keyword.
    bool isPlainName(const Node& n) const { return isName(n) && !isBoundary(n); }

    Node synthetic(Token::Type type, const QString& text, const QString& key = {}) {
        m_tokens.push_back(Token{type, text, key});
        return Node{Node::Kind::Token, int(m_tokens.size() - 1), {}};
    }

    Nodes tree(int begin, int end) {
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
                    invalid(word ? QStringLiteral("ORA-00933: SQL command not properly ended")
                                 : QStringLiteral(
                                       "ORA-00933: SQL command not properly ended (unbalanced \")\")"));
                Node n = std::move(open.back());
                open.pop_back();
                n.children = std::move(levels.back());
                levels.pop_back();
                if (kind == Node::Kind::Paren && n.children.size() == 1 &&
                    isSymbol(n.children[0], QLatin1String("+")))
                    unsupported(QStringLiteral("outer-join marker (+)"));
                levels.back().push_back(std::move(n));
            } else {
                levels.back().push_back(Node{Node::Kind::Token, i, {}});
            }
        }
        if (!open.empty())
            invalid(open.back().kind == Node::Kind::Paren
                        ? QStringLiteral("ORA-00907: missing right parenthesis")
                        : QStringLiteral("ORA-00905: missing keyword (END)"));
        return std::move(levels.front());
    }

    std::vector<Span> split(Span s, const QString& comma) const {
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
    QString columnHeading(Span s) const {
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

    // --- DELETE and UPDATE in SQLite's form ----------------------------------------------------------

    // End of the dotted name that starts at i.
    std::size_t nameEnd(Span s, std::size_t i) const {
        if (i >= s.size() || !isName(s[i]))
            return i;
        ++i;
        while (i + 1 < s.size() && isSymbol(s[i], QLatin1String(".")) && isName(s[i + 1]))
            i += 2;
        return i;
    }

    // SQLite wants FROM after DELETE, AS before a table alias and no alias on the columns that SET assigns.
    void rewriteDml(Nodes& nodes) {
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
            assignmentStart =
                isWord(nodes[i], QLatin1String("SET")) || isSymbol(nodes[i], QLatin1String(","));
        }
    }

    // --- clauses --------------------------------------------------------------------------------------

    QString sequence(Span s) {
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

    bool isSubquery(const Node& paren) const {
        return !paren.children.empty() && (isWord(paren.children[0], QLatin1String("SELECT")) ||
                                           isWord(paren.children[0], QLatin1String("WITH")));
    }

    bool isSetOperand(Span s, std::size_t i) const {
        const auto isSetOp = [&](std::size_t k) {
            return isWord(s[k]) && setOperators().contains(tok(s[k]).key);
        };
        return (i > 0 && isSetOp(i - 1)) || (i == 0 && i + 1 < s.size() && isSetOp(i + 1));
    }

    // Handles the keyword at i; returns the index after what it consumed, or i when it is no keyword.
    std::size_t keyword(Span s, std::size_t i, QString& out) {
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

    std::size_t selectList(Span s, std::size_t i, QString& out) {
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
        for (std::size_t k = 0; k < items.size(); ++k) {
            const Span item = items[k];
            if (item.empty())
                invalid(QStringLiteral("ORA-00936: missing expression"));
            append(out, sequence(item));
            const QString heading = missingAlias(item);
            if (!heading.isEmpty())
                append(out, QStringLiteral("AS ") + quoteIdentifier(heading));
            if (k + 1 < items.size())
                append(out, QStringLiteral(","));
        }
        return end;
    }

    bool endsSelectList(Span s, std::size_t i) const {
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

    // The name Oracle gives a select-list item that has no alias; empty when it has one or needs none.
    QString missingAlias(Span item) const {
        const std::size_t n = item.size();
        if (isSymbol(item[n - 1], QLatin1String("*")))
            return {};
        if (n >= 2 && isPlainName(item[n - 1])) {
            const Node& prev = item[n - 2];
            if (isWord(prev, QLatin1String("AS")))
                return {};
            const bool intervalUnit = n >= 3 && isWord(item[n - 3], QLatin1String("INTERVAL"));
            const bool operandEnd = prev.kind != Node::Kind::Token ||
                                    (tok(prev).type != Token::Type::Symbol && !isBoundary(prev));
            if (operandEnd && !intervalUnit)
                return {};
        }
        if (nameEnd(item, 0) == n && !isRoutineName(item)) {
            const Token& last = tok(item[n - 1]);
            return last.type == Token::Type::Quoted ? QString() : last.key;
        }
        return columnHeading(item);
    }

    std::size_t orderList(Span s, std::size_t i, QString& out) {
        append(out, QStringLiteral("ORDER BY"));
        i += 2;
        std::size_t end = i;
        while (end < s.size() && !(isWord(s[end]) && orderListEnd().contains(tok(s[end]).key)))
            ++end;
        const auto items = split(s.subspan(i, end - i), QStringLiteral(","));
        for (std::size_t k = 0; k < items.size(); ++k) {
            const Span item = items[k];
            if (item.empty())
                invalid(QStringLiteral("ORA-00936: missing expression"));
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
    std::size_t fromDual(Span s, std::size_t i, QString& out) {
        i += 2; // FROM DUAL
        QString alias = QStringLiteral("DUAL");
        if (i < s.size() && isPlainName(s[i]))
            alias = tok(s[i++]).text;
        append(out, m_out.dual(alias));
        return i;
    }

    // OFFSET n ROWS / FETCH FIRST n ROWS ONLY -> LIMIT ... OFFSET ...
    std::size_t rowLimit(Span s, std::size_t i, QString& out) {
        const auto untilRows = [&](std::size_t from) {
            std::size_t k = from;
            while (k < s.size() && !isWord(s[k], QLatin1String("ROW")) &&
                   !isWord(s[k], QLatin1String("ROWS")))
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

    // --- expressions ----------------------------------------------------------------------------------

    bool isSign(const Node& n) const {
        return n.kind == Node::Kind::Token && tok(n).type == Token::Type::Symbol &&
               (tok(n).text == QLatin1String("-") || tok(n).text == QLatin1String("+"));
    }

    bool startsOperand(Span s, std::size_t i) const {
        while (i < s.size() && isSign(s[i]))
            ++i;
        if (i >= s.size())
            return false;
        const Node& n = s[i];
        if (n.kind != Node::Kind::Token)
            return true;
        switch (tok(n).type) {
        case Token::Type::Word:
            return !isBoundary(n);
        case Token::Type::Symbol:
            return false;
        default:
            return true;
        }
    }

    bool isBinaryOperator(const Node& n) const {
        if (n.kind != Node::Kind::Token || tok(n).type != Token::Type::Symbol)
            return false;
        const QString& t = tok(n).text;
        return t == QLatin1String("+") || t == QLatin1String("-") || t == QLatin1String("*") ||
               t == QLatin1String("/") || t == QLatin1String("||");
    }

    // An operand chain joined by + - * / ||. Oracle gives + - || one precedence, left to right, and * /
    // a higher one; + - / and || become functions that keep Oracle's meaning on SQLite values.
    std::size_t expression(Span s, std::size_t i, QString& out) {
        QStringList operands;
        QStringList ops;
        QString text;
        i = operand(s, i, text);
        operands << text;
        while (i + 1 < s.size() && isBinaryOperator(s[i]) && startsOperand(s, i + 1)) {
            ops << tok(s[i]).text;
            i = operand(s, i + 1, text);
            operands << text;
        }
        append(out, combine(operands, ops));
        return i;
    }

    QString combine(const QStringList& operands, const QStringList& ops) const {
        QStringList terms;
        QStringList additive;
        QString acc = operands[0];
        for (qsizetype k = 0; k < ops.size(); ++k) {
            const QString& op = ops[k];
            const QString& next = operands[k + 1];
            if (op == QLatin1String("*")) {
                acc += QStringLiteral(" * ") + next;
            } else if (op == QLatin1String("/")) {
                acc = m_out.arithmetic(u'/', acc, next);
            } else {
                terms << acc;
                additive << op;
                acc = next;
            }
        }
        terms << acc;
        QString result = terms[0];
        for (qsizetype k = 0; k < additive.size();) {
            if (additive[k] == QLatin1String("||")) {
                QStringList args{result};
                while (k < additive.size() && additive[k] == QLatin1String("||"))
                    args << terms[++k];
                result = m_out.concat(args);
            } else {
                result = m_out.arithmetic(additive[k].front(), result, terms[k + 1]);
                ++k;
            }
        }
        return result;
    }

    // One operand: an optional sign and a primary.
    std::size_t operand(Span s, std::size_t i, QString& text) {
        bool negative = false;
        for (; i < s.size() && isSign(s[i]); ++i)
            negative = negative != (tok(s[i]).text == QLatin1String("-"));
        i = primary(s, i, text);
        if (negative)
            text = text.startsWith(u'-') ? QStringLiteral("-(") + text + u')' : u'-' + text;
        return i;
    }

    std::size_t primary(Span s, std::size_t i, QString& text) {
        const Node& n = s[i];
        if (n.kind == Node::Kind::Paren) {
            text = u'(' + sequence(n.children) + u')';
            return i + 1;
        }
        if (n.kind == Node::Kind::Case) {
            text = QStringLiteral("CASE ") + sequence(n.children) + QStringLiteral(" END");
            return i + 1;
        }
        const Token& t = tok(n);
        switch (t.type) {
        case Token::Type::String:
            // Oracle has no empty text: '' is NULL.
            text = t.key.isEmpty() ? QStringLiteral("NULL") : t.text;
            return i + 1;
        case Token::Type::Number:
            text = t.text;
            return i + 1;
        case Token::Type::Param:
            text = m_out.parameter(parameter(t.key));
            return i + 1;
        default:
            break;
        }
        if (t.type == Token::Type::Word) {
            const std::size_t special = specialWord(s, i, text);
            if (special != i)
                return special;
        }
        return nameOrCall(s, i, text);
    }

    int parameter(const QString& name) {
        auto it = m_paramIndex.constFind(name);
        if (it != m_paramIndex.constEnd())
            return *it;
        m_params << name;
        m_paramIndex.insert(name, int(m_params.size()));
        return int(m_params.size());
    }

    std::size_t specialWord(Span s, std::size_t i, QString& text) {
        const QString& key = tok(s[i]).key;
        const bool stringNext = i + 1 < s.size() && s[i + 1].kind == Node::Kind::Token &&
                                tok(s[i + 1]).type == Token::Type::String;
        if (key == QLatin1String("SYSDATE") || key == QLatin1String("CURRENT_DATE") ||
            key == QLatin1String("SYSTIMESTAMP") || key == QLatin1String("CURRENT_TIMESTAMP") ||
            key == QLatin1String("LOCALTIMESTAMP")) {
            text = m_out.sysdate(m_target.fixedSysdate);
            return i + 1;
        }
        if (key == QLatin1String("USER")) {
            text = m_out.sessionUser();
            return i + 1;
        }
        if (key == QLatin1String("ROWNUM") || key == QLatin1String("LEVEL") || key == QLatin1String("UID"))
            unsupported(key);
        if (key == QLatin1String("DATE") && stringNext) {
            text = m_out.date(dateLiteral(tok(s[i + 1]).key, false));
            return i + 2;
        }
        if (key == QLatin1String("TIMESTAMP") && stringNext) {
            text = m_out.date(dateLiteral(tok(s[i + 1]).key, true));
            return i + 2;
        }
        if (key == QLatin1String("INTERVAL") && stringNext)
            return interval(s, i, text);
        return i;
    }

    static QString dateLiteral(const QString& value, bool timestamp) {
        const QString v = value.trimmed();
        static const QString digits = QStringLiteral("0123456789");
        const auto shaped = [&](const QString& pattern) {
            if (v.size() < pattern.size())
                return false;
            for (qsizetype k = 0; k < pattern.size(); ++k) {
                const bool digit = pattern[k] == u'9';
                if (digit ? !digits.contains(v[k]) : v[k] != pattern[k])
                    return false;
            }
            return true;
        };
        // A date in the stored form, which no text can take.
        const auto stored = [](const QString& text) {
            if (!storeddate::decode(text.toLatin1()))
                invalid(QStringLiteral("ORA-01861: literal does not match format string (%1)").arg(text));
            return text;
        };
        if (!timestamp && v.size() == 10 && shaped(QStringLiteral("9999-99-99")))
            return stored(v + QStringLiteral(" 00:00:00"));
        if (timestamp && shaped(QStringLiteral("9999-99-99 99:99:99"))) {
            const QString rest = v.mid(19);
            bool zeroFraction = rest.isEmpty();
            if (rest.startsWith(u'.')) {
                zeroFraction = rest.size() > 1;
                for (qsizetype k = 1; k < rest.size(); ++k)
                    zeroFraction = zeroFraction && rest[k] == u'0';
            }
            if (!zeroFraction)
                unsupported(QStringLiteral("TIMESTAMP literal with fractional seconds or time zone"));
            return stored(v.left(19));
        }
        invalid(QStringLiteral("ORA-01861: literal does not match format string"));
    }

    // INTERVAL 'n' DAY|HOUR|MINUTE|SECOND -> the number of days, which date arithmetic adds.
    std::size_t interval(Span s, std::size_t i, QString& text) {
        const QString value = tok(s[i + 1]).key.trimmed();
        if (i + 2 >= s.size() || !isWord(s[i + 2]))
            invalid(QStringLiteral("ORA-00905: missing keyword"));
        const QString unit = tok(s[i + 2]).key;
        std::size_t next = i + 3;
        if (next < s.size() && s[next].kind == Node::Kind::Paren)
            ++next; // leading precision
        if (isWordAt(s, next, QLatin1String("TO")))
            unsupported(QStringLiteral("INTERVAL ... TO ..."));
        double divisor = 0;
        if (unit == QLatin1String("DAY"))
            divisor = 1;
        else if (unit == QLatin1String("HOUR"))
            divisor = 24;
        else if (unit == QLatin1String("MINUTE"))
            divisor = 1440;
        else if (unit == QLatin1String("SECOND"))
            divisor = 86400;
        else
            unsupported(QStringLiteral("INTERVAL ") + unit);
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok)
            invalid(QStringLiteral("ORA-01867: the interval is invalid"));
        text = QString::number(v / divisor, 'g', 17);
        if (!text.contains(u'.') && !text.contains(u'e'))
            text += QStringLiteral(".0");
        if (text.startsWith(u'-'))
            text = u'(' + text + u')';
        return next;
    }

    struct DottedName {
        QStringList parts;   // upper-cased, quoted parts exact
        QStringList written; // as SQLite should see each part
        bool star = false;   // ends in .*
    };

    std::size_t dottedName(Span s, std::size_t i, DottedName& name) const {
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

    bool isRoutineName(Span item) const {
        DottedName name;
        dottedName(item, 0, name);
        if (name.star)
            return false;
        return name.parts.size() >= 3 || (name.parts.size() == 2 && isRoutine(name.parts.join(u'.')));
    }

    bool isSchema(const QString& upper) const { return m_catalog.isSchema && m_catalog.isSchema(upper); }
    bool isRoutine(const QString& upper) const { return m_catalog.isRoutine && m_catalog.isRoutine(upper); }

    // A table name after INTO, TABLE, ON or REFERENCES is followed by its column list, not by arguments.
    bool followsTableKeyword(Span s, std::size_t i) const {
        if (i == 0 || !isWord(s[i - 1]))
            return false;
        const QString& k = tok(s[i - 1]).key;
        return k == QLatin1String("INTO") || k == QLatin1String("TABLE") || k == QLatin1String("ON") ||
               k == QLatin1String("REFERENCES") || k == QLatin1String("VIEW") || k == QLatin1String("INDEX");
    }

    std::size_t nameOrCall(Span s, std::size_t i, QString& text) {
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
            if (parts == 2 && isSchema(name.parts[0]))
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
            text = name.written.join(u'.') + u'(' + argumentList(args.children).join(QStringLiteral(", ")) +
                   u')';
        return analytic(s, i, text);
    }

    // OVER (...) after an aggregate.
    std::size_t analytic(Span s, std::size_t i, QString& text) {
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

    QStringList argumentList(Span args) {
        QStringList out;
        if (args.empty())
            return out;
        for (Span a : split(args, QStringLiteral(","))) {
            if (a.empty())
                invalid(QStringLiteral("ORA-00936: missing expression"));
            out << sequence(a);
        }
        return out;
    }

    QString routineCall(const QString& name, Span args) {
        return m_out.routineCall(name, argumentList(args));
    }

    // One-part function names whose meaning SQLite spells differently.
    QString function(const QString& upper, const QString& written, Span args) {
        if (upper == QLatin1String("TRIM"))
            return trim(args);
        if (upper == QLatin1String("EXTRACT"))
            return extract(args);
        return m_out.function(upper, written, argumentList(args));
    }

    // TRIM([LEADING|TRAILING|BOTH] [c] FROM s) -> LTRIM/RTRIM/TRIM(s, c).
    QString trim(Span args) {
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
            invalid(QStringLiteral("ORA-00936: missing expression"));
        const QString set = k < from ? sequence(args.subspan(k, from - k)) : QStringLiteral("' '");
        return m_out.trim(fn, source, set);
    }

    QString extract(Span args) {
        if (args.size() < 3 || !isWord(args[0]) || !isWord(args[1], QLatin1String("FROM")))
            invalid(QStringLiteral("ORA-00905: missing keyword (EXTRACT)"));
        return m_out.extract(tok(args[0]).key, sequence(args.subspan(2)));
    }

    std::vector<Token>& m_tokens;
    const Catalog& m_catalog;
    const Target& m_target;
    const Output& m_out;
    QStringList m_params;
    QHash<QString, int> m_paramIndex;
    int m_subselects = 0;
};

// ---------------------------------------------------------------------------------------------------
// Statements.

class StatementTranslator {
public:
    StatementTranslator(const QString& text, const Catalog& catalog, const Target& target)
        : m_tokens(Lexer(text).run()), m_catalog(catalog), m_target(target) {
        const Output& out = outputFor(target.engine);
        for (Token& t : m_tokens) {
            if (t.type == Token::Type::Quoted)
                t.text = out.quotedName(t.key);
            else if (t.type == Token::Type::Word && t.text.startsWith(u'"'))
                t.text = out.foreignWord(t.key);
        }
    }

    Translation run() {
        int end = int(m_tokens.size());
        if (end == 0)
            invalid(QStringLiteral("ORA-00900: invalid SQL statement"));
        const QString first = key(0);
        if (first == QLatin1String("BEGIN"))
            return block(0, end);
        if (first == QLatin1String("DECLARE"))
            unsupported(QStringLiteral("DECLARE (PL/SQL declarations)"));
        if (first == QLatin1String("MERGE"))
            unsupported(QStringLiteral("MERGE"));
        if (first == QLatin1String("CALL"))
            return callStatement(end);
        if (isSymbol(end - 1, QLatin1String(";")))
            --end;
        rejectSemicolons(0, end);
        if (first == QLatin1String("SET") && key(1) == QLatin1String("ROLE"))
            return setRole(end);
        Translation tr;
        tr.kind = kindOf(first);
        tr.statement = Translator(m_tokens, m_catalog, m_target).statement(0, end);
        return tr;
    }

private:
    QString key(int i) const {
        return i < int(m_tokens.size()) && m_tokens[std::size_t(i)].type == Token::Type::Word
                   ? m_tokens[std::size_t(i)].key
                   : QString();
    }
    bool isSymbol(int i, QLatin1String sym) const {
        return i >= 0 && i < int(m_tokens.size()) && m_tokens[std::size_t(i)].type == Token::Type::Symbol &&
               m_tokens[std::size_t(i)].text == sym;
    }

    // A ';' only ends a statement or a block step: inside one (within parentheses) SQLite would stop at
    // it and drop the rest unseen.
    void rejectSemicolons(int begin, int end) const {
        for (int i = begin; i < end; ++i) {
            if (isSymbol(i, QLatin1String(";")))
                invalid(QStringLiteral("ORA-00911: invalid character ;"));
        }
    }

    Translation::Kind kindOf(const QString& first) const {
        if (first == QLatin1String("SELECT") || first == QLatin1String("WITH"))
            return Translation::Kind::Select;
        if (first.isEmpty() && isSymbol(0, QLatin1String("("))) {
            int i = 0;
            while (isSymbol(i, QLatin1String("(")))
                ++i;
            if (key(i) == QLatin1String("SELECT") || key(i) == QLatin1String("WITH"))
                return Translation::Kind::Select;
        }
        if (first == QLatin1String("INSERT") || first == QLatin1String("UPDATE") ||
            first == QLatin1String("DELETE"))
            return Translation::Kind::Dml;
        return Translation::Kind::Other;
    }

    // SET ROLE name [IDENTIFIED BY password]
    Translation setRole(int end) {
        Translation tr;
        tr.kind = Translation::Kind::SetRole;
        const auto name = [&](int i) -> const Token* {
            if (i >= end)
                return nullptr;
            const Token& t = m_tokens[std::size_t(i)];
            return t.type == Token::Type::Word || t.type == Token::Type::Quoted ? &t : nullptr;
        };
        const Token* role = name(2);
        if (!role || role->key == QLatin1String("ALL") || role->key == QLatin1String("NONE"))
            unsupported(QStringLiteral("SET ROLE other than one role"));
        tr.role = role->type == Token::Type::Quoted ? role->key : role->key.toUpper();
        if (end == 3)
            return tr;
        if (end != 6 || key(3) != QLatin1String("IDENTIFIED") || key(4) != QLatin1String("BY"))
            unsupported(QStringLiteral("SET ROLE other than one role"));
        const Token& pw = m_tokens[5];
        if (pw.type == Token::Type::Word)
            tr.password = pw.text;
        else if (pw.type == Token::Type::Quoted)
            tr.password = pw.key;
        else if (pw.type == Token::Type::Number)
            tr.password = pw.text;
        else
            invalid(QStringLiteral("ORA-00988: missing or invalid password(s)"));
        return tr;
    }

    // CALL name(args) is a block of one call.
    Translation callStatement(int end) {
        if (isSymbol(end - 1, QLatin1String(";")))
            --end;
        rejectSemicolons(1, end);
        Translation tr;
        tr.kind = Translation::Kind::Block;
        tr.steps.push_back(callStep(1, end));
        return tr;
    }

    // BEGIN step; step; ... END [label]; -- each step a routine call, DML, or NULL.
    Translation block(int begin, int end) {
        int caseDepth = 0;
        int close = -1;
        for (int i = begin + 1; i < end; ++i) {
            const QString k = key(i);
            if (k == QLatin1String("CASE")) {
                ++caseDepth;
            } else if (k == QLatin1String("END")) {
                if (caseDepth > 0) {
                    --caseDepth;
                } else {
                    close = i;
                    break;
                }
            } else if (k == QLatin1String("BEGIN")) {
                unsupported(QStringLiteral("nested BEGIN ... END block"));
            } else if (k == QLatin1String("IF") || k == QLatin1String("LOOP") ||
                       k == QLatin1String("WHILE")) {
                unsupported(QStringLiteral("PL/SQL statement ") + k + QStringLiteral(" in a block"));
            } else if (k == QLatin1String("EXCEPTION")) {
                unsupported(QStringLiteral("EXCEPTION handler"));
            } else if (k == QLatin1String("DECLARE")) {
                unsupported(QStringLiteral("DECLARE (PL/SQL declarations)"));
            }
        }
        if (close < 0)
            invalid(QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\" (BEGIN without END)"));
        int tail = close + 1;
        if (tail < end && m_tokens[std::size_t(tail)].type == Token::Type::Word)
            ++tail; // END label
        if (isSymbol(tail, QLatin1String(";")))
            ++tail;
        if (isSymbol(tail, QLatin1String("/")))
            ++tail;
        if (tail != end)
            invalid(QStringLiteral("PLS-00103: Encountered text after the end of the block"));

        Translation tr;
        tr.kind = Translation::Kind::Block;
        int depth = 0;
        int from = begin + 1;
        for (int i = begin + 1; i <= close; ++i) {
            if (isSymbol(i, QLatin1String("(")))
                ++depth;
            else if (isSymbol(i, QLatin1String(")")))
                --depth;
            if (i == close || (depth == 0 && isSymbol(i, QLatin1String(";")))) {
                if (i > from)
                    addStep(tr, from, i);
                from = i + 1;
            }
        }
        return tr;
    }

    void addStep(Translation& tr, int begin, int end) {
        rejectSemicolons(begin, end);
        const QString first = key(begin);
        if (first == QLatin1String("NULL") && end == begin + 1)
            return;
        static const QSet<QString> sql = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                          QStringLiteral("DELETE"), QStringLiteral("COMMIT"),
                                          QStringLiteral("ROLLBACK")};
        static const QSet<QString> plsql = {
            QStringLiteral("IF"),      QStringLiteral("LOOP"),      QStringLiteral("FOR"),
            QStringLiteral("WHILE"),   QStringLiteral("RETURN"),    QStringLiteral("RAISE"),
            QStringLiteral("EXECUTE"), QStringLiteral("GOTO"),      QStringLiteral("EXIT"),
            QStringLiteral("OPEN"),    QStringLiteral("CLOSE"),     QStringLiteral("FETCH"),
            QStringLiteral("CASE"),    QStringLiteral("SELECT"),    QStringLiteral("WITH"),
            QStringLiteral("MERGE"),   QStringLiteral("SAVEPOINT"), QStringLiteral("SET"),
            QStringLiteral("LOCK"),    QStringLiteral("PRAGMA")};
        if (sql.contains(first)) {
            BlockStep step;
            step.kind = BlockStep::Kind::Sql;
            step.statement = Translator(m_tokens, m_catalog, m_target).statement(begin, end);
            tr.steps.push_back(std::move(step));
            return;
        }
        if (plsql.contains(first))
            unsupported(QStringLiteral("PL/SQL statement ") + first + QStringLiteral(" in a block"));
        tr.steps.push_back(callStep(begin, end));
    }

    // name[.name[.name]] [(args)]
    BlockStep callStep(int begin, int end) {
        QStringList parts;
        int i = begin;
        for (;;) {
            if (i >= end)
                invalid(QStringLiteral("PLS-00103: Encountered an unexpected symbol in a block"));
            const Token& t = m_tokens[std::size_t(i)];
            if (t.type != Token::Type::Word && t.type != Token::Type::Quoted)
                unsupported(QStringLiteral("PL/SQL statement in a block"));
            parts << t.key;
            ++i;
            if (!isSymbol(i, QLatin1String(".")))
                break;
            ++i;
        }
        BlockStep step;
        step.kind = BlockStep::Kind::Call;
        step.routine = parts.join(u'.');
        if (i != end && (!isSymbol(i, QLatin1String("(")) || !isSymbol(end - 1, QLatin1String(")"))))
            unsupported(QStringLiteral("PL/SQL statement in a block"));
        const int argsBegin = i == end ? end : i + 1;
        const int argsEnd = i == end ? end : end - 1;
        if (outputFor(m_target.engine).callsAsSelect()) {
            step.kind = BlockStep::Kind::Sql;
            step.statement =
                Translator(m_tokens, m_catalog, m_target).callAsSelect(step.routine, argsBegin, argsEnd);
            return step;
        }
        if (i == end)
            return step;
        step.statement = Translator(m_tokens, m_catalog, m_target).arguments(argsBegin, argsEnd);
        return step;
    }

    std::vector<Token> m_tokens;
    const Catalog& m_catalog;
    const Target& m_target;
};

} // namespace

Translation translate(const QString& oracleText, const Catalog& catalog, const Target& target) {
    return StatementTranslator(oracleText, catalog, target).run();
}

QStringList parameterNames(const QString& oracleText) {
    QStringList names;
    QSet<QString> seen;
    for (const Token& t : Lexer(oracleText, true).run()) {
        if (t.type == Token::Type::Param && !seen.contains(t.key)) {
            seen.insert(t.key);
            names << t.text;
        }
    }
    return names;
}

QString tableName(const QString& schema, const QString& object) {
    return schema.toUpper() + u'.' + object.toUpper();
}

} // namespace db::oracle
