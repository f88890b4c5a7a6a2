#include "GradeDetalhes.h"

#include "ui/navigation.h"
#include "ui/query_model.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>

namespace {

void ocultarNaoListadas(QTableView& grade, const ui::QueryModel& modelo, const QStringList& campos) {
    const db::Query* query = modelo.query();
    for (int c = 0; c < modelo.columnCount(); ++c)
        grade.setColumnHidden(c, !campos.contains(query->fieldNames().at(c), Qt::CaseInsensitive));
}

void dimensionarColunas(QTableView& grade, const ui::QueryModel& modelo, const QString& campoLargo) {
    QHeaderView* cabecalho = grade.horizontalHeader();
    for (int c = 0; c < modelo.columnCount(); ++c)
        cabecalho->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    const int larga = modelo.fieldColumn(campoLargo);
    if (larga >= 0)
        cabecalho->setSectionResizeMode(larga, QHeaderView::Stretch);
}

} // namespace

void legendarGradeDetalhes(ui::QueryModel& modelo, std::span<const ColunaDetalhe> colunas,
                           const char* contexto) {
    for (const ColunaDetalhe& coluna : colunas)
        modelo.setCaption(QString::fromLatin1(coluna.campo),
                          QCoreApplication::translate(contexto, coluna.titulo));
}

void prepararGradeDetalhes(QTableView& grade, ui::QueryModel& modelo, std::span<const ColunaDetalhe> colunas,
                           const char* contexto, int colunaLarga) {
    QStringList campos;
    for (const ColunaDetalhe& coluna : colunas)
        campos << QString::fromLatin1(coluna.campo);
    legendarGradeDetalhes(modelo, colunas, contexto);
    const QString campoLargo = campos.value(colunaLarga);
    grade.setModel(&modelo);
    QHeaderView* cabecalho = grade.horizontalHeader();
    cabecalho->setDefaultAlignment(Qt::AlignCenter);
    cabecalho->setStretchLastSection(false);
    QObject::connect(&modelo, &QAbstractItemModel::modelReset, &grade, [&grade, &modelo, campos, campoLargo] {
        ocultarNaoListadas(grade, modelo, campos);
        dimensionarColunas(grade, modelo, campoLargo);
    });
    ocultarNaoListadas(grade, modelo, campos);
    dimensionarColunas(grade, modelo, campoLargo);
}

void ajustarJanelaAGrade(QWidget& janela, QTableView& grade) {
    // Every row measured: these lists hold a box's few entries.
    QAbstractItemModel* modelo = grade.model();
    while (modelo && modelo->canFetchMore({}))
        modelo->fetchMore({});
    grade.resizeColumnsToContents();
    const QHeaderView* cabecalho = grade.horizontalHeader();
    const QAbstractItemView& vista = grade; // the table view hides the measure it inherits
    int necessaria = grade.frameWidth() * 2 + grade.verticalScrollBar()->sizeHint().width();
    if (grade.verticalHeader()->isVisible())
        necessaria += grade.verticalHeader()->width();
    for (int c = 0; c < cabecalho->count(); ++c) {
        if (cabecalho->isSectionHidden(c))
            continue;
        necessaria += qMax(vista.sizeHintForColumn(c), cabecalho->sectionSizeHint(c));
    }
    const int margens = janela.width() - grade.viewport()->width() - grade.frameWidth() * 2;
    const QSize disponivel = ui::availableClientSize(janela);
    const int limite = disponivel.isEmpty() ? necessaria + margens : disponivel.width();
    const int largura = qMin(limite, qMax(janela.width(), necessaria + qMax(0, margens)));
    janela.resize(largura, janela.height());
}
