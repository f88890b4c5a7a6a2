// Expressions: operator chains with Oracle's precedence, operands, parameters, SYSDATE and date and interval
// literals.
#include "../stored_date.h"
#include "parser.h"

namespace db::oracle::parser {

bool Translator::isSign(const Node& n) const {
    return n.kind == Node::Kind::Token && tok(n).type == Token::Type::Symbol &&
           (tok(n).text == QLatin1String("-") || tok(n).text == QLatin1String("+"));
}

bool Translator::startsOperand(Span s, std::size_t i) const {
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

bool Translator::isBinaryOperator(const Node& n) const {
    if (n.kind != Node::Kind::Token || tok(n).type != Token::Type::Symbol)
        return false;
    const QString& t = tok(n).text;
    return t == QLatin1String("+") || t == QLatin1String("-") || t == QLatin1String("*") ||
           t == QLatin1String("/") || t == QLatin1String("||");
}

// An operand chain joined by + - * / ||. Oracle gives + - || one precedence, left to right, and * /
// a higher one; + - / and || become functions that keep Oracle's meaning on SQLite values.
std::size_t Translator::expression(Span s, std::size_t i, QString& out) {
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

QString Translator::combine(const QStringList& operands, const QStringList& ops) const {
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
std::size_t Translator::operand(Span s, std::size_t i, QString& text) {
    bool negative = false;
    for (; i < s.size() && isSign(s[i]); ++i)
        negative = negative != (tok(s[i]).text == QLatin1String("-"));
    i = primary(s, i, text);
    if (negative)
        text = text.startsWith(u'-') ? QStringLiteral("-(") + text + u')' : u'-' + text;
    return i;
}

std::size_t Translator::primary(Span s, std::size_t i, QString& text) {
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

int Translator::parameter(const QString& name) {
    auto it = m_paramIndex.constFind(name);
    if (it != m_paramIndex.constEnd())
        return *it;
    m_params << name;
    m_paramIndex.insert(name, int(m_params.size()));
    return int(m_params.size());
}

std::size_t Translator::specialWord(Span s, std::size_t i, QString& text) {
    const QString& key = tok(s[i]).key;
    const bool stringNext =
        i + 1 < s.size() && s[i + 1].kind == Node::Kind::Token && tok(s[i + 1]).type == Token::Type::String;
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

QString Translator::dateLiteral(const QString& value, bool timestamp) {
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
            invalid(ora::kLiteralDoesNotMatchFormat, text);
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
    invalid(ora::kLiteralDoesNotMatchFormat);
}

// INTERVAL 'n' DAY|HOUR|MINUTE|SECOND -> the number of days, which date arithmetic adds.
std::size_t Translator::interval(Span s, std::size_t i, QString& text) {
    const QString value = tok(s[i + 1]).key.trimmed();
    if (i + 2 >= s.size() || !isWord(s[i + 2]))
        invalid(ora::kMissingKeyword);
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
        invalid(ora::kInvalidInterval);
    text = QString::number(v / divisor, 'g', 17);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    if (text.startsWith(u'-'))
        text = u'(' + text + u')';
    return next;
}

} // namespace db::oracle::parser
