#include "ModeloTabela.h"

void ModeloTabela::definir(leitura::Tabela tabela) {
    beginResetModel();
    m_tabela = std::move(tabela);
    endResetModel();
}

int ModeloTabela::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_tabela.tamanho();
}

int ModeloTabela::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_tabela.colunas.size());
}

QVariant ModeloTabela::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const db::Value& v = m_tabela.linhas.at(std::size_t(index.row())).at(std::size_t(index.column()));
    if (role == Qt::DisplayRole)
        return v.asText();
    if (role == Qt::EditRole)
        return v.toVariant();
    return {};
}

QVariant ModeloTabela::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_tabela.colunas.at(section);
}
