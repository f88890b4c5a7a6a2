#pragma once

#include "TabelaLeitura.h"

#include <QAbstractTableModel>

// A read's rows as a table model: the history grid shows the history of the result on screen, and
// nothing else. Columns are headed by the statement's field names; cells show Value::asText.
class ModeloTabela : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void definir(leitura::Tabela tabela);
    const leitura::Tabela& tabela() const { return m_tabela; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    leitura::Tabela m_tabela;
};
