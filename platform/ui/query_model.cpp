#include "query_model.h"

#include "ui/guard.h"

#include <QScopedValueRollback>
#include <exception>

namespace ui {

QueryModel::QueryModel(db::Query* query, QObject* parent) : QAbstractTableModel(parent), m_query(query) {
    connect(query, &db::Query::afterOpen, this, &QueryModel::reset);
    connect(query, &db::Query::afterClose, this, &QueryModel::reset);
    connect(query, &db::Query::rowEdited, this, &QueryModel::rowEdited);
    reset();
}

void QueryModel::reset() {
    const QScopedValueRollback changing(m_changing, true);
    beginResetModel();
    m_rows = m_query && m_query->active() ? m_query->fetchedCount() : 0;
    endResetModel();
}

void QueryModel::rowEdited(int row) {
    if (row >= 0 && row < m_rows)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void QueryModel::setCaption(const QString& field, const QString& caption) {
    m_captions.insert(field.toUpper(), caption);
    const int c = fieldColumn(field);
    if (c >= 0)
        emit headerDataChanged(Qt::Horizontal, c, c);
}

void QueryModel::setFormatter(const QString& field, Formatter formatter) {
    m_formatters.insert(field.toUpper(), std::move(formatter));
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

int QueryModel::fieldColumn(const QString& field) const {
    return m_query ? m_query->fieldIndex(field) : -1;
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_query || !m_query->active())
        return 0;
    return m_query->fieldCount();
}

QString QueryModel::displayText(int row, int column) const {
    if (!m_query || row < 0 || row >= m_rows || column < 0 || column >= m_query->fieldCount())
        return {};
    const db::Value& v = m_query->value(row, column);
    if (m_formatters.isEmpty() || v.isNull())
        return v.asText();
    const auto f = m_formatters.constFind(m_query->fieldNames().at(column).toUpper());
    return f != m_formatters.constEnd() ? (*f)(v) : v.asText();
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_query || index.row() >= m_rows || index.column() >= m_query->fieldCount())
        return {};
    const bool check =
        !m_checkField.isEmpty() && m_query->fieldNames().at(index.column()).toUpper() == m_checkField;
    if (check && role == Qt::CheckStateRole)
        return m_query->value(index.row(), index.column()).asInteger() == 1 ? Qt::Checked : Qt::Unchecked;
    switch (role) {
    case Qt::DisplayRole:
        return check ? QVariant() : QVariant(displayText(index.row(), index.column()));
    case Qt::EditRole:
        return m_query->value(index.row(), index.column()).toVariant();
    default:
        return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_query || section < 0 ||
        section >= m_query->fieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString& name = m_query->fieldNames().at(section);
    return m_captions.isEmpty() ? name : m_captions.value(name.toUpper(), name);
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !m_checkField.isEmpty() && m_query &&
        m_query->fieldNames().value(index.column()).toUpper() == m_checkField)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || !m_query || m_checkField.isEmpty() ||
        m_query->fieldNames().value(index.column()).toUpper() != m_checkField || !m_query->cachedUpdates())
        return false;
    m_query->moveTo(index.row());
    m_query->edit();
    const bool checked = value.toInt() == Qt::Checked;
    m_query->setField(m_checkField, db::Value::integer(checked ? 1 : 0));
    m_query->post();
    return true;
}

bool QueryModel::canFetchMore(const QModelIndex& parent) const {
    if (parent.isValid() || !m_query || m_changing)
        return false;
    return m_query->fetchedCount() > m_rows || m_query->canFetchMore();
}

void QueryModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !m_query || m_changing)
        return;
    std::exception_ptr failure;
    {
        const QScopedValueRollback changing(m_changing, true);
        const int target = m_rows + m_chunk;
        if (m_query->fetchedCount() < target) {
            try {
                m_query->fetchMore(target - m_query->fetchedCount());
            } catch (...) {
                failure = std::current_exception(); // the query ends at the failed row
            }
        }
        const int now = m_query->fetchedCount();
        if (now > m_rows) {
            beginInsertRows({}, m_rows, now - 1);
            m_rows = now;
            endInsertRows();
        }
    }
    // Views fetch from their own code: the failure goes to the exception handler, once the rows that came
    // before it are in.
    if (failure)
        guarded([&] { std::rethrow_exception(failure); });
}

} // namespace ui
