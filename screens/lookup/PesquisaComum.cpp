/*
 * Builds and runs the statements of a search. A statement travels as a list of lines in which each
 * marker is an item of its own: withCondition rewrites the part between the markers and
 * withTitleOrder the part from the second one on, so a filter and an order survive each other's
 * changes. The resulting lines and value then go to openWith, and answerSingleRow decides from the
 * row count how the search ends.
 */
#include "PesquisaComum.h"

#include "db/query.h"
#include "ui/guard.h"

#include <QApplication>
#include <QCursor>
#include <stdexcept>
#include <string>

pgStyle styleFromNumber(int style) {
    if (style != pgSingle && style != pgWordSearch)
        throw std::invalid_argument("no lookup style " + std::to_string(style));
    return static_cast<pgStyle>(style);
}

namespace lookup {

namespace {

int lastLineWith(const QStringList& lines, const QString& marker) {
    // The search runs from the end so that the frame's own marker is found even when the caller's
    // statement, an earlier item, contains the same text.
    for (int i = int(lines.size()) - 1; i >= 0; --i)
        if (lines.at(i).contains(marker))
            return i;
    return -1;
}

int requireMarker(const QStringList& lines, const QString& marker) {
    const int at = lastLineWith(lines, marker);
    if (at < 0)
        throw std::logic_error(
            QStringLiteral("The lookup statement has lost its marker line %1").arg(marker).toStdString());
    return at;
}

QString columnExpression(const QString& column, CaseOption caseOption) {
    const QString quoted = quoteIdentifier(column);
    switch (caseOption) {
    case CaseOption::Upper:
        return QStringLiteral("Upper(%1)").arg(quoted);
    case CaseOption::Lower:
        return QStringLiteral("Lower(%1)").arg(quoted);
    case CaseOption::Exact:
        break;
    }
    return quoted;
}

// Must stay in step with columnExpression: with Upper, a typed "abc" is bound as "ABC" and
// compared with Upper("NOME").
QString valueFor(const QString& typed, CaseOption caseOption) {
    switch (caseOption) {
    case CaseOption::Upper:
        return typed.toUpper();
    case CaseOption::Lower:
        return typed.toLower();
    case CaseOption::Exact:
        break;
    }
    return typed;
}

} // namespace

QString whereMarker() {
    return QStringLiteral("/* Clausula WHERE */");
}

QString orderByMarker() {
    return QStringLiteral("/* Clausula ORDER BY */");
}

QString valueParameter() {
    return QStringLiteral("VALOR_PESQUISA");
}

QString quoteIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QStringList framedStatement(const QString& opening, const QString& sql, const QString& closing) {
    // The caller's statement stays one item even with line breaks inside, so the markers start at
    // indexes 3 and 4.
    return {opening, sql, closing, whereMarker(), orderByMarker()};
}

CaseOption caseOptionOf(bool upperChecked, bool lowerChecked) {
    // Upper wins if both are checked.
    if (upperChecked)
        return CaseOption::Upper;
    return lowerChecked ? CaseOption::Lower : CaseOption::Exact;
}

Predicate predicate(const QString& op, const QString& value) {
    const QString v = value.trimmed();
    const QString bound = u':' + valueParameter() + u' ';
    // A typed " abc " is bound as "%abc%"; an empty value gives "%%", which matches any text that
    // is not null.
    if (op == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + bound, u'%' + v + u'%'};
    if (op == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE ") + bound, v + u'%'};
    if (op == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE ") + bound, u'%' + v};
    // Unlike the value, the operator becomes statement text as it stands, so it must be one the
    // database knows.
    return {op + u' ' + bound, v};
}

Condition withCondition(const QStringList& lines, const QString& column, CaseOption caseOption,
                        const QString& op, const QString& typed) {
    QStringList out = lines;
    const int w = requireMarker(out, whereMarker());
    const int o = requireMarker(out, orderByMarker());
    // The WHERE marker and the previous condition go, so conditions never pile up.
    if (o > w)
        out.remove(w, o - w);
    // With markers at 3 and 4, the first search removes item 3 and inserts two lines there, which
    // moves the ORDER BY marker to 5. The next search then removes two items, the marker and the
    // old condition.
    const Predicate p = predicate(op, valueFor(typed, caseOption));
    out.insert(w, whereMarker());
    out.insert(w + 1, QStringLiteral("WHERE ") + columnExpression(column, caseOption) + u' ' + p.text);
    return {out, p.value};
}

QStringList withTitleOrder(const QStringList& lines, const QString& field) {
    QStringList out = lines;
    const int o = requireMarker(out, orderByMarker());
    // The marker is removed with the old order and written back, so that the next search or sort
    // still finds it.
    out.remove(o, out.size() - o);
    out << orderByMarker() << QStringLiteral("ORDER BY ") + quoteIdentifier(field);
    return out;
}

void openWith(db::Query& query, const QStringList& lines, const QString& value) {
    query.close();
    query.setSql(lines);
    // A statement without a condition need not name the parameter, so it is looked up before the
    // value is bound.
    if (query.params().find(valueParameter()))
        query.setText(valueParameter(), value);
    query.open();
}

RowCount countUpToTwo(db::Query& query) {
    if (query.isEmpty())
        return RowCount::None;
    query.first();
    // With a single row this step runs past the end and eof turns true; with more it stops on the
    // second row.
    query.next();
    const bool second = !query.eof();
    query.first();
    return second ? RowCount::Many : RowCount::One;
}

void answerSingleRow(db::Query& query, const std::function<void()>& accept) {
    switch (countUpToTwo(query)) {
    case RowCount::One:
        accept();
        break;
    case RowCount::Many:
        // The exception leaves the caller too, so code after this call runs only for one row or
        // none.
        throw ui::Abort();
    case RowCount::None:
        break;
    }
}

WaitCursor::WaitCursor() {
    // Qt stacks override cursors, so these objects may be nested; the destructor takes one off,
    // also when an exception ends the scope.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace lookup
