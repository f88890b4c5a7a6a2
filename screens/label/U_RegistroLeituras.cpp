#include "U_RegistroLeituras.h"

#include "RegistroLeituras.h"
#include "RegistroLeiturasModelo.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui_U_RegistroLeituras.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QShowEvent>
#include <QStringList>
#include <QTableView>
#include <QToolButton>

TF_RegistroLeituras::TF_RegistroLeituras(const leitura::RegistroLeituras& registro, QWidget* owner)
    : TF_Single_Form5(owner), m_ui(std::make_unique<Ui::TF_RegistroLeituras>()), m_registro(registro) {
    setObjectName(QStringLiteral("F_RegistroLeituras"));
    setWindowTitle(tr("Registro de Leituras"));
    m_ui->setupUi(clientArea());
    addToolBarButton(m_ui->btnSalvarCsv);
    resize(900, 420);
    m_tamanhoProjetado = size();

    m_modelo = new leitura::RegistroLeiturasModelo(m_registro, this);
    m_ui->grdLeituras->setModel(m_modelo);
    m_ui->grdLeituras->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_ui->grdLeituras->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ui->grdLeituras->horizontalHeader()->setStretchLastSection(true);
    connect(m_ui->btnSalvarCsv, &QToolButton::clicked, this, &TF_RegistroLeituras::btnSalvarCsvClick);
    atualizar();
    FormCreate();
}

TF_RegistroLeituras::~TF_RegistroLeituras() {
    FormDestroy();
}

QTableView* TF_RegistroLeituras::grdLeituras() const {
    return m_ui->grdLeituras;
}

QLabel* TF_RegistroLeituras::lblContagens() const {
    return m_ui->lblContagens;
}

QToolButton* TF_RegistroLeituras::btnSalvarCsv() const {
    return m_ui->btnSalvarCsv;
}

void TF_RegistroLeituras::atualizar() {
    m_modelo->atualizar();
    limitarTextoLido();
    QStringList partes;
    for (int d = 0; d < leitura::quantidadeDesfechos; ++d)
        partes << QStringLiteral("%1: %2")
                      .arg(leitura::nomeDesfechoExibido(leitura::Desfecho(d)))
                      .arg(m_registro.contagem(leitura::Desfecho(d)));
    m_ui->lblContagens->setText(tr("Leituras: %1").arg(m_registro.total()) + QStringLiteral("    ") +
                                partes.join(QStringLiteral("    ")));
}

// A read of thousands of characters would widen its column until the others scroll out of view: the
// column keeps to a share of the grid, its texts elided, each whole in its tool tip.
void TF_RegistroLeituras::limitarTextoLido() {
    constexpr int colunaTexto = 2;
    QHeaderView* cabecalho = m_ui->grdLeituras->horizontalHeader();
    const int limite = std::max(160, m_ui->grdLeituras->viewport()->width() * 2 / 5);
    cabecalho->setSectionResizeMode(colunaTexto, QHeaderView::ResizeToContents);
    const int largura = cabecalho->sectionSize(colunaTexto);
    cabecalho->setSectionResizeMode(colunaTexto, QHeaderView::Interactive);
    cabecalho->resizeSection(colunaTexto, std::min(largura, limite));
}

void TF_RegistroLeituras::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !std::exchange(m_dimensionada, true))
        ui::fitToAvailableArea(*this, m_tamanhoProjetado);
    TF_Single_Form5::showEvent(event);
}

void TF_RegistroLeituras::resizeEvent(QResizeEvent* event) {
    TF_Single_Form5::resizeEvent(event);
    limitarTextoLido();
}

bool TF_RegistroLeituras::salvarCsv(const QString& caminho) {
    return salvarRegistroLeituras(this, m_registro, caminho);
}

bool salvarRegistroLeituras(QWidget* parent, const leitura::RegistroLeituras& registro,
                            const QString& caminho) {
    QString erro;
    if (leitura::gravarCsv(registro, caminho, erro))
        return true;
    ui::Messages::warning(parent, TF_RegistroLeituras::tr("Registro de Leituras"),
                          TF_RegistroLeituras::tr("Não foi possível salvar o registro em %1: %2")
                              .arg(QDir::toNativeSeparators(caminho), erro));
    return false;
}

void TF_RegistroLeituras::btnSalvarCsvClick() {
    const QString caminho = escolherArquivoCsv();
    if (!caminho.isEmpty())
        salvarCsv(caminho);
}

QString TF_RegistroLeituras::escolherArquivoCsv() {
    return QFileDialog::getSaveFileName(this, tr("Salvar registro de leituras"), tr("leituras.csv"),
                                        tr("CSV (*.csv);;Todos os arquivos (*)"));
}

void TF_RegistroLeituras::changeEvent(QEvent* event) {
    TF_Single_Form5::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(clientArea());
    setWindowTitle(tr("Registro de Leituras"));
    fitToolBarButtons();
    atualizar();
}

int TF_RegistroLeituras::exibirModal() {
    // Nobody to read it: the window closes as its exit button closes it.
    return ui::Messages::exec(*this,
                              {ui::BoxKind::Message, QMessageBox::NoIcon, windowTitle(), windowTitle()},
                              [this](QDialog&) { B_Sair()->click(); });
}
