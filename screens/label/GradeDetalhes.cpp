#include "GradeDetalhes.h"

#include "ui/query_model.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableView>

namespace {

void ocultarNaoListadas(QTableView& grade, const ui::QueryModel& modelo, const QStringList& campos) {
    const db::Query* query = modelo.query();
    for (int c = 0; c < modelo.columnCount(); ++c)
        grade.setColumnHidden(c, !campos.contains(query->fieldNames().at(c), Qt::CaseInsensitive));
}

} // namespace

void prepararGradeDetalhes(QTableView& grade, ui::QueryModel& modelo,
                           std::span<const ColunaDetalhe> colunas) {
    QStringList campos;
    for (const ColunaDetalhe& coluna : colunas) {
        campos << QString::fromLatin1(coluna.campo);
        modelo.setCaption(campos.back(), QString::fromUtf8(coluna.titulo));
    }
    grade.setModel(&modelo);
    QHeaderView* cabecalho = grade.horizontalHeader();
    cabecalho->setDefaultAlignment(Qt::AlignCenter);
    cabecalho->setSectionResizeMode(QHeaderView::Stretch);
    QObject::connect(&modelo, &QAbstractItemModel::modelReset, &grade,
                     [&grade, &modelo, campos] { ocultarNaoListadas(grade, modelo, campos); });
    ocultarNaoListadas(grade, modelo, campos);
}
