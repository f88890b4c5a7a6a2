#include "RegistroLeiturasModelo.h"

#include "RegistroLeituras.h"

#include <QCoreApplication>
#include <array>

namespace leitura {

namespace {

constexpr std::array<const char*, 6> titulos{
    QT_TRANSLATE_NOOP("TF_RegistroLeituras", "Hora"),
    QT_TRANSLATE_NOOP("TF_RegistroLeituras", "Origem"),
    QT_TRANSLATE_NOOP("TF_RegistroLeituras", "Texto lido"),
    QT_TRANSLATE_NOOP("TF_RegistroLeituras", "Número da caixa"),
    QT_TRANSLATE_NOOP("TF_RegistroLeituras", "Resultado"),
    QT_TRANSLATE_NOOP("TF_RegistroLeituras", "Status"),
};

QString texto(const Entrada& e, int coluna) {
    switch (coluna) {
    case 0:
        return RegistroLeituras::textoHora(e.hora);
    case 1:
        return nomeOrigemExibido(e.origem);
    case 2:
        return e.texto;
    case 3:
        return e.numeroCaixa;
    case 4:
        return nomeDesfechoExibido(e.desfecho);
    default:
        return e.status;
    }
}

} // namespace

RegistroLeiturasModelo::RegistroLeiturasModelo(const RegistroLeituras& registro, QObject* parent)
    : QAbstractTableModel(parent), m_registro(registro) {}

int RegistroLeiturasModelo::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_registro.entradas().size());
}

int RegistroLeiturasModelo::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(titulos.size());
}

QVariant RegistroLeiturasModelo::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // The whole text as tool tip: a long read is elided in its column.
    return texto(m_registro.entradas().at(std::size_t(index.row())), index.column());
}

QVariant RegistroLeiturasModelo::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= int(titulos.size()))
        return {};
    return QCoreApplication::translate("TF_RegistroLeituras", titulos.at(std::size_t(section)));
}

void RegistroLeiturasModelo::atualizar() {
    beginResetModel();
    endResetModel();
}

} // namespace leitura
