#include "QueryRowSource.h"

#include "db/query.h"
#include "reporterror.h"

namespace {
constexpr int chunk = 256;
}

bool QueryRowSource::next() {
    if (!m_query.active())
        return false;
    ++m_row;
    while (m_row >= m_query.fetchedCount() && m_query.canFetchMore()) {
        if (m_query.fetchMore(chunk) == 0)
            break;
    }
    return m_row < m_query.fetchedCount();
}

QString QueryRowSource::value(const QString& field) const {
    const int column = m_query.fieldIndex(field);
    if (column < 0)
        throw report::Error(
            QStringLiteral("The report asks for the field %1, which the query does not have").arg(field));
    if (m_row < 0 || m_row >= m_query.fetchedCount())
        throw report::Error(QStringLiteral("The report read the field %1 outside the rows").arg(field));
    return m_query.value(m_row, column).asText();
}
