/*
 * Serves rows from memory through a cursor that counts the rows handed out, so the current row is
 * the one before it and value() needs a successful next() first.
 */
#include "reportrows.h"

#include "reporterror.h"

namespace report {

TableRowSource::TableRowSource(QStringList fields, std::vector<QStringList> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows)) {}

void TableRowSource::addRow(QStringList row) {
    m_rows.push_back(std::move(row));
}

bool TableRowSource::next() {
    // After the end the cursor stays put, and the last row remains readable.
    if (m_next >= m_rows.size())
        return false;
    ++m_next;
    return true;
}

QString TableRowSource::value(const QString& field) const {
    if (m_next == 0)
        throw Error(QStringLiteral("No current row to read the field %1 from").arg(field));
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return m_rows[m_next - 1].value(i); // a short row reads as empty text
    }
    throw Error(QStringLiteral("The report's rows have no field %1").arg(field));
}

} // namespace report
