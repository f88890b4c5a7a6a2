#include "pg_temporary.h"

#include "../error.h"
#include "../oracle/output.h"

#include <QHash>
#include <QRegularExpression>

namespace db::postgres {

namespace {

[[noreturn]] void refuse(const QString& table, const QString& what) {
    throw Error(ora::kInvalidDatatype, QStringLiteral("temporary table %1: %2").arg(table, what));
}

// The definition's types, as the plant's file and Oracle write them, in the server's terms: numbers stay
// exact (numeric, never real) and dates keep whole seconds.
QString serverType(const QString& table, const QString& type) {
    static const QHash<QString, QString> types = {
        {QStringLiteral("TEXT"), QStringLiteral("varchar")},
        {QStringLiteral("VARCHAR"), QStringLiteral("varchar")},
        {QStringLiteral("VARCHAR2"), QStringLiteral("varchar")},
        {QStringLiteral("CHAR"), QStringLiteral("varchar")},
        {QStringLiteral("INTEGER"), QStringLiteral("numeric")},
        {QStringLiteral("REAL"), QStringLiteral("numeric")},
        {QStringLiteral("NUMBER"), QStringLiteral("numeric")},
        {QStringLiteral("NUMERIC"), QStringLiteral("numeric")},
        {QStringLiteral("DATE"), QStringLiteral("timestamp(0) without time zone")}};
    const auto it = types.constFind(type.toUpper());
    if (it == types.cend())
        refuse(table, QStringLiteral("type %1").arg(type));
    return *it;
}

// The column definitions, split at the commas outside parentheses.
QStringList definitions(const QString& columns) {
    QStringList out(QString{});
    int depth = 0;
    for (QChar c : columns) {
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        if (c == u',' && depth == 0)
            out << QString();
        else
            out.back() += c;
    }
    return out;
}

} // namespace

QString createTemporaryTable(const QString& dottedName, const QString& columns) {
    // NAME TYPE[(size)] [NOT NULL]
    static const QRegularExpression column(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s+([A-Za-z0-9]+)\s*(\(\s*\d+\s*(,\s*\d+\s*)?\))?\s*)"
                       R"((NOT\s+NULL)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList defs;
    for (const QString& part : definitions(columns)) {
        const QRegularExpressionMatch m = column.match(part);
        if (!m.hasMatch())
            refuse(dottedName, QStringLiteral("column \"%1\"").arg(part.trimmed()));
        QString def = m.captured(1).toLower() + u' ' + serverType(dottedName, m.captured(2));
        if (!m.captured(5).isEmpty())
            def += QStringLiteral(" NOT NULL");
        defs << def;
    }
    return QStringLiteral("CREATE TEMPORARY TABLE %1 (%2)")
        .arg(oracle::quoteIdentifier(dottedName.toLower()), defs.join(QStringLiteral(", ")));
}

} // namespace db::postgres
