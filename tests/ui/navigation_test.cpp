#include "ui/guard.h"
#include "ui/keypreview.h"
#include "ui/navigation.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(Navigation, EnterKeys) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool enter;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true},    {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Return, Qt::ShiftModifier, true}, {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Return, Qt::AltModifier, false},  {Qt::Key_A, Qt::NoModifier, false},
        {Qt::Key_Tab, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(ui::isEnterKey(event), c.enter) << c.key << " " << int(c.modifiers);
    }
}

class NextColumn : public ::testing::Test {
protected:
    NextColumn() : model(3, 4) { view.setModel(&model); }
    int nextFrom(int column) {
        view.setCurrentIndex(model.index(1, column));
        ui::selectNextColumn(view);
        EXPECT_EQ(view.currentIndex().row(), 1);
        return view.currentIndex().column();
    }
    QStandardItemModel model;
    QTableView view;
};

TEST_F(NextColumn, MovesRightAndWrapsFromTheLastToTheFirst) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (auto [from, to] : cases)
        EXPECT_EQ(nextFrom(from), to) << from;
}

TEST_F(NextColumn, SkipsHiddenColumnsAndFollowsTheShownOrder) {
    view.setColumnHidden(3, true);
    EXPECT_EQ(nextFrom(2), 0);
    view.horizontalHeader()->moveSection(0, 2); // shown order: 1 2 0 (3 hidden)
    EXPECT_EQ(nextFrom(2), 0);
    EXPECT_EQ(nextFrom(0), 1);
}

TEST_F(NextColumn, WithoutCurrentCellNothingChanges) {
    view.setCurrentIndex({});
    ui::selectNextColumn(view);
    EXPECT_FALSE(view.currentIndex().isValid());
}

TEST(Navigation, EnclosingItemViewFindsTheViewOfAnEditor) {
    QStandardItemModel model(1, 1);
    QTableView view;
    view.setModel(&model);
    QLineEdit editorLike(view.viewport());
    QLineEdit outside;
    EXPECT_EQ(ui::enclosingItemView(&view), &view);
    EXPECT_EQ(ui::enclosingItemView(&editorLike), &view);
    EXPECT_EQ(ui::enclosingItemView(&outside), nullptr);
    EXPECT_EQ(ui::enclosingItemView(nullptr), nullptr);
}

namespace {

// Counts the keys that reach a widget.
class KeyCounter : public QObject {
public:
    explicit KeyCounter(QWidget& w) { w.installEventFilter(this); }
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        keys += event->type() == QEvent::KeyPress;
        return false;
    }
};

class Preview : public ::testing::Test {
protected:
    Preview() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit = new QLineEdit);
        layout->addWidget(other = new QLineEdit);
        window.show();
        edit->setFocus();
    }
    QWidget window;
    QLineEdit* edit;
    QLineEdit* other;
};

} // namespace

TEST_F(Preview, SeesEachKeyOnceBeforeTheFocusedControl) {
    QStringList seen;
    new ui::KeyPreview(window, [&](QKeyEvent& e) {
        seen.append(e.text());
        return false;
    });
    KeyCounter reached(*edit);
    QTest::keyClicks(edit, "ab");
    QTest::keyClick(edit, Qt::Key_F5); // ignored by the edit, travels on to the window
    EXPECT_EQ(seen, (QStringList{"a", "b", ""}));
    EXPECT_EQ(reached.keys, 3);
    EXPECT_EQ(edit->text(), "ab");
}

TEST_F(Preview, AConsumedKeyNeverReachesTheControl) {
    new ui::KeyPreview(window, [](QKeyEvent& e) { return e.key() == Qt::Key_X; });
    QTest::keyClicks(edit, "axb");
    EXPECT_EQ(edit->text(), "ab");
}

TEST_F(Preview, AHandlerThatThrowsConsumesTheKeyAndReportsTheException) {
    QStringList handled;
    auto previous = ui::setExceptionHandler([&](const std::exception& e) { handled.append(e.what()); });
    new ui::KeyPreview(window, [](QKeyEvent&) -> bool { throw std::runtime_error("preview failed"); });
    QTest::keyClick(edit, Qt::Key_A);
    ui::setExceptionHandler(previous);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(handled, QStringList{"preview failed"});
}

TEST_F(Preview, KeysOfOtherWindowsAreNotPreviewed) {
    int seen = 0;
    new ui::KeyPreview(window, [&](QKeyEvent&) {
        ++seen;
        return false;
    });
    QLineEdit elsewhere;
    elsewhere.show();
    QTest::keyClicks(&elsewhere, "xy");
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(elsewhere.text(), "xy");
}
