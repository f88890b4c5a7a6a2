#include "U_ConsultaEtiqueta.h"

#include "CodigoBarras.h"
#include "ConsultasLeitura.h"
#include "LeitorEtiqueta.h"
#include "ModeloTabela.h"
#include "NumeroBrasil.h"
#include "PainelOperacao.h"
#include "SonsEstacao.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "U_KORVA.h"
#include "db/query.h"
#include "serial/framedreader.h"
#include "sound/player.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui_U_ConsultaEtiqueta.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QString pesoFormato = QStringLiteral("##,###,##0.000");

bool campoDePeso(const QString& campo) {
    return campo.compare(u"PESO_BRUTO", Qt::CaseInsensitive) == 0 ||
           campo.compare(u"TARA_TOTAL", Qt::CaseInsensitive) == 0 ||
           campo.compare(u"PESO_LIQUIDO", Qt::CaseInsensitive) == 0;
}

} // namespace

TF_ConsultaEtiqueta::TF_ConsultaEtiqueta(QWidget* parent)
    : TF_Single_Form5(parent), m_ui(std::make_unique<Ui::TF_ConsultaEtiqueta>()) {
    setObjectName(QStringLiteral("F_ConsultaEtiqueta"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    m_ui->setupUi(clientArea());
    resize(990, 614);

    addToolBarButton(m_ui->btnLocalizar);
    addToolBarButton(m_ui->B_DetalhesEtiqueta);
    addToolBarButton(m_ui->btnRastreabilidade);
    traduzirTela();
    // A system colour cannot be written in the form: the edit starts in the menu colour, as designed.
    pintarEdit(QPalette::Window);

    m_leitor = new LeitorEtiqueta(this);
    m_leitor->setObjectName(QStringLiteral("LeitorEtiqueta"));
    m_leitor->definirGanchos(
        {[this] { descartarNulosLeitor(); }, [this](const QString& numero) { numero_caixa = numero; }});
    m_dsOperacoes = new ModeloTabela(this);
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
    prepararTeclado();
    FormCreate();
}

TF_ConsultaEtiqueta::~TF_ConsultaEtiqueta() {
    ui::guarded([this] { FormDestroy(); });
    // Children die after this body: none of their signals may reach the half-destroyed screen.
    m_ui->edtCodBar->removeEventFilter(this);
    m_ui->lblEndereco->removeEventFilter(this);
    for (QObject* origem : std::initializer_list<QObject*>{
             m_ui->ctrlgrdOperacao->selectionModel(), m_ui->cbCodBarManual, m_ui->btnLocalizar,
             m_ui->B_DetalhesEtiqueta, m_ui->btnRastreabilidade, m_comPort2, &ComDataPacket2()})
        disconnect(origem, nullptr, this, nullptr);
}

void TF_ConsultaEtiqueta::conectar() {
    connect(m_ui->cbCodBarManual, &QCheckBox::toggled, this, ui::guard([this] { cbCodBarManualClick(); }));
    connect(m_ui->btnLocalizar, &QToolButton::clicked, this, [this] { btnLocalizarClick(); });
    connect(m_ui->B_DetalhesEtiqueta, &QToolButton::clicked, this, [this] { B_DetalhesEtiquetaClick(); });
    connect(m_ui->btnRastreabilidade, &QToolButton::clicked, this, [this] { btnRastreabilidadeClick(); });
    connect(m_ui->edtCodBar, &QLineEdit::textChanged, this, [this] {
        if (!m_mostrando)
            m_editMudou = true;
    });
    // The panel the operator selects is the one whose status the status panel shows.
    connect(m_ui->ctrlgrdOperacao->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { mostrarStatus(); });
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

db::Query* TF_ConsultaEtiqueta::Q_LoteEntrada() const {
    return m_leitor->consultas().Q_LoteEntrada();
}

db::Query* TF_ConsultaEtiqueta::Q_ParametoCodigoBarras() const {
    return m_leitor->consultas().Q_ParametoCodigoBarras();
}

db::Query* TF_ConsultaEtiqueta::Q_Operacoes() const {
    return m_leitor->consultas().Q_Operacoes();
}

leitura::JanelaDuplicados& TF_ConsultaEtiqueta::janelaDuplicados() {
    return m_leitor->janelaDuplicados();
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
    if (teclaDaTela(event))
        return true;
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
    if (ui::isEnterKey(event) && focusWidget() == m_ui->edtCodBar) {
        // Enter reads the code and the edit keeps the focus with the text selected, so that the next code
        // typed or sent by a keyboard-wedge scanner replaces it; the base rule would move the focus on.
        edtCodBarKeyDown(event);
        return true;
    }
    return TF_Single_Form5::FormKeyDown(event);
}

void TF_ConsultaEtiqueta::edtCodBarKeyDown(QKeyEvent& event) {
    if (!ui::isEnterKey(event))
        return;
    ui::guarded([this] { lerEdit(); });
    if (m_ui->edtCodBar->isEnabled() && !m_ui->edtCodBar->isReadOnly()) {
        m_ui->edtCodBar->setFocus(Qt::OtherFocusReason);
        m_ui->edtCodBar->selectAll();
    }
}

void TF_ConsultaEtiqueta::edtCodBarExit() {
    // Leaving the edit reads it only when its text changed since the last read: the box number a read
    // left there is no new code.
    if (!m_editMudou)
        return;
    lerEdit();
}

void TF_ConsultaEtiqueta::lerEdit() {
    const QString texto = codigobarras::aparar(m_ui->edtCodBar->text());
    if (texto.isEmpty())
        return;
    DadosEntrada = texto;
    processarCodigoBarras();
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
    if (watched == m_ui->edtCodBar && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        // Clicked back into: the whole text selected, so the next code replaces it instead of joining it.
        // After the click, which would place the cursor.
        QTimer::singleShot(0, m_ui->edtCodBar, &QLineEdit::selectAll);
    }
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

// Reads
// ------------------------------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::processarCodigoBarras() {
    ler(leitura::Origem::Digitada, m_ui->edtCodBar->text(), false);
}

void TF_ConsultaEtiqueta::ComDataPacket2Packet(const QString& packet) {
    ui::guarded([&] { ler(leitura::Origem::Porta, packet, false); });
}

void TF_ConsultaEtiqueta::ler(leitura::Origem origem, const QString& texto, bool janelaDuplicados) {
    if (origem == leitura::Origem::Porta)
        DadosEntrada = codigobarras::aparar(texto);
    const leitura::Resultado r =
        m_leitor->ler({texto, origem, m_relogio.agora(), m_relogio.decorrido(), janelaDuplicados});
    if (r.exibir) {
        m_leitura = r.fatos;
        mostrarResultado(r);
    }
    if (origem == leitura::Origem::Porta && r.decodificada)
        DadosEntrada.clear();
    avisar(r);
}

void TF_ConsultaEtiqueta::mostrarResultado(const leitura::Resultado& resultado) {
    m_resultado = resultado;
    m_resultado.erro = nullptr; // shown once, by avisar
    Q_LoteEntradaAfterOpen();
    QLabel* banner = m_ui->lblConferencia;
    banner->setText(m_resultado.conferencia);
    banner->setVisible(!m_resultado.conferencia.isEmpty());
    ajustarAviso();
    if (m_resultado.edit) {
        m_mostrando = true;
        m_ui->edtCodBar->setText(*m_resultado.edit);
        m_mostrando = false;
    }
    m_editMudou = false;
}

void TF_ConsultaEtiqueta::avisar(const leitura::Resultado& r) {
    // Logged before the alert goes up: reads that arrive under it come after this one.
    if (r.entrada) {
        m_registro.anotar(*r.entrada);
        emit leituraRegistrada();
    }
    tocarSomDaCaixa(r.som);
    if (r.aviso == leitura::Aviso::Alerta) {
        alertar(r.mensagem);
    } else if (r.aviso == leitura::Aviso::Informacao) {
        ++m_avisosExibidos;
        ui::Messages::information(this, tr("Informação"), r.mensagem);
    }
    // Input that came while the operator was being told is thrown away.
    if (r.decodificada)
        limparBufferLeitor();
    if (r.erro)
        std::rethrow_exception(r.erro);
}

void TF_ConsultaEtiqueta::alertar(const QString& mensagem) {
    if (!m_alerta)
        return;
    ++m_avisosExibidos;
    m_alerta->exibirMensagem(mensagem);
}

// Lookups
// -----------------------------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::btnLocalizarClick() {
    ui::guarded([this] {
        numero_caixa = codigobarras::aparar(m_ui->edtCodBar->text());
        const leitura::Resultado r = m_leitor->localizar(numero_caixa);
        mostrarResultado(r);
        if (r.erro)
            std::rethrow_exception(r.erro);
    });
}

void TF_ConsultaEtiqueta::Q_LoteEntradaAfterOpen() {
    const bool temCaixa = m_resultado.encontrada();
    for (const auto& [valor, campo] : std::as_const(m_valoresCaixa))
        valor->setText(temCaixa ? textoCampo(campo) : QString());
    m_ui->B_DetalhesEtiqueta->setEnabled(temCaixa);
    m_ui->btnRastreabilidade->setEnabled(temCaixa);
    m_dsOperacoes->definir(temCaixa ? m_resultado.historico : leitura::Tabela{});
    Q_OperacoesAfterOpen();
    m_ui->lblEndereco->setText(temCaixa ? m_resultado.endereco : QString());
    ajustarFocoEndereco();
    ajustarAviso();
}

QString TF_ConsultaEtiqueta::textoCampo(const QString& nome) const {
    const db::Value valor = m_resultado.caixa.valor(0, nome);
    if (campoDePeso(nome) && !valor.isNull())
        return formatarNumero(pesoFormato, valor.asFloat());
    return valor.asText();
}

// History and status
// ------------------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::Q_OperacoesAfterOpen() {
    const bool temCaixa = m_resultado.encontrada();
    m_ui->pnlStatus->setHidden(!temCaixa);
    colorirStatus(temCaixa ? m_resultado.cor : -1);
    const leitura::Sinal s = temCaixa ? leitura::sinal(m_resultado.situacao) : leitura::Sinal{};
    m_ui->lblMarcaStatus->setText(s.marca);
    m_ui->lblPalavraStatus->setText(s.palavra);
    if (m_dsOperacoes->rowCount() > 0)
        m_ui->ctrlgrdOperacao->setCurrentIndex(m_dsOperacoes->index(0, 0));
    mostrarStatus();
}

void TF_ConsultaEtiqueta::mostrarStatus() {
    const QModelIndex atual = m_ui->ctrlgrdOperacao->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    m_ui->txtStatus->setText(m_dsOperacoes->tabela().valor(linha, u"STATUS").asText());
}

void TF_ConsultaEtiqueta::colorirStatus(std::int64_t cor) {
    QColor cinza(0x80, 0x80, 0x80);
    const QColor cores[] = {QColor(0x00, 0x80, 0x00), QColor(0xFF, 0x00, 0x00)};
    QPalette palette = m_ui->pnlStatus->palette();
    palette.setColor(QPalette::Window, cor == 0 || cor == 1 ? cores[cor] : cinza);
    m_ui->pnlStatus->setPalette(palette);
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
        abrirEnderecamento(m_resultado.caixa.valor(0, u"ID_LOTE_ENTRADA").asFloat());
    });
}

void TF_ConsultaEtiqueta::B_DetalhesEtiquetaClick() {
    ui::guarded([this] {
        if (!m_ui->B_DetalhesEtiqueta->isEnabled())
            return;
        abrirDetalhes(m_resultado.caixa.valor(0, u"ID_LOTE_ENTRADA").asFloat(),
                      m_resultado.caixa.valor(0, u"DATA_PRODUCAO").asDateTime());
    });
}

void TF_ConsultaEtiqueta::tocarSomOK() {
    // Without an enabled player this is the system beep; the player never throws.
    m_playerOK->play();
}
