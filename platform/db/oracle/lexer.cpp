// The Oracle lexer: statement text to tokens, with literals and names already in the engines' quoted forms.
#include "parser.h"

namespace db::oracle::parser {

namespace {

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
                    stop(ora::kCommentNotTerminated);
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
    void stop(const ora::Code& code) {
        if (!m_tolerant)
            invalid(code);
        m_i = m_n;
    }

    // One character that means nothing here: skipped when tolerant.
    void skip(const ora::Code& code, const QStringList& args) {
        if (!m_tolerant)
            invalid(code, {}, args);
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
                return stop(ora::kQuotedStringNotTerminated);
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
            return stop(ora::kQuotedStringNotTerminated);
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
            return stop(ora::kQuotedStringNotTerminated);
        const QString content = m_sql.mid(open + 1, k - open - 1);
        m_i = k + 2;
        push(Token::Type::String, quoteLiteral(content), content);
    }

    void quoted() {
        const qsizetype end = m_sql.indexOf(u'"', m_i + 1);
        if (end < 0)
            return stop(ora::kMissingDoubleQuote);
        if (end == m_i + 1)
            return stop(ora::kZeroLengthIdentifier);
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
            return skip(ora::kUnsupportedConstruct, {QStringLiteral("database link @")});
        if (QStringLiteral("(),;.+-*/=<>").contains(c)) {
            ++m_i;
            push(Token::Type::Symbol, QString(c));
            return;
        }
        // '?', '%', '&', '|', '[' and the like mean something else (or nothing) to Oracle.
        skip(ora::kInvalidCharacterOf, {QString(c)});
    }

    const QString& m_sql;
    const qsizetype m_n;
    const bool m_tolerant;
    qsizetype m_i = 0;
    std::vector<Token> m_out;
};

} // namespace

std::vector<Token> tokenize(const QString& sql, bool tolerant) {
    return Lexer(sql, tolerant).run();
}

} // namespace db::oracle::parser
