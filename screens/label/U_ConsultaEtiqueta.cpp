#include "U_ConsultaEtiqueta.h"

#include "CodigoBarras.h"
#include "NumeroBrasil.h"
#include "PainelOperacao.h"
#include "SonsEstacao.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "U_KORVA.h"
#include "connection_alias.h"
#include "db/query.h"
#include "labelsql.h"
#include "serial/framedreader.h"
#include "sound/player.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui/query_model.h"
#include "ui_U_ConsultaEtiqueta.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

namespace {

const QString pesoFormato = QStringLiteral("##,###,##0.000");

bool campoDePeso(const QString& campo) {
    return campo.compare(u"PESO_BRUTO", Qt::CaseInsensitive) == 0 ||
           campo.compare(u"TARA_TOTAL", Qt::CaseInsensitive) == 0 ||
           campo.compare(u"PESO_LIQUIDO", Qt::CaseInsensitive) == 0;
}

// The value of a column of the current row; null when the statement has no such column.
db::Value campo(const db::Query& query, const QString& nome) {
    const int i = query.fieldIndex(nome);
    return i < 0 ? db::Value() : query.field(i);
}

} // namespace

TF_ConsultaEtiqueta::TF_ConsultaEtiqueta(QWidget* parent)
    : TF_Single_Form5(parent), m_ui(std::make_unique<Ui::TF_ConsultaEtiqueta>()) {
    setObjectName(QStringLiteral("F_ConsultaEtiqueta"));
    setWindowTitle(QStringLiteral("Consulta Etiqueta"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    m_ui->setupUi(clientArea());
    resize(990, 614);

    B_Sair()->setText(QStringLiteral("<F10> &Sair"));
    B_Sair()->setFixedWidth(92);
    addToolBarButton(m_ui->btnLocalizar);
    m_ui->btnLocalizar->setFixedWidth(112);
    addToolBarButton(m_ui->B_DetalhesEtiqueta);
    addToolBarButton(m_ui->btnRastreabilidade);
    m_ui->btnRastreabilidade->setFixedWidth(150);
    // A system colour cannot be written in the form: the edit starts in the menu colour, as designed.
    pintarEdit(QPalette::Window);

    m_loteEntrada = new db::Query(this);
    m_loteEntrada->setDatabaseName(kSharedConnectionAlias);
    m_loteEntrada->setObjectName(QStringLiteral("Q_LoteEntrada"));
    m_loteEntrada->setSqlText(labelsql::boxQuery());
    m_parametroCodigoBarras = new db::Query(this);
    m_parametroCodigoBarras->setDatabaseName(kSharedConnectionAlias);
    m_parametroCodigoBarras->setObjectName(QStringLiteral("Q_ParametoCodigoBarras"));
    m_parametroCodigoBarras->setSqlText(labelsql::layoutQuery());
    m_imprimeEmpresa = new db::Query(this);
    m_imprimeEmpresa->setDatabaseName(kSharedConnectionAlias);
    m_imprimeEmpresa->setSql(labelsql::labelNumberSettingLines());
    m_operacoes = new db::Query(this);
    m_operacoes->setDatabaseName(kSharedConnectionAlias);
    m_operacoes->setObjectName(QStringLiteral("Q_Operacoes"));
    m_operacoes->setSqlText(labelsql::history());
    m_dsOperacoes = new ui::QueryModel(m_operacoes, this);
    m_dsOperacoes->setObjectName(QStringLiteral("DS_Operacoes"));
    m_ui->ctrlgrdOperacao->setModel(m_dsOperacoes);
    m_ui->ctrlgrdOperacao->setItemDelegate(new PainelOperacaoDelegate(m_ui->ctrlgrdOperacao));

    m_playerOK = new sound::Player(QStringLiteral("ok"), this);
    m_playerOK->setObjectName(QStringLiteral("PlayerOK"));
    m_playerOK->setFileName(sons::caminho(sons::arquivoOk));
    criarLeitor();
    criarLeituras();

    for (QLabel* label : clientArea()->findChildren<QLabel*>()) {
        const QString campo = label->property("field").toString();
        if (!campo.isEmpty())
            m_valoresCaixa.append({label, campo});
    }

    conectar();
    FormCreate();
}

TF_ConsultaEtiqueta::~TF_ConsultaEtiqueta() {
    ui::guarded([this] { FormDestroy(); });
    // Children die after this body: none of their signals may reach the half-destroyed screen.
    m_ui->edtCodBar->removeEventFilter(this);
    m_ui->lblEndereco->removeEventFilter(this);
    for (QObject* origem : std::initializer_list<QObject*>{
             m_loteEntrada, m_parametroCodigoBarras, m_operacoes, m_ui->ctrlgrdOperacao->selectionModel(),
             m_ui->cbCodBarManual, m_ui->btnLocalizar, m_ui->B_DetalhesEtiqueta, m_ui->btnRastreabilidade,
             m_comPort2, &ComDataPacket2()})
        disconnect(origem, nullptr, this, nullptr);
}

void TF_ConsultaEtiqueta::conectar() {
    connect(m_ui->cbCodBarManual, &QCheckBox::toggled, this, ui::guard([this] { cbCodBarManualClick(); }));
    connect(m_ui->btnLocalizar, &QToolButton::clicked, this, [this] { btnLocalizarClick(); });
    connect(m_ui->B_DetalhesEtiqueta, &QToolButton::clicked, this, [this] { B_DetalhesEtiquetaClick(); });
    connect(m_ui->btnRastreabilidade, &QToolButton::clicked, this, [this] { btnRastreabilidadeClick(); });
    // Unguarded: a failure in an open's aftermath fails the step that opened the query.
    connect(m_loteEntrada, &db::Query::afterOpen, this, &TF_ConsultaEtiqueta::Q_LoteEntradaAfterOpen);
    connect(m_loteEntrada, &db::Query::afterClose, this, &TF_ConsultaEtiqueta::Q_LoteEntradaAfterClose);
    connect(m_operacoes, &db::Query::afterOpen, this, &TF_ConsultaEtiqueta::Q_OperacoesAfterOpen);
    connect(m_operacoes, &db::Query::afterClose, this, &TF_ConsultaEtiqueta::mostrarStatus);
    connect(m_operacoes, &db::Query::rowChanged, this, &TF_ConsultaEtiqueta::mostrarStatus);
    // The panel the operator selects is the history's current row.
    connect(m_ui->ctrlgrdOperacao->selectionModel(), &QItemSelectionModel::currentChanged, this,
            ui::guard([this](const QModelIndex& atual) {
                if (atual.isValid())
                    m_operacoes->moveTo(atual.row());
            }));
    m_ui->edtCodBar->installEventFilter(this);
    m_ui->lblEndereco->installEventFilter(this);
}

QLineEdit* TF_ConsultaEtiqueta::edtCodBar() const {
    return m_ui->edtCodBar;
}

QCheckBox* TF_ConsultaEtiqueta::cbCodBarManual() const {
    return m_ui->cbCodBarManual;
}

QToolButton* TF_ConsultaEtiqueta::btnLocalizar() const {
    return m_ui->btnLocalizar;
}

QToolButton* TF_ConsultaEtiqueta::B_DetalhesEtiqueta() const {
    return m_ui->B_DetalhesEtiqueta;
}

QToolButton* TF_ConsultaEtiqueta::btnRastreabilidade() const {
    return m_ui->btnRastreabilidade;
}

QFrame* TF_ConsultaEtiqueta::pnlStatus() const {
    return m_ui->pnlStatus;
}

QLabel* TF_ConsultaEtiqueta::txtStatus() const {
    return m_ui->txtStatus;
}

QLabel* TF_ConsultaEtiqueta::lblEndereco() const {
    return m_ui->lblEndereco;
}

QListView* TF_ConsultaEtiqueta::ctrlgrdOperacao() const {
    return m_ui->ctrlgrdOperacao;
}

// Life cycle ---------------------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::FormCreate() {
    TF_Single_Form5::FormCreate();
    // One alert box per screen: a module-wide one would die with the first of several screens.
    m_alerta = new TF_ImpressaoEtiquetasMensagem(this);
    modoConsulta = false;
}

void TF_ConsultaEtiqueta::FormShow() {
    TF_Single_Form5::FormShow();
    if (modoConsulta) {
        pintarEdit(QPalette::Button);
        m_ui->edtCodBar->setReadOnly(true);
        m_ui->cbCodBarManual->setEnabled(false);
        edtCodBarExit();
        m_ui->btnLocalizar->hide();
    } else {
        const QString estacao = NomeEstacao();
        const QVariant empresa = EmpresaAtual();
        CarregarParametrizacaoPeriferico(empresa.toInt(), estacao, parametroPeriferico);
        if (parametroPeriferico.TipoLeitor != QLatin1String("S")) {
            m_ui->cbCodBarManual->setChecked(true);
            m_ui->cbCodBarManual->setEnabled(false);
        } else {
            iniciarLeitor();
        }
        m_playerOK->setEnabled(QFileInfo::exists(m_playerOK->fileName()));
        if (m_playerOK->isEnabled())
            m_playerOK->open();
        prepararSomAlerta();
        m_ui->edtCodBar->selectAll();
        m_ui->pnlStatus->hide();
        m_ui->B_DetalhesEtiqueta->setEnabled(false);
        m_ui->btnRastreabilidade->setEnabled(false);
    }
    m_ui->lblEndereco->clear();
}

void TF_ConsultaEtiqueta::FormDestroy() {
    TF_Single_Form5::FormDestroy();
    pararLeitor();
    m_playerOK->close();
    m_playerAlerta->close();
    if (m_alerta) {
        TF_ImpressaoEtiquetasMensagem* alerta = m_alerta.data();
        m_alerta.clear();
        delete alerta;
    }
}

void TF_ConsultaEtiqueta::AbrirFormModoConsulta(const QString& numeroEtiqueta) {
    if (codigobarras::aparar(numeroEtiqueta).isEmpty())
        return;
    modoConsulta = true;
    m_ui->edtCodBar->setText(numeroEtiqueta);
    exec();
}

void TF_ConsultaEtiqueta::B_SairClick() {
    ui::guarded([this] {
        pararLeitor();
        m_playerOK->close();
        m_playerAlerta->close();
        TF_Single_Form5::B_SairClick();
    });
}

// Keys and manual entry -------------------------------------------------------------------------------------

bool TF_ConsultaEtiqueta::FormKeyDown(QKeyEvent& event) {
    if (event.key() == Qt::Key_F10) {
        B_Sair()->click();
        return true;
    }
    if (event.key() == Qt::Key_F9) {
        m_ui->btnLocalizar->click();
        return true;
    }
    if (event.key() == Qt::Key_F6) {
        ui::guarded([this] { abrirRegistroLeituras(); });
        return true;
    }
    if (event.key() == Qt::Key_F7) {
        ui::guarded([this] { abrirInspetorLeitura(); });
        return true;
    }
    if (event.key() == Qt::Key_F8) {
        m_ui->btnRastreabilidade->click();
        return true;
    }
    if (ui::isEnterKey(event) && focusWidget() == m_ui->edtCodBar) {
        const int avisosAntes = m_avisosExibidos;
        edtCodBarKeyDown(event);
        // A message box that the step showed has had the operator's Enter: the focus stays in the edit, so
        // that the code can be corrected. Otherwise the base Enter rule moves on, which leaves the edit.
        if (m_avisosExibidos != avisosAntes)
            return true;
    }
    return TF_Single_Form5::FormKeyDown(event);
}

void TF_ConsultaEtiqueta::edtCodBarKeyDown(QKeyEvent& event) {
    if (ui::isEnterKey(event))
        edtCodBarExit();
}

void TF_ConsultaEtiqueta::edtCodBarExit() {
    const QString texto = codigobarras::aparar(m_ui->edtCodBar->text());
    if (texto.isEmpty())
        return;
    DadosEntrada = texto;
    registrando(leitura::Origem::Digitada, m_ui->edtCodBar->text(), [this] { processarDigitado(); })();
}

void TF_ConsultaEtiqueta::cbCodBarManualClick() {
    if (m_ui->cbCodBarManual->isChecked()) {
        m_ui->edtCodBar->setEnabled(true);
        pintarEdit(QPalette::Base);
        m_ui->edtCodBar->setFocus(Qt::OtherFocusReason);
    } else {
        pintarEdit(QPalette::Window);
        m_ui->edtCodBar->setEnabled(false);
    }
}

void TF_ConsultaEtiqueta::pintarEdit(QPalette::ColorRole cor) {
    QPalette palette = m_ui->edtCodBar->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Active, cor));
    m_ui->edtCodBar->setPalette(palette);
}

bool TF_ConsultaEtiqueta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->edtCodBar && event->type() == QEvent::KeyPress &&
        teclaGs(*static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == m_ui->edtCodBar && event->type() == QEvent::FocusOut) {
        // Leaving the edit for another control of this screen; switching windows is no exit.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            ui::guarded([this] { edtCodBarExit(); });
    } else if (watched == m_ui->lblEndereco) {
        if (event->type() == QEvent::Enter)
            ui::guarded([this] { lblEnderecoMouseEnter(); });
        else if (event->type() == QEvent::Leave)
            ui::guarded([this] { lblEnderecoMouseLeave(); });
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                 m_ui->lblEndereco->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            lblEnderecoClick();
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

// Decoding
// ----------------------------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::abrirParametroCodigoBarras(const QString& coluna, double tamanho) {
    m_parametroCodigoBarras->close();
    m_parametroCodigoBarras->setFloat(QStringLiteral("campo_chave"), tamanho);
    m_parametroCodigoBarras->setText(QStringLiteral("coluna_relacionada"), coluna);
    m_parametroCodigoBarras->open();
}

double TF_ConsultaEtiqueta::imprimeEmpresa() const {
    m_imprimeEmpresa->close();
    m_imprimeEmpresa->setFloat(QStringLiteral("codigo_empresa"), EmpresaAtual().toDouble());
    m_imprimeEmpresa->open();
    const double imprime = m_imprimeEmpresa->field(QStringLiteral("imprime_empresa")).asFloat();
    // Closed once read, as a query of its own would be: it holds nothing of the connection meanwhile.
    m_imprimeEmpresa->close();
    return imprime;
}

void TF_ConsultaEtiqueta::processarCodigoBarras() {
    if (DadosEntrada.isEmpty()) {
        m_ui->edtCodBar->selectAll();
        return;
    }
    if (lerComoGs1()) {
        processarGs1();
        return;
    }
    const double tamanho = double(DadosEntrada.size());
    abrirParametroCodigoBarras(QStringLiteral("NUMERO_CAIXA"), tamanho);
    std::int64_t quantidade = campo(*m_parametroCodigoBarras, QStringLiteral("qtd_digitos")).asInteger();
    const std::int64_t inicio = campo(*m_parametroCodigoBarras, QStringLiteral("posicao")).asInteger();
    const ItemLayout itemNumero = itemLayoutAtual();
    abrirParametroCodigoBarras(QStringLiteral("CODIGO_FABRICA"), tamanho);
    const double imprime = imprimeEmpresa();
    if (imprime == 1) {
        quantidade = codigobarras::somar(
            quantidade, campo(*m_parametroCodigoBarras, QStringLiteral("qtd_digitos")).asInteger());
    }
    registrarLayout(itemNumero, itemLayoutAtual(), imprime);

    std::optional<QString> numero;
    try {
        numero = codigobarras::cortarNumeroCaixa(DadosEntrada, inicio, quantidade);
    } catch (const std::exception&) {
        numero.reset();
    }
    if (!numero) {
        concluirLeitura(LeituraCodigo::Resultado::Invalido, QStringLiteral("Código de barra inválido !"));
        anotarLeitura(leitura::Desfecho::Invalida, QString(), QStringLiteral("Código de barra inválido !"));
        alertar(QStringLiteral("Código de barra inválido !"));
        return;
    }
    numero_caixa = *numero;
    registrarNumero(inicio, numero_caixa);
    if (localizarCaixa())
        concluirCaixaEncontrada();
}

// Every way of reading a code ends here once the box number is cut: false when no box has it.
bool TF_ConsultaEtiqueta::localizarCaixa() {
    m_ui->edtCodBar->setText(numero_caixa);
    m_loteEntrada->close();
    m_loteEntrada->setText(QStringLiteral("numero_caixa"), codigobarras::aparar(numero_caixa));
    m_loteEntrada->open();
    if (!m_loteEntrada->isEmpty())
        return true;
    m_ui->edtCodBar->clear();
    concluirLeitura(LeituraCodigo::Resultado::NaoLocalizada, QStringLiteral("Caixa não localizada !"));
    anotarLeitura(leitura::Desfecho::NaoLocalizada, numero_caixa, QStringLiteral("Caixa não localizada !"));
    alertar(QStringLiteral("Caixa não localizada !"));
    return false;
}

void TF_ConsultaEtiqueta::concluirCaixaEncontrada() {
    concluirLeitura(LeituraCodigo::Resultado::Encontrada, {});
    tocarSomDaCaixa();
    anotarLeitura(leitura::Desfecho::Localizada, numero_caixa, m_ui->txtStatus->text());
    m_ui->edtCodBar->selectAll();
}

void TF_ConsultaEtiqueta::alertar(const QString& mensagem) {
    if (!m_alerta)
        return;
    ++m_avisosExibidos;
    m_alerta->exibirMensagem(mensagem);
}

void TF_ConsultaEtiqueta::ComDataPacket2Packet(const QString& packet) {
    ui::guarded(registrando(leitura::Origem::Porta, packet, [&] {
        DadosEntrada = codigobarras::aparar(packet);
        iniciarLeitura(packet, LeituraCodigo::Fonte::Porta);
        if (!pacoteGs1() && m_parametroCodigoBarras->isEmpty()) {
            concluirLeitura(LeituraCodigo::Resultado::NaoParametrizado,
                            QStringLiteral("Códio de Barras não parametrizado!"));
            ++m_avisosExibidos;
            anotarLeitura(leitura::Desfecho::SemLayout, QString(),
                          QStringLiteral("Códio de Barras não parametrizado!"));
            ui::Messages::information(this, QStringLiteral("Informação"),
                                      QStringLiteral("Códio de Barras não parametrizado!"));
            return;
        }
        descartarNulosLeitor();
        processarCodigoBarras();
        limparBufferLeitor();
        DadosEntrada.clear();
    }));
}

// Lookups
// -----------------------------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::btnLocalizarClick() {
    ui::guarded([this] {
        m_loteEntrada->close();
        numero_caixa = codigobarras::aparar(m_ui->edtCodBar->text());
        m_loteEntrada->setText(QStringLiteral("numero_caixa"), numero_caixa);
        m_loteEntrada->open();
    });
}

void TF_ConsultaEtiqueta::Q_LoteEntradaAfterOpen() {
    // One box's rows and its history are few, and the screen shows all of them: each is read to its end,
    // so that no statement stays unfinished while the box is shown. An unfinished one keeps the database
    // file's snapshot: the next scan would read it, missing what other stations wrote since, and no
    // checkpoint of the file's log could pass it.
    m_loteEntrada->recordCount();
    manterConferencia();
    mostrarCaixa();
    const bool temCaixa = !m_loteEntrada->isEmpty();
    m_ui->B_DetalhesEtiqueta->setEnabled(temCaixa);
    m_ui->btnRastreabilidade->setEnabled(temCaixa);
    if (temCaixa) {
        m_operacoes->close();
        m_operacoes->setText(QStringLiteral("NUMERO_CAIXA"),
                             campo(*m_loteEntrada, QStringLiteral("numero_caixa")).asText());
        m_operacoes->open();
        m_operacoes->recordCount(); // read to its end as the box's rows are
        colorirStatus(campo(*m_operacoes, QStringLiteral("COR")).asInteger());
        sinalizarStatus(campo(*m_operacoes, QStringLiteral("OPERACAO")).asText(),
                        campo(*m_operacoes, QStringLiteral("COR")).asInteger());
    } else {
        // The previous box's history beside a box not found would mislead the operator.
        limparHistorico();
    }
    m_ui->lblEndereco->setText(campo(*m_loteEntrada, QStringLiteral("ENDERECO")).asText());
}

void TF_ConsultaEtiqueta::Q_LoteEntradaAfterClose() {
    m_ui->B_DetalhesEtiqueta->setEnabled(false);
    m_ui->btnRastreabilidade->setEnabled(false);
    mostrarCaixa();
}

void TF_ConsultaEtiqueta::mostrarCaixa() {
    for (const auto& [valor, campo] : std::as_const(m_valoresCaixa))
        valor->setText(textoCampo(campo));
}

QString TF_ConsultaEtiqueta::textoCampo(const QString& nome) const {
    if (!m_loteEntrada->active() || m_loteEntrada->isEmpty())
        return {};
    const db::Value valor = campo(*m_loteEntrada, nome);
    if (campoDePeso(nome) && !valor.isNull())
        return formatarNumero(pesoFormato, valor.asFloat());
    return valor.asText();
}

// History and status
// ------------------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::Q_OperacoesAfterOpen() {
    if (m_ui->pnlStatus->isHidden())
        m_ui->pnlStatus->show();
    if (m_dsOperacoes->rowCount() > 0)
        m_ui->ctrlgrdOperacao->setCurrentIndex(m_dsOperacoes->index(0, 0));
    mostrarStatus();
}

void TF_ConsultaEtiqueta::mostrarStatus() {
    const bool temLinha = m_operacoes->active() && !m_operacoes->isEmpty();
    m_ui->txtStatus->setText(temLinha ? campo(*m_operacoes, QStringLiteral("STATUS")).asText() : QString());
}

void TF_ConsultaEtiqueta::colorirStatus(std::int64_t cor) {
    QColor cinza(0x80, 0x80, 0x80);
    const QColor cores[] = {QColor(0x00, 0x80, 0x00), QColor(0xFF, 0x00, 0x00)};
    QPalette palette = m_ui->pnlStatus->palette();
    palette.setColor(QPalette::Window, cor == 0 || cor == 1 ? cores[cor] : cinza);
    m_ui->pnlStatus->setPalette(palette);
}

void TF_ConsultaEtiqueta::limparHistorico() {
    m_operacoes->close();
    m_ui->pnlStatus->hide();
    colorirStatus(-1);
    limparSinalStatus();
}

// Address link, details, sound
// --------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::lblEnderecoMouseEnter() {
    if (m_ui->lblEndereco->text().isEmpty())
        return;
    m_ui->lblEndereco->setCursor(Qt::PointingHandCursor);
    QFont fonte = m_ui->lblEndereco->font();
    fonte.setBold(true);
    fonte.setUnderline(true);
    m_ui->lblEndereco->setFont(fonte);
}

void TF_ConsultaEtiqueta::lblEnderecoMouseLeave() {
    if (m_ui->lblEndereco->text().isEmpty())
        return;
    m_ui->lblEndereco->unsetCursor();
    QFont fonte = m_ui->lblEndereco->font();
    fonte.setBold(false);
    fonte.setUnderline(true);
    m_ui->lblEndereco->setFont(fonte);
}

void TF_ConsultaEtiqueta::lblEnderecoClick() {
    ui::guarded([this] {
        if (m_ui->lblEndereco->text().isEmpty())
            return;
        abrirEnderecamento(campo(*m_loteEntrada, QStringLiteral("ID_LOTE_ENTRADA")).asFloat());
    });
}

void TF_ConsultaEtiqueta::B_DetalhesEtiquetaClick() {
    ui::guarded([this] {
        if (!m_ui->B_DetalhesEtiqueta->isEnabled())
            return;
        abrirDetalhes(campo(*m_loteEntrada, QStringLiteral("ID_LOTE_ENTRADA")).asFloat(),
                      campo(*m_loteEntrada, QStringLiteral("DATA_PRODUCAO")).asDateTime());
    });
}

void TF_ConsultaEtiqueta::tocarSomOK() {
    // Without an enabled player this is the system beep; the player never throws.
    m_playerOK->play();
}
