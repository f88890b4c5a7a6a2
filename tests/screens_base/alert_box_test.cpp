/*
 * Exercises the borderless alert box: its layout, the result of each button, the sound that goes
 * with a showing and the answers from the keyboard. In the AlertBox fixture recorders stand in for
 * the sound output and the person, so a modal call returns by itself: a test queues an answer with
 * pushDialogAnswer(), and without one the button holding the focus is pressed. The modal test at
 * the end leaves the message recorder out and sends keys into a real event loop from a timer.
 */
#include "U_ImpressaoEtiquetasMensagem.h"
#include "sound/player.h"
#include "sound/recorder.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using Box = TF_ImpressaoEtiquetasMensagem;

namespace {

// Presses a key where a person's key would go: the control holding the focus. Returns that control.
QWidget* press(Box& box, Qt::Key key) {
    // QApplication::focusWidget() is null until a window of the program is active, so the wait
    // comes first. A null result makes the caller's comparison with the OK button fail.
    if (!QTest::qWaitForWindowActive(&box))
        return nullptr;
    QWidget* target = QApplication::focusWidget();
    if (target)
        QTest::keyClick(target, key);
    return target;
}

// Members are built in this order and destroyed in reverse, so both recorders are in place before
// the box exists and outlive it.
class AlertBox : public ::testing::Test {
protected:
    sound::Recorder sounds;
    ui::MessageRecorder messages;
    Box box;
};

} // namespace

TEST(AlertBoxLayout, IsABorderlessStripWithItsNamedComponents) {
    Box box;
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(box.size(), QSize(896, 130));
    // Equal minimum and maximum sizes mean that the box cannot be resized.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.findChild<QFrame*>("Panel1"), box.Panel1());
    EXPECT_EQ(box.Label1()->objectName(), "Label1");
    EXPECT_TRUE(box.Label1()->wordWrap());
    EXPECT_EQ(box.SpeedButton2()->text(), "&Sim");
    EXPECT_EQ(box.SpeedButton1()->text(), "&OK");
    EXPECT_EQ(box.SpeedButton3()->text(), "&Não");
    for (QPushButton* b : {box.SpeedButton1(), box.SpeedButton2(), box.SpeedButton3()})
        EXPECT_EQ(b->size(), QSize(137, 28)) << b->objectName().toStdString();
    // On screen OK stands between Sim and Não, while the tab order below puts it last, so the two
    // orders are checked apart.
    EXPECT_LT(box.SpeedButton2()->x(), box.SpeedButton1()->x());
    EXPECT_LT(box.SpeedButton1()->x(), box.SpeedButton3()->x());
    EXPECT_EQ(box.PlayerErro()->objectName(), "PlayerErro");
    // The player starts disabled; SomErro() enables it.
    EXPECT_FALSE(box.PlayerErro()->isEnabled());
    EXPECT_TRUE(box.PlayerErro()->fileName().endsWith("/Erro.wav"));
    EXPECT_EQ(box.No2()->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(box.PopupMenu1()->actions().contains(box.No2()));

    // Tab order: Sim, Não, OK.
    QWidget* w = box.SpeedButton2();
    QStringList order;
    for (int i = 0; i < 3; ++i, w = w->nextInFocusChain())
        order.append(w->objectName());
    EXPECT_EQ(order, (QStringList{"SpeedButton2", "SpeedButton3", "SpeedButton1"}));
}

TEST_F(AlertBox, ShowingAMessageUsesTheOkButtonAloneAndIsRecordedAsAnAlert) {
    // The box is reused between showings. This leaves it as a question with Sim and Não would, and
    // exibirMensagem() has to undo all of it.
    box.Label1()->setText("left over");
    box.SpeedButton2()->show();
    box.SpeedButton3()->show();
    box.SpeedButton1()->hide();
    // Stays empty if the answer handler never runs, which value_or(false) below turns into a
    // failure.
    std::optional<bool> okHadFocus;
    messages.pushDialogAnswer([&](QDialog&) {
        // hasFocus() needs an active window; the box's own focusWidget() also answers when the
        // window is not active.
        okHadFocus = box.SpeedButton1()->hasFocus() || box.focusWidget() == box.SpeedButton1();
        box.SpeedButton1()->click();
    });

    EXPECT_EQ(box.exibirMensagem("Código de barra inválido !"), Box::OK);

    EXPECT_EQ(box.resultado, 1);
    EXPECT_TRUE(okHadFocus.value_or(false));
    // The text is held by mensagem() and not by Label1, whose old text must not show through.
    EXPECT_EQ(box.Label1()->text(), "");
    EXPECT_EQ(box.mensagem(), "Código de barra inválido !");
    // The box is closed by now, so isVisible() would be false for each button. isVisibleTo() tells
    // whether it would show together with the box.
    EXPECT_TRUE(box.SpeedButton1()->isVisibleTo(&box));
    EXPECT_FALSE(box.SpeedButton2()->isVisibleTo(&box));
    EXPECT_FALSE(box.SpeedButton3()->isVisibleTo(&box));
    EXPECT_FALSE(box.estaNaTela());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().kind, ui::BoxKind::Alert);
    EXPECT_EQ(messages.shown().front().text, "Código de barra inválido !");
    EXPECT_EQ(sounds.played(), QStringList{"error"});
}

// A repeated text is not suppressed: the second scan of a missing box must be heard as well.
TEST_F(AlertBox, EveryShowingPlaysTheErrorSoundAgain) {
    box.exibirMensagem("Caixa não localizada !");
    box.exibirMensagem("Caixa não localizada !");
    EXPECT_EQ(sounds.played(), (QStringList{"error", "error"}));
    EXPECT_EQ(messages.shown().size(), 2);
}

// The sound belongs to opening the box, not to its text, so one showing with two texts gives one
// sound and one recorded message.
TEST_F(AlertBox, ChangingTheMessageWhileOnScreenPlaysNothingNew) {
    messages.pushDialogAnswer([&](QDialog&) {
        ASSERT_TRUE(box.estaNaTela());
        box.setMensagem("Caixa não localizada !");
        EXPECT_EQ(box.exibirModal(), box.resultado); // already on screen: no second loop
        EXPECT_EQ(box.mensagem(), "Caixa não localizada !");
        box.SpeedButton1()->click();
    });
    box.exibirMensagem("Código de barra inválido !");
    EXPECT_EQ(sounds.played(), QStringList{"error"});
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(AlertBox, TheButtonsGiveTheirResults) {
    struct Case {
        const char* button;
        int resultado;
        int modalResult;
        // Sim and Não leave the box without a focused control, OK keeps the focus where it was.
        bool removesFocus;
    };
    const Case cases[] = {{"SpeedButton2", Box::Sim, QDialog::Accepted, true},
                          {"SpeedButton3", Box::Nao, QDialog::Rejected, true},
                          {"SpeedButton1", Box::OK, QDialog::Accepted, false}};
    for (const Case& c : cases) {
        // exibirModal() takes the buttons as they stand, unlike exibirMensagem(), so each pass
        // shows all three.
        box.SpeedButton1()->show();
        box.SpeedButton2()->show();
        box.SpeedButton3()->show();
        messages.pushDialogAnswer([&](QDialog&) { box.findChild<QPushButton*>(c.button)->click(); });
        EXPECT_EQ(box.exibirModal(), c.resultado) << c.button;
        EXPECT_EQ(box.result(), c.modalResult) << c.button;
        EXPECT_EQ(box.focusWidget() == nullptr, c.removesFocus) << c.button;
    }
}

TEST_F(AlertBox, NobodyToAnswerPressesTheButtonHoldingTheFocus) {
    box.SpeedButton2()->show();
    box.SpeedButton3()->show();
    EXPECT_EQ(box.exibirModal(), Box::Sim); // Sim is first in tab order
    // exibirMensagem() hides Sim and Não, so the focus, and with it the automatic answer, falls to
    // OK.
    EXPECT_EQ(box.exibirMensagem("Aviso"), Box::OK);
}

TEST_F(AlertBox, AMissingSoundFileBeepsAndTheBoxShowsAnyway) {
    QTemporaryDir empty;
    // A new temporary folder holds no files, so this path is sure to be missing.
    box.PlayerErro()->setFileName(empty.filePath("Erro.wav"));
    EXPECT_EQ(box.exibirMensagem("Etiqueta sem Histórico de Endereçamento!"), Box::OK);
    EXPECT_EQ(sounds.played(), QStringList{"beep"});
    EXPECT_EQ(messages.shown().size(), 1);
}

// The sound can be played without opening the box, so no message is recorded.
TEST_F(AlertBox, SomErroPlaysOnItsOwn) {
    box.SomErro();
    EXPECT_EQ(sounds.played(), QStringList{"error"});
    EXPECT_TRUE(box.PlayerErro()->isEnabled());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// With a person in front of the screen: a real modal loop, keys pressed on the focused control.
TEST(AlertBoxModal, EnterAnswersOkAndEscAnswersNao) {
    // Esc answers Nao although exibirMensagem() hides the Não button; the answer does not depend
    // on that button being visible.
    const std::pair<Qt::Key, int> cases[] = {
        {Qt::Key_Return, Box::OK}, {Qt::Key_Enter, Box::OK}, {Qt::Key_Escape, Box::Nao}};
    for (auto [key, expected] : cases) {
        sound::Recorder sounds;
        Box box;
        QWidget* focused = nullptr;
        // The timer is set before the call that blocks and fires once its event loop runs. C++17
        // does not let a lambda capture a structured binding by reference, hence the copy of key.
        QTimer::singleShot(0, &box, [&, key = key] {
            focused = press(box, key);
            if (box.isVisible()) // the key went nowhere: end the loop so the test fails instead of hanging
                box.done(-1);
        });
        EXPECT_EQ(box.exibirMensagem("Caixa não localizada !"), expected) << key;
        EXPECT_EQ(focused, box.SpeedButton1()) << key;
        EXPECT_EQ(sounds.played(), QStringList{"error"}) << key;
    }
}
