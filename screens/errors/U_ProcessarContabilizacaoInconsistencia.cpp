#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "FormatSettings.h"
#include "NumeroBrasil.h"
#include "QueryRowSource.h"
#include "RelatorioInconsistencia.h"
#include "U_KORVA.h"
#include "connection_alias.h"
#include "db/query.h"
#include "ui/guard.h"
#include "ui/query_model.h"
#include "ui_U_ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <array>

QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

namespace {

struct Coluna {
    const char* campo;
    const char* titulo;
    int largura; // 0: the rest of the grid
};

const std::array<Coluna, 6> colunas{{
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), 76},
    {"DATA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), 74},
    {"CHAVE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), 69},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 126},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), 146},
    {"DESCRICAO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 0},
}};

const QStringList sqlInconsistencia{
    QStringLiteral("select i.*,"),
    QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
    QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
    QStringLiteral(" order by i.data,"),
    QStringLiteral("          i.especie"),
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), m_ui(std::make_unique<Ui::TF_ProcessarContabilizacaoInconsistencia>()),
      m_relatorio(relatorio::layoutInconsistencias(korva::shortDateFormat())) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_ui->setupUi(clientArea());
    resize(800, 460);

    QAction* divisor = ToolBar1()->addSeparator();
    divisor->setObjectName(QStringLiteral("ToolButton1"));
    addToolBarButton(m_ui->B_Imprime);

    m_query = new db::Query(this);
    m_query->setDatabaseName(kSharedConnectionAlias);
    m_query->setObjectName(QStringLiteral("Q_Inconsistencia"));
    m_query->setSql(sqlInconsistencia);
    m_model = new ui::QueryModel(m_query, this);
    m_model->setObjectName(QStringLiteral("DS_Inconsistencia"));
    for (const Coluna& coluna : colunas)
        m_model->setCaption(QLatin1String(coluna.campo), tr(coluna.titulo));
    m_ui->cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_ui->cxGrid1->setModel(m_model);

    QHeaderView* header = m_ui->cxGrid1->horizontalHeader();
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &TF_ProcessarContabilizacaoInconsistencia::configurarColunas);
    connect(m_query, &db::Query::afterOpen, this, &TF_ProcessarContabilizacaoInconsistencia::atualizarTotal);
    connect(m_query, &db::Query::afterClose, this, &TF_ProcessarContabilizacaoInconsistencia::atualizarTotal);
    connect(header, &QHeaderView::sectionResized, this,
            &TF_ProcessarContabilizacaoInconsistencia::posicionarTotal);
    connect(header, &QHeaderView::sectionMoved, this,
            &TF_ProcessarContabilizacaoInconsistencia::posicionarTotal);
    connect(header, &QHeaderView::geometriesChanged, this,
            &TF_ProcessarContabilizacaoInconsistencia::posicionarTotal);
    connect(m_ui->cxGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TF_ProcessarContabilizacaoInconsistencia::posicionarTotal);
    connect(m_ui->B_Imprime, &QToolButton::clicked, this, ui::guard([this] { B_ImprimeClick(); }));

    // Active at design: the rows are there as the screen is made.
    m_query->open();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    FormDestroy();
    // The base dialog hides its children as it goes, and the grid would report that to this screen,
    // whose parts are gone by then.
    const QObject* senders[] = {m_ui->cxGrid1->horizontalHeader(), m_ui->cxGrid1->horizontalScrollBar(),
                                m_model, m_query};
    for (const QObject* sender : senders)
        disconnect(sender, nullptr, this, nullptr);
}

QTableView* TF_ProcessarContabilizacaoInconsistencia::cxGrid1() const {
    return m_ui->cxGrid1;
}

QLabel* TF_ProcessarContabilizacaoInconsistencia::cxGrid1FooterEmpresa() const {
    return m_ui->cxGrid1FooterEmpresa;
}

QToolButton* TF_ProcessarContabilizacaoInconsistencia::B_Imprime() const {
    return m_ui->B_Imprime;
}

QString TF_ProcessarContabilizacaoInconsistencia::textoTotal(int linhas) {
    return tr("Total:") + formatarNumero(QStringLiteral(",0"), linhas);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // The period is the server's day, read twice.
    const QString inicio = korva::dateToStr(DataHoraServidor());
    const QString fim = korva::dateToStr(DataHoraServidor());
    sPeriodoContabil = inicio + tr(" a ", "a period: from the first day to the last") + fim;
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event) {
    TF_Single_Form5::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(clientArea());
    setWindowTitle(tr("Inconsistências Contábeis"));
    for (const Coluna& coluna : colunas)
        m_model->setCaption(QLatin1String(coluna.campo), tr(coluna.titulo));
    atualizarTotal();
    fitToolBarButtons();
    m_relatorio = report::Report(relatorio::layoutInconsistencias(korva::shortDateFormat()));
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() {
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    RelatorioBeforePrint();
    QueryRowSource linhas(*m_query);
    m_relatorio.printWithDialog(this, linhas);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    m_relatorio.setLabelText(QString(relatorio::empresa), sEmpresaContabil);
    m_relatorio.setLabelText(QString(relatorio::periodo), sPeriodoContabil);
}

// A reopened query resets the grid's columns: only the listed ones show, in their order and widths.
void TF_ProcessarContabilizacaoInconsistencia::configurarColunas() {
    QHeaderView* header = m_ui->cxGrid1->horizontalHeader();
    for (int c = 0; c < m_model->columnCount(); ++c)
        header->setSectionHidden(c, true);
    int posicao = 0;
    for (const Coluna& coluna : colunas) {
        const int c = m_model->fieldColumn(QLatin1String(coluna.campo));
        if (c < 0)
            continue;
        header->setSectionHidden(c, false);
        header->moveSection(header->visualIndex(c), posicao++);
        if (coluna.largura > 0)
            header->resizeSection(c, coluna.largura);
    }
    posicionarTotal();
}

// Counting needs every row; the table holds the inconsistencies of one posting, never many.
void TF_ProcessarContabilizacaoInconsistencia::atualizarTotal() {
    const int linhas = m_query->active() ? m_query->recordCount() : 0;
    m_ui->cxGrid1FooterEmpresa->setText(textoTotal(linhas));
}

void TF_ProcessarContabilizacaoInconsistencia::posicionarTotal() {
    const int c = m_model->fieldColumn(QLatin1String(colunas.front().campo));
    QLabel* total = m_ui->cxGrid1FooterEmpresa;
    if (c < 0) {
        total->setGeometry(0, total->y(), colunas.front().largura, total->height());
        return;
    }
    const QHeaderView* header = m_ui->cxGrid1->horizontalHeader();
    const int x = m_ui->cxGrid1->viewport()->geometry().x() + header->sectionViewportPosition(c);
    total->setGeometry(x, total->y(), header->sectionSize(c), total->height());
}
