#include "U_ConsultaEtiquetaDetalhe.h"

#include "GradeDetalhes.h"
#include "NumeroBrasil.h"
#include "connection_alias.h"
#include "db/query.h"
#include "labelsql.h"
#include "ui/messages.h"
#include "ui/query_model.h"
#include "ui_U_ConsultaEtiquetaDetalhe.h"

#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <array>
#include <cmath>
#include <stdexcept>

QPointer<TF_ConsultaEtiquetaDetalhe> F_ConsultaEtiquetaDetalhe;

namespace {

constexpr const char* contexto = "TF_ConsultaEtiquetaDetalhe";
constexpr std::array<ColunaDetalhe, 4> colunas{{
    {"DATA_ABATE", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaDetalhe", "Data Abate")},
    {"LOTE_RECEPCAO", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaDetalhe", "Lote/Recepção")},
    {"PROCEDENCIA", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaDetalhe", "Procedência")},
    {"PESO", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaDetalhe", "Peso")},
}};
constexpr int colunaProcedencia = 2;

// A date parameter carries the day alone; day counts before 1899 keep their day by truncation.
double somenteData(double dia) {
    return std::trunc(dia);
}

} // namespace

TF_ConsultaEtiquetaDetalhe::TF_ConsultaEtiquetaDetalhe(QWidget* owner)
    : TF_Single_Form5(owner), m_ui(std::make_unique<Ui::TF_ConsultaEtiquetaDetalhe>()) {
    setObjectName(QStringLiteral("F_ConsultaEtiquetaDetalhe"));
    setWindowTitle(tr("Detalhes Rastreabilidade"));
    m_ui->setupUi(clientArea());
    resize(640, 300);

    m_query = new db::Query(this);
    m_query->setObjectName(QStringLiteral("Q_LoteEntradaDetalhe"));
    m_query->setDatabaseName(kSharedConnectionAlias);
    m_query->setSqlText(labelsql::traceability());
    connect(m_query, &db::Query::afterOpen, this, &TF_ConsultaEtiquetaDetalhe::Q_LoteEntradaDetalheAfterOpen);

    m_model = new ui::QueryModel(m_query, this);
    m_model->setObjectName(QStringLiteral("DS_LoteEntradaDetalhe"));
    prepararGradeDetalhes(*m_ui->cxGridPrincipal, *m_model, colunas, contexto, colunaProcedencia);

    FormCreate();
}

TF_ConsultaEtiquetaDetalhe::~TF_ConsultaEtiquetaDetalhe() {
    FormDestroy();
}

QTableView* TF_ConsultaEtiquetaDetalhe::cxGridPrincipal() const {
    return m_ui->cxGridPrincipal;
}

void TF_ConsultaEtiquetaDetalhe::exibirDetalhes(double idLoteEntrada, double dataAbate) {
    if (!std::isfinite(idLoteEntrada) || !std::isfinite(dataAbate))
        throw std::invalid_argument("Detalhes da etiqueta: caixa ou data inválida.");
    m_query->close();
    m_query->setFloat(QStringLiteral("id_lote_entrada"), idLoteEntrada);
    m_query->setDateTime(QStringLiteral("data_abate"), somenteData(dataAbate));
    m_query->open();
    if (m_query->isEmpty()) {
        ui::Messages::warning(parentWidget(), tr("Aviso"), tr("Etiqueta informada não possui detalhes!"));
        return;
    }
    exibirModal();
}

int TF_ConsultaEtiquetaDetalhe::exibirModal() {
    ajustarJanelaAGrade(*this, *m_ui->cxGridPrincipal);
    // Nobody to read it: the screen closes as its exit button closes it.
    return ui::Messages::exec(*this,
                              {ui::BoxKind::Message, QMessageBox::NoIcon, windowTitle(), windowTitle()},
                              [this](QDialog&) { B_Sair()->click(); });
}

void TF_ConsultaEtiquetaDetalhe::changeEvent(QEvent* event) {
    TF_Single_Form5::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(clientArea());
    setWindowTitle(tr("Detalhes Rastreabilidade"));
    legendarGradeDetalhes(*m_model, colunas, contexto);
}

void TF_ConsultaEtiquetaDetalhe::Q_LoteEntradaDetalheAfterOpen() {
    m_model->setFormatter(QStringLiteral("PESO"), [](const db::Value& peso) {
        return formatarNumero(QString::fromLatin1(formatoPeso), peso.asFloat());
    });
}

void exibirDetalhesEtiqueta(QWidget* owner, double idLoteEntrada, double dataAbate) {
    const QPointer<TF_ConsultaEtiquetaDetalhe> tela = new TF_ConsultaEtiquetaDetalhe(owner);
    F_ConsultaEtiquetaDetalhe = tela;
    // Released, not destroyed: the screen may still be on the call stack of the event that closed it. An
    // owner that went away while the screen was up took the screen with it.
    const auto liberar = qScopeGuard([&tela] {
        if (tela)
            tela->deleteLater();
    });
    tela->exibirDetalhes(idLoteEntrada, dataAbate);
}
