#pragma once

#include "C_Form5.h"
#include "JanelaDuplicados.h"
#include "LeituraCodigo.h"
#include "ModeloTabela.h"
#include "RegistroLeituras.h"
#include "ResultadoLeitura.h"
#include "Rotinas.h"
#include "U_ImpressaoEtiquetasMensagem.h"
#include "serial/portsettings.h"

#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;
class LeitorEtiqueta;

namespace db {
class Query;
}
namespace serial {
class FramedReader;
class PacketSplitter;
} // namespace serial
namespace sound {
class Player;
}
namespace Ui {
class TF_ConsultaEtiqueta;
}

// The label query: the operator scans or types a box label's barcode; the reader (LeitorEtiqueta) cuts
// the box number out of it, finds the box, its status and its history, and the screen shows that result
// as a whole: nothing of an earlier read stays on screen.
//
// The public slots are the steps that a scripted run may call by name; each runs guarded, so no
// exception ever leaves them. The protected hooks are where the serial scanner and the detail screens
// plug in.
class TF_ConsultaEtiqueta : public TF_Single_Form5 {
    Q_OBJECT
    // Packets the serial scanner delivered since the screen was made, and the latest of their texts (a
    // scripted run waits on and records them).
    Q_PROPERTY(int packetsReceived READ packetsReceived)
    Q_PROPERTY(QStringList packetTexts READ packetTexts)
    // Every read of the session, newest first, with the counts per outcome (RegistroLeituras::comoMapa).
    Q_PROPERTY(QVariantMap scanLog READ scanLog)
    // The facts of the last read (LeituraCodigo::fatos), for scripted runs.
    Q_PROPERTY(QVariantMap reading READ fatosLeitura)
    // The files of the latest recall pack written from this screen (PDF, then spreadsheet).
    Q_PROPERTY(QStringList recallFiles READ recallFiles)
public:
    explicit TF_ConsultaEtiqueta(QWidget* parent = nullptr);
    ~TF_ConsultaEtiqueta() override;

    // Opens the screen modally, read-only, for a known label number, and looks the label up as it shows.
    // A blank number does nothing.
    void AbrirFormModoConsulta(const QString& numeroEtiqueta);

    const TParametrizacaoPeriferico& parametrizacao() const { return parametroPeriferico; }
    const QString& dadosEntrada() const { return DadosEntrada; }
    const QString& numeroCaixa() const { return numero_caixa; }
    bool emModoConsulta() const { return modoConsulta; }

    QLineEdit* edtCodBar() const;
    QCheckBox* cbCodBarManual() const;
    QToolButton* btnLocalizar() const;
    QToolButton* B_DetalhesEtiqueta() const;
    QToolButton* btnRastreabilidade() const;
    QFrame* pnlStatus() const;
    QLabel* txtStatus() const;
    QLabel* lblEndereco() const;
    QListView* ctrlgrdOperacao() const;
    db::Query* Q_LoteEntrada() const;
    db::Query* Q_ParametoCodigoBarras() const;
    db::Query* Q_Operacoes() const;
    // The history of the result on screen, newest operation first.
    ModeloTabela* DS_Operacoes() const { return m_dsOperacoes; }
    LeitorEtiqueta& leitor() const { return *m_leitor; }
    const leitura::Resultado& resultado() const { return m_resultado; }
    sound::Player* PlayerOK() const { return m_playerOK; }
    // This screen's own alert box; null once the screen is being destroyed.
    TF_ImpressaoEtiquetasMensagem* F_ImpressaoEtiquetasMensagem() const { return m_alerta; }
    serial::FramedReader* ComPort2() const { return m_comPort2; }
    serial::PacketSplitter& ComDataPacket2() const;
    int packetsReceived() const { return m_pacotesRecebidos; }
    const QStringList& packetTexts() const { return m_textosPacotes; }
    const LeituraCodigo& leitura() const { return m_leitura; }
    QVariantMap fatosLeitura() const { return m_leitura.fatos(); }
    QLabel* lblConferencia() const;
    const QStringList& recallFiles() const { return m_arquivosRastreabilidade; }

    // The floor (U_ConsultaEtiquetaLeituras.cpp): the mark and word beside the status, the warning sound,
    // the duplicate window on the port's packets and the session's scan log.
    QLabel* lblMarcaStatus() const;
    QLabel* lblPalavraStatus() const;
    sound::Player* PlayerAlerta() const { return m_playerAlerta; }
    const leitura::RegistroLeituras& registroLeituras() const { return m_registro; }
    QVariantMap scanLog() const;
    leitura::JanelaDuplicados& janelaDuplicados();
    void definirRelogio(leitura::Relogio relogio);

signals:
    void leituraRegistrada();

public slots:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    bool FormKeyDown(QKeyEvent& event) override;
    void B_SairClick() override;
    void btnLocalizarClick();
    void B_DetalhesEtiquetaClick();
    void lblEnderecoClick();
    // The recall pack of the shown box's lot, into the default folder (F8) or a given one.
    void btnRastreabilidadeClick();
    void gerarRastreabilidade(const QString& pasta);
    // One barcode text as the scanner delivered it, without its CR LF.
    void ComDataPacket2Packet(const QString& packet);
    // A packet as the port delivers it: a repeat within the duplicate window is logged and dropped, any
    // other goes on to ComDataPacket2Packet.
    void pacoteDaPorta(const QString& packet);
    // The scan log as CSV; a failure is told to the operator and returns false.
    bool salvarRegistroLeituras(const QString& caminho);

protected:
    // Serial scanner (U_ConsultaEtiquetaLeitor.cpp). iniciarLeitor runs when a normal-mode screen shows
    // on a workstation whose TipoLeitor is "S"; pararLeitor when the screen leaves or is destroyed;
    // descartarNulosLeitor and limparBufferLeitor around the decoding of each scanned packet.
    virtual void iniciarLeitor();
    virtual void pararLeitor();
    virtual void descartarNulosLeitor();
    virtual void limparBufferLeitor();

    // Detail screens (U_ConsultaEtiquetaAberturas.cpp), each for the box shown: its traceability details
    // (the box's DATA_PRODUCAO as a day count) and its storage-address history.
    virtual void abrirDetalhes(double idLoteEntrada, double dataProducao);
    virtual void abrirEnderecamento(double idLoteEntrada);
    // The scan log's window (F6).
    virtual void abrirRegistroLeituras();
    // The recall pack (U_ConsultaEtiquetaRastreabilidade.cpp): the files written, empty when cancelled.
    virtual QStringList abrirRastreabilidade(double idLoteEntrada, const QString& pasta);

    void cbCodBarManualClick();
    void edtCodBarKeyDown(QKeyEvent& event);
    void edtCodBarExit();
    // The result on screen shown: the box data, its address and buttons, then its history and status.
    void Q_LoteEntradaAfterOpen();
    void Q_OperacoesAfterOpen();
    void lblEnderecoMouseEnter();
    void lblEnderecoMouseLeave();
    void tocarSomOK();
    void ComPort2AfterOpen();
    void tocarSomAlerta();

    // Shows a message in the alert box with its OK button alone; a box already on screen only takes the
    // new message.
    void alertar(const QString& mensagem);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The screen's own texts follow the language (U_ConsultaEtiquetaTela.cpp); the first show sizes the
    // window within the screen's available area.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    TParametrizacaoPeriferico parametroPeriferico;
    QString DadosEntrada;
    QString numero_caixa;
    bool modoConsulta = false;

private:
    void processarCodigoBarras();
    // One read through the reader, shown whole, then told: the log, the sound, the message, the error.
    void ler(leitura::Origem origem, const QString& texto, bool janelaDuplicados);
    void lerEdit();
    void mostrarResultado(const leitura::Resultado& resultado);
    void avisar(const leitura::Resultado& resultado);
    QString textoCampo(const QString& campo) const;
    void mostrarStatus();
    void colorirStatus(std::int64_t cor);
    void pintarEdit(QPalette::ColorRole cor);
    void conectar();
    void criarLeitor();
    void leitorFalhou(const QString& motivo);
    void criarLeituras();
    void prepararSomAlerta();
    void tocarSomDaCaixa(const QString& som);
    void abrirInspetorLeitura();
    bool teclaGs(QKeyEvent& event);
    // U_ConsultaEtiquetaTela.cpp: texts, sizes and the keyboard.
    void traduzirTela();
    void ajustarBotoes();
    void prepararTeclado();
    bool teclaDaTela(QKeyEvent& event);
    void semCaixa(const QString& motivo);
    void ajustarFocoEndereco();
    void compactar();
    void ajustarAviso();
    QList<QLabel*> rotulosQuebrados() const;

    std::unique_ptr<Ui::TF_ConsultaEtiqueta> m_ui;
    LeitorEtiqueta* m_leitor = nullptr;
    ModeloTabela* m_dsOperacoes = nullptr;
    leitura::Resultado m_resultado; // what the screen shows
    // The edit's text changed since the last read left it: by the operator, a wedge scanner or a caller.
    bool m_editMudou = true;
    bool m_mostrando = false; // a result is being shown: the edit's change is the read's own
    sound::Player* m_playerOK = nullptr;
    QPointer<TF_ImpressaoEtiquetasMensagem> m_alerta;
    // The box data labels and the column of the box query each shows, read from the form once.
    QList<QPair<QLabel*, QString>> m_valoresCaixa;
    bool m_dimensionada = false; // the first show sized the window
    int m_avisosExibidos = 0;    // message boxes (alerts and notices) shown to the operator so far
    serial::FramedReader* m_comPort2 = nullptr;
    serial::PortSettings m_comPort2Ajustes; // the port's settings now: design, then the file's
    int m_pacotesRecebidos = 0;
    QStringList m_textosPacotes;
    sound::Player* m_playerAlerta = nullptr;
    leitura::Relogio m_relogio;
    leitura::RegistroLeituras m_registro;
    LeituraCodigo m_leitura;
    QStringList m_arquivosRastreabilidade;
};
