/*
 * Tests the base screen through TestScreen, a small derived screen that counts how often its hooks
 * run. Keys are expected to reach the screen before the focused control: Enter moves on, and Esc
 * presses the exit button, which leads to the derived clean-up first and the base closing last.
 * The SingleForm fixture shows and activates the screen before each test, because the key tests
 * depend on real focus. Other tests look at the layout, the fixed border of the global form and
 * the modal loop.
 */
#include "C_Form5.h"
#include "ui/guard.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A derived screen as the module builds them: content on the client area, one more tool-bar button, and
// an exit handler that cleans up before the base one closes.
class TestScreen : public TF_Single_Form5 {
public:
    explicit TestScreen(QWidget* parent = nullptr) : TF_Single_Form5(parent), model(2, 3) {
        auto* layout = new QVBoxLayout(clientArea());
        // The layout makes the client area the parent of each widget added, so TestScreen does not
        // delete them.
        layout->addWidget(edit1 = new QLineEdit);
        layout->addWidget(edit2 = new QLineEdit);
        layout->addWidget(grid = new QTableView);
        layout->addWidget(memo = new QPlainTextEdit);
        edit1->setObjectName("edt1");
        edit2->setObjectName("edt2");
        grid->setModel(&model);
        btnLocalizar = new QToolButton;
        btnLocalizar->setObjectName("btnLocalizar");
        addToolBarButton(btnLocalizar);
        // Called here and not left to a base constructor, from which a virtual call would not
        // reach this override. The widgets above exist by now.
        FormCreate();
    }
    // Runs while the object is still a TestScreen; from the base destructor an override made here
    // could no longer be reached.
    ~TestScreen() override { FormDestroy(); }

    void FormCreate() override {
        TF_Single_Form5::FormCreate();
        ++creates;
    }
    void FormShow() override {
        TF_Single_Form5::FormShow();
        ++shows;
    }
    void B_SairClick() override {
        // The order matters: the attempt is counted even if the clean-up fails, and the exception
        // then keeps the base call, which closes the screen, from running.
        ++cleanups;
        if (failOnExit)
            throw std::runtime_error("clean-up failed");
        TF_Single_Form5::B_SairClick();
    }
    bool FormKeyDown(QKeyEvent& event) override {
        if (event.key() == Qt::Key_F9) {
            ++f9;
            // True means the screen has used up the key, so the focused control does not get it.
            return true;
        }
        return TF_Single_Form5::FormKeyDown(event);
    }

    QStandardItemModel model;
    QLineEdit* edit1;
    QLineEdit* edit2;
    QTableView* grid;
    QPlainTextEdit* memo;
    QToolButton* btnLocalizar;
    int creates = 0;
    int shows = 0;
    int cleanups = 0;
    int f9 = 0;
    bool failOnExit = false;
};

// Counts the Enter presses that get as far as one widget. A key that the screen uses up earlier is
// not counted, which is how the tests tell the two apart.
class KeyCounter : public QObject {
public:
    explicit KeyCounter(QWidget& w) { w.installEventFilter(this); }
    int enters = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The comparison adds 1 for either Enter key, main or keypad, and 0 for others.
            enters += key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        // False lets the event go on to the widget, so counting does not change the behaviour
        // under test.
        return false;
    }
};

class SingleForm : public ::testing::Test {
protected:
    void SetUp() override {
        screen.show();
        // A failed assertion in SetUp() keeps the test body from running, so no key is sent to an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    void focus(QWidget* w) {
        w->setFocus();
        // This ends only the helper on failure; the test goes on but is already marked as failed.
        ASSERT_EQ(QApplication::focusWidget(), w);
    }
    TestScreen screen;
};

} // namespace

TEST(SingleFormLayout, CarriesTheNamedComponentsWithTheirSettings) {
    TestScreen screen;
    EXPECT_EQ(screen.windowTitle(), "<Inserir um Título>");
    for (const char* name : {"Panel_ToolBar", "Bevel_Panel", "Panel_TopToolBar", "ToolBar1",
                             "Panel_Separator_1", "B_Sair", "PopupMenu3"})
        EXPECT_NE(screen.findChild<QWidget*>(name), nullptr) << name;
    QToolButton* sair = screen.B_Sair();
    EXPECT_EQ(sair->text(), "&Sair");
    EXPECT_EQ(sair->toolTip(), "Fechar a tela");
    EXPECT_TRUE(sair->autoRaise());
    EXPECT_EQ(sair->size(), TF_Global_Form5::toolBarButtonSize);
    EXPECT_EQ(screen.Sair1()->objectName(), "Sair1");
    EXPECT_EQ(screen.Sair1()->text(), "&Sair");
    EXPECT_EQ(screen.Sair1()->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(screen.PopupMenu3()->actions().contains(screen.Sair1()));
    EXPECT_TRUE(screen.actions().contains(screen.Sair1())); // a shortcut of the whole window

    // The separator first, the exit button next, then the derived screen's buttons.
    QStringList order;
    // A tool bar lists actions, not widgets, so each widget has to be looked up through its
    // action.
    for (QAction* a : screen.ToolBar1()->actions())
        order.append(screen.ToolBar1()->widgetForAction(a)->objectName());
    EXPECT_EQ(order, (QStringList{"Panel_Separator_1", "B_Sair", "btnLocalizar"}));
    EXPECT_EQ(screen.btnLocalizar->size(), TF_Global_Form5::toolBarButtonSize);

    const Qt::WindowFlags flags = screen.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The constructor has run FormCreate() once, without the screen ever being shown.
    EXPECT_EQ(screen.creates, 1);
}

TEST_F(SingleForm, EnterInAOneLineEditMovesTheFocusAndNeverReachesTheEdit) {
    focus(screen.edit1);
    // Two witnesses: the spy would see the edit react to Enter, the counter would see the key
    // arrive at all. Both must stay at 0.
    QSignalSpy returnPressed(screen.edit1, &QLineEdit::returnPressed);
    KeyCounter reached(*screen.edit1);
    QTest::keyClicks(screen.edit1, "12");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The previous pass moved the focus to edit2, so it is put back before the second key.
        focus(screen.edit1);
        QTest::keyClick(screen.edit1, key);
        EXPECT_EQ(QApplication::focusWidget(), screen.edit2);
    }
    EXPECT_EQ(screen.edit1->text(), "12");
    EXPECT_EQ(returnPressed.count(), 0);
    EXPECT_EQ(reached.enters, 0);
}

TEST_F(SingleForm, OtherKeysPassUntouched) {
    focus(screen.edit1);
    QTest::keyClicks(screen.edit1, "abc");
    QTest::keyClick(screen.edit1, Qt::Key_Backspace);
    EXPECT_EQ(screen.edit1->text(), "ab");
    EXPECT_EQ(QApplication::focusWidget(), screen.edit1);
}

TEST_F(SingleForm, EnterInAGridSelectsTheNextColumnWrappingAndReachesTheGrid) {
    focus(screen.grid);
    KeyCounter reached(*screen.grid);
    // The model has three columns, so Enter in the last one, 2, wraps to 0. It stays in the same
    // row, even though row 1 is the last.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 0}};
    for (auto [from, to] : cases) {
        screen.grid->setCurrentIndex(screen.model.index(1, from));
        QTest::keyClick(screen.grid, Qt::Key_Return);
        EXPECT_EQ(screen.grid->currentIndex().column(), to) << from;
        EXPECT_EQ(screen.grid->currentIndex().row(), 1) << from;
    }
    // Unlike the one-line edit, the grid still receives each Enter after the screen has moved the
    // column.
    EXPECT_EQ(reached.enters, 3);
    EXPECT_EQ(QApplication::focusWidget(), screen.grid);
}

// Enter must not move the focus here, or the "c" typed next would not follow the line break.
TEST_F(SingleForm, EnterInAMultiLineTextInsertsANewLineAndKeepsTheFocus) {
    focus(screen.memo);
    QTest::keyClicks(screen.memo, "ab");
    QTest::keyClick(screen.memo, Qt::Key_Return);
    QTest::keyClicks(screen.memo, "c");
    EXPECT_EQ(screen.memo->toPlainText(), "ab\nc");
    EXPECT_EQ(QApplication::focusWidget(), screen.memo);
}

TEST_F(SingleForm, EscInAnEditClosesThroughTheExitButtonWithTheDerivedCleanUp) {
    focus(screen.edit1);
    QTest::keyClick(screen.edit1, Qt::Key_Escape);
    // Closing the dialog directly would leave this at 0; 1 shows that the derived B_SairClick()
    // ran.
    EXPECT_EQ(screen.cleanups, 1);
    EXPECT_FALSE(screen.isVisible());
}

namespace {

// A control that claims Esc for itself, as an open editor or a combo box may.
class EscClaimingEdit : public QLineEdit {
public:
    int escapes = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            // Accepting this event tells Qt to deliver the key as an ordinary press and not to
            // look for a shortcut, so the Esc shortcut of Sair1 alone would not close the screen.
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        escapes += e->key() == Qt::Key_Escape;
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

TEST_F(SingleForm, EscClosesThroughTheExitButtonEvenWhereAControlClaimsIt) {
    auto* claiming = new EscClaimingEdit;
    screen.clientArea()->layout()->addWidget(claiming);
    // A widget added to a window that is already on screen is not visible at once, and a hidden
    // one cannot take the focus that the next line asks for.
    claiming->show();
    focus(claiming);
    QTest::keyClick(claiming, Qt::Key_Escape);
    EXPECT_EQ(screen.cleanups, 1);
    // The control claimed the key but must not receive it: the screen acts on Esc first.
    EXPECT_EQ(claiming->escapes, 0);
    EXPECT_FALSE(screen.isVisible());
}

TEST(GlobalForm, HasAFixedBorderOnceShown) {
    TF_Global_Form5 form;
    // The size is set before showing, because showing is what fixes the border at the current
    // size.
    form.resize(300, 200);
    form.show();
    EXPECT_EQ(form.minimumSize(), QSize(300, 200));
    EXPECT_EQ(form.maximumSize(), QSize(300, 200));
    EXPECT_EQ(form.windowTitle(), "<Inserir um Título>");
}

// The derived base screen lifts the fixed border of the global form, though it has no maximize
// button.
TEST_F(SingleForm, IsSizable) {
    EXPECT_NE(screen.minimumSize(), screen.maximumSize());
}

TEST_F(SingleForm, ThePopUpItemAndTheButtonDoWhatEscDoes) {
    screen.Sair1()->trigger();
    EXPECT_EQ(screen.cleanups, 1);
    EXPECT_FALSE(screen.isVisible());
    // Closing only hides the screen here, so the same object can be shown and closed again; the
    // count goes from 1 to 2.
    screen.show();
    screen.B_Sair()->click();
    EXPECT_EQ(screen.cleanups, 2);
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(SingleForm, AHandlerBoundToTheExitButtonByTheDerivedScreenRunsOnEsc) {
    int own = 0;
    // The null slot removes all connections from the button's click to the screen, so only the new
    // handler is left. Esc still reaches it because it clicks the button and does not call
    // B_SairClick() itself.
    QObject::disconnect(screen.B_Sair(), &QToolButton::clicked, &screen, nullptr);
    QObject::connect(screen.B_Sair(), &QToolButton::clicked, &screen, [&] { ++own; });
    focus(screen.edit2);
    QTest::keyClick(screen.edit2, Qt::Key_Escape);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(screen.cleanups, 0);
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(SingleForm, KeysReachTheScreenBeforeTheFocusedControl) {
    focus(screen.edit1);
    QTest::keyClick(screen.edit1, Qt::Key_F9);
    QTest::keyClick(screen.grid, Qt::Key_F9); // keys to unfocused controls are not the screen's to preview
    EXPECT_EQ(screen.f9, 1);
}

TEST_F(SingleForm, FormShowRunsOnEveryShow) {
    // This first showing comes from SetUp().
    EXPECT_EQ(screen.shows, 1);
    screen.hide();
    screen.show();
    EXPECT_EQ(screen.shows, 2);
}

TEST_F(SingleForm, AFailingExitHandlerReportsAndTheScreenStays) {
    QStringList handled;
    // The setter returns the handler that was in place, which is kept so that it can be put back.
    auto previous = ui::setExceptionHandler([&](const std::exception& e) { handled.append(e.what()); });
    screen.failOnExit = true;
    focus(screen.edit1);
    QTest::keyClick(screen.edit1, Qt::Key_Escape);
    // Restored before the checks: the handler refers to the local list and must not stay in place
    // after this test.
    ui::setExceptionHandler(previous);
    EXPECT_EQ(handled, QStringList{"clean-up failed"});
    EXPECT_TRUE(screen.isVisible());
}

TEST(SingleFormModal, EscEndsTheModalLoopWithTheCancelResult) {
    TestScreen screen;
    bool pressed = false;
    // exec() blocks, so the key press is queued first and runs inside the modal loop.
    QTimer::singleShot(0, &screen, [&] {
        // Ending the loop with -1 makes the test fail instead of hanging when the window never
        // becomes active.
        if (!QTest::qWaitForWindowActive(&screen))
            return screen.done(-1);
        screen.edit1->setFocus();
        QTest::keyClick(screen.edit1, Qt::Key_Escape);
        pressed = true;
    });
    EXPECT_EQ(screen.exec(), QDialog::Rejected);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(screen.cleanups, 1);
}
