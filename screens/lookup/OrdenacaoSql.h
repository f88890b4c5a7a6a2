#pragma once

#include <QString>

// The statement rewriting behind a sort by a clicked column title.
namespace lookup {

// Where the outer WHERE and ORDER BY clauses of a statement lie: keywords outside parentheses, literals,
// quoted identifiers and comments. Positions are 0-based; -1 when absent. `*End` is the first character
// after the keyword and one blank that follows it.
struct OuterClauses {
    int where = -1;
    int whereEnd = -1;
    int orderBy = -1;
    int orderByEnd = -1;
};
OuterClauses findOuterClauses(const QString& sql);

// True when text appended to `sql` would fall inside a "--" comment.
bool endsInLineComment(const QString& sql);

// The direction markers that make a title sort toggle.
QString ascendingMarker();  // " ASC /* ORDER ASC */"
QString descendingMarker(); // " DESC /* ORDER DESC */"

// The statement sorted by `field`: the outer filter kept, the outer order replaced; ascending first and
// descending when the statement is already ascending on that field. When the old order is exactly that
// field, the new statement has no order at all. `statement` ends with a line break, as a query's text does.
QString sortedStatement(const QString& statement, const QString& field);

} // namespace lookup
