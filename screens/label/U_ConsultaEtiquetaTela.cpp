#include "U_ConsultaEtiqueta.h"
#include "ui/guard.h"
#include "ui/navigation.h"
#include "ui_U_ConsultaEtiqueta.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QShowEvent>

// The screen as the operator meets it: its texts in the language of the host, its window within the
// screen, and every control reached from the keyboard.

namespace {

// The window as designed; a larger screen gives it more room, for the history and the details.
constexpr QSize tamanhoProjetado{990, 614};

// The address link takes the focus like a button: bold while it has it, Enter or Space opens it.
class FocoDoLink : public QObject {
public:
    FocoDoLink(QLabel& link, std::function<void()> abrir) : QObject(&link), m_abrir(std::move(abrir)) {
        link.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* link = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QFont fonte = link->font();
            fonte.setBold(event->type() == QEvent::FocusIn);
            link->setFont(fonte);
        } else if (event->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(event);
            if (tecla->key() == Qt::Key_Space) {
                m_abrir();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> m_abrir;
};

// A wrapping label (the label check's banner, a long value) as tall as its lines at its width, whatever
// room the window has: a layout short of room would give it one line.
class AlturaDoAviso : public QObject {
public:
    explicit AlturaDoAviso(QLabel& aviso) : QObject(&aviso) { aviso.installEventFilter(this); }
    static void ajustar(QLabel& aviso) {
        if (aviso.width() > 0)
            aviso.setMinimumHeight(std::max(0, aviso.heightForWidth(aviso.width())));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            ajustar(*static_cast<QLabel*>(watched));
        return false;
    }
};

bool ativa(const QKeyEvent& event) {
    return ui::isEnterKey(event) || event.key() == Qt::Key_Space;
}

} // namespace

void TF_ConsultaEtiqueta::traduzirTela() {
    setWindowTitle(tr("Consulta Etiqueta"));
    B_Sair()->setText(tr("<F10> &Sair"));
    ajustarBotoes();
}

// The tool bar's buttons as wide as their captions in the language shown, never narrower than designed.
void TF_ConsultaEtiqueta::ajustarBotoes() {
    fitToolBarButtons();
}

void TF_ConsultaEtiqueta::changeEvent(QEvent* event) {
    TF_Single_Form5::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(clientArea());
    traduzirTela();
    // The box on screen again, its status word in the new language.
    Q_LoteEntradaAfterOpen();
}

void TF_ConsultaEtiqueta::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !std::exchange(m_dimensionada, true)) {
        if (ui::availableClientSize(*this).height() < tamanhoProjetado.height() + 40)
            compactar();
        ui::fitToAvailableArea(*this, tamanhoProjetado);
    }
    TF_Single_Form5::showEvent(event);
}

// A screen with little room (a small one, or a large font): a smaller barcode edit, the details as wide
// as the history, the status right under the details' title and the box's rows below it in a list that
// scrolls, so that the status is always in view and no row is squeezed.
void TF_ConsultaEtiqueta::compactar() {
    m_ui->edtCodBar->setStyleSheet(
        QStringLiteral("#edtCodBar { font-family: \"Arial Narrow\"; font-size: 28px; }"));
    m_ui->LayoutPrincipal->setColumnStretch(0, 1);
    m_ui->LayoutPrincipal->setColumnStretch(1, 1);
    for (QLabel* titulo : {m_ui->lblTituloLeitura, m_ui->lblTituloDetalhes, m_ui->lblTituloHistorico})
        titulo->setMinimumHeight(16);

    QGridLayout* linhas = m_ui->LayoutDadosCaixa;
    auto* status = new QHBoxLayout;
    status->setContentsMargins(linhas->contentsMargins());
    status->setSpacing(linhas->horizontalSpacing());
    for (QWidget* w : {static_cast<QWidget*>(m_ui->lblStatus), static_cast<QWidget*>(m_ui->pnlStatus)}) {
        linhas->removeWidget(w);
        status->addWidget(w, w == m_ui->pnlStatus ? 1 : 0);
    }
    // The status text under its mark and word: the three side by side take more than half a small screen.
    for (QWidget* w : {static_cast<QWidget*>(m_ui->lblMarcaStatus),
                       static_cast<QWidget*>(m_ui->lblPalavraStatus), static_cast<QWidget*>(m_ui->txtStatus)})
        m_ui->LayoutStatus->removeWidget(w);
    const QMargins margens = m_ui->LayoutStatus->contentsMargins();
    delete m_ui->LayoutStatus;
    m_ui->LayoutStatus = nullptr;
    auto* grade = new QGridLayout(m_ui->pnlStatus);
    grade->setContentsMargins(margens);
    grade->setVerticalSpacing(0);
    grade->addWidget(m_ui->lblMarcaStatus, 0, 0);
    grade->addWidget(m_ui->lblPalavraStatus, 0, 1);
    grade->addWidget(m_ui->txtStatus, 1, 0, 1, 3);
    grade->setColumnStretch(2, 1);

    auto* conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("DadosCaixaRolagem"));
    auto* novas = new QGridLayout(conteudo);
    novas->setContentsMargins(linhas->contentsMargins());
    novas->setHorizontalSpacing(linhas->horizontalSpacing());
    novas->setVerticalSpacing(linhas->verticalSpacing());
    novas->setColumnStretch(1, 1);
    while (linhas->count() > 0) {
        int linha = 0, coluna = 0, altura = 0, largura = 0;
        linhas->getItemPosition(0, &linha, &coluna, &altura, &largura);
        QLayoutItem* item = linhas->takeAt(0);
        if (QWidget* w = item->widget())
            novas->addWidget(w, linha, coluna);
        delete item;
    }
    novas->setRowStretch(novas->rowCount(), 1);
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("rolDadosCaixa"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem->setWidget(conteudo);
    const int posicao = m_ui->LayoutDetalhes->indexOf(linhas);
    m_ui->LayoutDetalhes->removeItem(linhas);
    delete linhas;
    m_ui->LayoutDadosCaixa = novas;
    m_ui->LayoutDetalhes->insertLayout(posicao, status);
    m_ui->LayoutDetalhes->insertWidget(posicao + 1, rolagem, 1);
    // The spacer below the rows has nothing left to fill.
    for (int i = m_ui->LayoutDetalhes->count() - 1; i >= 0; --i)
        if (QLayoutItem* item = m_ui->LayoutDetalhes->itemAt(i); item->spacerItem())
            delete m_ui->LayoutDetalhes->takeAt(i);
}

// Tab goes from the edit to Details, the address link, the recall pack and the history; the buttons
// that have their own keys (F10, F9) stay out of it. The box's values wrap.
void TF_ConsultaEtiqueta::prepararTeclado() {
    // A long value (a product's 200 characters) goes on over more lines instead of being cut.
    for (const auto& valor : std::as_const(m_valoresCaixa))
        valor.first->setWordWrap(true);
    m_ui->lblEndereco->setWordWrap(true);
    for (QLabel* texto : rotulosQuebrados())
        new AlturaDoAviso(*texto);
    m_ui->B_DetalhesEtiqueta->setFocusPolicy(Qt::TabFocus);
    m_ui->btnRastreabilidade->setFocusPolicy(Qt::TabFocus);
    new FocoDoLink(*m_ui->lblEndereco, [this] { lblEnderecoClick(); });
    QWidget* ordem[] = {m_ui->edtCodBar,          m_ui->B_DetalhesEtiqueta, m_ui->lblEndereco,
                        m_ui->btnRastreabilidade, m_ui->ctrlgrdOperacao,    m_ui->cbCodBarManual};
    for (std::size_t i = 0; i + 1 < std::size(ordem); ++i)
        QWidget::setTabOrder(ordem[i], ordem[i + 1]);
    ajustarFocoEndereco();
}

// An empty address is no link: Tab passes it by.
void TF_ConsultaEtiqueta::ajustarFocoEndereco() {
    m_ui->lblEndereco->setFocusPolicy(m_ui->lblEndereco->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

// F2 Details, F3 the address history, F8 the recall pack; without a box on screen each says why. Enter
// or Space on a focused button or on the address link opens it.
bool TF_ConsultaEtiqueta::teclaDaTela(QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    QWidget* foco = focusWidget();
    if (ativa(event) && (foco == m_ui->B_DetalhesEtiqueta || foco == m_ui->btnRastreabilidade)) {
        static_cast<QToolButton*>(foco)->click();
        return true;
    }
    if (ui::isEnterKey(event) && foco == m_ui->lblEndereco) {
        lblEnderecoClick();
        return true;
    }
    switch (event.key()) {
    case Qt::Key_F2:
        if (m_ui->B_DetalhesEtiqueta->isEnabled())
            m_ui->B_DetalhesEtiqueta->click();
        else
            semCaixa(tr("Nenhuma caixa na tela: leia uma etiqueta para ver os detalhes."));
        return true;
    case Qt::Key_F3:
        if (!m_ui->lblEndereco->text().isEmpty())
            lblEnderecoClick();
        else if (m_resultado.encontrada())
            semCaixa(tr("A caixa na tela não tem endereço."));
        else
            semCaixa(tr("Nenhuma caixa na tela: leia uma etiqueta para ver o histórico de endereçamento."));
        return true;
    case Qt::Key_F8:
        if (m_ui->btnRastreabilidade->isEnabled())
            m_ui->btnRastreabilidade->click();
        else
            semCaixa(tr("Nenhuma caixa na tela: leia uma etiqueta para gerar o pacote de rastreabilidade."));
        return true;
    default:
        return false;
    }
}

void TF_ConsultaEtiqueta::ajustarAviso() {
    for (QLabel* texto : rotulosQuebrados())
        AlturaDoAviso::ajustar(*texto);
}

QList<QLabel*> TF_ConsultaEtiqueta::rotulosQuebrados() const {
    QList<QLabel*> rotulos{m_ui->lblConferencia, m_ui->lblEndereco, m_ui->txtStatus};
    for (const auto& valor : m_valoresCaixa)
        rotulos << valor.first;
    return rotulos;
}

void TF_ConsultaEtiqueta::semCaixa(const QString& motivo) {
    ui::guarded([&] { alertar(motivo); });
}
