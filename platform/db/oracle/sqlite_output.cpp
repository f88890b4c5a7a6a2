// SQLite's spelling: dates as BLOBs of their stored form, the driver's SQL functions (ORA_*) where SQLite's
// own meaning differs from Oracle's, and the plant's routines run by the driver (ORA_CALL).
#include "output.h"

namespace db::oracle {

namespace {

// Holds no state and only builds text: arguments arrive as finished SQL and are pasted in as they
// are, while names and literals go through quoteIdentifier and quoteLiteral.
class SqliteOutput final : public Output {
public:
    // SQLite's numbered form: ?2 written twice in a statement is one parameter and takes one
    // value.
    QString parameter(int number) const override { return u'?' + QString::number(number); }
    QString quotedName(const QString& exact) const override { return quoteIdentifier(exact); }
    QString foreignWord(const QString& upper) const override { return quoteIdentifier(upper); }
    QString plainWord(const QString& written) const override { return written; }
    QString columnAlias(const QString& oracleName) const override { return quoteIdentifier(oracleName); }
    QString reportedName(const QString& spelled) const override { return unquoteIdentifier(spelled); }
    QString table(const QString& schema, const QString& object) const override {
        // Schema and object make one identifier with the dot inside it, so plant and orders name
        // the single table PLANT.ORDERS; SQLite would read an unquoted dot as database.table.
        return quoteIdentifier(tableName(schema, object));
    }
    // A TEMP table of the same name hides the main database's.
    QString temporaryTable(const QString& schema, const QString& object) const override {
        return table(schema, object);
    }
    // The fixed date is ignored here and never reaches the SQL text.
    QString sysdate(const QString&) const override { return QStringLiteral("ORA_SYSDATE()"); }
    QString sessionUser() const override { return QStringLiteral("ORA_SESSION_USER()"); }
    QString date(const QString& stored) const override {
        // SQLite never finds a TEXT equal to a BLOB, so without the cast a date literal would
        // match no stored date.
        return QStringLiteral("CAST(") + quoteLiteral(stored) + QStringLiteral(" AS BLOB)");
    }
    QString concat(const QStringList& parts) const override {
        return QStringLiteral("ORA_CONCAT(") + parts.join(QStringLiteral(", ")) + u')';
    }
    QString arithmetic(QChar op, const QString& a, const QString& b) const override {
        // Whatever is not + or - becomes a division, so a caller must send no other operator here.
        const QString fn = op == u'+'   ? QStringLiteral("ORA_ADD(")
                           : op == u'-' ? QStringLiteral("ORA_SUB(")
                                        : QStringLiteral("ORA_DIV(");
        return fn + a + QStringLiteral(", ") + b + u')';
    }
    QString routineCall(const QString& dotted, const QStringList& args) const override {
        QString text = QStringLiteral("ORA_CALL(") + quoteLiteral(dotted);
        for (const QString& a : args)
            text += QStringLiteral(", ") + a;
        return text + u')';
    }
    QString function(const QString& upper, const QString& written, const QStringList& a) const override {
        if (upper == QLatin1String("NVL")) {
            // The reads of a[0] and a[1] below rely on requireArguments not returning when the
            // count is wrong.
            if (a.size() != 2)
                requireArguments(upper, a.size());
            return QStringLiteral("IFNULL(") + a[0] + QStringLiteral(", ") + a[1] + u')';
        }
        if (upper == QLatin1String("NVL2")) {
            if (a.size() != 3)
                requireArguments(upper, a.size());
            // One arg() call with three texts fills the places in a single pass; chained calls
            // would also replace a %1 inside an argument, as in LIKE '%1'.
            return QStringLiteral("CASE WHEN (%1) IS NOT NULL THEN %2 ELSE %3 END").arg(a[0], a[1], a[2]);
        }
        if (upper == QLatin1String("DECODE"))
            return decode(a, QStringLiteral("IS")); // IS, not =: DECODE matches NULL with NULL
        // Any other function keeps its written name and gets no check of its argument count.
        return written + u'(' + a.join(QStringLiteral(", ")) + u')';
    }
    QString trim(const QString& function, const QString& source, const QString& set) const override {
        return function + u'(' + source + QStringLiteral(", ") + set + u')';
    }
    QString extract(const QString& field, const QString& source) const override {
        return QStringLiteral("ORA_EXTRACT(%1, %2)").arg(quoteLiteral(field), source);
    }
    QString dual(const QString& alias) const override {
        return QStringLiteral("FROM (SELECT 'X' AS DUMMY) AS ") + alias;
    }
    QString rowLimit(const QString& limit, const QString& offset) const override {
        // SQLite has no OFFSET without LIMIT, and a negative limit means no bound: an offset of 10
        // alone gives LIMIT -1 OFFSET 10.
        QString out = QStringLiteral("LIMIT ") + (limit.isEmpty() ? QStringLiteral("-1") : limit);
        if (!offset.isEmpty())
            out += QStringLiteral(" OFFSET ") + offset;
        return out;
    }
    // SQLite takes no parenthesised members in a compound select.
    QString setOperand(const QString& select) const override {
        return QStringLiteral("SELECT * FROM (") + select + u')';
    }
    bool needsSubqueryAlias() const override { return false; }
    // The qualifier must be empty or bring its own dot, since nothing is put between the two.
    QString rowid(const QString& qualifier) const override { return qualifier + QStringLiteral("ROWID"); }
    bool callsAsSelect() const override { return false; }
};

} // namespace

const Output& sqliteOutput() {
    static const SqliteOutput output;
    return output;
}

} // namespace db::oracle
