#include "ui/guard.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class Guard : public ::testing::Test {
protected:
    void SetUp() override {
        previous = ui::setExceptionHandler([this](const std::exception& e) { handled.append(e.what()); });
    }
    void TearDown() override { ui::setExceptionHandler(previous); }

    ui::ExceptionHandler previous;
    QStringList handled;
    ui::MessageRecorder messages;
};

} // namespace

TEST_F(Guard, AnEscapingExceptionGoesToTheHandler) {
    EXPECT_FALSE(ui::guarded([] { throw std::runtime_error("ORA-00942: table or view does not exist"); }));
    EXPECT_EQ(handled, QStringList{"ORA-00942: table or view does not exist"});
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(Guard, AStepThatEndsNormallyReportsNothing) {
    int runs = 0;
    EXPECT_TRUE(ui::guarded([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handled.isEmpty());
}

TEST_F(Guard, AbortIsDroppedSilently) {
    EXPECT_FALSE(ui::guarded([] { throw ui::Abort(); }));
    ui::handleException(ui::Abort());
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(Guard, AnythingElseThrownReachesTheHandlerAsAnUnknownException) {
    EXPECT_FALSE(ui::guarded([] { throw 42; }));
    EXPECT_EQ(handled, QStringList{"Unknown exception"});
}

TEST_F(Guard, WithoutHandlerTheDefaultDisplayShowsTheTextInAnErrorBox) {
    ui::setExceptionHandler({});
    ui::guarded([] { throw std::runtime_error("Falha na leitura"); });
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().kind, ui::BoxKind::Message);
    EXPECT_EQ(messages.shown().front().icon, QMessageBox::Critical);
    EXPECT_EQ(messages.shown().front().text, "Falha na leitura");
}

TEST_F(Guard, AHandlerThatFailsFallsBackToTheDefaultDisplay) {
    ui::setExceptionHandler([](const std::exception&) { throw std::logic_error("handler broke"); });
    ui::guarded([] { throw std::runtime_error("original"); });
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().text, "original");
}

TEST_F(Guard, SetExceptionHandlerReturnsTheOneItReplaces) {
    ui::ExceptionHandler mine = ui::setExceptionHandler({});
    ASSERT_TRUE(mine);
    mine(std::runtime_error("direct"));
    EXPECT_EQ(handled, QStringList{"direct"});
    ui::setExceptionHandler(mine);
}

TEST_F(Guard, GuardedSlotsTakeTheSignalArgumentsTheyNeed) {
    QLineEdit edit;
    QObject::connect(&edit, &QLineEdit::textChanged, &edit,
                     ui::guard([](const QString& text) { throw std::runtime_error(text.toStdString()); }));
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, ui::guard([&] { ++clicks; }));
    edit.setText("abc");
    button.click();
    EXPECT_EQ(handled, QStringList{"abc"});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Guard, ExceptionsNeverCrossTheEventLoop) {
    QTimer::singleShot(0, ui::guard([] { throw std::runtime_error("from a timer"); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(handled, QStringList{"from a timer"});
}
