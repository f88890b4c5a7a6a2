#include "LeitorEtiqueta.h"
#include "SonsEstacao.h"
#include "U_ConsultaEtiqueta.h"
#include "U_RegistroLeituras.h"
#include "installation_settings.h"
#include "scan_settings.h"
#include "sound/player.h"
#include "ui/guard.h"
#include "ui_U_ConsultaEtiqueta.h"

#include <QFileInfo>

// The label query on the shop floor: a mark and a word on the status panel besides its colour, a sound of
// its own for a box that must not move, scanner packets read twice dropped, and the session's scan log.

void TF_ConsultaEtiqueta::criarLeituras() {
    m_playerAlerta = new sound::Player(QStringLiteral("alert"), this);
    m_playerAlerta->setObjectName(QStringLiteral("PlayerAlerta"));
    m_playerAlerta->setFileName(sons::caminho(sons::arquivoAlerta));
    m_relogio = leitura::Relogio::doSistema();
    m_leitor->janelaDuplicados().definirJanela(
        ScanSettings::load(SettingsFiles::installed()).duplicateWindow);
}

QLabel* TF_ConsultaEtiqueta::lblMarcaStatus() const {
    return m_ui->lblMarcaStatus;
}

QLabel* TF_ConsultaEtiqueta::lblPalavraStatus() const {
    return m_ui->lblPalavraStatus;
}

void TF_ConsultaEtiqueta::definirRelogio(leitura::Relogio relogio) {
    m_relogio = std::move(relogio);
}

QVariantMap TF_ConsultaEtiqueta::scanLog() const {
    return m_registro.comoMapa();
}

// Status panel and sounds ------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::prepararSomAlerta() {
    m_playerAlerta->setEnabled(QFileInfo::exists(m_playerAlerta->fileName()));
    if (m_playerAlerta->isEnabled())
        m_playerAlerta->open();
}

void TF_ConsultaEtiqueta::tocarSomDaCaixa(const QString& som) {
    if (som == QLatin1String("alert"))
        tocarSomAlerta();
    else if (som == QLatin1String("ok"))
        tocarSomOK();
}

void TF_ConsultaEtiqueta::tocarSomAlerta() {
    // A plant that took the file away hears the success sound, as before the warning existed.
    if (m_playerAlerta->isEnabled() && QFileInfo::exists(m_playerAlerta->fileName()))
        m_playerAlerta->play();
    else
        tocarSomOK();
}

// Reads and the scan log ---------------------------------------------------------------------------------

void TF_ConsultaEtiqueta::pacoteDaPorta(const QString& packet) {
    ui::guarded([&] { ler(leitura::Origem::Porta, packet, true); });
}

void TF_ConsultaEtiqueta::abrirRegistroLeituras() {
    TF_RegistroLeituras janela(m_registro, this);
    connect(this, &TF_ConsultaEtiqueta::leituraRegistrada, &janela, &TF_RegistroLeituras::atualizar);
    janela.exibirModal();
}

bool TF_ConsultaEtiqueta::salvarRegistroLeituras(const QString& caminho) {
    return ::salvarRegistroLeituras(this, m_registro, caminho);
}
