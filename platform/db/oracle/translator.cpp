// Oracle statements in the engines' dialects: what kind a statement is, BEGIN ... END blocks, CALL and SET
// ROLE; each statement itself is rewritten by the parser's Translator.
#include "translator.h"

#include "../error.h"
#include "parser.h"

#include <QSet>

namespace db::oracle {

namespace parser {

[[noreturn]] void unsupported(const QString& what) {
    throw Error(ora::kUnsupportedConstruct, {}, {what});
}

[[noreturn]] void invalid(const ora::Code& code, const QString& detail, const QStringList& args) {
    throw Error(code, detail, args);
}

} // namespace parser

namespace {

using namespace parser;

// ---------------------------------------------------------------------------------------------------
// Statements.

class StatementTranslator {
public:
    StatementTranslator(const QString& text, const Catalog& catalog, const Target& target)
        : m_tokens(tokenize(text)), m_catalog(catalog), m_target(target) {
        const Output& out = outputFor(target.engine);
        for (Token& t : m_tokens) {
            if (t.type == Token::Type::Quoted)
                t.text = out.quotedName(t.key);
            else if (t.type == Token::Type::Word && t.text.startsWith(u'"'))
                t.text = out.foreignWord(t.key);
            else if (t.type == Token::Type::Word)
                t.text = out.plainWord(t.text);
        }
    }

    Translation run() {
        int end = int(m_tokens.size());
        if (end == 0)
            invalid(ora::kInvalidStatement);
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
                invalid(ora::kInvalidCharacterOf, {}, {QStringLiteral(";")});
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
            invalid(ora::kInvalidPassword);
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
            invalid(ora::kEncounteredSymbol, QStringLiteral("BEGIN without END"),
                    {QStringLiteral("end-of-file")});
        int tail = close + 1;
        if (tail < end && m_tokens[std::size_t(tail)].type == Token::Type::Word)
            ++tail; // END label
        if (isSymbol(tail, QLatin1String(";")))
            ++tail;
        if (isSymbol(tail, QLatin1String("/")))
            ++tail;
        if (tail != end)
            invalid(ora::kTextAfterBlock);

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
                invalid(ora::kUnexpectedSymbolInBlock);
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

QString columnName(const Statement& select, int index, int count, const QString& reported) {
    if (select.columns.size() == count && index >= 0 && index < count)
        return select.columns.at(index);
    const auto it = select.columnNames.constFind(reported);
    return it != select.columnNames.cend() ? *it : reported.toUpper();
}

QStringList parameterNames(const QString& oracleText) {
    QStringList names;
    QSet<QString> seen;
    for (const Token& t : tokenize(oracleText, true)) {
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
