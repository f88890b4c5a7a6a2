#pragma once

#include <QAbstractTableModel>

namespace leitura {

class RegistroLeituras;

// The scan log as a read-only table, newest read on top. The log lives elsewhere; whoever adds to it calls
// atualizar().
class RegistroLeiturasModelo : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RegistroLeiturasModelo(const RegistroLeituras& registro, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void atualizar();

private:
    const RegistroLeituras& m_registro;
};

} // namespace leitura
