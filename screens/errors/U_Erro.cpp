#include "U_Erro.h"

#include "ErroTexto.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "connection_alias.h"
#include "db/error.h"
#include "db/query.h"
#include "report.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui_U_Erro.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>
#include <QVariantMap>

namespace {

constexpr qsizetype errosGuardados = 1000;

// The key names Qt's menus show beside the close item, in the operator's words: Qt's own Brazilian
// catalogue leaves them in English, its Spanish one says "Retorno" for the key a Spanish keyboard calls
// "Intro". Listed only so that the module's catalogues carry them.
[[maybe_unused]] constexpr const char* nomesTeclas[] = {QT_TRANSLATE_NOOP("QShortcut", "Return"),
                                                        QT_TRANSLATE_NOOP("QShortcut", "Enter")};

const QString sqlMensagem = QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual");

// The stored procedures are called as one line made of the block's parts, nothing between them.
const QString blocoGrava =
    QStringList{QStringLiteral("BEGIN"),
                QStringLiteral("  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
                QStringLiteral("END;")}
        .join(QString());
const QString blocoZera =
    QStringList{QStringLiteral("BEGIN"),
                QStringLiteral("  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
                QStringLiteral("  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;"), QStringLiteral("END;")}
        .join(QString());

QString textoDe(const std::exception& erro) {
    if (const auto* falhaBanco = dynamic_cast<const db::Error*>(&erro))
        return falhaBanco->message();
    return QString::fromUtf8(erro.what());
}

// The code a failure carries: the session layer's field, else the code a text of another kind starts with.
QString codigoDe(const std::exception& erro) {
    if (const auto* falhaBanco = dynamic_cast<const db::Error*>(&erro);
        falhaBanco && !falhaBanco->code().isEmpty())
        return falhaBanco->code();
    return erro::codigoOracle(textoDe(erro));
}

void executarBloco(const QString& linha) {
    db::Query query;
    query.setDatabaseName(kSharedConnectionAlias);
    query.clearSql();
    query.addSql(linha);
    query.execSql();
}

// Nobody reads the screen in a scripted run: it is closed, after printing when the run asked for the PDF.
void responderInconsistencias(TF_ProcessarContabilizacaoInconsistencia& tela) {
    if (!report::dialogRedirect().isEmpty())
        tela.B_Imprime()->click();
    tela.B_Sair()->click();
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TF_Erro>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());
    m_alturaMensagem = height();
    m_ui->Image1->lower();
    const int lado = m_ui->Image2->width();
    m_ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(lado, lado));
    // Return and the keypad's Enter are one key to the person.
    m_ui->Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});

    connect(m_ui->SpeedButton1, &QToolButton::clicked, this, ui::guard([this] { SpeedButton1Click(); }));
    connect(m_ui->Fechar1, &QAction::triggered, this, ui::guard([this] { SpeedButton1Click(); }));
    connect(m_ui->Copiarinformaestcnicas1, &QAction::triggered, this,
            ui::guard([this] { Copiarinformaestcnicas1Click(); }));
    connect(m_ui->btnInformacoesTecnicas, &QToolButton::toggled, this,
            ui::guard([this](bool mostrar) { mostrarInformacoesTecnicas(mostrar); }));
    connect(m_ui->btnCopiarTecnicas, &QToolButton::clicked, this,
            ui::guard([this] { Copiarinformaestcnicas1Click(); }));
    ajustarBotoes();
    connect(m_ui->Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_ui->PopupMenu1->popup(m_ui->Memo1->viewport()->mapToGlobal(at)); });
}

TF_Erro::~TF_Erro() = default;

QLabel* TF_Erro::Image1() const {
    return m_ui->Image1;
}

QLabel* TF_Erro::Image2() const {
    return m_ui->Image2;
}

QPlainTextEdit* TF_Erro::Memo1() const {
    return m_ui->Memo1;
}

QToolButton* TF_Erro::SpeedButton1() const {
    return m_ui->SpeedButton1;
}

QMenu* TF_Erro::PopupMenu1() const {
    return m_ui->PopupMenu1;
}

QAction* TF_Erro::Copiarinformaestcnicas1() const {
    return m_ui->Copiarinformaestcnicas1;
}

QAction* TF_Erro::Fechar1() const {
    return m_ui->Fechar1;
}

QToolButton* TF_Erro::btnInformacoesTecnicas() const {
    return m_ui->btnInformacoesTecnicas;
}

QPlainTextEdit* TF_Erro::memoTecnico() const {
    return m_ui->memoTecnico;
}

QToolButton* TF_Erro::btnCopiarTecnicas() const {
    return m_ui->btnCopiarTecnicas;
}

std::function<void(const std::exception&)> TF_Erro::exceptionHandler() {
    return [dialogo = QPointer<TF_Erro>(this)](const std::exception& erro) {
        if (dialogo)
            dialogo->Translate(erro);
        else
            ui::showExceptionMessage(erro);
    };
}

void TF_Erro::Translate(QObject*, const std::exception& E) noexcept {
    if (dynamic_cast<const ui::Abort*>(&E))
        return;
    try {
        // Every read fails the same way until the host hands over a new connection, and the catalogue
        // cannot be asked: the operator is told once, in words, and not at each read.
        if (dynamic_cast<const db::ConnectionLost*>(&E)) {
            if (!m_conexaoPerdidaAvisada) {
                m_conexaoPerdidaAvisada = true;
                sMensagemTecnica = erro::mascararSenhas(textoDe(E));
                registrar(avisoConexaoPerdida(), sMensagemTecnica);
                ui::Messages::warning(this, windowTitle(), avisoConexaoPerdida());
            }
            return;
        }
        receber({textoDe(E), Caminho::PeloMarcador, codigoDe(E)});
    } catch (...) {
        // The last handler: whatever happens here, the failure still reaches the person.
        qWarning("The error dialog failed; the failure goes to the default display");
        try {
            ui::showExceptionMessage(db::Error(erro::mascararSenhas(textoDe(E))));
        } catch (...) {
        }
    }
}

QString TF_Erro::avisoConexaoPerdida() {
    return tr(
        "A estação perdeu a conexão com o banco de dados e está reconectando. Aguarde alguns instantes e "
        "leia a etiqueta de novo.");
}

void TF_Erro::conexaoRestabelecida() {
    m_conexaoPerdidaAvisada = false;
}

void TF_Erro::receber(Pendente erro) {
    m_pendentes.push_back(std::move(erro));
    tratarPendentes();
}

// A failure waits while the dialog is on screen, and an accounting failure while another is handled
// (its clean-up would empty the table the first one shows).
bool TF_Erro::podeTratar(const Pendente& erro) const {
    if (m_exibindo)
        return false;
    return !(m_contabilizando && erro.caminho == Caminho::PeloMarcador &&
             erro::ehFalhaContabil(erro.mensagem));
}

void TF_Erro::tratarPendentes() {
    while (!m_pendentes.empty() && podeTratar(m_pendentes.front())) {
        const Pendente erro = std::move(m_pendentes.front());
        m_pendentes.pop_front();
        tratar(erro);
    }
}

void TF_Erro::tratar(const Pendente& erro) {
    try {
        if (erro.caminho == Caminho::PeloMarcador && erro::ehFalhaContabil(erro.mensagem))
            processarInconsistencias();
        else
            exibirMensagem(erro.mensagem, erro.codigo);
    } catch (const std::exception& falha) {
        qWarning("The error dialog could not show a failure: %s",
                 qPrintable(erro::mascararSenhas(textoDe(falha))));
        try {
            ui::showExceptionMessage(db::Error(erro::mascararSenhas(erro.mensagem)));
        } catch (...) {
        }
    }
}

void TF_Erro::exibirMensagem(const QString& mensagem, const QString& codigo) {
    const QString tecnica = erro::mascararSenhas(mensagem);
    sMensagemTecnica = tecnica;
    m_ui->Memo1->setPlainText(erro::mascararSenhas(mensagemDoCatalogo(tecnica, codigo)));
    m_ui->memoTecnico->setPlainText(erro::textoLegivel(tecnica));
    m_ui->btnInformacoesTecnicas->setChecked(false);
    const QString exibida = m_ui->Memo1->toPlainText();
    registrar(exibida, tecnica);
    const QScopedValueRollback exibindo(m_exibindo, true);
    m_ui->Memo1->setFocus();
    ui::Messages::exec(*this, {ui::BoxKind::Message, QMessageBox::Warning, windowTitle(), exibida},
                       [this](QDialog&) { SpeedButton1Click(); });
}

// What the catalogue says for a failure; the module's own words when the catalogue cannot be read.
QString TF_Erro::mensagemDoCatalogo(const QString& mensagem, const QString& codigo) {
    try {
        db::Query query(this);
        query.setDatabaseName(kSharedConnectionAlias);
        query.setSqlText(sqlMensagem);
        query.setText(QStringLiteral("1"), mensagem);
        query.open();
        return query.eof() ? QString() : query.field(QStringLiteral("mensagem")).asText();
    } catch (const std::exception& falha) {
        qWarning("The error catalogue could not be read: %s",
                 qPrintable(erro::mascararSenhas(textoDe(falha))));
        // The code stays in front: support knows the failure by it, in any language.
        const QString texto =
            tr("Não foi possível concluir a operação, e o banco de dados não respondeu para descrever o "
               "erro. Tente novamente e, se o problema continuar, informe o suporte técnico (botão "
               "\"Informações técnicas\").");
        return codigo.isEmpty() ? texto : codigo + QStringLiteral(": ") + texto;
    }
}

void TF_Erro::processarInconsistencias() {
    std::deque<Pendente> falhas;
    {
        const QScopedValueRollback contabilizando(m_contabilizando, true);
        try {
            executarBloco(blocoGrava);
            exibirInconsistencias(falhas);
        } catch (const std::exception& falha) {
            falhas.push_back({textoDe(falha), Caminho::Normal, codigoDe(falha)});
        }
    }
    // Shown next, before the failures that arrived meanwhile: they are this failure's own outcome.
    m_pendentes.insert(m_pendentes.begin(), falhas.begin(), falhas.end());
}

void TF_Erro::exibirInconsistencias(std::deque<Pendente>& falhas) {
    try {
        auto* tela = new TF_ProcessarContabilizacaoInconsistencia(parentWidget());
        F_ProcessarContabilizacaoInconsistencia = tela;
        tela->Q_Inconsistencia()->close();
        tela->Q_Inconsistencia()->open();
        if (!tela->Q_Inconsistencia()->isEmpty()) {
            const QString total = tela->cxGrid1FooterEmpresa()->text();
            ui::Messages::exec(*tela, {ui::BoxKind::Message, QMessageBox::NoIcon, tela->windowTitle(), total},
                               [tela](QDialog&) { responderInconsistencias(*tela); });
        }
    } catch (const std::exception& falha) {
        falhas.push_back({textoDe(falha), Caminho::Normal, codigoDe(falha)});
    }
    limparInconsistencias(falhas);
}

void TF_Erro::limparInconsistencias(std::deque<Pendente>& falhas) {
    // Released: destroyed when the event loop runs again, as the screen may still be on the call stack.
    if (F_ProcessarContabilizacaoInconsistencia)
        F_ProcessarContabilizacaoInconsistencia->deleteLater();
    try {
        executarBloco(blocoZera);
    } catch (const std::exception& falha) {
        falhas.push_back({textoDe(falha), Caminho::Normal, codigoDe(falha)});
    }
}

void TF_Erro::registrar(const QString& exibida, const QString& tecnica) {
    m_errors.append(
        QVariantMap{{QStringLiteral("message"), exibida}, {QStringLiteral("technical"), tecnica}});
    if (m_errors.size() > errosGuardados)
        m_errors.removeFirst();
    emit errorShown(exibida, tecnica);
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(
        erro::informacoesTecnicas(m_ui->Memo1->toPlainText(), sMensagemTecnica));
}

// Only Enter (the menu's shortcut) and the OK button close the dialog; Esc does not.
void TF_Erro::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_Erro::mostrarInformacoesTecnicas(bool mostrar) {
    if (m_ui->btnInformacoesTecnicas->isChecked() != mostrar)
        m_ui->btnInformacoesTecnicas->setChecked(mostrar);
    m_ui->memoTecnico->setVisible(mostrar);
    m_ui->btnCopiarTecnicas->setVisible(mostrar);
    const int altura = mostrar ? m_ui->btnCopiarTecnicas->geometry().bottom() + 12 : m_alturaMensagem;
    setFixedSize(width(), altura);
    m_ui->Image1->resize(width(), altura);
    if (isVisible())
        ui::centerOnScreen(*this);
}

// Buttons as wide as their captions in the language shown.
void TF_Erro::ajustarBotoes() {
    for (QToolButton* botao : {m_ui->btnInformacoesTecnicas, m_ui->btnCopiarTecnicas}) {
        const int largura = qMin(botao->sizeHint().width() + 8, m_ui->SpeedButton1->x() - botao->x() - 8);
        botao->resize(largura, botao->height());
    }
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        ajustarBotoes();
    }
    QDialog::changeEvent(event);
}

void TF_Erro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::centerOnScreen(*this);
    m_ui->Memo1->setFocus();
}
