#include "U_ConsultaEtiquetaEnderecamento.h"

#include "GradeDetalhes.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "db/query.h"
#include "labelsql.h"
#include "ui/messages.h"
#include "ui/query_model.h"
#include "ui_U_ConsultaEtiquetaEnderecamento.h"

#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <array>

QPointer<TF_ConsultaEtiquetaEnderecamento> F_ConsultaEtiquetaEnderecamento;

namespace {

constexpr const char* contexto = "TF_ConsultaEtiquetaEnderecamento";
constexpr std::array<ColunaDetalhe, 5> colunas{{
    {"DATA_ENTRADA", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaEnderecamento", "Data Entrada")},
    {"DATA_SAIDA", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaEnderecamento", "Data Saída")},
    {"DESCRICAO_CAMARA", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaEnderecamento", "Câmara")},
    {"DESCRICAO_ENDERECO", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaEnderecamento", "Endereço")},
    {"USUARIO", QT_TRANSLATE_NOOP("TF_ConsultaEtiquetaEnderecamento", "Usuário")},
}};
constexpr int colunaEndereco = 3;

} // namespace

TF_ConsultaEtiquetaEnderecamento::TF_ConsultaEtiquetaEnderecamento(QWidget* owner)
    : TF_Single_Form5(owner), m_ui(std::make_unique<Ui::TF_ConsultaEtiquetaEnderecamento>()) {
    setObjectName(QStringLiteral("F_ConsultaEtiquetaEnderecamento"));
    setWindowTitle(tr("Movimentação de Endereçamento"));
    m_ui->setupUi(clientArea());
    resize(720, 300);

    m_query = new db::Query(this);
    m_query->setObjectName(QStringLiteral("Q_Enderecamento"));
    m_query->setDatabaseName(QStringLiteral("data_base"));
    m_query->setSqlText(labelsql::addressHistory());

    m_model = new ui::QueryModel(m_query, this);
    m_model->setObjectName(QStringLiteral("dsEnderecamento"));
    prepararGradeDetalhes(*m_ui->cxGrid1, *m_model, colunas, contexto, colunaEndereco);

    FormCreate();
}

TF_ConsultaEtiquetaEnderecamento::~TF_ConsultaEtiquetaEnderecamento() {
    FormDestroy();
}

QTableView* TF_ConsultaEtiquetaEnderecamento::cxGrid1() const {
    return m_ui->cxGrid1;
}

void TF_ConsultaEtiquetaEnderecamento::changeEvent(QEvent* event) {
    TF_Single_Form5::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(clientArea());
    setWindowTitle(tr("Movimentação de Endereçamento"));
    legendarGradeDetalhes(*m_model, colunas, contexto);
}

int TF_ConsultaEtiquetaEnderecamento::exibirModal() {
    ajustarJanelaAGrade(*this, *m_ui->cxGrid1);
    // Nobody to read it: the screen closes as its exit button closes it.
    return ui::Messages::exec(*this,
                              {ui::BoxKind::Message, QMessageBox::NoIcon, windowTitle(), windowTitle()},
                              [this](QDialog&) { B_Sair()->click(); });
}

void abrirHistoricoEnderecamento(QWidget* owner, double idLoteEntrada,
                                 TF_ImpressaoEtiquetasMensagem& alerta) {
    const QPointer<TF_ConsultaEtiquetaEnderecamento> tela = new TF_ConsultaEtiquetaEnderecamento(owner);
    F_ConsultaEtiquetaEnderecamento = tela;
    // Destroyed at once; an owner that went away while the screen was up took the screen with it.
    const auto destruir = qScopeGuard([&tela] { delete tela.data(); });
    db::Query& query = *tela->Q_Enderecamento();
    query.close();
    query.setFloat(QStringLiteral("id_lote_entrada"), idLoteEntrada);
    query.open();
    if (!query.isEmpty())
        tela->exibirModal();
    else
        alerta.exibirMensagem(
            TF_ConsultaEtiquetaEnderecamento::tr("Etiqueta sem Histórico de Endereçamento!"));
}
