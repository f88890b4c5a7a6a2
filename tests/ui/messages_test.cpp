#include "ui/messages.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

using ui::BoxKind;
using ui::MessageRecorder;
using ui::Messages;

TEST(Messages, RecorderRecordsEachBoxAndAnswersWithItsDefault) {
    MessageRecorder recorder;
    EXPECT_EQ(Messages::warning(nullptr, "Aviso", "Data/hora diferente"), QMessageBox::Ok);
    EXPECT_EQ(Messages::question(nullptr, "Pergunta", "Continuar?"), QMessageBox::Yes);
    EXPECT_EQ(Messages::question(nullptr, "Pergunta", "Apagar?", QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No),
              QMessageBox::No);

    ASSERT_EQ(recorder.shown().size(), 3);
    const ui::ShownBox& first = recorder.shown().at(0);
    EXPECT_EQ(first.kind, BoxKind::Message);
    EXPECT_EQ(first.icon, QMessageBox::Warning);
    EXPECT_EQ(first.title, "Aviso");
    EXPECT_EQ(first.text, "Data/hora diferente");
    EXPECT_EQ(recorder.shown().at(1).icon, QMessageBox::Question);
}

TEST(Messages, QueuedAnswersComeFirstInOrder) {
    MessageRecorder recorder;
    recorder.pushAnswer(QMessageBox::No);
    recorder.pushAnswer(QMessageBox::Cancel);
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    EXPECT_EQ(Messages::question(nullptr, {}, "1", buttons), QMessageBox::No);
    EXPECT_EQ(Messages::question(nullptr, {}, "2", buttons), QMessageBox::Cancel);
    EXPECT_EQ(Messages::question(nullptr, {}, "3", buttons), QMessageBox::Yes);
}

TEST(Messages, DefaultAnswerPrefersTheGivenButtonThenAnAcceptingOne) {
    struct Case {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::StandardButton expected;
    };
    const Case cases[] = {
        {QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Ok},
        {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, QMessageBox::Ok},
        {QMessageBox::No | QMessageBox::Yes, QMessageBox::NoButton, QMessageBox::Yes},
        {QMessageBox::No | QMessageBox::Abort, QMessageBox::NoButton, QMessageBox::No},
        {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::NoButton, QMessageBox::NoButton, QMessageBox::NoButton},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Messages::defaultAnswer(c.buttons, c.defaultButton), c.expected) << int(c.buttons);
}

TEST(Messages, RecordersNestAndTheObserverSeesEachBox) {
    MessageRecorder outer;
    QStringList observed;
    outer.setObserver([&](const ui::ShownBox& box) { observed.append(box.text); });
    {
        MessageRecorder inner;
        Messages::information(nullptr, {}, "inner");
        EXPECT_EQ(inner.shown().size(), 1);
    }
    Messages::information(nullptr, {}, "outer");
    ASSERT_EQ(outer.shown().size(), 1);
    EXPECT_EQ(outer.shown().front().text, "outer");
    EXPECT_EQ(observed, QStringList{"outer"});
}

TEST(Messages, RecordersEndingOutOfOrderLeaveNoDanglingHook) {
    MessageRecorder base;
    auto first = std::make_unique<MessageRecorder>();
    auto second = std::make_unique<MessageRecorder>();
    first.reset(); // ends before the one installed after it
    Messages::information(nullptr, {}, "a");
    EXPECT_EQ(second->shown().size(), 1);
    second.reset();
    Messages::information(nullptr, {}, "b");
    ASSERT_EQ(base.shown().size(), 1);
    EXPECT_EQ(base.shown().front().text, "b");
}

TEST(Messages, BoxKindNames) {
    EXPECT_EQ(ui::boxKindName(BoxKind::Alert), "alert");
    EXPECT_EQ(ui::boxKindName(BoxKind::Message), "message");
}

class CustomDialog : public ::testing::Test {
protected:
    QDialog dialog;
    MessageRecorder recorder;
    const ui::ShownBox shown{BoxKind::Alert, QMessageBox::NoIcon, {}, "Caixa não localizada !"};
};

TEST_F(CustomDialog, QueuedAnswerRunsWhileTheDialogIsShownAndGivesItsResult) {
    bool visibleWhileAnswering = false;
    recorder.pushDialogAnswer([&](QDialog& d) {
        visibleWhileAnswering = d.isVisible();
        d.done(42);
    });
    bool defaultRan = false;
    EXPECT_EQ(Messages::exec(dialog, shown, [&](QDialog&) { defaultRan = true; }), 42);
    EXPECT_TRUE(visibleWhileAnswering);
    EXPECT_FALSE(defaultRan);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(recorder.shown().size(), 1);
    EXPECT_EQ(recorder.shown().front().kind, BoxKind::Alert);
    EXPECT_EQ(recorder.shown().front().text, "Caixa não localizada !");
}

TEST_F(CustomDialog, WithoutQueuedAnswerTheDefaultAnswerRuns) {
    EXPECT_EQ(Messages::exec(dialog, shown, [](QDialog& d) { d.accept(); }), QDialog::Accepted);
}

TEST_F(CustomDialog, ADialogLeftOpenIsRejected) {
    dialog.setResult(QDialog::Accepted);
    EXPECT_EQ(Messages::exec(dialog, shown), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CustomDialog, AnAnswerThatThrowsStillClosesTheDialog) {
    recorder.pushDialogAnswer([](QDialog&) { throw std::runtime_error("answer failed"); });
    EXPECT_THROW(Messages::exec(dialog, shown), std::runtime_error);
    EXPECT_FALSE(dialog.isVisible());
}
