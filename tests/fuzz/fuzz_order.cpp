// The sort by a clicked column title: an arbitrary statement and column name. The clause positions found
// must lie inside the text, and a statement sorted ascending on a column, sorted again on it, must come
// out descending with the same filter.
#include "OrdenacaoSql.h"
#include "PesquisaComum.h"
#include "fuzz_support.h"

namespace {

using lookup::findOuterClauses;
using lookup::OuterClauses;

void checkClauses(const QString& sql, const OuterClauses& at) {
    const int n = int(sql.size());
    if (at.where >= 0)
        FUZZ_CHECK(at.where < at.whereEnd && at.whereEnd <= n);
    else
        FUZZ_CHECK(at.whereEnd < 0);
    if (at.orderBy >= 0)
        FUZZ_CHECK(at.orderBy < at.orderByEnd && at.orderByEnd <= n);
    else
        FUZZ_CHECK(at.orderByEnd < 0);
    if (at.where >= 0 && at.orderBy >= 0)
        FUZZ_CHECK(at.whereEnd <= at.orderBy);
}

QString filterOf(const QString& sql, const OuterClauses& at) {
    if (at.where < 0)
        return {};
    const int end = at.orderBy >= 0 ? at.orderBy : int(sql.size());
    return sql.mid(at.whereEnd, end - at.whereEnd).trimmed();
}

void checkSort(const QString& statement, const QString& field) {
    const QString quoted = lookup::quoteIdentifier(field);
    const QString sorted = lookup::sortedStatement(statement, field);
    const OuterClauses at = findOuterClauses(sorted);
    checkClauses(sorted, at);
    const QString ascending = QStringLiteral("order by ") + quoted + lookup::ascendingMarker();
    // Only when the order clause written is the one found: text left open by the statement (a literal, a
    // block comment) would swallow it, as it swallows anything after it.
    if (!sorted.endsWith(ascending) || at.orderBy != sorted.size() - ascending.size())
        return;
    const QString again = lookup::sortedStatement(sorted + u'\n', field);
    FUZZ_CHECK(again.endsWith(quoted + lookup::descendingMarker()));
    const OuterClauses atAgain = findOuterClauses(again);
    checkClauses(again, atAgain);
    FUZZ_CHECK(filterOf(again, atAgain) == filterOf(sorted, at));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t flags = in.byte();
    QString statement = QString::fromUtf8(in.until('\0'));
    const QString field = QString::fromUtf8(in.rest());
    // A query's text ends with a line break; a caller may have written either kind or none.
    if (flags & 1)
        statement += flags & 2 ? QStringLiteral("\r\n") : QStringLiteral("\n");
    checkClauses(statement, findOuterClauses(statement));
    lookup::endsInLineComment(statement);
    checkSort(statement, field);
    return 0;
}
