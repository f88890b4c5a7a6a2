#include "SonsEstacao.h"
#include "TextoVisivel.h"
#include "U_ConsultaEtiqueta.h"
#include "U_RegistroLeituras.h"
#include "db/error.h"
#include "installation_settings.h"
#include "scan_settings.h"
#include "sound/player.h"
#include "ui/guard.h"
#include "ui_U_ConsultaEtiqueta.h"

#include <QFileInfo>
#include <QRegularExpression>

// The label query on the shop floor: a mark and a word on the status panel besides its colour, a sound of
// its own for a box that must not move, scanner packets read twice dropped, and the session's scan log.

namespace {

// The Oracle code at the head of an error, which says what went wrong without repeating a text that
// may carry more than an operator's screen should (a statement, a password).
QString codigoDoErro(const QString& mensagem) {
    static const QRegularExpression codigo(QStringLiteral("\\b([A-Z]{2,5}-\\d{4,5})\\b"));
    const QRegularExpressionMatch m = codigo.match(mensagem);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("Erro");
}

} // namespace

void TF_ConsultaEtiqueta::criarLeituras() {
    m_playerAlerta = new sound::Player(QStringLiteral("alert"), this);
    m_playerAlerta->setObjectName(QStringLiteral("PlayerAlerta"));
    m_playerAlerta->setFileName(sons::caminho(sons::arquivoAlerta));
    m_relogio = leitura::Relogio::doSistema();
    m_duplicados.definirJanela(ScanSettings::load(InstallationSettings::defaultPath()).duplicateWindow);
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

void TF_ConsultaEtiqueta::sinalizarStatus(const QString& operacao, std::int64_t cor) {
    m_situacao = leitura::situacaoCaixa(operacao, cor);
    const leitura::Sinal s = leitura::sinal(m_situacao);
    m_ui->lblMarcaStatus->setText(s.marca);
    m_ui->lblPalavraStatus->setText(s.palavra);
}

void TF_ConsultaEtiqueta::limparSinalStatus() {
    m_situacao = leitura::SituacaoCaixa::Liberada;
    m_ui->lblMarcaStatus->clear();
    m_ui->lblPalavraStatus->clear();
}

void TF_ConsultaEtiqueta::prepararSomAlerta() {
    m_playerAlerta->setEnabled(QFileInfo::exists(m_playerAlerta->fileName()));
    if (m_playerAlerta->isEnabled())
        m_playerAlerta->open();
}

void TF_ConsultaEtiqueta::tocarSomDaCaixa() {
    if (leitura::sinal(m_situacao).som == QLatin1String("alert"))
        tocarSomAlerta();
    else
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
    ui::guarded([&] {
        if (m_duplicados.repetido(packet, m_relogio.decorrido())) {
            m_registro.anotar({m_relogio.agora(), leitura::Origem::Porta, textoVisivel(packet), QString(),
                               leitura::Desfecho::Duplicada, QString()});
            emit leituraRegistrada();
            return;
        }
        ComDataPacket2Packet(packet);
    });
}

std::function<void()> TF_ConsultaEtiqueta::registrando(leitura::Origem origem, const QString& bruto,
                                                       std::function<void()> passo) {
    return [this, origem, bruto, passo = std::move(passo)] { registrarLeitura(origem, bruto, passo); };
}

void TF_ConsultaEtiqueta::registrarLeitura(leitura::Origem origem, const QString& bruto,
                                           const std::function<void()>& passo) {
    m_leiturasEmCurso.push_back({origem, textoVisivel(bruto), m_relogio.agora(), false});
    const std::size_t nivel = m_leiturasEmCurso.size();
    const auto encerrar = [this, nivel](leitura::Desfecho desfecho, const QString& status) {
        if (m_leiturasEmCurso.size() == nivel && !m_leiturasEmCurso.back().anotada)
            anotarLeitura(desfecho, QString(), status);
        m_leiturasEmCurso.resize(nivel - 1);
    };
    try {
        passo();
    } catch (const db::Error& e) {
        encerrar(leitura::Desfecho::Erro, codigoDoErro(e.message()));
        throw;
    } catch (const std::exception& e) {
        encerrar(leitura::Desfecho::Erro, codigoDoErro(QString::fromLocal8Bit(e.what())));
        throw;
    } catch (...) {
        encerrar(leitura::Desfecho::Erro, QStringLiteral("Erro"));
        throw;
    }
    // A step that stops without a word (an empty code) read nothing usable.
    encerrar(leitura::Desfecho::Invalida, QString());
}

void TF_ConsultaEtiqueta::anotarLeitura(leitura::Desfecho desfecho, const QString& numeroCaixa,
                                        const QString& status) {
    if (m_leiturasEmCurso.empty() || m_leiturasEmCurso.back().anotada)
        return;
    LeituraEmCurso& leitura = m_leiturasEmCurso.back();
    leitura.anotada = true;
    // Noted before the alert that follows goes up: reads that arrive under it come after this one.
    m_registro.anotar({leitura.hora, leitura.origem, leitura.texto, numeroCaixa, desfecho, status});
    emit leituraRegistrada();
}

void TF_ConsultaEtiqueta::abrirRegistroLeituras() {
    TF_RegistroLeituras janela(m_registro, this);
    connect(this, &TF_ConsultaEtiqueta::leituraRegistrada, &janela, &TF_RegistroLeituras::atualizar);
    janela.exibirModal();
}

bool TF_ConsultaEtiqueta::salvarRegistroLeituras(const QString& caminho) {
    return ::salvarRegistroLeituras(this, m_registro, caminho);
}
