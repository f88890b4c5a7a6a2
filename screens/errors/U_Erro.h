#pragma once

#include <QDialog>
#include <QString>
#include <QVariantList>
#include <deque>
#include <exception>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace Ui {
class TF_Erro;
}

// The module's error dialog and its application-wide exception handler. Translate shows the message the
// plant database's error catalogue holds for a failure and keeps the failure's own text as technical
// information to copy; a failure of the online accounting posting shows the inconsistency screen instead.
//
// The person reads the catalogue's message; the failure's own text (a server's or an engine's, often in
// English) shows only under the visible "Informações técnicas" button, its control characters made
// readable.
//
// Translate never throws, so it can be the last handler:
// - when the catalogue cannot be read (connection lost, routine missing) the dialog says so in the
//   module's own words, and keeps the failure's text as technical information;
// - a failure that arrives while the dialog is on screen waits and is shown after it, in order;
// - a failure of the accounting path itself (filling, showing or emptying the inconsistencies) is shown
//   after that path's clean-up, through the dialog like any other failure (never taken for an accounting
//   failure again, whatever its text).
// Passwords after "IDENTIFIED BY" are masked before anything is shown, kept, copied or reported.
class TF_Erro : public QDialog {
    Q_OBJECT
    // Every failure shown so far, oldest first (the last 1000): maps with "message" (what the dialog
    // showed) and "technical" (the failure's own text). For hosts that find the dialog by its objectName.
    Q_PROPERTY(QVariantList errors READ errors NOTIFY errorShown)

public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The technical message: the own text of the last failure shown by the dialog.
    QString sMensagemTecnica;

    // The handler of every exception that escapes a screen's handler. The sender is not used.
    void Translate(QObject* Sender, const std::exception& E) noexcept;
    void Translate(const std::exception& E) noexcept { Translate(nullptr, E); }

    // What to install with ui::setExceptionHandler (a ui::ExceptionHandler). Outliving the dialog is
    // harmless: the platform's default display takes over.
    std::function<void(const std::exception&)> exceptionHandler();

    QVariantList errors() const { return m_errors; }

    // The connection was lost under a read (db::ConnectionLost): the operator is told once that the
    // station is reconnecting, and the reads that fail meanwhile show nothing more, until the host hands
    // over a new connection (DBSync), which calls this.
    void conexaoRestabelecida();

    QLabel* Image1() const;
    QLabel* Image2() const;
    QPlainTextEdit* Memo1() const;
    QToolButton* SpeedButton1() const;
    QMenu* PopupMenu1() const;
    QAction* Copiarinformaestcnicas1() const;
    QAction* Fechar1() const;
    QToolButton* btnInformacoesTecnicas() const;
    QPlainTextEdit* memoTecnico() const;
    QToolButton* btnCopiarTecnicas() const;

public slots:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    // Shows or hides the technical information below the message.
    void mostrarInformacoesTecnicas(bool mostrar);

signals:
    // The dialog is about to show a failure (texts masked).
    void errorShown(const QString& message, const QString& technical);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Caminho { PeloMarcador, Normal };
    struct Pendente {
        QString mensagem;
        Caminho caminho;
        QString codigo; // the failure's Oracle code ("ORA-03114"), empty when it has none
    };

    void receber(Pendente erro);
    bool podeTratar(const Pendente& erro) const;
    void tratar(const Pendente& erro);
    void tratarPendentes();
    void exibirMensagem(const QString& mensagem, const QString& codigo);
    QString mensagemDoCatalogo(const QString& mensagem, const QString& codigo);
    void processarInconsistencias();
    void exibirInconsistencias(std::deque<Pendente>& falhas);
    void limparInconsistencias(std::deque<Pendente>& falhas);
    void registrar(const QString& exibida, const QString& tecnica);
    void ajustarBotoes();
    static QString avisoConexaoPerdida();

    std::unique_ptr<Ui::TF_Erro> m_ui;
    std::deque<Pendente> m_pendentes;
    QVariantList m_errors;
    int m_alturaMensagem = 0;      // the dialog's height without the technical information
    bool m_exibindo = false;       // the dialog is on screen
    bool m_contabilizando = false; // an accounting failure is being handled
    bool m_conexaoPerdidaAvisada = false;
};
