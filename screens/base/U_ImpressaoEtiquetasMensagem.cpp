#include "U_ImpressaoEtiquetasMensagem.h"

#include "SonsEstacao.h"
#include "sound/player.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/navigation.h"
#include "ui_U_ImpressaoEtiquetasMensagem.h"

#include <QFileInfo>
#include <QShowEvent>
#include <QStyle>

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint),
      m_ui(std::make_unique<Ui::TF_ImpressaoEtiquetasMensagem>()) {
    m_ui->setupUi(this);
    m_ui->SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    m_ui->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_ui->SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));

    m_playerErro = new sound::Player(QStringLiteral("error"), this);
    m_playerErro->setObjectName(QStringLiteral("PlayerErro"));
    m_playerErro->setFileName(sons::caminho(sons::arquivoErro));

    connect(m_ui->SpeedButton2, &QPushButton::clicked, this, ui::guard([this] { SpeedButton2Click(); }));
    connect(m_ui->SpeedButton3, &QPushButton::clicked, this, ui::guard([this] { SpeedButton3Click(); }));
    connect(m_ui->SpeedButton1, &QPushButton::clicked, this, ui::guard([this] { BitBtn1Click(); }));
    connect(m_ui->No2, &QAction::triggered, this, ui::guard([this] { SpeedButton3Click(); }));
}

TF_ImpressaoEtiquetasMensagem::~TF_ImpressaoEtiquetasMensagem() = default;

int TF_ImpressaoEtiquetasMensagem::exibirMensagem(const QString& mensagem) {
    m_ui->Label1->clear();
    setMensagem(mensagem);
    m_ui->SpeedButton1->setVisible(true);
    m_ui->SpeedButton2->setVisible(false);
    m_ui->SpeedButton3->setVisible(false);
    return exibirModal();
}

int TF_ImpressaoEtiquetasMensagem::exibirModal() {
    if (isVisible())
        return resultado;
    QString shown = mensagem();
    if (!m_ui->Label1->text().isEmpty())
        shown.prepend(m_ui->Label1->text() + QLatin1Char('\n'));
    // Nobody to read it: the answer is the button that holds the focus, as if Enter were pressed.
    ui::Messages::exec(*this, {ui::BoxKind::Alert, QMessageBox::NoIcon, {}, shown}, [this](QDialog&) {
        if (QPushButton* button = firstVisibleButton())
            button->click();
    });
    return resultado;
}

QString TF_ImpressaoEtiquetasMensagem::mensagem() const {
    return m_ui->Panel1Caption->text();
}

void TF_ImpressaoEtiquetasMensagem::setMensagem(const QString& mensagem) {
    m_ui->Panel1Caption->setText(mensagem);
}

QFrame* TF_ImpressaoEtiquetasMensagem::Panel1() const {
    return m_ui->Panel1;
}

QLabel* TF_ImpressaoEtiquetasMensagem::Label1() const {
    return m_ui->Label1;
}

QPushButton* TF_ImpressaoEtiquetasMensagem::SpeedButton1() const {
    return m_ui->SpeedButton1;
}

QPushButton* TF_ImpressaoEtiquetasMensagem::SpeedButton2() const {
    return m_ui->SpeedButton2;
}

QPushButton* TF_ImpressaoEtiquetasMensagem::SpeedButton3() const {
    return m_ui->SpeedButton3;
}

QMenu* TF_ImpressaoEtiquetasMensagem::PopupMenu1() const {
    return m_ui->PopupMenu1;
}

QAction* TF_ImpressaoEtiquetasMensagem::No2() const {
    return m_ui->No2;
}

void TF_ImpressaoEtiquetasMensagem::SomErro() {
    // The player's failures never keep the box from showing.
    m_playerErro->setEnabled(QFileInfo::exists(m_playerErro->fileName()));
    m_playerErro->play();
}

void TF_ImpressaoEtiquetasMensagem::FormShow() {
    SomErro();
    // The first visible button in tab order takes the focus, so Enter answers with it.
    if (QPushButton* button = firstVisibleButton())
        button->setFocus(Qt::OtherFocusReason);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click() {
    removeFocus();
    resultado = Sim;
    accept();
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click() {
    removeFocus();
    resultado = Nao;
    QDialog::reject();
}

void TF_ImpressaoEtiquetasMensagem::BitBtn1Click() {
    resultado = OK;
    accept();
}

void TF_ImpressaoEtiquetasMensagem::reject() {
    SpeedButton3Click();
}

// The message is the caller's, already in the language it was shown in; only the buttons follow.
void TF_ImpressaoEtiquetasMensagem::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        const QString mensagemAtual = mensagem();
        const QString linha = m_ui->Label1->text();
        m_ui->retranslateUi(this);
        setMensagem(mensagemAtual);
        m_ui->Label1->setText(linha);
    }
    QDialog::changeEvent(event);
}

// A screen narrower than the box (a large font on a small screen) gets the box as wide as it is, its
// message and buttons spread over that width.
void TF_ImpressaoEtiquetasMensagem::caberNaTela() {
    const QSize disponivel = ui::availableClientSize(*this);
    const int largura =
        disponivel.isEmpty() ? larguraProjetada : std::min(larguraProjetada, disponivel.width());
    if (largura == width())
        return;
    const double fator = double(largura) / width();
    for (QWidget* filho : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = filho->geometry();
        filho->setGeometry(int(g.x() * fator), g.y(), int(g.width() * fator), g.height());
    }
    for (QWidget* filho : m_ui->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = filho->geometry();
        filho->setGeometry(int(g.x() * fator), g.y(), int(g.width() * fator), g.height());
    }
    setFixedWidth(largura);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    caberNaTela();
    ui::centerOnScreen(*this);
    ui::guarded([this] { FormShow(); });
}

QPushButton* TF_ImpressaoEtiquetasMensagem::firstVisibleButton() const {
    for (QPushButton* button : {m_ui->SpeedButton2, m_ui->SpeedButton3, m_ui->SpeedButton1})
        if (button->isVisibleTo(this))
            return button;
    return nullptr;
}

void TF_ImpressaoEtiquetasMensagem::removeFocus() {
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}
