/*
 * Colours the text of a row by its flag and passes the other roles on to ListRows; both setters
 * repaint the shown cells through refresh, without a model reset.
 */
#include "CoresAtivo.h"

#include <QColor>

namespace lookup {

void ActiveFlagColours::setFlagColumn(int column) {
    m_flagColumn = column;
    refresh();
}

void ActiveFlagColours::setMarkInactive(bool on) {
    m_markInactive = on;
    refresh();
}

void ActiveFlagColours::refresh() {
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {Qt::ForegroundRole});
}

QVariant ActiveFlagColours::data(const QModelIndex& index, int role) const {
    if (role != Qt::ForegroundRole || !index.isValid())
        return ListRows::data(index, role);
    // A flag column out of range leaves this text empty, so the row counts as inactive.
    QString flag;
    if (m_flagColumn >= 0 && m_flagColumn < columnCount())
        flag = ListRows::data(this->index(index.row(), m_flagColumn), Qt::DisplayRole).toString();
    const bool inactive = flag != QLatin1String("1");
    return QColor(inactive && m_markInactive ? Qt::red : Qt::black);
}

} // namespace lookup
