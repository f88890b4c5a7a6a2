#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace sound {
class Player;
}

namespace Ui {
class TF_ImpressaoEtiquetasMensagem;
}

// The shop-floor alert box: a borderless strip in the middle of the screen with a large dark-red message,
// up to three buttons and the error sound each time it is shown. It stays hidden between uses and keeps
// its last message and buttons until the next caller sets them.
class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    enum Resultado { Sim = 6, Nao = 7, OK = 1 };

    explicit TF_ImpressaoEtiquetasMensagem(QWidget* owner = nullptr);
    ~TF_ImpressaoEtiquetasMensagem() override;

    // The button that closed the box (Resultado).
    int resultado = 0;

    // Shows a message the way every caller does: no top line, the message, the OK button alone, modally.
    // Returns resultado.
    int exibirMensagem(const QString& mensagem);

    // Shows the box modally as it is set now, through the message seam; returns resultado. A box already on
    // screen keeps its modal loop: the call returns at once, without a second sound.
    int exibirModal();

    // The message: Panel1's caption. Changing it while the box is on screen plays no sound.
    QString mensagem() const;
    void setMensagem(const QString& mensagem);

    bool estaNaTela() const { return isVisible(); }

    QFrame* Panel1() const;
    QLabel* Label1() const;
    QPushButton* SpeedButton1() const; // &OK
    QPushButton* SpeedButton2() const; // &Sim
    QPushButton* SpeedButton3() const; // &Não
    sound::Player* PlayerErro() const { return m_playerErro; }
    QMenu* PopupMenu1() const;
    QAction* No2() const;

public slots:
    void SomErro();
    void FormShow();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void BitBtn1Click();

    // Closing the box any other way is the Não step.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int larguraProjetada = 896;
    void caberNaTela();
    QPushButton* firstVisibleButton() const;
    void removeFocus();

    std::unique_ptr<Ui::TF_ImpressaoEtiquetasMensagem> m_ui;
    sound::Player* m_playerErro = nullptr;
};
