#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Query;
}

// How a lookup dialog is shown: the list alone, or the list with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

// The style a caller names by its number; anything else is refused with std::invalid_argument.
pgStyle styleFromNumber(int style);

// The statement frame and the search steps that the word-search and report lookups share. The caller's
// statement is never edited: it sits inside an outer select, and a search or a sort rewrites only the
// lines after the two marker comments.
namespace lookup {

QString whereMarker();   // "/* Clausula WHERE */"
QString orderByMarker(); // "/* Clausula ORDER BY */"

// The parameter that carries the typed value; typed text never becomes statement text.
QString valueParameter();

// A double-quoted identifier, inner double quotes doubled.
QString quoteIdentifier(const QString& name);

// The lines of a framed statement: the opening, the caller's statement as one item, the closing and the
// two markers.
QStringList framedStatement(const QString& opening, const QString& sql, const QString& closing);

// The case option of a search, from its radio buttons ("Maiúsculas", "Minúsculas", else "Idêntico").
enum class CaseOption { Upper, Lower, Exact };
CaseOption caseOptionOf(bool upperChecked, bool lowerChecked);

// One condition's predicate: its text names the value parameter, `value` is what is bound to it.
struct Predicate {
    QString text;
    QString value;
};

// "Contendo", "Iniciado" and "Finalizado" match with LIKE; any other operator compares with the value.
// The value is trimmed and is one value: no words, no AND or OR. Operators are compared exactly.
Predicate predicate(const QString& op, const QString& value);

// A statement with the condition of one search after the WHERE marker, in place of any earlier one.
struct Condition {
    QStringList lines;
    QString value; // bound to valueParameter()
};
Condition withCondition(const QStringList& lines, const QString& column, CaseOption caseOption,
                        const QString& op, const QString& typed);

// A statement ordered by one column: everything after the ORDER BY marker is replaced.
QStringList withTitleOrder(const QStringList& lines, const QString& field);

// Writes the statement into the query, binds the value when the statement asks for it, and opens it.
void openWith(db::Query& query, const QStringList& lines, const QString& value);

// How many rows an open query holds, counting no further than two; the first row is current after.
enum class RowCount { None, One, Many };
RowCount countUpToTwo(db::Query& query);

// After a search: a single row answers at once through `accept`; with several, the first is current and
// the action that searched ends here (silent abort); none leaves the dialog as it is.
void answerSingleRow(db::Query& query, const std::function<void()>& accept);

// The database-wait cursor for the life of the object.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace lookup
