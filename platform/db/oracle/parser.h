// The pieces of the Oracle parser that its files share: the tokens, their nesting, and the rewriting of one
// statement, whose clauses, expressions and names each have a file of their own.
#pragma once

#include "../oracle_errors.h"
#include "output.h"
#include "translator.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <limits>
#include <span>
#include <vector>

namespace db::oracle::parser {

[[noreturn]] void unsupported(const QString& what);
[[noreturn]] void invalid(const ora::Code& code, const QString& detail = {}, const QStringList& args = {});

// Tokens. Whitespace and comments are dropped: the SQLite text is rebuilt from the tokens.

struct Token {
    enum class Type { Word, Quoted, String, Number, Param, Symbol };
    Type type = Type::Symbol;
    QString text; // what goes to SQLite: literals in '...' form, symbols as written
    QString key;  // Word: upper-cased; Quoted: the name inside the quotes; Param: upper-cased name
};

// A tolerant lexer never fails: text it cannot read ends the tokens.
std::vector<Token> tokenize(const QString& sql, bool tolerant = false);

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

// Keywords that end an operand or stand between operands.
const QSet<QString>& boundaryWords();

// Appends one piece of SQLite text, with a blank where two pieces would otherwise run together.
void append(QString& out, const QString& piece);

// One statement (or one step of a block) being rewritten. Parameters are numbered per statement.
class Translator {
public:
    Translator(std::vector<Token>& tokens, const Catalog& catalog, const Target& target)
        : m_tokens(tokens), m_catalog(catalog), m_target(target), m_out(outputFor(target.engine)) {}

    Statement callAsSelect(const QString& routine, int begin, int end);
    Statement statement(int begin, int end);
    Statement arguments(int begin, int end);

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

    Nodes tree(int begin, int end);
    std::vector<Span> split(Span s, const QString& comma) const;
    QString columnHeading(Span s) const;

    // --- DELETE and UPDATE in SQLite's form ----------------------------------------------------------

    std::size_t nameEnd(Span s, std::size_t i) const;
    void rewriteDml(Nodes& nodes);

    // --- clauses --------------------------------------------------------------------------------------

    QString sequence(Span s);
    bool isSubquery(const Node& paren) const;
    bool isSetOperand(Span s, std::size_t i) const;
    std::size_t keyword(Span s, std::size_t i, QString& out);
    std::size_t selectList(Span s, std::size_t i, QString& out);
    bool endsSelectList(Span s, std::size_t i) const;
    struct ColumnName {
        QString oracle;       // Oracle's name of the column; empty for a '*'
        QString spelled;      // its name as the engine's text spells it
        bool aliased = false; // the item needs the alias "AS spelled" to get that name
    };
    ColumnName columnName(Span item) const;
    std::size_t orderList(Span s, std::size_t i, QString& out);
    std::size_t fromDual(Span s, std::size_t i, QString& out);
    std::size_t rowLimit(Span s, std::size_t i, QString& out);

    // --- expressions ----------------------------------------------------------------------------------

    bool isSign(const Node& n) const;
    bool startsOperand(Span s, std::size_t i) const;
    bool isBinaryOperator(const Node& n) const;
    std::size_t expression(Span s, std::size_t i, QString& out);
    QString combine(const QStringList& operands, const QStringList& ops) const;
    std::size_t operand(Span s, std::size_t i, QString& text);
    std::size_t primary(Span s, std::size_t i, QString& text);
    int parameter(const QString& name);
    std::size_t specialWord(Span s, std::size_t i, QString& text);
    static QString dateLiteral(const QString& value, bool timestamp);
    std::size_t interval(Span s, std::size_t i, QString& text);

    // --- names and calls ------------------------------------------------------------------------------

    struct DottedName {
        QStringList parts;   // upper-cased, quoted parts exact
        QStringList written; // as SQLite should see each part
        bool star = false;   // ends in .*
    };
    std::size_t dottedName(Span s, std::size_t i, DottedName& name) const;
    bool isRoutineName(Span item) const;
    bool isSchema(const QString& upper) const { return m_catalog.isSchema && m_catalog.isSchema(upper); }
    bool isRoutine(const QString& upper) const { return m_catalog.isRoutine && m_catalog.isRoutine(upper); }
    bool isTemporaryTable(const QString& upper) const {
        return m_catalog.isTemporaryTable && m_catalog.isTemporaryTable(upper);
    }

    bool followsTableKeyword(Span s, std::size_t i) const;
    std::size_t nameOrCall(Span s, std::size_t i, QString& text);
    std::size_t analytic(Span s, std::size_t i, QString& text);
    QStringList argumentList(Span args);
    QString routineCall(const QString& name, Span args);
    QString function(const QString& upper, const QString& written, Span args);
    QString trim(Span args);
    QString extract(Span args);

    std::vector<Token>& m_tokens;
    const Catalog& m_catalog;
    const Target& m_target;
    const Output& m_out;
    // Depth of sequence() calls, so that the outermost select list names the statement's columns.
    class Nesting {
    public:
        explicit Nesting(int& depth) : m_depth(depth) { ++m_depth; }
        ~Nesting() { --m_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& m_depth;
    };

    QStringList m_params;
    QHash<QString, int> m_paramIndex;
    int m_subselects = 0;
    int m_depth = 0;
    int m_columnsDepth = std::numeric_limits<int>::max();
    QStringList m_columns;
    QHash<QString, QString> m_columnNames;
};

} // namespace db::oracle::parser
