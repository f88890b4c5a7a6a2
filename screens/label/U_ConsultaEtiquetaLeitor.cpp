#include "U_ConsultaEtiqueta.h"
#include "serial/framedreader.h"
#include "ui/guard.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

// The serial scanner of the label query: the port is opened when a normal-mode screen shows on a
// workstation whose reader type is "S" and closed when the screen leaves.

namespace {
const QString secaoPorta = QStringLiteral("ComPort2");
bool leitorSerial(const TParametrizacaoPeriferico& p) {
    return p.TipoLeitor == QLatin1String("S");
}
} // namespace

void TF_ConsultaEtiqueta::criarLeitor() {
    m_comPort2 = new serial::FramedReader(this);
    m_comPort2->setObjectName(QStringLiteral("ComPort2"));
    m_comPort2->packets().setObjectName(QStringLiteral("ComDataPacket2"));
    connect(m_comPort2, &serial::FramedReader::opened, this, &TF_ConsultaEtiqueta::ComPort2AfterOpen);
    connect(&m_comPort2->packets(), &serial::PacketSplitter::packetReceived, this,
            [this](const QString& pacote) {
                ++m_pacotesRecebidos;
                m_textosPacotes.append(pacote);
                if (m_textosPacotes.size() > 100) // a record for scripted runs, not a log
                    m_textosPacotes.removeFirst();
                pacoteDaPorta(pacote);
            });
    connect(m_comPort2, &serial::FramedReader::portFailed, this,
            ui::guard([this](const QString& motivo) { leitorFalhou(motivo); }));
}

serial::PacketSplitter& TF_ConsultaEtiqueta::ComDataPacket2() const {
    return m_comPort2->packets();
}

void TF_ConsultaEtiqueta::iniciarLeitor() {
    if (m_comPort2->isOpen())
        m_comPort2->close();
    // An unreadable file is no port failure: it goes to the application's error handling.
    m_comPort2Ajustes = serial::loadPortSettings(secaoPorta, m_comPort2Ajustes);
    bool aberta = false;
    try {
        aberta = m_comPort2->open(m_comPort2Ajustes);
    } catch (const std::exception&) {
        // absorbed: the alert below says it all
    }
    if (aberta || !m_alerta)
        return;
    m_alerta->SpeedButton2()->hide();
    m_alerta->SpeedButton3()->hide();
    m_alerta->Label1()->clear();
    m_alerta->setMensagem(tr("Não foi possível iniciar o leitor na porta: ") + m_comPort2Ajustes.port);
    ++m_avisosExibidos;
    m_alerta->exibirModal();
}

void TF_ConsultaEtiqueta::ComPort2AfterOpen() {
    ComDataPacket2().setStopString(QStringLiteral("\r\n"));
}

void TF_ConsultaEtiqueta::pararLeitor() {
    if (m_comPort2 && m_comPort2->isOpen())
        m_comPort2->close();
}

void TF_ConsultaEtiqueta::descartarNulosLeitor() {
    if (leitorSerial(parametroPeriferico))
        m_comPort2->setDiscardNull(true);
}

void TF_ConsultaEtiqueta::limparBufferLeitor() {
    if (!leitorSerial(parametroPeriferico))
        return;
    m_comPort2->purge();
    m_comPort2->setDiscardNull(false);
}

void TF_ConsultaEtiqueta::leitorFalhou(const QString& motivo) {
    // The reader closed the port already; the operator goes on by hand ("Informar Manualmente").
    qWarning("scanner port %s failed: %s", qPrintable(m_comPort2->portName()), qPrintable(motivo));
    alertar(tr("Leitor desconectado da porta: ") + m_comPort2->portName());
}
