// PostgreSQL's spelling: names lower-case and unquoted as the plant's schema has them, dates as timestamps,
// the driver's functions of schema oracle_compat where the server's own meaning differs from Oracle's,
// and the plant's routines as the server's functions (a package is a schema).
#include "output.h"

#include <QHash>

namespace db::oracle {

namespace {

bool isPlainLowerIdentifier(const QString& s) {
    if (s.isEmpty() || s.front().isDigit() || s.front() == u'$')
        return false;
    for (QChar c : s) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$';
        if (!ok)
            return false;
    }
    return true;
}

// The server keeps the first 63 bytes of a name (NAMEDATALEN - 1), cut between characters, and says so
// in a notice each time. Cut here, the name means what the server would make of it, without the notice.
QString clipped(const QString& identifier) {
    constexpr qsizetype kMaxBytes = 63;
    if (identifier.size() * 3 <= kMaxBytes || identifier.toUtf8().size() <= kMaxBytes)
        return identifier;
    QString out;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < identifier.size();) {
        const qsizetype width = identifier.at(i).isHighSurrogate() && i + 1 < identifier.size() ? 2 : 1;
        const QString c = identifier.mid(i, width);
        bytes += c.toUtf8().size();
        if (bytes > kMaxBytes)
            break;
        out += c;
        i += width;
    }
    return out;
}

QString quotedClipped(const QString& exact) {
    return quoteIdentifier(clipped(exact));
}

QString name(const QString& upper) {
    const QString lower = clipped(upper.toLower());
    return isPlainLowerIdentifier(lower) ? lower : quoteIdentifier(lower);
}

QString call(const QString& function, const QStringList& args) {
    return function + u'(' + args.join(QStringLiteral(", ")) + u')';
}

QString compat(const char* function, const QStringList& args) {
    return call(QStringLiteral("oracle_compat.") + QLatin1String(function), args);
}

// Oracle keeps no empty text: a function that would give '' gives NULL.
QString noEmpty(const QString& text) {
    return QStringLiteral("NULLIF(") + text + QStringLiteral(", '')");
}

class PostgresOutput final : public Output {
public:
    QString parameter(int number) const override { return u'$' + QString::number(number); }
    // An upper-case name is the plant's lower-case one; any other keeps its quotes and case.
    QString quotedName(const QString& exact) const override {
        return exact == exact.toUpper() ? name(exact) : quotedClipped(exact);
    }
    QString foreignWord(const QString& upper) const override { return name(upper); }
    QString plainWord(const QString& written) const override { return clipped(written); }
    QString columnAlias(const QString& oracleName) const override { return name(oracleName); }
    // Unquoted names are folded to lower case.
    QString reportedName(const QString& spelled) const override {
        return spelled.startsWith(u'"') ? unquoteIdentifier(spelled) : spelled.toLower();
    }
    QString table(const QString& schema, const QString& object) const override {
        return name(schema) + u'.' + name(object);
    }
    // The session's own table in pg_temp, named by the whole dotted name, as the driver creates it.
    QString temporaryTable(const QString& schema, const QString& object) const override {
        return QStringLiteral("pg_temp.") + quoteIdentifier((schema + u'.' + object).toLower());
    }
    QString sysdate(const QString& fixedStored) const override {
        return fixedStored.isEmpty() ? QStringLiteral("LOCALTIMESTAMP(0)") : date(fixedStored);
    }
    // The login, upper-cased as Oracle keeps an unquoted user name.
    QString sessionUser() const override { return QStringLiteral("upper(SESSION_USER::text)"); }
    QString date(const QString& stored) const override {
        return QStringLiteral("TIMESTAMP ") + quoteLiteral(stored);
    }
    QString concat(const QStringList& parts) const override {
        QStringList texts;
        for (const QString& p : parts)
            texts << compat("txt", {p});
        return compat("concat", texts);
    }
    QString arithmetic(QChar op, const QString& a, const QString& b) const override {
        return compat(op == u'+' ? "add" : op == u'-' ? "sub" : "div", {a, b});
    }
    // OWNER.PACKAGE.ROUTINE -> package.routine; OWNER.ROUTINE and PACKAGE.ROUTINE -> owner.routine.
    QString routineCall(const QString& dotted, const QStringList& args) const override {
        const QStringList parts = dotted.split(u'.');
        QString fn = name(parts.back());
        if (parts.size() >= 2)
            fn = name(parts[parts.size() - 2]) + u'.' + fn;
        return call(fn, args);
    }
    QString function(const QString& upper, const QString& written, const QStringList& a) const override {
        const auto count = [&](qsizetype min, qsizetype max) {
            if (a.size() < min || a.size() > max)
                requireArguments(upper, a.size());
        };
        if (upper == QLatin1String("NVL")) {
            count(2, 2);
            return call(QStringLiteral("COALESCE"), a);
        }
        if (upper == QLatin1String("NVL2")) {
            count(3, 3);
            return QStringLiteral("CASE WHEN (%1) IS NOT NULL THEN %2 ELSE %3 END").arg(a[0], a[1], a[2]);
        }
        if (upper == QLatin1String("DECODE"))
            return decode(a, QStringLiteral("IS NOT DISTINCT FROM"));
        if (upper == QLatin1String("CONCAT")) {
            count(2, 2);
            return concat(a);
        }
        if (upper == QLatin1String("GREATEST") || upper == QLatin1String("LEAST")) {
            // Oracle's answer is NULL when any argument is; the server's skips them.
            QStringList nulls;
            for (const QString& x : a)
                nulls << u'(' + x + QStringLiteral(") IS NULL");
            return QStringLiteral("CASE WHEN ") + nulls.join(QStringLiteral(" OR ")) +
                   QStringLiteral(" THEN NULL ELSE ") + call(upper, a) + QStringLiteral(" END");
        }
        if (upper == QLatin1String("REPLACE")) {
            count(2, 3);
            QStringList args = a;
            if (args.size() == 2)
                args << QStringLiteral("''");
            return noEmpty(call(QStringLiteral("REPLACE"), args));
        }
        if (upper == QLatin1String("TRIM"))
            return noEmpty(call(QStringLiteral("BTRIM"), a));
        if (upper == QLatin1String("LPAD") || upper == QLatin1String("RPAD") ||
            upper == QLatin1String("LTRIM") || upper == QLatin1String("RTRIM"))
            return noEmpty(call(upper, a));
        static const QHash<QString, std::pair<int, int>> compatible = {
            {QStringLiteral("TO_CHAR"), {1, 2}},   {QStringLiteral("TO_DATE"), {1, 2}},
            {QStringLiteral("TO_NUMBER"), {1, 2}}, {QStringLiteral("TRUNC"), {1, 2}},
            {QStringLiteral("ROUND"), {1, 2}},     {QStringLiteral("SUBSTR"), {2, 3}},
            {QStringLiteral("INSTR"), {2, 4}},     {QStringLiteral("ADD_MONTHS"), {2, 2}},
            {QStringLiteral("LAST_DAY"), {1, 1}},  {QStringLiteral("MOD"), {2, 2}}};
        if (auto it = compatible.constFind(upper); it != compatible.cend()) {
            count(it->first, it->second);
            return call(QStringLiteral("oracle_compat.") + upper.toLower(), a);
        }
        return call(written, a);
    }
    QString trim(const QString& function, const QString& source, const QString& set) const override {
        const QString fn = function == QLatin1String("TRIM") ? QStringLiteral("BTRIM") : function;
        return noEmpty(fn + u'(' + source + QStringLiteral(", ") + set + u')');
    }
    QString extract(const QString& field, const QString& source) const override {
        return QStringLiteral("EXTRACT(%1 FROM %2)").arg(field, source);
    }
    QString dual(const QString& alias) const override {
        return QStringLiteral("FROM (SELECT 'X'::varchar AS dummy) AS ") + alias;
    }
    QString rowLimit(const QString& limit, const QString& offset) const override {
        QString out = QStringLiteral("LIMIT ") + (limit.isEmpty() ? QStringLiteral("ALL") : limit);
        if (!offset.isEmpty())
            out += QStringLiteral(" OFFSET ") + offset;
        return out;
    }
    QString setOperand(const QString& select) const override { return u'(' + select + u')'; }
    bool needsSubqueryAlias() const override { return true; }
    // The row's physical place, as text: what Oracle's ROWID is for a statement that reads and compares it.
    // Unlike Oracle's, it changes when the row is updated.
    QString rowid(const QString& qualifier) const override {
        return qualifier + QStringLiteral("ctid::text");
    }
    bool callsAsSelect() const override { return true; }
};

} // namespace

const Output& postgresOutput() {
    static const PostgresOutput output;
    return output;
}

} // namespace db::oracle
